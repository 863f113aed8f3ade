/*
 * Checks how a Settings value travels between memory and its stored JSON text:
 * settingsToStoredText writes it, readSettingsText reads it back, and equality, hashValue and
 * toString are used to compare the results. The golden text fixes the exact output for default
 * settings, and minimalDocument cuts it down to a base that the reading tests then alter.
 * Documents that must fail go through expectReadFailure, which checks the kind of error and, where
 * given, its message. The last tests cover values that cannot be written, copies with one change
 * and the text of enumeration values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/app_settings.h"
#include "model/settings/document_tables.h"

namespace vornakit::model {
namespace {

using testing::ErrorKind;
using testing::expectReadFailure;

// What the app writes when it saves the settings of a fresh install.
constexpr std::string_view kDefaultDocument = R"({
  "main": {
    "themeId": null,
    "globalSizeFactor": 0.9,
    "roundness": 1.0,
    "colorScheme": 0,
    "themeMode": "dark",
    "colorIntensity": "pastel",
    "contrast": "m",
    "tidyAppearance": true,
    "useContextColoring": true,
    "useHostColors": false,
    "displayDevStatusHints": true,
    "preferNativePopupMenus": false,
    "hideWindowOnEscapeInEmbeddedMode": true,
    "showToolbar": true,
    "showHelpPanel": true,
    "showSidePane": true,
    "showNavBar": true,
    "displayTooltipIfHelpPanelHidden": true,
    "dimOpacity": 0.5
  },
  "rondelay": {
    "cellBaseHeight": 30.0,
    "cellAspectRatio": 5.0,
    "cellColorPosition": "fullCell",
    "cellProgressPosition": "bottomLine",
    "showColumnNumbers": true,
    "showClipActivity": true,
    "showControlUnits": true,
    "showCellSelectionAsCrosshair": true,
    "showTrackPane": true,
    "showScenePane": true,
    "showMainOutput": true,
    "showMatrixPane": true,
    "showMappings": false,
    "showHypotheticalPlayCursor": false
  },
  "knobwireProjectionSettings": {
    "gridEnabled": true,
    "controlAppearance": "outlinedMono",
    "borderStyle": "dotted",
    "fontSize": 14,
    "feedbackEnabled": true
  }
})";

TEST(Settings, DefaultDocumentGolden) {
  // The comparison is byte for byte, so it also fixes key order, the two-space indent, the ".0" on
  // whole doubles such as 30.0, and the absence of a final newline. Changing a default or adding a
  // field means changing the golden text too.
  EXPECT_EQ(settingsToStoredText(Settings{}), kDefaultDocument);
  EXPECT_TRUE(readSettingsText(kDefaultDocument) == Settings{});
  EXPECT_EQ(Settings{}.main.themeMode, AppThemeMode::dark);
  EXPECT_EQ(Settings{}.main.globalSizeFactor, 0.9);
}

TEST(Settings, TextForm) {
  EXPECT_EQ(
      toString(Settings{}.knobwireProjectionSettings),
      "KnobwireProjectionSettings(gridEnabled: true, controlAppearance: ControlAppearance.outlinedMono, "
      "borderStyle: ControlBorderStyle.dotted, fontSize: 14, feedbackEnabled: true)");
  // The first 41 characters end right after the first field, which is enough to show that sections
  // nest and that an unset themeId prints as null.
  EXPECT_EQ(toString(Settings{}).substr(0, 41), "Settings(main: MainSettings(themeId: null");
}

// The smallest readable document: every required key of "main" and "rondelay".
AnyJson minimalDocument() {
  // Starting from the golden text keeps the remaining keys at their default values, so reading the
  // result gives a value equal to Settings{}.
  AnyJson doc = parseHostJson(kDefaultDocument);
  doc.erase("knobwireProjectionSettings");
  doc["main"].erase("themeId");
  doc["main"].erase("useHostColors");
  doc["main"].erase("showNavBar");
  doc["main"].erase("dimOpacity");
  doc["rondelay"].erase("showHypotheticalPlayCursor");
  return doc;
}

TEST(Settings, MissingOptionalKeysTakeTheirDefaults) {
  AnyJson doc = minimalDocument();
  // Null on an optional key counts as missing and gives the default, false here. A required key
  // such as showToolbar rejects null, as the table in the next test shows.
  doc["main"]["useHostColors"] = nullptr;
  // Differs from the default 1.0, so the comparison also proves that values present in the
  // document are used and not replaced by defaults.
  doc["main"]["roundness"] = 0.25;
  const Settings read = readSettingsText(doc.dump());
  Settings expected;
  expected.main.roundness = 0.25;
  EXPECT_TRUE(read == expected);

  // The whole section may be null as well as missing; both give a section made of defaults.
  doc["knobwireProjectionSettings"] = nullptr;
  EXPECT_TRUE(readSettingsText(doc.dump()) == expected);
  // Defaults apply per key inside a section that is present: fontSize becomes 20, the null
  // borderStyle stays dotted, and the three keys left out keep their defaults.
  doc["knobwireProjectionSettings"] = AnyJson::object({{"fontSize", 20}, {"borderStyle", nullptr}});
  expected.knobwireProjectionSettings.fontSize = 20;
  EXPECT_TRUE(readSettingsText(doc.dump()) == expected);
}

TEST(Settings, NumbersBooleansAndEnumerations) {
  AnyJson doc = minimalDocument();
  // A whole JSON number is accepted where a double is expected. The reverse does not hold:
  // colorScheme below is an integer field and rejects 1.0.
  doc["main"]["globalSizeFactor"] = 1;
  EXPECT_EQ(readSettingsText(doc.dump()).main.globalSizeFactor, 1.0);

  struct Change {
    const char* section;
    const char* key;
    AnyJson value;
    ErrorKind kind;
    std::string_view message;
  };
  // Booleans do not accept 1, and numbers do not accept the string "30". Enumeration text is
  // matched with case, so "M" fails although "m" is valid, and the message lists the values in a
  // fixed order. A null enumeration is an enumValue error with its own wording, while null on a
  // required boolean is a typeMismatch. An empty message means that only the kind is checked.
  const Change changes[] = {
      {"main", "colorScheme", 1.0, ErrorKind::typeMismatch, {}},
      {"main", "tidyAppearance", 1, ErrorKind::typeMismatch, {}},
      {"main", "showToolbar", nullptr, ErrorKind::typeMismatch, {}},
      {"main", "themeId", 3, ErrorKind::typeMismatch, {}},
      {"main", "contrast", "xxl", ErrorKind::enumValue,
       "`xxl` is not one of the supported values: s, m, l, xl"},
      {"main", "contrast", "M", ErrorKind::enumValue, "`M` is not one of the supported values: s, m, l, xl"},
      {"main", "themeMode", nullptr, ErrorKind::enumValue,
       "A value must be provided. Supported values: system, light, dark"},
      {"rondelay", "cellProgressPosition", "BottomLine", ErrorKind::enumValue,
       "`BottomLine` is not one of the supported values: fullCell, bottomLine, cursor"},
      {"rondelay", "cellBaseHeight", "30", ErrorKind::typeMismatch, {}},
      {"rondelay", "showMappings", nullptr, ErrorKind::typeMismatch, {}},
  };
  for (const auto& c : changes) {
    // Each case changes a fresh copy, so one bad value cannot hide behind the error of an earlier
    // case.
    AnyJson changed = doc;
    changed[c.section][c.key] = c.value;
    expectReadFailure<Settings>({changed.dump(), c.kind, c.message});
  }
  // Being optional does not make the section lenient: a key that is present in it is still
  // checked.
  AnyJson projection = doc;
  projection["knobwireProjectionSettings"] = AnyJson::object({{"controlAppearance", "outlinedmono"}});
  expectReadFailure<Settings>({projection.dump(), ErrorKind::enumValue,
                               "`outlinedmono` is not one of the supported values: filled, outlined, "
                               "filledAndOutlined, outlinedMono"});
}

TEST(Settings, SectionsMustBeObjects) {
  // The second case has both sections as objects but still fails, because their required keys are
  // missing.
  const testing::ReadFailure cases[] = {
      {R"({})", ErrorKind::typeMismatch},
      {R"({"main":{},"rondelay":{}})", ErrorKind::typeMismatch},
      {R"([])", ErrorKind::typeMismatch},
  };
  for (const auto& c : cases) expectReadFailure<Settings>(c);
  AnyJson doc = minimalDocument();
  doc["rondelay"] = AnyJson::array();
  expectReadFailure<Settings>({doc.dump(), ErrorKind::typeMismatch});
  // Without this reset the array left in "rondelay" would make the next read fail whatever the
  // projection section holds.
  doc = minimalDocument();
  doc["knobwireProjectionSettings"] = true;
  expectReadFailure<Settings>({doc.dump(), ErrorKind::typeMismatch});
  // Text that is not JSON at all gives a different error type, for which expectReadFailure has no
  // branch, so it is checked directly.
  EXPECT_THROW(readSettingsText("{\"main\": "), JsonSyntaxError);
}

TEST(Settings, WriteAndReadGiveAnEqualValue) {
  Settings s;
  s.main.themeId = "ocean";
  s.main.contrast = Contrast::xl;
  s.main.themeMode = AppThemeMode::system;
  s.main.dimOpacity = 0.125;
  s.rondelay.cellColorPosition = CellColorPosition::progressBar;
  s.rondelay.showHypotheticalPlayCursor = true;
  s.knobwireProjectionSettings.controlAppearance = ControlAppearance::filledAndOutlined;
  s.knobwireProjectionSettings.borderStyle = ControlBorderStyle::solid;
  const std::string text = settingsToStoredText(s);
  // Pins the stored layout for a set themeId: a quoted string on its own line, indented by four
  // spaces inside "main".
  EXPECT_NE(text.find("\n    \"themeId\": \"ocean\",\n"), std::string::npos);
  const Settings back = readSettingsText(text);
  EXPECT_TRUE(back == s);
  EXPECT_EQ(hashValue(back), hashValue(s));
  // Guards the checks above: an equality that ignored the changed fields, or a hash that was the
  // same for all values, would pass them but fail here.
  EXPECT_FALSE(back == Settings{});
  EXPECT_NE(hashValue(back), hashValue(Settings{}));
}

TEST(Settings, UnwritableValueFailsInsteadOfWritingAnUnreadableFile) {
  // nlohmann would write NaN as null, which the next start could not read.
  Settings s;
  s.main.roundness = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(settingsToStoredText(s), DocumentWriteError);
  // Puts back a writable number, so the second failure can only come from the infinite cell
  // height.
  s.main.roundness = 1.0;
  s.rondelay.cellBaseHeight = std::numeric_limits<double>::infinity();
  EXPECT_THROW(settingsToStoredText(s), DocumentWriteError);
}

TEST(Settings, PaneToggleChangesOneField) {
  const Settings before;
  // copyWith applies the change to a copy and returns it; before keeps its value, as the checks
  // below confirm.
  const Settings after =
      copyWith(before, [](Settings& s) { s.rondelay.showTrackPane = !s.rondelay.showTrackPane; });
  EXPECT_FALSE(after.rondelay.showTrackPane);
  EXPECT_TRUE(before.rondelay.showTrackPane);
  // Setting the one field back restores equality with the original, which shows that the toggle
  // touched nothing else.
  EXPECT_TRUE(copyWith(after, [](Settings& s) { s.rondelay.showTrackPane = true; }) == before);
}

TEST(Settings, EnumerationTextForms) {
  // The text form puts the type name before the value, unlike the JSON form, which holds the bare
  // value such as "light".
  EXPECT_EQ(toString(AppThemeMode::light), "AppThemeMode.light");
  EXPECT_EQ(toString(ColorIntensity::intense), "ColorIntensity.intense");
  EXPECT_EQ(toString(Contrast::xl), "Contrast.xl");
  EXPECT_EQ(toString(CellColorPosition::verticalBar), "CellColorPosition.verticalBar");
  EXPECT_EQ(toString(CellProgressPosition::cursor), "CellProgressPosition.cursor");
  EXPECT_EQ(toString(ControlAppearance::filled), "ControlAppearance.filled");
  EXPECT_EQ(toString(ControlBorderStyle::solid), "ControlBorderStyle.solid");
}

}  // namespace
}  // namespace vornakit::model
