#pragma once
// The fields that choose one of the host's MIDI input or output devices, and the searchable device lists
// their dialogs show. The fields send nothing: they hand the chosen id (or none) to their owner.
//
//   auto* field = inspectors::midiInputDeviceField(env, container, connection.inputDeviceId,
//                                                  [](std::optional<std::uint32_t> id) { ... });
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/providers.h"
#include "platform/subscription.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/help_item.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/tappable_widget.h"
#include "ui_kit/toolbar_icon_button.h"

class QDialog;

namespace vornakit::inspectors {

// Whether the device lists and the audio input lists also offer what is not available now. One flag for
// all of them, for the app's lifetime, not saved.
extern const platform::StateProvider<bool> showUnavailableProvider;

enum class MidiDirection { input, output };

// The host's numbers; a value it may add later counts as unavailable.
enum class MidiDeviceStatus : int { disconnected = 0, connectedButDisabled = 1, connected = 2 };

struct MidiDevice {
  std::uint32_t id = 0;
  QString name;
  MidiDeviceStatus status = MidiDeviceStatus::disconnected;
  friend bool operator==(const MidiDevice&, const MidiDevice&) = default;
};

// The host's current devices of that direction, in the host's order.
std::vector<MidiDevice> midiDevices(platform::ProviderContainer& container, MidiDirection direction);
inline bool isAvailable(MidiDeviceStatus status) {
  return status == MidiDeviceStatus::connected;
}
const MidiDevice* findMidiDevice(const std::vector<MidiDevice>& devices, std::uint32_t id);
// What a list offers: all devices with the flag on, else only the available ones.
std::vector<MidiDevice> offeredMidiDevices(const std::vector<MidiDevice>& devices, bool showUnavailable);
// "<Not set>", the device's name, or "<Unknown device>" (not listed, or without a name).
QString midiDeviceFieldText(const std::vector<MidiDevice>& devices, std::optional<std::uint32_t> id);

// How an entry that is not available is drawn: dimmed, and struck through with a dotted line.
struct EntryLook {
  bool dimmed = false;
  bool struck = false;
  friend bool operator==(const EntryLook&, const EntryLook&) = default;
};
EntryLook deviceEntryLook(MidiDeviceStatus status);

// Search text and names pass through this before the containment test: compatibility decomposition
// without combining marks, case-folded ("Éclair" finds "ecl").
QString searchNormalized(const QString& text);
// The decimal key of a list entry as a device id; none for the none entry and for anything else.
std::optional<std::uint32_t> deviceIdOfKey(const std::optional<QString>& key);

// One line of plain text in the body style, in the theme's text colour or, dimmed, in its colour for
// what is unavailable; struck through by a dotted line.
class EntryTitle : public ui_kit::FadingLabel {
 public:
  EntryTitle(ui_kit::UiEnvironment& env, const QString& text, EntryLook look, QWidget* parent = nullptr);
  const EntryLook& look() const { return look_; }
  void setLook(EntryLook look);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  EntryLook look_;
};

// The toggle of the show-unavailable flag: lit while it is on; a press sets it to the opposite of what
// the toggle shows.
class ShowUnavailableToggle : public ui_kit::ToolbarIconButton {
 public:
  ShowUnavailableToggle(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                        ui_kit::HelpItem help, QWidget* parent = nullptr);

 private:
  void refresh();

  platform::ProviderContainer& container_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};
ui_kit::HelpItem showUnavailableHelp(MidiDirection direction);

// The searchable list of one direction's devices; it follows the host's list and the flag. Picking an
// entry calls `onChanged` with its id, or none for the none entry.
class MidiDeviceList : public QWidget {
 public:
  static constexpr double kBaseEntryHeight = 60;

  MidiDeviceList(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, MidiDirection direction,
                 std::optional<std::uint32_t> deviceId, QString noneLabel,
                 std::function<void(std::optional<std::uint32_t>)> onChanged, QWidget* parent = nullptr);
  ui_kit::SelectionListView* list() const { return list_; }
  const std::vector<MidiDevice>& offered() const { return offered_; }

 private:
  struct Shown {
    std::vector<MidiDevice> offered;
    bool showUnavailable = false;
  };
  Shown current() const;
  void refresh();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  MidiDirection direction_;
  std::optional<std::uint32_t> deviceId_;
  QString noneLabel_;
  std::function<void(std::optional<std::uint32_t>)> onChanged_;
  std::vector<MidiDevice> offered_;
  bool showUnavailable_ = false;
  ui_kit::SelectionListConfig<MidiDevice> specTemplate_;
  ui_kit::SelectionListView* list_ = nullptr;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

QWidget* midiInputDeviceList(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                             std::optional<std::uint32_t> deviceId, const QString& noneLabel,
                             std::function<void(std::optional<std::uint32_t>)> onChanged,
                             QWidget* parent = nullptr);
QWidget* midiOutputDeviceList(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                              std::optional<std::uint32_t> deviceId,
                              std::function<void(std::optional<std::uint32_t>)> onChanged,
                              QWidget* parent = nullptr);

// A field that opens a picker in a titled dialog: a pick goes to the owner, then the dialog closes.
class PickerField : public ui_kit::TappableWidget {
 public:
  PickerField(ui_kit::UiEnvironment& env, std::function<void()> onTap, QWidget* parent);
  // Closes an open dialog: a pick after the owner let the field go would reach an owner that is gone.
  ~PickerField() override;
  QDialog* dialog() const;

 protected:
  // `content` builds the picker and gets the closer to call after a pick; the closer does not need
  // the field, which the owner may replace on the pick.
  void openPickerDialog(const QString& title, const QString& objectName, int width,
                        const std::function<QWidget*(std::function<void()> close)>& content);
  void paintEvent(QPaintEvent* event) override;
  ui_kit::UiEnvironment& env_;

 private:
  QPointer<QDialog> dialog_;
};

// The chosen device's name, aligned to the start; a tap opens the titled dialog with the list (500 wide),
// whose pick goes to `onChanged` and closes it. Object names: "midiInputDeviceField" /
// "midiOutputDeviceField", the dialog "midiInputDevicesDialog" / "midiOutputDevicesDialog".
class MidiDeviceField : public PickerField {
 public:
  static constexpr int kDialogWidth = 500;

  MidiDeviceField(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, MidiDirection direction,
                  std::optional<std::uint32_t> deviceId,
                  std::function<void(std::optional<std::uint32_t>)> onChanged, QWidget* parent = nullptr);
  QString text() const;
  // The owner's new value, shown in place.
  void setDeviceId(std::optional<std::uint32_t> deviceId);
  void openDialog();

 private:
  void refresh();

  platform::ProviderContainer& container_;
  MidiDirection direction_;
  std::optional<std::uint32_t> deviceId_;
  std::function<void(std::optional<std::uint32_t>)> onChanged_;
  ui_kit::FadingLabel* label_ = nullptr;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

MidiDeviceField* midiInputDeviceField(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                      std::optional<std::uint32_t> deviceId,
                                      std::function<void(std::optional<std::uint32_t>)> onChanged,
                                      QWidget* parent = nullptr);
MidiDeviceField* midiOutputDeviceField(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                       std::optional<std::uint32_t> deviceId,
                                       std::function<void(std::optional<std::uint32_t>)> onChanged,
                                       QWidget* parent = nullptr);

}  // namespace vornakit::inspectors
