#pragma once
// The track panel's input choices: the three-way input monitoring choice and the MIDI channel picker
// (also used by the clip inspector).
#include <QComboBox>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/subscription.h"
#include "ui_kit/help_item.h"

class QToolButton;

namespace vornakit::ui_kit {

class UiEnvironment;

// The host's track input-monitoring values (their numbers are those of the host API).
enum class TrackInputMonitoring { unknown = 0, off = 1, on = 2, automatic = 3 };

struct InputMonitoringOption {
  TrackInputMonitoring value;
  HelpItem help;
};
// Off, Auto, On, each with its help item.
const std::vector<InputMonitoringOption>& inputMonitoringOptions();
HelpItem inputMonitoringHelpItem();

class InputMonitoringChoice : public QWidget {
  Q_OBJECT

 public:
  InputMonitoringChoice(UiEnvironment& env, TrackInputMonitoring value,
                        std::function<void(TrackInputMonitoring)> onChanged, QWidget* parent = nullptr);
  void setValue(TrackInputMonitoring value);
  TrackInputMonitoring value() const { return value_; }
  QToolButton* optionButton(TrackInputMonitoring value) const;

 private:
  void restyle();

  UiEnvironment& env_;
  TrackInputMonitoring value_;
  std::function<void(TrackInputMonitoring)> onChanged_;
  std::vector<std::pair<TrackInputMonitoring, QToolButton*>> buttons_;
  platform::Subscription lookWatch_;
};

struct MidiChannelEntry {
  std::optional<int> value;  // 0 ... 15, none for "no channel"
  QString label;
  QString shortLabel;
  HelpItem help;
};
// The none entry first, then "Channel 1" ... "Channel 16" (values 0 ... 15).
std::vector<MidiChannelEntry> midiChannelEntries(const QString& noneLabel,
                                                 const std::optional<HelpItem>& noneHelp);

struct MidiChannelPickerConfig {
  QString noneLabel;
  std::optional<HelpItem> noneHelpItem;
  std::optional<int> channel;
  std::function<void(std::optional<int>)> onChanged;
  // What the field is for; the entries' own help then shows on the menu's entries only.
  std::optional<HelpItem> help;
};

class MidiChannelPicker : public QComboBox {
  Q_OBJECT

 public:
  MidiChannelPicker(UiEnvironment& env, MidiChannelPickerConfig config, QWidget* parent = nullptr);
  void setChannel(std::optional<int> channel);
  const std::vector<MidiChannelEntry>& entries() const { return entries_; }
  // The label the field shows: the entry's, or its short one where that does not fit.
  QString shownLabel() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  MidiChannelPickerConfig config_;
  std::vector<MidiChannelEntry> entries_;
  bool updating_ = false;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::ui_kit
