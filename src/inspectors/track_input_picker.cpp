/*
 * Converts between the host's TrackInput and what the user sees, and builds the widgets that pick
 * one. The free functions turn an input into a label or a list value, and a list value back into
 * an input; the button uses the label, the dialog's audio lists use the values. A pick travels
 * from a list through the chooser's shared callback to the button's onChanged, and then the dialog
 * closes. The button does not store the pick itself: its input changes when the owner calls
 * setInput.
 */
#include "inspectors/track_input_picker.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>

#include "generated/matrix_updates.pb.h"
#include "host_api/global_state.h"
#include "host_api/requests.h"
#include "platform/logger.h"
#include "ui_kit/styling.h"
#include "ui_kit/titled_dialog.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::inspectors {

namespace {

using generated::TrackInput;

const QString kAllInputs = QStringLiteral("<All inputs>");

const platform::Logger& pickerLog() {
  static const platform::Logger& log = platform::Logger::named("TrackInputPicker");
  return log;
}

// Shows zero-based channels one-based: first 2 with count 2 gives "3/4". The sum is made in 64
// bits, so the highest 32-bit index does not wrap round to 0.
QString joinedNumbers(std::uint32_t first, int count) {
  QStringList numbers;
  for (int i = 0; i < count; ++i) numbers << QString::number(static_cast<qint64>(first) + i + 1);
  return numbers.join(QLatin1Char('/'));
}

// Takes a 64-bit channel so that callers can pass first + i without wrapping; a channel outside
// the 32-bit range simply has no name. The result points into the map and holds only while that
// entry stays there.
const QString* nameOf(const AudioChannelNames& names, std::int64_t channel) {
  if (channel < 0 || channel > std::numeric_limits<std::uint32_t>::max()) return nullptr;
  const auto it = names.find(static_cast<std::uint32_t>(channel));
  return it == names.end() ? nullptr : &it->second;
}

// The last start index whose channels all lie below kLoopbackBase: 127 for mono, 126 for a stereo
// pair, which then takes channels 126 and 127.
int lastStart(int count) {
  return kLoopbackBase - count;
}

QLabel* iconView(ui_kit::UiEnvironment& env, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(env.iconFont(env.scaled(18)));
  return label;
}

}  // namespace

AudioChannelNames audioChannelNames(platform::ProviderContainer& container) {
  AudioChannelNames names;
  for (const auto& channel : container.read(host_api::audioInputChannelsProvider).items) {
    // A blank name counts as none: the channel is offered as unnamed.
    if (!channel.name().empty()) names[channel.index()] = QString::fromStdString(channel.name());
  }
  return names;
}

std::optional<ui_kit::Icon> trackInputKindIcon(TrackInputKind kind) {
  switch (kind) {
    case TrackInputKind::mono:
      return ui_kit::Icon::audioInputMono;
    case TrackInputKind::stereo:
      return ui_kit::Icon::audioInputStereo;
    case TrackInputKind::midi:
      return ui_kit::Icon::midiPort;
    case TrackInputKind::none:
      break;
  }
  return std::nullopt;
}

// An unnamed channel keeps an empty place beside a named one, so each name stays in line with its
// number: first 0, count 2 and only channel 1 named "Mic" gives "1/2 (/Mic)".
QString audioChannelText(const AudioChannelNames& names, std::uint32_t first, int count) {
  QStringList parts;
  bool anyNamed = false;
  for (int i = 0; i < count; ++i) {
    const QString* name = nameOf(names, static_cast<std::int64_t>(first) + i);
    anyNamed = anyNamed || name;
    parts << (name ? *name : QString());
  }
  const QString numbers = joinedNumbers(first, count);
  if (!anyNamed) return numbers;
  return numbers + QStringLiteral(" (") + parts.join(QLatin1Char('/')) + QLatin1Char(')');
}

QString loopbackChannelText(std::uint32_t first, int count) {
  return QStringLiteral("Loopback ") + joinedNumbers(first, count);
}

// The kind follows from the input's case alone; the device list and the channel names affect the
// text and the look. inputTypeIcon in the track panel relies on this and passes both empty.
TrackInputLabel trackInputLabel(const TrackInput* input, const std::vector<MidiDevice>& devices,
                                const AudioChannelNames& names) {
  if (!input) return {QStringLiteral("<None>"), TrackInputKind::none, {}};
  switch (input->input_case()) {
    case TrackInput::kMono:
      return {audioChannelText(names, input->mono(), 1), TrackInputKind::mono, {}};
    case TrackInput::kStereo:
      return {audioChannelText(names, input->stereo(), 2), TrackInputKind::stereo, {}};
    case TrackInput::kLoopbackMono:
      return {loopbackChannelText(input->loopbackmono(), 1), TrackInputKind::mono, {}};
    case TrackInput::kLoopbackStereo:
      return {loopbackChannelText(input->loopbackstereo(), 2), TrackInputKind::stereo, {}};
    case TrackInput::kMidi: {
      // Presence decides here, not the value: a device id of 0 that is set is still one device,
      // while an unset id means all of them.
      if (!input->midi().has_device()) return {kAllInputs, TrackInputKind::midi, {}};
      const std::uint32_t id = input->midi().device();
      const MidiDevice* device = findMidiDevice(devices, id);
      const QString name =
          device && !device->name.isEmpty() ? device->name : QStringLiteral("<Unknown device>");
      // The id stays in the text even when the list lacks the device or its name is blank, so id 7
      // without an entry reads "<Unknown device> (7)". Without an entry there is no status, hence
      // the default look.
      return {name + QStringLiteral(" (") + QString::number(id) + QLatin1Char(')'), TrackInputKind::midi,
              device ? deviceEntryLook(device->status) : EntryLook{}};
    }
    case TrackInput::INPUT_NOT_SET:
      break;
  }
  return {QStringLiteral("<None>"), TrackInputKind::none, {}};
}

std::vector<int> audioEntryValues(const AudioChannelNames& names, int count, bool showUnavailable) {
  std::vector<int> values;
  for (int i = 0; i <= lastStart(count); ++i) {
    bool named = true;
    // Stops at the first unnamed channel. With channels 0 and 1 named and 2 unnamed, the stereo
    // start 0 is kept, while start 1 appears only with the flag on.
    for (int c = i; c < i + count && named; ++c) named = nameOf(names, c) != nullptr;
    if (showUnavailable || named) values.push_back(i);
  }
  // Loopback entries depend on neither names nor the flag. For stereo they run from 128 to 254.
  for (int i = 0; i <= lastStart(count); ++i) values.push_back(kLoopbackBase + i);
  return values;
}

// Value 130 with count 2 is loopback channel 2 and reads "Loopback 3/4"; value 2 with the same
// count is an audio pair and starts with "3/4".
QString audioEntryText(const AudioChannelNames& names, int value, int count) {
  if (value >= kLoopbackBase)
    return loopbackChannelText(static_cast<std::uint32_t>(value - kLoopbackBase), count);
  return audioChannelText(names, static_cast<std::uint32_t>(value), count);
}

bool audioEntryStruck(const AudioChannelNames& names, int value) {
  // The base is tested first because the names belong to audio channels; a loopback value must not
  // be looked up among them.
  return value < kLoopbackBase && !nameOf(names, value);
}

std::optional<int> currentAudioEntry(const TrackInput* input, int count) {
  if (!input) return std::nullopt;
  const bool mono = count == 1;
  // Values past the list's range are not entries of it (nothing is highlighted).
  auto within = [&](std::uint32_t index, int base) -> std::optional<int> {
    // Compared as unsigned before the cast to int, so an index beyond the int range cannot turn
    // negative and pass as an entry.
    if (index > static_cast<std::uint32_t>(lastStart(count))) return std::nullopt;
    return base + static_cast<int>(index);
  };
  switch (input->input_case()) {
    case TrackInput::kMono:
      return mono ? within(input->mono(), 0) : std::nullopt;
    case TrackInput::kStereo:
      return mono ? std::nullopt : within(input->stereo(), 0);
    case TrackInput::kLoopbackMono:
      return mono ? within(input->loopbackmono(), kLoopbackBase) : std::nullopt;
    case TrackInput::kLoopbackStereo:
      return mono ? std::nullopt : within(input->loopbackstereo(), kLoopbackBase);
    default:
      return std::nullopt;
  }
}

// The reverse of currentAudioEntry for the same count: value 130 with count 1 becomes loopback
// mono channel 2, which maps back to 130.
TrackInput audioEntryInput(int value, int count) {
  const bool mono = count == 1;
  if (value >= kLoopbackBase) {
    const int channel = value - kLoopbackBase;
    return mono ? host_api::loopbackMonoTrackInput(channel) : host_api::loopbackStereoTrackInput(channel);
  }
  return mono ? host_api::monoTrackInput(value) : host_api::stereoTrackInput(value);
}

TrackInput midiEntryInput(std::optional<std::uint32_t> device) {
  if (!device) return host_api::midiTrackInput(std::nullopt, std::nullopt, std::nullopt);
  return host_api::midiTrackInput(*device, 0, 0);
}

// No input, a MIDI input and an input with no kind set all open on the MIDI tab.
TrackInputTab firstTrackInputTab(const TrackInput* input) {
  if (!input) return TrackInputTab::midi;
  switch (input->input_case()) {
    case TrackInput::kMono:
    case TrackInput::kLoopbackMono:
      return TrackInputTab::mono;
    case TrackInput::kStereo:
    case TrackInput::kLoopbackStereo:
      return TrackInputTab::stereo;
    default:
      return TrackInputTab::midi;
  }
}

AudioInputList::AudioInputList(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, int count,
                               std::optional<int> current, std::function<void(int value)> onChosen,
                               QWidget* parent)
    : QWidget(parent), container_(container), count_(count) {
  setObjectName(count == 1 ? QStringLiteral("monoInputList") : QStringLiteral("stereoInputList"));
  // The names and the flag are kept as members because refresh() compares new state with them; the
  // values below are derived from both.
  names_ = audioChannelNames(container);
  showUnavailable_ = container.read(showUnavailableProvider);
  config_.values = audioEntryValues(names_, count, showUnavailable_);
  // The key is the list value in decimal. initialKey is written the same way and onSelected parses
  // it back, so the three must keep one format.
  config_.keyOf = [](const int& v) { return std::optional<QString>(QString::number(v)); };
  // The builders read the names the list was last built with.
  config_.matches = [this](const int& v, const QString& filter) {
    return audioEntryText(names_, v, count_).toLower().contains(filter.toLower());
  };
  config_.title = [this, &env](int, const int& v) -> QWidget* {
    auto* title =
        new EntryTitle(env, audioEntryText(names_, v, count_), {.struck = audioEntryStruck(names_, v)});
    title->setObjectName(QStringLiteral("inputTitle"));
    return title;
  };
  if (current) config_.initialKey = QString::number(*current);
  config_.emptyText = QStringLiteral("No inputs found");
  config_.onSelected = [onChosen = std::move(onChosen)](const std::optional<QString>& key) {
    // A cleared selection or a key that is not a number is not passed on as a pick.
    if (!key) return;
    bool ok = false;
    const int value = key->toInt(&ok);
    if (ok && onChosen) onChosen(value);
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  list_ = new ui_kit::SelectionListView(env, config_.toSpec(), this);
  layout->addWidget(list_, 1);
  auto* below = new QHBoxLayout;
  below->setContentsMargins(16, 4, 16, 4);
  below->addStretch(1);
  const ui_kit::HelpItem help = showUnavailableHelp(MidiDirection::input);
  below->addWidget(new ShowUnavailableToggle(env, container, help, this));
  auto* caption = new QLabel(*help.title, this);
  caption->setTextFormat(Qt::PlainText);
  caption->setFont(env.font(env.currentTheme().text.label));
  below->addWidget(caption);
  layout->addLayout(below);
  // Watching starts last because refresh() uses list_, which must exist by then.
  watcher_.watch(container, host_api::audioInputChannelsProvider, showUnavailableProvider);
}

// Runs on each event of the watched providers, but touches the list only if the names or the flag
// really differ from those it was built with.
void AudioInputList::refresh() {
  AudioChannelNames names = audioChannelNames(container_);
  const bool flag = container_.read(showUnavailableProvider);
  if (names == names_ && flag == showUnavailable_) return;
  // Stored before the list gets its new spec, since the title and filter builders read names_
  // through this object and not from a copy.
  names_ = std::move(names);
  showUnavailable_ = flag;
  config_.values = audioEntryValues(names_, count_, showUnavailable_);
  list_->setSpec(config_.toSpec(), true);
}

TrackInputChooser::TrackInputChooser(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                     const TrackInput* input, TrackInputCallback onChosen, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("trackInputChooser"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("trackInputTabs"));
  tabs_->setDocumentMode(true);
  layout->addWidget(tabs_);
  // One callback serves the three tabs. Each list gets its own copy and first turns its own value
  // into a TrackInput, so the owner receives a single type.
  auto choose = [onChosen = std::move(onChosen)](const TrackInput& chosen) {
    pickerLog().fine("Chosen track input: " + chosen.ShortDebugString());
    if (onChosen) onChosen(chosen);
  };

  // Stays empty for an audio input as well as for a MIDI input that takes all devices.
  std::optional<std::uint32_t> device;
  if (input && input->has_midi() && input->midi().has_device()) device = input->midi().device();
  auto* midi = midiInputDeviceList(env, container, device, kAllInputs,
                                   [choose](std::optional<std::uint32_t> id) { choose(midiEntryInput(id)); });
  auto tabIcon = [&env](TrackInputKind kind) {
    // The icon font drawn into a pixmap, so that tabs show it beside their text.
    const int side = static_cast<int>(env.scaled(18));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(env.iconFont(side));
    painter.setPen(env.currentTheme().icon);
    // The icon is dereferenced unchecked, so this helper must not be given the kind none, which
    // has no icon.
    painter.drawText(pixmap.rect(), Qt::AlignCenter, ui_kit::iconText(*trackInputKindIcon(kind)));
    return QIcon(pixmap);
  };
  tabs_->addTab(midi, tabIcon(TrackInputKind::midi), QStringLiteral("MIDI"));
  // MIDI is added above, then count 1, then count 2. This order has to match the numbers of
  // TrackInputTab, because the current tab is set by casting that enum to an index.
  for (const int count : {1, 2}) {
    // currentAudioEntry yields a value for at most one of the two counts, so a mono input leaves
    // the stereo list without a current entry.
    auto* list = new AudioInputList(env, container, count, currentAudioEntry(input, count),
                                    [choose, count](int value) { choose(audioEntryInput(value, count)); });
    tabs_->addTab(list, tabIcon(count == 1 ? TrackInputKind::mono : TrackInputKind::stereo),
                  count == 1 ? QStringLiteral("Mono") : QStringLiteral("Stereo"));
  }
  tabs_->setCurrentIndex(static_cast<int>(firstTrackInputTab(input)));
}

TrackInputPickerButton::TrackInputPickerButton(ui_kit::UiEnvironment& env,
                                               platform::ProviderContainer& container,
                                               const TrackInput* input, TrackInputCallback onChanged,
                                               QWidget* parent)
    : PickerField(
          env, [this] { openDialog(); }, parent),
      container_(container),
      input_(input ? std::make_shared<const TrackInput>(*input) : nullptr),
      onChanged_(std::move(onChanged)) {
  setObjectName(QStringLiteral("trackInputPicker"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 2, 8, 2);
  layout->setSpacing(6);
  icon_ = iconView(env, this);
  layout->addWidget(icon_);
  text_ = new EntryTitle(env, {}, {}, this);
  text_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  layout->addWidget(text_, 1);
  // The label depends on names the host can change later, so the button follows both lists besides
  // the look. The watches are set after the icon and text exist, as refresh() writes to them.
  watcher_.watch(container, host_api::midiInputDevicesProvider, host_api::audioInputChannelsProvider);
  watcher_.watchLook(env);
  refresh();
}

void TrackInputPickerButton::setInput(const TrackInput* input) {
  // The messages are compared by their serialized bytes, and two absent inputs count as equal. An
  // owner can therefore pass its value on each update without causing a redraw.
  const bool same =
      input && input_ ? input->SerializeAsString() == input_->SerializeAsString() : !input && !input_;
  if (same) return;
  input_ = input ? std::make_shared<const TrackInput>(*input) : nullptr;
  refresh();
}

// Derives the whole display from input_ and the current lists. The font, colour and height are set
// again each time because a look change also arrives here.
void TrackInputPickerButton::refresh() {
  shown_ = trackInputLabel(input_.get(), midiDevices(container_, MidiDirection::input),
                           audioChannelNames(container_));
  const auto icon = trackInputKindIcon(shown_.kind);
  icon_->setText(icon ? ui_kit::iconText(*icon) : QString());
  icon_->setVisible(icon.has_value());
  icon_->setFont(env_.iconFont(env_.scaled(18)));
  QPalette palette = icon_->palette();
  palette.setColor(QPalette::WindowText, env_.currentTheme().icon);
  icon_->setPalette(palette);
  text_->setText(shown_.text);
  text_->setLook(shown_.look);
  setMinimumHeight(static_cast<int>(env_.scaled(32)));
  update();
}

void TrackInputPickerButton::openDialog() {
  openPickerDialog(QStringLiteral("Track input"), QStringLiteral("trackInputDialog"), kDialogWidth,
                   [&](std::function<void()> close) {
                     // Holds copies of the close function and the owner's callback instead of this
                     // button. The owner is told first, and the dialog closes after that.
                     auto pick = [close, onChanged = onChanged_](const TrackInput& chosen) {
                       if (onChanged) onChanged(chosen);
                       close();
                     };
                     // The chooser reads the input while it is constructed and keeps no pointer to
                     // it, so a later setInput may replace input_ while the dialog is open.
                     return new TrackInputChooser(env_, container_, input_.get(), pick);
                   });
}

}  // namespace vornakit::inspectors
