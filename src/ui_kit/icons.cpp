/*
 * Maps each icon to a character and a name through one constant table indexed by the enumeration
 * value. The public functions all go through entry(), which does the lookup and handles values
 * outside the table. Because position is the key, the table's order is checked at compile time. To
 * draw an icon, its text from iconText() is painted in the icon font, as IconTextButton does.
 */
#include "ui_kit/icons.h"

#include <array>

namespace vornakit::ui_kit {

namespace {

// One table row. Code points and names are not unique: instrument and midiTriggers share 0xE521,
// so a code point can't be mapped back to one icon.
struct IconEntry {
  Icon icon;
  char32_t codePoint;
  std::string_view fontName;
};

// In the order of the enumeration.
constexpr std::array<IconEntry, kIconCount> kIcons{{
    {Icon::add, 0xE145, "add"},
    {Icon::arrowDown, 0xE5DB, "arrow_downward"},
    {Icon::arrowLeft, 0xE5C4, "arrow_back"},
    {Icon::arrowRight, 0xE5C8, "arrow_forward"},
    {Icon::arrowUp, 0xE5D8, "arrow_upward"},
    {Icon::audioInputMono, 0xE029, "mic"},
    {Icon::audioInputStereo, 0xE8C0, "settings_input_component"},
    {Icon::autoPlay, 0xE1C4, "play_circle"},
    {Icon::check, 0xE5CA, "check"},
    {Icon::checkBox, 0xE834, "check_box"},
    {Icon::checkBoxBlank, 0xE835, "check_box_outline_blank"},
    {Icon::close, 0xE5CD, "close"},
    {Icon::closeCircle, 0xE5C9, "cancel"},
    {Icon::darkMode, 0xE51C, "dark_mode"},
    {Icon::delete_, 0xE872, "delete"},
    {Icon::dim, 0xE3AB, "brightness_6"},
    {Icon::dragHandle, 0xE945, "drag_indicator"},
    {Icon::dropDown, 0xE5C5, "arrow_drop_down"},
    {Icon::edit, 0xE3C9, "edit"},
    {Icon::error, 0xE000, "error"},
    {Icon::exclusiveMode, 0xE400, "looks_one"},
    {Icon::expandLess, 0xE5CE, "expand_less"},
    {Icon::expandMore, 0xE5CF, "expand_more"},
    {Icon::followScenes, 0xE157, "link"},
    {Icon::fullScreen, 0xE5D0, "fullscreen"},
    {Icon::fullScreenExit, 0xE5D1, "fullscreen_exit"},
    {Icon::hasOverrides, 0xE429, "tune"},
    {Icon::help, 0xE887, "help"},
    {Icon::home, 0xE88A, "home"},
    {Icon::info, 0xE88E, "info"},
    {Icon::inputMonitoringOff, 0xF104, "hearing_disabled"},
    {Icon::inputMonitoringOn, 0xE023, "hearing"},
    {Icon::instanceList, 0xE896, "list"},
    {Icon::instrument, 0xE521, "piano"},
    {Icon::lightMode, 0xE518, "light_mode"},
    {Icon::menu, 0xE5D2, "menu"},
    {Icon::metronomeOff, 0xE426, "timer_off"},
    {Icon::metronomeOn, 0xE01B, "av_timer"},
    {Icon::midiPort, 0xE8C3, "settings_input_svideo"},
    {Icon::midiTriggers, 0xE521, "piano"},
    {Icon::moreVertical, 0xE5D4, "more_vert"},
    {Icon::moveWindow, 0xE89F, "open_with"},
    {Icon::notificationImportant, 0xE004, "notification_important"},
    {Icon::openInNew, 0xE89E, "open_in_new"},
    {Icon::panic, 0xEBE9, "crisis_alert"},
    {Icon::pause, 0xE034, "pause"},
    {Icon::play, 0xE037, "play_arrow"},
    {Icon::plugIn, 0xE63C, "power"},
    {Icon::projection, 0xE071, "video_label"},
    {Icon::record, 0xE061, "fiber_manual_record"},
    {Icon::recordArmed, 0xE837, "radio_button_checked"},
    {Icon::redo, 0xE15A, "redo"},
    {Icon::refresh, 0xE5D5, "refresh"},
    {Icon::routing, 0xF184, "alt_route"},
    {Icon::save, 0xE161, "save"},
    {Icon::search, 0xE8B6, "search"},
    {Icon::settings, 0xE8B8, "settings"},
    {Icon::showUnavailable, 0xE8F4, "visibility"},
    {Icon::smartRecord, 0xE062, "fiber_smart_record"},
    {Icon::stop, 0xE047, "stop"},
    {Icon::tap, 0xE913, "touch_app"},
    {Icon::themeModeAuto, 0xE1AB, "brightness_auto"},
    {Icon::undo, 0xE166, "undo"},
    {Icon::warning, 0xE002, "warning"},
    {Icon::writeToArrangement, 0xE03B, "playlist_add"},
}};

// Checks that row i holds the enumerator with value i. A missing last row is caught too: the array
// would be padded with a zeroed row, whose icon value 0 doesn't match its index.
constexpr bool tableInEnumOrder() {
  for (std::size_t i = 0; i < kIcons.size(); ++i) {
    if (static_cast<std::size_t>(kIcons[i].icon) != i) return false;
  }
  return true;
}
// Without this, an enumerator inserted in the middle would silently shift the pictures of the
// icons after it.
static_assert(tableInEnumOrder(), "icon table out of enumeration order");

// Values outside the table, including negative ones that become huge as std::size_t, fall back to
// the help icon, so callers get a valid row for any input.
const IconEntry& entry(Icon icon) {
  const auto i = static_cast<std::size_t>(icon);
  return i < kIcons.size() ? kIcons[i] : kIcons[static_cast<std::size_t>(Icon::help)];
}

}  // namespace

char32_t iconCodePoint(Icon icon) {
  return entry(icon).codePoint;
}

QString iconText(Icon icon) {
  const char32_t cp = iconCodePoint(icon);
  // The length of 1 matters, since cp is a single character with no terminator after it.
  return QString::fromUcs4(&cp, 1);
}

// The view points into a string literal, so it stays valid for the whole run of the program.
std::string_view iconFontName(Icon icon) {
  return entry(icon).fontName;
}

}  // namespace vornakit::ui_kit
