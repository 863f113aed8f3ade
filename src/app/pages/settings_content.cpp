/*
 * Builds the rows of the app settings page as plain data and applies the edits made through them.
 * The toggle and choice builders wrap a pointer to a settings field in two functions, one that
 * reads the field and one that returns a changed copy of the whole document, so a row holds no
 * setting itself. settingsRows() builds the lists once and hands out references to them. An edit
 * runs from a row's function through changeSettings() into the container, while the tempo latency
 * skips that path and goes to the host with the engine settings.
 */
#include "app/pages/settings_content.h"

#include <cmath>

#include "host_api/global_commands.h"
#include "host_api/global_state.h"
#include "model/json_io.h"
#include "ui_kit/app_settings_state.h"

namespace vornakit::app {
namespace {

using model::MainSettings;
using model::RondelayUiSettings;
using model::Settings;
using ui_kit::HelpItem;

// The unnamed pointer argument is a tag: callers pass a null Section*, and its type alone picks
// the overload. It is never dereferenced. A further section of the document needs a mutable and a
// const overload here before withField() and fieldOf() compile for it.
MainSettings& sectionOf(Settings& settings, MainSettings*) {
  return settings.main;
}
RondelayUiSettings& sectionOf(Settings& settings, RondelayUiSettings*) {
  return settings.rondelay;
}
const MainSettings& sectionOf(const Settings& settings, MainSettings*) {
  return settings.main;
}
const RondelayUiSettings& sectionOf(const Settings& settings, RondelayUiSettings*) {
  return settings.rondelay;
}

// Returns a reference into `settings`, so the result is valid only as long as that document. The
// row lambdas return it with a deduced type, which makes a copy.
template <class Section, class V>
const V& fieldOf(const Settings& settings, V Section::*field) {
  return sectionOf(settings, static_cast<Section*>(nullptr)).*field;
}

// V is deduced from both the field and the value, so the two types must match exactly: an int
// passed for a double field doesn't compile, and callers cast first. The edit goes into a copy,
// and the caller's document stays as it was.
template <class Section, class V>
Settings withField(const Settings& settings, V Section::*field, V value) {
  Settings next = settings;
  sectionOf(next, static_cast<Section*>(nullptr)).*field = std::move(value);
  return next;
}

// One choice as written in the row lists below. The description comes last and has a default, so
// that an entry can be just {label, value}.
template <class V>
struct Option {
  QString label;
  V value;
  std::optional<QString> description = std::nullopt;
};

HelpItem help(const char* scope, const char* key, const QString& title, const QString& text) {
  return HelpItem::of(QString::fromUtf8(scope), QString::fromUtf8(key)).titled(title).described(text);
}

// Sets just the kind and the label. The row's functions stay empty, and calling an empty
// std::function throws std::bad_function_call, so code that walks the rows has to look at `kind`
// first.
SettingsRowModel heading(const char* text) {
  SettingsRowModel row;
  row.kind = SettingsRowKind::heading;
  row.label = QString::fromUtf8(text);
  return row;
}

// The label doubles as the help title. Both lambdas capture the member pointer by value and take
// the document as an argument, so they stay usable after this function returns and work on
// whichever document they are given.
template <class Section>
SettingsRowModel toggle(const char* label, bool Section::*field, const char* scope, const char* key,
                        const QString& text) {
  SettingsRowModel row;
  row.kind = SettingsRowKind::toggle;
  row.label = QString::fromUtf8(label);
  row.help = help(scope, key, row.label, text);
  row.toggleValue = [field](const Settings& s) { return fieldOf(s, field); };
  row.withToggle = [field](const Settings& s, bool value) { return withField(s, field, value); };
  return row;
}

// `text` gives an option value's text: the same for the current value and the options.
template <class Section, class V, class Text>
SettingsRowModel choice(const char* label, V Section::*field, std::vector<Option<V>> options, Text text,
                        const char* scope, const char* key, const QString& helpText) {
  SettingsRowModel row;
  row.kind = SettingsRowKind::choice;
  row.label = QString::fromUtf8(label);
  row.help = help(scope, key, row.label, helpText);
  // The option texts come from the same function that choiceValue uses, so that a view can find
  // the current option by comparing strings. A stored value outside the list, such as a size of
  // 0.85, gives "0.85", which equals none of the option texts.
  for (const auto& option : options) {
    row.options.push_back(ui_kit::SettingsOption{text(option.value), option.label, option.description});
  }
  row.choiceValue = [field, text](const Settings& s) { return text(fieldOf(s, field)); };
  // Maps the text back by searching the options instead of parsing it, so the exact listed value
  // is stored: "1.1" finds the option with 1.1. The first match wins, hence two options must not
  // share a text. An unknown text returns the document unchanged.
  row.withChoice = [field, text, options](const Settings& s, const QString& value) {
    for (const auto& option : options) {
      if (text(option.value) == value) return withField(s, field, option.value);
    }
    return s;
  };
  return row;
}

// The value's name as the document writes it.
template <class E>
auto enumText() {
  return [](E value) { return QString::fromStdString(model::jsonText(value)); };
}

auto numberText() {
  // Twelve significant digits keep the rounding noise of a double out of the text: 0.1 + 0.2 gives
  // "0.3". Trailing zeros drop out, so 1.0 becomes "1" and 25.0 becomes "25".
  return [](double value) { return QString::number(value, 'g', 12); };
}

constexpr const char* kVornakit = "vornakit";
constexpr const char* kRondelay = "rondelay";

// The order of the push_back calls is the order of the rows, so a heading belongs directly before
// the rows it introduces. The section view's rowView() looks rows up by label, so labels should
// stay distinct within a section.
std::vector<SettingsRowModel> generalAppearanceRows() {
  using M = MainSettings;
  std::vector<SettingsRowModel> rows;
  rows.push_back(heading("Layout"));
  rows.push_back(choice<M, double>(
      "Overall size", &M::globalSizeFactor,
      {{QStringLiteral("XS"), 0.8},
       {QStringLiteral("S"), 0.9},
       {QStringLiteral("M"), 1.0},
       {QStringLiteral("L"), 1.1},
       {QStringLiteral("XL"), 1.2}},
      numberText(), kVornakit, "settings/overall-size",
      QStringLiteral("Adjust the overall size of the user interface, including the font size.")));
  rows.push_back(choice<M, double>(
      "Roundness", &M::roundness,
      {{QStringLiteral("Edgy"), 0.0},
       {QStringLiteral("Subtle"), 0.2},
       {QStringLiteral("Round"), 0.5},
       {QStringLiteral("Super round"), 1.0}},
      numberText(), kVornakit, "settings/roundness",
      QStringLiteral(
          "Choose whether to round off corners of various user interface elements and how much.")));
  rows.push_back(toggle<M>(
      "Prefer tidy appearance", &M::tidyAppearance, kVornakit, "settings/prefer-tidy-appearance",
      QStringLiteral(
          "If enabled, the inspector will show dropdown menus even if if they present just a handful of "
          "options. This looks more tidy but you will need two mouse clicks to choose an option.\n\n"
          "If disabled, it will show all options as buttons instead.")));
  rows.push_back(toggle<M>(
      "Display development status hints", &M::displayDevStatusHints, kVornakit,
      "settings/display-development-status-hints",
      QStringLiteral(
          "If enabled, the inspector will display even settings that are not available yet and it will "
          "show small annotations about the development state of a feature.")));
  rows.push_back(toggle<M>(
      "Display tooltip if help panel hidden", &M::displayTooltipIfHelpPanelHidden, kVornakit,
      "settings/display-tooltip-if-help-panel-hidden",
      QStringLiteral(
          "If enabled and the help panel in the bottom right corner is not visible, a tooltip will be "
          "showed instead.")));
  // Kept in a local first, because the help item needs more than toggle() takes. Dereferencing
  // `help` is valid here since toggle() always fills it; on a heading row it would be empty.
  auto native = toggle<M>(
      "Prefer native popup menus (experimental)", &M::preferNativePopupMenus, kVornakit,
      "settings/prefer-native-popup-menus",
      QStringLiteral(
          "If enabled, dropdown and right-click menus will be rendered using your system's native user "
          "interface component."));
  native.help->warning = QStringLiteral(
      "This doesn't work particular well at the moment. On Windows, it has caused crashes in the past.");
  native.help->featureStatus = ui_kit::FeatureStatus::feedbackWanted;
  rows.push_back(std::move(native));
  rows.push_back(heading("Colors"));
  rows.push_back(choice<M, model::AppThemeMode>(
      "Theme mode", &M::themeMode,
      {{QStringLiteral("System"), model::AppThemeMode::system},
       {QStringLiteral("Light"), model::AppThemeMode::light},
       {QStringLiteral("Dark"), model::AppThemeMode::dark}},
      enumText<model::AppThemeMode>(), kVornakit, "settings/theme-mode",
      QStringLiteral(
          "Switches between dark, light, and automatic theme modes. In automatic mode, the app will "
          "follow your system's theme settings.")));
  rows.push_back(toggle<M>(
      "Use context coloring", &M::useContextColoring, kVornakit, "settings/use-context-coloring",
      QStringLiteral(
          "If enabled, some inspector panels will get a special background color that reflects their "
          "purpose, such as red for recording and green for playback. This makes it easier to "
          "distinguish between the purpose of different settings but it may not go so well with the "
          "color design of your theme.")));
  auto hostColors =
      toggle<M>("Use host colors (experimental)", &M::useHostColors, kVornakit, "settings/use-host-colors",
                QStringLiteral("Borrows some color from the REAPER theme."));
  hostColors.help->featureStatus = ui_kit::FeatureStatus::toBeImproved;
  rows.push_back(std::move(hostColors));
  rows.push_back(choice<M, model::Contrast>(
      "Contrast", &M::contrast,
      {{QStringLiteral("S"), model::Contrast::s},
       {QStringLiteral("M"), model::Contrast::m},
       {QStringLiteral("L"), model::Contrast::l},
       {QStringLiteral("XL"), model::Contrast::xl}},
      enumText<model::Contrast>(), kVornakit, "settings/contrast",
      QStringLiteral(
          "Choose between multiple color variations that influence the perceived contrast of the app's "
          "appearance.")));
  rows.push_back(choice<M, model::ColorIntensity>(
      "Custom color rendering", &M::colorIntensity,
      {{QStringLiteral("Intense"), model::ColorIntensity::intense,
        QStringLiteral("Renders the color as is.")},
       {QStringLiteral("Pastel"), model::ColorIntensity::pastel,
        QStringLiteral(
            "Attenuates the color a bit so it better integrates into the theme and doesn't stick out "
            "too much.")}},
      enumText<model::ColorIntensity>(), kVornakit, "settings/custom-color-rendering",
      QStringLiteral("Choose how to render user-defined colors, such as for tracks and clips.")));
  SettingsRowModel scheme;
  scheme.kind = SettingsRowKind::colorScheme;
  scheme.label = QStringLiteral("Color scheme");
  scheme.help = help(kVornakit, "settings/color-scheme", scheme.label,
                     QStringLiteral("Choose the prominent color for the user interface."));
  scheme.numberValue = [](const Settings& s) { return static_cast<double>(s.main.colorScheme); };
  scheme.withNumber = [](const Settings& s, double index) {
    // Rounds to the nearest whole index, so 2.6 is stored as 3, where a bare cast would cut it to
    // 2. The cast to std::int64_t gives the field's own type, which withField() demands. No range
    // check happens here; the page's paletteIndex() deals with an index outside the palette.
    return withField(s, &M::colorScheme, static_cast<std::int64_t>(std::llround(index)));
  };
  rows.push_back(std::move(scheme));
  return rows;
}

std::vector<SettingsRowModel> titleBarRows() {
  SettingsRowModel dim;
  dim.kind = SettingsRowKind::dimOpacity;
  dim.label = QStringLiteral("Dim opacity");
  dim.help =
      help(kVornakit, "settings/dim-opacity", dim.label,
           QStringLiteral("Adjust how much to dim the Vornakit app window when pressing the dim button."));
  dim.numberValue = [](const Settings& s) { return s.main.dimOpacity; };
  // Stores the value as it comes, with no clamping or rounding. dimOpacityLabel() rounds for
  // display alone, so 0.504 stays 0.504 in the document and reads "50%".
  dim.withNumber = [](const Settings& s, double value) {
    return withField(s, &MainSettings::dimOpacity, value);
  };
  return {dim};
}

std::vector<SettingsRowModel> shortcutRows() {
  return {heading("Keyboard control"),
          toggle<MainSettings>(
              "Hide window when escape pressed", &MainSettings::hideWindowOnEscapeInEmbeddedMode, kVornakit,
              "settings/hide-window-when-escape-pressed",
              QStringLiteral("If enabled, pressing escape if no dialog is open will hide the window.\n\n"
                             "This will only have an effect when running embedded within REAPER."))};
}

// With R as the section type, the tag overloads of sectionOf() route these rows to
// settings.rondelay instead of settings.main. Apart from that they are built like the general
// rows.
std::vector<SettingsRowModel> rondelayAppearanceRows() {
  using R = RondelayUiSettings;
  std::vector<SettingsRowModel> rows;
  rows.push_back(toggle<R>(
      "Show control unit frames", &R::showControlUnits, kRondelay, "settings/show-control-unit-frames",
      QStringLiteral(
          "If supported grid controllers are connected, Rondelay usually shows which part of the matrix "
          "they are currently controlling by showing a colored frame. You can disable that.")));
  rows.push_back(toggle<R>("Show column numbers", &R::showColumnNumbers, kRondelay,
                           "settings/show-column-numbers",
                           QStringLiteral("If enabled, a column number will appear on top of each column.")));
  rows.push_back(toggle<R>(
      "Show clip activity", &R::showClipActivity, kRondelay, "settings/show-clip-activity",
      QStringLiteral(
          "Makes a slot cell light up according to the activity of its clips (e.g. when the clip plays a "
          "note).\n\nDepending on color settings, this will be more or less visible. If the cell "
          "background is used for displaying the clip progress, it's not going to make a difference at "
          "all.")));
  rows.push_back(toggle<R>(
      "Show cell selection as crosshair", &R::showCellSelectionAsCrosshair, kRondelay,
      "settings/show-cell-selection-as-crosshair",
      QStringLiteral(
          "If enabled, Rondelay will not just highlight the currently selected cells but also all other "
          "cells which are in the same row and column. Makes it easier to spot the selected cell.")));
  rows.push_back(toggle<R>(
      "Show hypothetical play cursor", &R::showHypotheticalPlayCursor, kRondelay,
      "settings/show-hypothetical-play-cursor",
      QStringLiteral("If enabled, Rondelay will also show an additional red cursor in the waveform view that "
                     "represents the hypothetical playback position.\n\nThis is an expert feature usable for "
                     "timing and bug analysis and should normally be turned off.")));
  rows.push_back(choice<R, model::CellColorPosition>(
      "Cell color position", &R::cellColorPosition,
      {{QStringLiteral("Full cell"), model::CellColorPosition::fullCell,
        QStringLiteral("Uses the clip color as cell background")},
       {QStringLiteral("Segmented"), model::CellColorPosition::segmented,
        QStringLiteral(
            "Uses the clip color as cell background and sort of separates the cell button from the cell "
            "content.")},
       {QStringLiteral("Vertical bar"), model::CellColorPosition::verticalBar,
        QStringLiteral("Displays the clip color as a small vertical bar.")},
       {QStringLiteral("Progress bar"), model::CellColorPosition::progressBar,
        QStringLiteral(
            "Colorizes the progress bar at the bottom of the slot cell (only makes sense if the dedicated "
            "progress bar is used to show the clip progress)")}},
      enumText<model::CellColorPosition>(), kRondelay, "settings/cell-color-position",
      QStringLiteral("Choose how a slot cell shows the color of its primary clip.")));
  // Labels and stored names differ here: "Progress bar" stands for bottomLine and "Vertical
  // cursor" for cursor. The document keeps the enum value, so an option's label can be reworded
  // without touching saved settings.
  rows.push_back(choice<R, model::CellProgressPosition>(
      "Cell progress position", &R::cellProgressPosition,
      {{QStringLiteral("Full cell"), model::CellProgressPosition::fullCell,
        QStringLiteral("Uses the cell background to show the progress.")},
       {QStringLiteral("Progress bar"), model::CellProgressPosition::bottomLine,
        QStringLiteral("Shows a dedicated progress bar at the bottom of the cell.")},
       {QStringLiteral("Vertical cursor"), model::CellProgressPosition::cursor,
        QStringLiteral("Shows a vertical cursor.")}},
      enumText<model::CellProgressPosition>(), kRondelay, "settings/cell-progress-position",
      QStringLiteral("Choose how a slot cell shows the playback progress of a clip.")));
  rows.push_back(choice<R, double>("Cell width", &R::cellAspectRatio,
                                   {{QStringLiteral("XS"), 4.0},
                                    {QStringLiteral("S"), 5.0},
                                    {QStringLiteral("M"), 6.0},
                                    {QStringLiteral("L"), 7.0},
                                    {QStringLiteral("XL"), 8.0}},
                                   numberText(), kRondelay, "settings/cell-width",
                                   QStringLiteral("Sets the width of all cells relative to their height.")));
  // Option labels repeat between rows: "M" is 6 for the width but 40 for the height. The value
  // text, here "40", identifies an option, not its label.
  rows.push_back(choice<R, double>("Cell height", &R::cellBaseHeight,
                                   {{QStringLiteral("XXS"), 25.0},
                                    {QStringLiteral("XS"), 30.0},
                                    {QStringLiteral("S"), 35.0},
                                    {QStringLiteral("M"), 40.0},
                                    {QStringLiteral("L"), 45.0},
                                    {QStringLiteral("XL"), 50.0},
                                    {QStringLiteral("XXL"), 55.0},
                                    {QStringLiteral("Jumbo"), 70.0}},
                                   numberText(), kRondelay, "settings/cell-height",
                                   QStringLiteral("Sets the height of all cells.")));
  return rows;
}

// The latency row gets no read or write functions because its value lives in the engine settings,
// not in the document that those functions take. Views use shownTempoLatency() and
// sendTempoLatency() instead.
std::vector<SettingsRowModel> engineRows() {
  SettingsRowModel latency;
  latency.kind = SettingsRowKind::tempoLatency;
  latency.label = QStringLiteral("Tempo latency");
  latency.help = help(
      kRondelay, "settings/tempo-latency", latency.label,
      QStringLiteral("Adjust how many milliseconds of audio will be pre-buffered ahead of time.\n\nHigher "
                     "latencies improve resilience against sudden CPU spikes when playing back audio clips. "
                     "But they will also increase the time that Rondelay needs to respond to ad-hoc tempo "
                     "changes."));
  return {heading("Performance"), latency};
}

}  // namespace

// The first call builds all the lists, whichever section it asks for; C++ makes that
// initialisation run once even with several threads. The lists are const and are not rebuilt, so
// callers may keep references to single rows. The section view's callbacks depend on that.
const std::vector<SettingsRowModel>& settingsRows(SettingsSectionId section) {
  static const std::vector<SettingsRowModel> generalAppearance = generalAppearanceRows();
  static const std::vector<SettingsRowModel> titleBar = titleBarRows();
  static const std::vector<SettingsRowModel> shortcuts = shortcutRows();
  static const std::vector<SettingsRowModel> none;
  static const std::vector<SettingsRowModel> rondelayAppearance = rondelayAppearanceRows();
  static const std::vector<SettingsRowModel> engine = engineRows();
  switch (section) {
    case SettingsSectionId::generalAppearance:
      return generalAppearance;
    case SettingsSectionId::generalTitleBar:
      return titleBar;
    case SettingsSectionId::generalShortcuts:
      return shortcuts;
    case SettingsSectionId::knobwireControllers:
      return none;
    case SettingsSectionId::rondelayAppearance:
      return rondelayAppearance;
    case SettingsSectionId::rondelayEngine:
      return engine;
  }
  // Catches a section that the switch doesn't name, which then has no rows. As there is no default
  // case, a compiler that warns about unhandled enumerators can point out a section added later.
  return none;
}

// std::lround rounds halves away from zero, so 0.125 gives 12.5 and then "13%". A value above 1
// isn't cut off: 1.25 reads "125%".
QString dimOpacityLabel(double value) {
  return QString::number(std::lround(value * 100)) + QStringLiteral("%");
}

void changeSettings(platform::ProviderContainer& container,
                    const std::function<model::Settings(const model::Settings&)>& change) {
  // The new document is complete before the state is replaced, so if `change` throws, the old
  // settings stay in place. `change` gets the settings as they are at this moment, not as they
  // were when the calling control was built.
  const model::Settings next = change(container.read(ui_kit::settingsStateProvider));
  container.set(ui_kit::settingsStateProvider, next);
}

// The automatic default is for display: nothing is written back, and an empty tempoLatency stays
// empty.
model::TempoLatency shownTempoLatency(const model::RondelaySettings& engineSettings) {
  if (engineSettings.tempoLatency) return *engineSettings.tempoLatency;
  return model::TempoLatency{model::TempoLatency::Auto{}};
}

void sendTempoLatency(platform::ProviderContainer& container, const model::TempoLatency& latency) {
  // Copies the whole engine settings because the command takes all of them: a freshly made object
  // would carry defaults in the other fields. Changing the copy leaves the container's state as it
  // is.
  model::RondelaySettings settings = container.read(host_api::engineSettingsProvider);
  settings.tempoLatency = latency;
  host_api::setRondelayEngineSettings(host_api::globalCommandContext(container), settings);
}

}  // namespace vornakit::app
