// The settings page as data: its sections and tree, every row with its options, help and the field of
// the settings document that it edits, and how a change reaches the stores and the host.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <set>

#include "app/pages/settings_content.h"
#include "app/pages/settings_tree.h"
#include "support/widget_test_support.h"
#include "app/window/settings_store.h"
#include "generated/commands.pb.h"
#include "generated/envelope.pb.h"
#include "host_api/connection_providers.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/global_state.h"
#include "host_api/service_providers.h"
#include "model/json_io.h"
#include "support/embedded_test_host.h"
#include "ui_kit/app_settings_state.h"

namespace vornakit::app::testing {
namespace {

using model::Settings;

// "main.globalSizeFactor" -> value, for every leaf of the document.
void flatten(const model::AnyJson& json, const std::string& prefix,
             std::map<std::string, model::AnyJson>& out) {
  // Objects are the only thing descended into; an array counts as one leaf and is compared as a
  // whole.
  if (json.is_object()) {
    // The prefix grows by one name per level: {"main": {"roundness": 0.5}} yields the entry
    // "main.roundness" with the value 0.5. At the top the prefix is empty and no dot is put in
    // front.
    for (const auto& [key, value] : json.items())
      flatten(value, prefix.empty() ? key : prefix + "." + key, out);
  } else {
    out[prefix] = json;
  }
}

// The keys whose values differ between two documents.
std::set<std::string> changedKeys(const Settings& a, const Settings& b) {
  // Both documents must have the same leaves. The loop goes by the keys of the first, and at()
  // throws for one that the second lacks.
  std::map<std::string, model::AnyJson> left, right;
  flatten(model::toJson(a), "", left);
  flatten(model::toJson(b), "", right);
  std::set<std::string> keys;
  for (const auto& [key, value] : left) {
    if (right.at(key) != value) keys.insert(key);
  }
  return keys;
}

// An unknown path throws instead of returning an empty value, so a mistyped field name in the
// table ends the test at that row.
model::AnyJson valueAt(const Settings& settings, const std::string& path) {
  std::map<std::string, model::AnyJson> flat;
  flatten(model::toJson(settings), "", flat);
  return flat.at(path);
}

// One line of the table below. Two tests use it: one compares labels, kinds and help keys with the
// page, the other sets the row and looks up its field in the document.
struct ExpectedRow {
  SettingsSectionId section;
  const char* label;
  SettingsRowKind kind;
  const char* scope;  // "" for headings
  const char* key;
  const char* field;                                            // the document key the row edits
  // The stored value also tells the two sorts of choice apart: numbers for sizes, strings for
  // enumerations. The order must be that of the buttons, because both are walked by the same
  // index.
  std::vector<std::pair<const char*, model::AnyJson>> options;  // label -> stored value
};

using K = SettingsRowKind;
using S = SettingsSectionId;

// The rows of a section must stand here in the order of the page, as they are compared by
// position. A row added to the page needs an entry at the same place. The Knobwire section has no
// entry, which means that its list of rows must be empty. An empty field name marks a row that is
// not set through the settings document.
const std::vector<ExpectedRow> kRows = {
    {S::generalAppearance, "Layout", K::heading, "", "", "", {}},
    {S::generalAppearance,
     "Overall size",
     K::choice,
     "vornakit",
     "settings/overall-size",
     "main.globalSizeFactor",
     {{"XS", 0.8}, {"S", 0.9}, {"M", 1.0}, {"L", 1.1}, {"XL", 1.2}}},
    {S::generalAppearance,
     "Roundness",
     K::choice,
     "vornakit",
     "settings/roundness",
     "main.roundness",
     {{"Edgy", 0.0}, {"Subtle", 0.2}, {"Round", 0.5}, {"Super round", 1.0}}},
    {S::generalAppearance,
     "Prefer tidy appearance",
     K::toggle,
     "vornakit",
     "settings/prefer-tidy-appearance",
     "main.tidyAppearance",
     {}},
    {S::generalAppearance,
     "Display development status hints",
     K::toggle,
     "vornakit",
     "settings/display-development-status-hints",
     "main.displayDevStatusHints",
     {}},
    {S::generalAppearance,
     "Display tooltip if help panel hidden",
     K::toggle,
     "vornakit",
     "settings/display-tooltip-if-help-panel-hidden",
     "main.displayTooltipIfHelpPanelHidden",
     {}},
    {S::generalAppearance,
     "Prefer native popup menus (experimental)",
     K::toggle,
     "vornakit",
     "settings/prefer-native-popup-menus",
     "main.preferNativePopupMenus",
     {}},
    {S::generalAppearance, "Colors", K::heading, "", "", "", {}},
    {S::generalAppearance,
     "Theme mode",
     K::choice,
     "vornakit",
     "settings/theme-mode",
     "main.themeMode",
     {{"System", "system"}, {"Light", "light"}, {"Dark", "dark"}}},
    {S::generalAppearance,
     "Use context coloring",
     K::toggle,
     "vornakit",
     "settings/use-context-coloring",
     "main.useContextColoring",
     {}},
    {S::generalAppearance,
     "Use host colors (experimental)",
     K::toggle,
     "vornakit",
     "settings/use-host-colors",
     "main.useHostColors",
     {}},
    {S::generalAppearance,
     "Contrast",
     K::choice,
     "vornakit",
     "settings/contrast",
     "main.contrast",
     {{"S", "s"}, {"M", "m"}, {"L", "l"}, {"XL", "xl"}}},
    {S::generalAppearance,
     "Custom color rendering",
     K::choice,
     "vornakit",
     "settings/custom-color-rendering",
     "main.colorIntensity",
     {{"Intense", "intense"}, {"Pastel", "pastel"}}},
    {S::generalAppearance,
     "Color scheme",
     K::colorScheme,
     "vornakit",
     "settings/color-scheme",
     "main.colorScheme",
     {}},
    {S::generalTitleBar,
     "Dim opacity",
     K::dimOpacity,
     "vornakit",
     "settings/dim-opacity",
     "main.dimOpacity",
     {}},
    {S::generalShortcuts, "Keyboard control", K::heading, "", "", "", {}},
    {S::generalShortcuts,
     "Hide window when escape pressed",
     K::toggle,
     "vornakit",
     "settings/hide-window-when-escape-pressed",
     "main.hideWindowOnEscapeInEmbeddedMode",
     {}},
    {S::rondelayAppearance,
     "Show control unit frames",
     K::toggle,
     "rondelay",
     "settings/show-control-unit-frames",
     "rondelay.showControlUnits",
     {}},
    {S::rondelayAppearance,
     "Show column numbers",
     K::toggle,
     "rondelay",
     "settings/show-column-numbers",
     "rondelay.showColumnNumbers",
     {}},
    {S::rondelayAppearance,
     "Show clip activity",
     K::toggle,
     "rondelay",
     "settings/show-clip-activity",
     "rondelay.showClipActivity",
     {}},
    {S::rondelayAppearance,
     "Show cell selection as crosshair",
     K::toggle,
     "rondelay",
     "settings/show-cell-selection-as-crosshair",
     "rondelay.showCellSelectionAsCrosshair",
     {}},
    {S::rondelayAppearance,
     "Show hypothetical play cursor",
     K::toggle,
     "rondelay",
     "settings/show-hypothetical-play-cursor",
     "rondelay.showHypotheticalPlayCursor",
     {}},
    {S::rondelayAppearance,
     "Cell color position",
     K::choice,
     "rondelay",
     "settings/cell-color-position",
     "rondelay.cellColorPosition",
     {{"Full cell", "fullCell"},
      {"Segmented", "segmented"},
      {"Vertical bar", "verticalBar"},
      {"Progress bar", "progressBar"}}},
    {S::rondelayAppearance,
     "Cell progress position",
     K::choice,
     "rondelay",
     "settings/cell-progress-position",
     "rondelay.cellProgressPosition",
     {{"Full cell", "fullCell"}, {"Progress bar", "bottomLine"}, {"Vertical cursor", "cursor"}}},
    {S::rondelayAppearance,
     "Cell width",
     K::choice,
     "rondelay",
     "settings/cell-width",
     "rondelay.cellAspectRatio",
     {{"XS", 4.0}, {"S", 5.0}, {"M", 6.0}, {"L", 7.0}, {"XL", 8.0}}},
    {S::rondelayAppearance,
     "Cell height",
     K::choice,
     "rondelay",
     "settings/cell-height",
     "rondelay.cellBaseHeight",
     {{"XXS", 25.0},
      {"XS", 30.0},
      {"S", 35.0},
      {"M", 40.0},
      {"L", 45.0},
      {"XL", 50.0},
      {"XXL", 55.0},
      {"Jumbo", 70.0}}},
    {S::rondelayEngine, "Performance", K::heading, "", "", "", {}},
    {S::rondelayEngine, "Tempo latency", K::tempoLatency, "rondelay", "settings/tempo-latency", "", {}},
};

TEST(SettingsSections, SixSectionsInThreeGroupsWithTheirDescriptions) {
  const auto& sections = settingsSections();
  // An ASSERT, because the lookups further down make sense only with the full set of sections.
  ASSERT_EQ(sections.size(), 6u);
  std::vector<std::pair<QString, QString>> names;
  // Titles may repeat, as "Appearance" does, so a section is told apart by its group and title
  // together.
  for (const auto& s : sections) names.emplace_back(s.group, s.title);
  EXPECT_EQ(names, (std::vector<std::pair<QString, QString>>{{"General", "Appearance"},
                                                             {"General", "Title bar"},
                                                             {"General", "Shortcuts"},
                                                             {"Knobwire", "Controllers"},
                                                             {"Rondelay", "Appearance"},
                                                             {"Rondelay", "Engine"}}));
  EXPECT_EQ(settingsSection(S::generalAppearance).description,
            "Here you can fine-tune the general appearance of the Vornakit app.");
  EXPECT_EQ(settingsSection(S::rondelayEngine).description,
            "Here you can influence how Rondelay works under the hood.");
  EXPECT_TRUE(settingsSection(S::knobwireControllers)
                  .description.endsWith("wait a few seconds and plug it back in."));
}

TEST(SettingsSections, TheTreeStartsWithEveryGroupExpandedAndGeneralAppearanceSelected) {
  const auto tree = initialSettingsTree();
  ASSERT_EQ(tree.size(), 3u);
  std::vector<std::size_t> childCounts;
  for (const auto& group : tree) {
    EXPECT_TRUE(group.expanded) << group.label.toStdString();
    // A group is a mere container: it can be expanded but names no section that could be selected.
    EXPECT_FALSE(group.section.has_value());
    for (const auto& child : group.children) {
      EXPECT_FALSE(child.expanded);
      EXPECT_FALSE(child.hasChildren());
    }
    childCounts.push_back(group.children.size());
  }
  // 3 + 1 + 2 gives the six sections, in the order General, Knobwire, Rondelay.
  EXPECT_EQ(childCounts, (std::vector<std::size_t>{3, 1, 2}));
  EXPECT_EQ(tree[2].children[1].section, S::rondelayEngine);
  platform::ProviderContainer container;
  // Read from a new container, so this is the provider's own starting value, not a selection left
  // over from somewhere else.
  EXPECT_EQ(container.read(selectedSettingsSectionProvider), S::generalAppearance);
}

TEST(SettingsRows, EverySectionHoldsItsRowsInOrderWithTheirHelp) {
  std::vector<const ExpectedRow*> expected;
  for (const auto& section : settingsSections()) {
    SCOPED_TRACE(section.title.toStdString());
    std::vector<const ExpectedRow*> want;
    for (const auto& row : kRows) {
      // Filtering keeps the order of the table, so the position within a section can be compared
      // directly.
      if (row.section == section.id) want.push_back(&row);
    }
    const auto& rows = settingsRows(section.id);
    // The sizes must agree before the loop, which indexes both lists with the same i. For the
    // Knobwire section both are empty and the loop does not run.
    ASSERT_EQ(rows.size(), want.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(want[i]->label);
      EXPECT_EQ(rows[i].label, want[i]->label);
      EXPECT_EQ(rows[i].kind, want[i]->kind);
      // Headings carry no help, and the checks below would dereference it, so the rest is skipped
      // for them.
      if (want[i]->kind == K::heading) {
        EXPECT_FALSE(rows[i].help.has_value());
        continue;
      }
      // Both optionals are needed by the lines that follow, so the test stops here if either is
      // empty.
      ASSERT_TRUE(rows[i].help && rows[i].help->key);
      EXPECT_EQ(rows[i].help->key->scope, want[i]->scope);
      EXPECT_EQ(rows[i].help->key->path, want[i]->key);
      // The help is titled with the row's own label, so renaming a row means changing both.
      EXPECT_EQ(rows[i].help->title, rows[i].label);
      // A missing description counts as an empty one and fails as well.
      EXPECT_FALSE(rows[i].help->description.value_or("").isEmpty());
      std::vector<QString> labels;
      for (const auto& option : rows[i].options) labels.push_back(option.label);
      std::vector<QString> wantLabels;
      // The labels alone are compared here; the values behind them are checked by the test that
      // sets each option.
      for (const auto& [label, value] : want[i]->options) wantLabels.push_back(label);
      EXPECT_EQ(labels, wantLabels);
    }
  }
}

// Every choice option, every toggle and every number row changes exactly its own key of the document.
TEST(SettingsRows, EachControlChangesExactlyItsFieldOfTheDocument) {
  // Start from values that no option holds, so that every option is a change.
  Settings start;
  // Each value lies between two options: 0.95 between S (0.9) and M (1.0), 0.7 between Round (0.5)
  // and Super round (1.0), 4.5 between XS (4) and S (5), and 33 between XS (30) and S (35). If one
  // of them were an option, choosing it would change nothing and the set of changed keys would be
  // empty.
  start.main.globalSizeFactor = 0.95;
  start.main.roundness = 0.7;
  start.rondelay.cellAspectRatio = 4.5;
  start.rondelay.cellBaseHeight = 33.0;
  for (const auto& want : kRows) {
    // Headings edit nothing. The tempo latency is sent to the host as an engine setting, so it has
    // no field here to compare.
    if (want.kind == K::heading || want.kind == K::tempoLatency) continue;
    SCOPED_TRACE(want.label);
    const SettingsRowModel* row = nullptr;
    for (const auto& candidate : settingsRows(want.section)) {
      // The address is used after the loop, so settingsRows() has to return a reference to rows
      // that stay in place, not a temporary list. The section narrows the search, which lets a
      // label occur in several sections.
      if (candidate.label == want.label) row = &candidate;
    }
    ASSERT_NE(row, nullptr);
    // The changed keys must equal this set exactly: an empty set means that the control did
    // nothing, a larger one that it touched a foreign field.
    const std::set<std::string> only{want.field};
    switch (want.kind) {
      case K::choice:
        for (std::size_t i = 0; i < row->options.size(); ++i) {
          // Numeric choices keep this starting document. For an enumeration the next option is set
          // first: Theme mode has three, so for Dark at i = 2 the index is (2 + 1) % 3 = 0. The
          // base then holds System, and choosing Dark is a real change.
          Settings base = start;
          // Enumerations: start from another option so that this one is a change.
          if (want.options[i].second.is_string())
            base = row->withChoice(start, row->options[(i + 1) % row->options.size()].value);
          const Settings next = row->withChoice(base, row->options[i].value);
          EXPECT_EQ(changedKeys(base, next), only) << want.options[i].first;
          // Uses the page's index on the table's options, so both lists must have the same length
          // and order, which the test of the rows checks.
          EXPECT_EQ(valueAt(next, want.field), want.options[i].second) << want.options[i].first;
          // Reading back must give the option's own value, since that is how the page finds the
          // option to mark.
          EXPECT_EQ(row->choiceValue(next), row->options[i].value);
        }
        break;
      case K::toggle:
        for (const bool value : {false, true}) {
          // The opposite value is set first, so both directions are a change whatever the default
          // is.
          const Settings base = row->withToggle(start, !value);
          const Settings next = row->withToggle(base, value);
          EXPECT_EQ(changedKeys(base, next), only);
          EXPECT_EQ(valueAt(next, want.field), value);
          EXPECT_EQ(row->toggleValue(next), value);
        }
        break;
      case K::colorScheme: {
        // The scheme is chosen by number: 3 goes in, is stored under the field and comes back as
        // 3.0.
        const Settings next = row->withNumber(start, 3);
        EXPECT_EQ(changedKeys(start, next), only);
        EXPECT_EQ(valueAt(next, want.field), 3);
        EXPECT_EQ(row->numberValue(next), 3.0);
        break;
      }
      case K::dimOpacity: {
        // 0.25 has an exact binary form, so it can be compared without a tolerance.
        const Settings next = row->withNumber(start, 0.25);
        EXPECT_EQ(changedKeys(start, next), only);
        EXPECT_EQ(valueAt(next, want.field), 0.25);
        break;
      }
      // The two remaining kinds, heading and tempo latency, were skipped at the top of the loop
      // and do not get here.
      default:
        break;
    }
  }
}

TEST(SettingsRows, TheDefaultDocumentMarksTheDefaultOptions) {
  const Settings defaults;
  // Keyed by label, so the labels of the choice rows must be unique across the two sections looked
  // at.
  std::map<QString, QString> marked;
  for (const auto section : {S::generalAppearance, S::rondelayAppearance}) {
    for (const auto& row : settingsRows(section)) {
      if (row.kind != K::choice) continue;
      for (const auto& option : row.options) {
        // A default that matches none of its row's options would leave the row out of the map, and
        // the comparison below would fail for want of an entry.
        if (option.value == row.choiceValue(defaults)) marked[row.label] = option.label;
      }
    }
  }
  // Read together with the table above, this fixes the default values: "S" for the overall size is
  // 0.9, "S" for the cell width is 5.0 and "XS" for the cell height is 30.0. Changing a default in
  // the model means changing the mark here.
  EXPECT_EQ(marked, (std::map<QString, QString>{{"Overall size", "S"},
                                                {"Roundness", "Super round"},
                                                {"Theme mode", "Dark"},
                                                {"Contrast", "M"},
                                                {"Custom color rendering", "Pastel"},
                                                {"Cell color position", "Full cell"},
                                                {"Cell progress position", "Progress bar"},
                                                {"Cell width", "S"},
                                                {"Cell height", "XS"}}));
}

TEST(SettingsRows, HelpTextsWithTwoParagraphsWarningsAndStatuses) {
  // The return type is written out because a lambda would otherwise return a copy, and the
  // references taken from the result below would then dangle. A label that is not found throws
  // with its own text, which ends the test and names the culprit.
  auto rowOf = [](S section, const char* label) -> const SettingsRowModel& {
    for (const auto& row : settingsRows(section)) {
      if (row.label == label) return row;
    }
    throw std::out_of_range(label);
  };
  // Paragraphs within a description are parted by an empty line, that is, two line breaks in a
  // row.
  EXPECT_EQ(*rowOf(S::generalShortcuts, "Hide window when escape pressed").help->description,
            "If enabled, pressing escape if no dialog is open will hide the window.\n\n"
            "This will only have an effect when running embedded within REAPER.");
  EXPECT_TRUE(
      rowOf(S::generalAppearance, "Prefer tidy appearance")
          .help->description->endsWith("\n\nIf disabled, it will show all options as buttons instead."));
  const auto& native = *rowOf(S::generalAppearance, "Prefer native popup menus (experimental)").help;
  // The warning is a field of its own and not part of the description, so it can be told apart
  // from the normal help text.
  EXPECT_EQ(
      native.warning,
      "This doesn't work particular well at the moment. On Windows, it has caused crashes in the past.");
  EXPECT_EQ(native.featureStatus, ui_kit::FeatureStatus::feedbackWanted);
  EXPECT_EQ(rowOf(S::generalAppearance, "Use host colors (experimental)").help->featureStatus,
            ui_kit::FeatureStatus::toBeImproved);
  const auto& colors = rowOf(S::rondelayAppearance, "Cell color position").options;
  EXPECT_EQ(colors[0].description, "Uses the clip color as cell background");
  EXPECT_EQ(rowOf(S::generalAppearance, "Custom color rendering").options[0].description,
            "Renders the color as is.");
  // Descriptions of options are optional. One that has none must leave the field empty and not
  // hold an empty string.
  EXPECT_FALSE(rowOf(S::generalAppearance, "Overall size").options[0].description.has_value());
  EXPECT_TRUE(rowOf(S::rondelayEngine, "Tempo latency")
                  .help->description->startsWith("Adjust how many milliseconds of audio will be pre-buffered "
                                                 "ahead of time.\n\nHigher latencies"));
}

TEST(SettingsRows, DimOpacityLabelIsTheRoundedPercentage) {
  EXPECT_EQ(dimOpacityLabel(0.5), "50%");
  // 0.333 becomes 33.3 per cent, which is shown as 33 without decimals.
  EXPECT_EQ(dimOpacityLabel(0.333), "33%");
  EXPECT_EQ(dimOpacityLabel(0.0), "0%");
  EXPECT_EQ(dimOpacityLabel(1.0), "100%");
}

// Counts what it is handed.
class CountingStore final : public SettingsStore {
 public:
  // Answers at once that nothing has been stored.
  platform::Future<std::optional<model::Settings>> load() override {
    return platform::Future<std::optional<model::Settings>>::ready(std::nullopt);
  }
  // Keeps the full document of each save, so the tests can check both how many there were and what
  // was in them.
  void save(const model::Settings& settings) override { saved.push_back(settings); }
  std::vector<model::Settings> saved;
};

TEST(SettingsChange, OneChangeIsSavedOnceToTheFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("settings.json"));
  platform::ProviderContainer container;
  auto counting = std::make_shared<CountingStore>();
  auto file = std::make_shared<LocalSettingsStore>(path);
  // Two stores follow the same container: the counting one shows how often a change is saved, the
  // file one what ends up on disk.
  auto saveCounted = saveSettingsChanges(container, counting);
  auto saveFile = saveSettingsChanges(container, file);
  // Index 0 is the "Layout" heading, so the first real row is at 1. Its option 4 is "XL", stored
  // as 1.2.
  const auto& row = settingsRows(S::generalAppearance)[1];  // "Overall size"
  changeSettings(container, [&](const Settings& s) { return row.withChoice(s, row.options[4].value); });
  // Gives the save time to happen, and a superfluous second one time to show up, before the calls
  // are counted.
  pumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(counting->saved.size(), 1u);
  EXPECT_EQ(counting->saved[0].main.globalSizeFactor, 1.2);
  EXPECT_EQ(container.read(ui_kit::settingsStateProvider).main.globalSizeFactor, 1.2);
  QFile stored(path);
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  // The text on disk must read back as the very document that the counting store received, so
  // neither store gets a different or older state.
  EXPECT_EQ(model::readSettingsText(stored.readAll().toStdString()), counting->saved[0]);
  // Choosing the option that is already in force changes nothing and saves nothing.
  changeSettings(container, [&](const Settings& s) { return row.withChoice(s, row.options[4].value); });
  pumpFor(std::chrono::milliseconds(50));
  // Still 1: a change that yields an equal document must not reach the stores.
  EXPECT_EQ(counting->saved.size(), 1u);
}

TEST(SettingsChange, TheHostStoreGetsOneSetAppSettings) {
  test::TestHost host;
  platform::ProviderContainer container(grpcTo(host));
  // Listening keeps the service in use for the whole test, so the transports handed to the store
  // below stay usable.
  auto backbone = container.listen(host_api::backboneServiceProvider, [](const auto&) {});
  const auto service = container.read(host_api::backboneServiceProvider);
  auto store = std::make_shared<HostSettingsStore>(service->commandTransport(), service->queryTransport());
  auto save = saveSettingsChanges(container, store);
  // This section has no heading, so the first row is at index 0.
  const auto& row = settingsRows(S::rondelayAppearance)[0];  // "Show control unit frames"
  // Switching off is a change only because the default is on. With a default of off nothing would
  // be sent, and the wait below would fail.
  changeSettings(container, [&](const Settings& s) { return row.withToggle(s, false); });
  ASSERT_TRUE(host.waitForCalls("SetAppSettings", 1));
  // The wait above ends with the first call. This pause leaves room for a second one, which the
  // size check would then catch.
  pumpFor(std::chrono::milliseconds(100));
  const auto calls = host.calls("SetAppSettings");
  ASSERT_EQ(calls.size(), 1u);
  // The settings travel as one JSON text, so they are parsed before they are compared.
  const auto sent = model::readSettingsText(calls[0].as<generated::SetAppSettingsRequest>().appsettings());
  EXPECT_FALSE(sent.rondelay.showControlUnits);
  // The whole document is sent, not just the changed field, and it must match the state in the
  // container.
  EXPECT_EQ(sent, container.read(ui_kit::settingsStateProvider));
}

TEST(SettingsChange, EmbeddedTheHostGetsOneSetAppSettingsCommand) {
  // The bridge is shared by the process, so it has to be removed even when an ASSERT leaves the
  // test early; the destructor sees to that. As the first local variable the guard is destroyed
  // last, after the container and the host.
  struct Guard {
    ~Guard() { host_api::EmbeddedHostBridge::uninstall(); }
  } guard;
  test::EmbeddedTestHost host;
  // Embedded mode is switched on before the container exists and is connected, and the service is
  // read after that, so its transports belong to the embedded connection.
  host_api::activateEmbeddedMode(host_api::EmbeddedConnection{4}, host.channel(),
                                 &test::EmbeddedTestHost::releaseBlock);
  platform::ProviderContainer container;
  host_api::connectEmbeddedBridge(container);
  auto backbone = container.listen(host_api::backboneServiceProvider, [](const auto&) {});
  const auto service = container.read(host_api::backboneServiceProvider);
  auto save = saveSettingsChanges(
      container, std::make_shared<HostSettingsStore>(service->commandTransport(), service->queryTransport()));
  // Drops whatever was requested while connecting, so that what follows comes from the change
  // alone.
  host.clearRequests();
  // Index 0 is the "Keyboard control" heading.
  const auto& row = settingsRows(S::generalShortcuts)[1];  // "Hide window when escape pressed"
  changeSettings(container, [&](const Settings& s) { return row.withToggle(s, false); });
  pumpFor(std::chrono::milliseconds(50));
  std::vector<std::string> sent;
  for (const auto& request : host.requests()) {
    // The host records requests of all kinds in one list, so the ones that set the app settings
    // are picked out before counting.
    if (request.commandrequest().has_setappsettings())
      sent.push_back(request.commandrequest().setappsettings().appsettings());
  }
  // Must hold before sent[0] is read; a count of 2 would mean that the change was sent twice.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(model::readSettingsText(sent[0]).main.hideWindowOnEscapeInEmbeddedMode);
}

TEST(TempoLatency, ShowsAutomaticWithoutEngineSettings) {
  // Default settings hold no latency at all, and the page shows that as automatic instead of an
  // empty control.
  const auto shown = shownTempoLatency(model::RondelaySettings{});
  EXPECT_TRUE(std::holds_alternative<model::TempoLatency::Auto>(shown.variant));
  model::RondelaySettings manual;
  manual.tempoLatency = model::TempoLatency{model::TempoLatency::Manual{{120}, {}}};
  // A latency that is present passes through unchanged, here the manual 120. The comparison goes
  // by the JSON text, which covers the variant and its fields in one step.
  EXPECT_EQ(model::toJsonText(shownTempoLatency(manual)), model::toJsonText(*manual.tempoLatency));
}

TEST(TempoLatency, SendsTheEngineSettingsAndLeavesTheStateToTheHost) {
  test::TestHost host;
  platform::ProviderContainer container(grpcTo(host));
  auto backbone = container.listen(host_api::backboneServiceProvider, [](const auto&) {});
  const model::TempoLatency latency{model::TempoLatency::Manual{{250}, {}}};
  sendTempoLatency(container, latency);
  // The call goes over a real connection, so it must have arrived before the recorded request is
  // read by index.
  ASSERT_TRUE(host.waitForCalls("SetRondelayEngineSettings", 1));
  const auto sent =
      host.calls("SetRondelayEngineSettings")[0].as<generated::SetRondelayEngineSettingsRequest>();
  model::RondelaySettings expected;
  // The expected message is a complete engine settings document with the latency as its one
  // changed field. Both sides are written by the same function, so their texts can be compared
  // directly.
  expected.tempoLatency = latency;
  EXPECT_EQ(sent.settings(), model::toJsonText(expected));
  // Sending does not touch the local state. The host has reported nothing back in this test, so
  // the latency must still be empty; a value here would mean that the page shows a setting the
  // host has not confirmed.
  EXPECT_FALSE(container.read(host_api::engineSettingsProvider).tempoLatency.has_value());
}

}  // namespace
}  // namespace vornakit::app::testing
