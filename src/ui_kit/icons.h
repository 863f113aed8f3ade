#pragma once
// The icons the app draws, by meaning, and their glyphs in the bundled Material Icons font. Controls name
// an Icon; only this table knows code points, so the font can be swapped in one place.
#include <QChar>
#include <QString>
#include <string_view>

namespace vornakit::ui_kit {

enum class Icon {
  add,
  arrowDown,
  arrowLeft,
  arrowRight,
  arrowUp,
  audioInputMono,    // a track records one audio channel
  audioInputStereo,  // a track records a pair of audio channels
  autoPlay,
  check,
  checkBox,       // a checked entry of the app's own menus
  checkBoxBlank,  // an unchecked one
  close,
  closeCircle,  // the small close button that shows on hover
  darkMode,
  delete_,
  dim,
  dragHandle,
  dropDown,
  edit,
  error,
  exclusiveMode,  // a column plays one slot at a time
  expandLess,
  expandMore,
  followScenes,
  fullScreen,
  fullScreenExit,
  hasOverrides,  // settings of their own over the matrix's
  help,
  home,
  info,
  inputMonitoringOff,
  inputMonitoringOn,
  instanceList,  // pick another instance
  instrument,    // an instrument plug-in on a track
  lightMode,
  menu,
  metronomeOff,  // the click is off
  metronomeOn,
  midiPort,  // a round DIN socket
  midiTriggers,
  moreVertical,
  moveWindow,
  notificationImportant,
  openInNew,
  panic,
  pause,
  play,
  plugIn,
  projection,
  record,
  recordArmed,
  redo,
  refresh,
  routing,  // a track's sends and receives
  save,
  search,
  settings,
  showUnavailable,
  smartRecord,
  stop,
  tap,
  themeModeAuto,
  undo,
  warning,
  writeToArrangement,
};

inline constexpr int kIconCount = static_cast<int>(Icon::writeToArrangement) + 1;

// Code point in the bundled icon font.
char32_t iconCodePoint(Icon icon);
// The glyph as text, to draw with UiEnvironment::iconFont().
QString iconText(Icon icon);
// The font's own name of the glyph (its ligature), e.g. "notification_important".
std::string_view iconFontName(Icon icon);

}  // namespace vornakit::ui_kit
