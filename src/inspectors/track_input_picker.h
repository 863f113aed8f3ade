#pragma once
// The record input of a track: its label with the icon of its kind, and the picker button whose dialog
// offers a MIDI device, a mono channel or a stereo pair (each audio list with the loopback channels too).
// The picker builds the host's TrackInput and hands it to its owner, which sends it.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "inspectors/midi_device_pickers.h"
#include "platform/providers.h"
#include "ui_kit/icons.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/state_watcher.h"

class QDialog;
class QLabel;
class QTabWidget;

namespace generated {
class TrackInput;
}

namespace vornakit::inspectors {

// Audio input channel index -> name, for the channels the host names.
using AudioChannelNames = std::map<std::uint32_t, QString>;
AudioChannelNames audioChannelNames(platform::ProviderContainer& container);

// What the icon of an input shows: loopback inputs count as mono or stereo.
enum class TrackInputKind { none, mono, stereo, midi };
std::optional<ui_kit::Icon> trackInputKindIcon(TrackInputKind kind);

struct TrackInputLabel {
  QString text;
  TrackInputKind kind = TrackInputKind::none;
  EntryLook look;  // of a MIDI input's listed device
  friend bool operator==(const TrackInputLabel&, const TrackInputLabel&) = default;
};
// "<None>", "<All inputs>", a device name (or "<Unknown device>") with its id, a channel text, or
// "Loopback " with the channel numbers. No input at all is null.
TrackInputLabel trackInputLabel(const generated::TrackInput* input, const std::vector<MidiDevice>& devices,
                                const AudioChannelNames& names);

// Channels first + 1 ... first + count joined by "/", then their names in parentheses unless none has one.
QString audioChannelText(const AudioChannelNames& names, std::uint32_t first, int count);
QString loopbackChannelText(std::uint32_t first, int count);

// Values of the audio lists: 0 ... 127 are audio channels, from 128 on loopback channel value - 128.
inline constexpr int kLoopbackBase = 128;
// Audio start indices 0 ... 128 - count, kept while every channel they take is named or the flag is on;
// then all loopback values.
std::vector<int> audioEntryValues(const AudioChannelNames& names, int count, bool showUnavailable);
QString audioEntryText(const AudioChannelNames& names, int value, int count);
// An audio entry whose first channel has no name.
bool audioEntryStruck(const AudioChannelNames& names, int value);
// The entry of the input in the list of that count, none for another kind or count.
std::optional<int> currentAudioEntry(const generated::TrackInput* input, int count);

// The inputs the lists choose.
generated::TrackInput audioEntryInput(int value, int count);
// A device with channel and destination 0; none: a MIDI input with nothing set (all devices).
generated::TrackInput midiEntryInput(std::optional<std::uint32_t> device);

enum class TrackInputTab { midi = 0, mono = 1, stereo = 2 };
TrackInputTab firstTrackInputTab(const generated::TrackInput* input);

using TrackInputCallback = std::function<void(const generated::TrackInput&)>;

// The mono (count 1) or stereo (count 2) list with the show-unavailable toggle below it; it follows
// the host's channel names and the flag. Object names "monoInputList" / "stereoInputList".
class AudioInputList : public QWidget {
 public:
  AudioInputList(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, int count,
                 std::optional<int> current, std::function<void(int value)> onChosen,
                 QWidget* parent = nullptr);
  ui_kit::SelectionListView* list() const { return list_; }
  const std::vector<int>& values() const { return config_.values; }

 private:
  void refresh();

  platform::ProviderContainer& container_;
  int count_;
  AudioChannelNames names_;
  bool showUnavailable_ = false;
  ui_kit::SelectionListConfig<int> config_;
  ui_kit::SelectionListView* list_ = nullptr;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

// The dialog's content: tabs "MIDI", "Mono", "Stereo" (object name "trackInputTabs"), the first by the
// input's kind. A pick goes to `onChosen`.
class TrackInputChooser : public QWidget {
 public:
  TrackInputChooser(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                    const generated::TrackInput* input, TrackInputCallback onChosen,
                    QWidget* parent = nullptr);
  QTabWidget* tabs() const { return tabs_; }

 private:
  QTabWidget* tabs_ = nullptr;
};

// The input's icon and label; a tap opens the "Track input" dialog (800 wide, object name
// "trackInputDialog"), whose pick goes to `onChanged` and closes it. Object name "trackInputPicker".
class TrackInputPickerButton : public PickerField {
 public:
  static constexpr int kDialogWidth = 800;

  TrackInputPickerButton(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                         const generated::TrackInput* input, TrackInputCallback onChanged,
                         QWidget* parent = nullptr);
  const TrackInputLabel& label() const { return shown_; }
  // The owner's new value (null: no input), shown in place.
  void setInput(const generated::TrackInput* input);
  void openDialog();

 private:
  void refresh();

  platform::ProviderContainer& container_;
  std::shared_ptr<const generated::TrackInput> input_;
  TrackInputCallback onChanged_;
  TrackInputLabel shown_;
  QLabel* icon_ = nullptr;
  EntryTitle* text_ = nullptr;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

}  // namespace vornakit::inspectors
