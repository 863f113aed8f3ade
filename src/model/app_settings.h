#pragma once
// The app's own user-interface settings: the file that users keep (or that the host keeps for them).
// Unlike the host's documents, its keys are the camelCase field names and some keys may be missing.

#include <optional>
#include <string>
#include <string_view>

#include "model/json_io.h"
#include "model/value_core.h"

namespace vornakit::model {

enum class AppThemeMode { system, light, dark };
VORNAKIT_ENUM_NAMED(AppThemeMode, system, light, dark)

// How user-defined colours (tracks, clips) are rendered.
enum class ColorIntensity { pastel, intense };
VORNAKIT_ENUM_NAMED(ColorIntensity, pastel, intense)

enum class Contrast { s, m, l, xl };
VORNAKIT_ENUM_NAMED(Contrast, s, m, l, xl)

// Where a slot cell shows its primary clip's colour.
enum class CellColorPosition { fullCell, segmented, verticalBar, progressBar };
VORNAKIT_ENUM_NAMED(CellColorPosition, fullCell, segmented, verticalBar, progressBar)

// How a slot cell shows a clip's playback progress.
enum class CellProgressPosition { fullCell, bottomLine, cursor };
VORNAKIT_ENUM_NAMED(CellProgressPosition, fullCell, bottomLine, cursor)

enum class ControlAppearance { filled, outlined, filledAndOutlined, outlinedMono };
VORNAKIT_ENUM_NAMED(ControlAppearance, filled, outlined, filledAndOutlined, outlinedMono)

enum class ControlBorderStyle { solid, dotted };
VORNAKIT_ENUM_NAMED(ControlBorderStyle, solid, dotted)

// The member initializers are the defaults of a fresh install; the keys listed in kDefaultedFields may be
// missing from a stored document and then take them too.
struct MainSettings {
  static constexpr KeyStyle kKeyStyle = KeyStyle::camelCase;
  static constexpr std::string_view kDefaultedFields[] = {"useHostColors", "showNavBar", "dimOpacity"};

  std::optional<std::string> themeId;  // the theme preset last applied; none = the default theme
  double globalSizeFactor = 0.9;
  double roundness = 1.0;
  std::int64_t colorScheme = 0;  // palette index of the theme's seed colour
  AppThemeMode themeMode = AppThemeMode::dark;
  ColorIntensity colorIntensity = ColorIntensity::pastel;
  Contrast contrast = Contrast::m;
  bool tidyAppearance = true;
  bool useContextColoring = true;
  bool useHostColors = false;
  bool displayDevStatusHints = true;
  bool preferNativePopupMenus = false;
  bool hideWindowOnEscapeInEmbeddedMode = true;
  bool showToolbar = true;
  bool showHelpPanel = true;
  bool showSidePane = true;
  bool showNavBar = true;
  bool displayTooltipIfHelpPanelHidden = true;
  double dimOpacity = 0.5;
};
VORNAKIT_RECORD(MainSettings, themeId, globalSizeFactor, roundness, colorScheme, themeMode, colorIntensity,
                contrast, tidyAppearance, useContextColoring, useHostColors, displayDevStatusHints,
                preferNativePopupMenus, hideWindowOnEscapeInEmbeddedMode, showToolbar, showHelpPanel,
                showSidePane, showNavBar, displayTooltipIfHelpPanelHidden, dimOpacity)

// The clip launcher's matrix page (not the engine's settings document of the same product).
struct RondelayUiSettings {
  static constexpr KeyStyle kKeyStyle = KeyStyle::camelCase;
  static constexpr std::string_view kDefaultedFields[] = {"showHypotheticalPlayCursor"};

  double cellBaseHeight = 30.0;
  double cellAspectRatio = 5.0;
  CellColorPosition cellColorPosition = CellColorPosition::fullCell;
  CellProgressPosition cellProgressPosition = CellProgressPosition::bottomLine;
  bool showColumnNumbers = true;
  bool showClipActivity = true;
  bool showControlUnits = true;
  bool showCellSelectionAsCrosshair = true;
  bool showTrackPane = true;
  bool showScenePane = true;
  bool showMainOutput = true;
  bool showMatrixPane = true;
  bool showMappings = false;
  bool showHypotheticalPlayCursor = false;
};
VORNAKIT_RECORD(RondelayUiSettings, cellBaseHeight, cellAspectRatio, cellColorPosition, cellProgressPosition,
                showColumnNumbers, showClipActivity, showControlUnits, showCellSelectionAsCrosshair,
                showTrackPane, showScenePane, showMainOutput, showMatrixPane, showMappings,
                showHypotheticalPlayCursor)

struct KnobwireProjectionSettings {
  static constexpr KeyStyle kKeyStyle = KeyStyle::camelCase;
  static constexpr std::string_view kDefaultedFields[] = {"gridEnabled", "controlAppearance", "borderStyle",
                                                          "fontSize", "feedbackEnabled"};

  bool gridEnabled = true;
  ControlAppearance controlAppearance = ControlAppearance::outlinedMono;
  ControlBorderStyle borderStyle = ControlBorderStyle::dotted;
  std::int64_t fontSize = 14;
  bool feedbackEnabled = true;
};
VORNAKIT_RECORD(KnobwireProjectionSettings, gridEnabled, controlAppearance, borderStyle, fontSize,
                feedbackEnabled)

// Settings{} is the default document, the settings state's value before any are loaded.
struct Settings {
  static constexpr KeyStyle kKeyStyle = KeyStyle::camelCase;
  static constexpr std::string_view kDefaultedFields[] = {"knobwireProjectionSettings"};

  MainSettings main;
  RondelayUiSettings rondelay;
  KnobwireProjectionSettings knobwireProjectionSettings;
};
VORNAKIT_RECORD(Settings, main, rondelay, knobwireProjectionSettings)

// The name the pages of the clip launcher and the controllers use for the whole document.
using AppSettings = Settings;

// Reads a stored settings document. Throws JsonSyntaxError for text that is not JSON and the read errors of
// model/document_errors.h for a document that is not a valid settings document; nothing is repaired.
Settings readSettingsText(std::string_view text);

// The text that is stored: every key of every section, two-space indentation.
std::string settingsToStoredText(const Settings& settings);

}  // namespace vornakit::model
