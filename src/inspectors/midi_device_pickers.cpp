/*
 * Turns the host's MIDI device messages into plain values, filters them by the shared
 * show-unavailable flag and offers them in a searchable list, which a field opens in a dialog.
 * Lists and fields watch the host's providers and rebuild what they show from a fresh read. A pick
 * travels from the list's key through deviceIdOfKey to the owner's callback, and then the dialog
 * closes. The field does not take over the picked id by itself: its text follows when the owner
 * calls setDeviceId.
 */
#include "inspectors/midi_device_pickers.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "host_api/global_state.h"
#include "ui_kit/id_badge.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/styling.h"
#include "ui_kit/titled_dialog.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::inspectors {

const platform::StateProvider<bool> showUnavailableProvider{"showUnavailableProvider", [] { return false; }};

namespace {

const QString kNotSet = QStringLiteral("<Not set>");
const QString kUnknownDevice = QStringLiteral("<Unknown device>");

// A template because inputs and outputs may be different message types that share id(), name() and
// status(). The status is cast unchecked: the enum has int as its fixed underlying type, so an
// unlisted number such as 7 is kept as it is and simply does not equal connected.
template <class Message>
std::vector<MidiDevice> devicesOf(const std::vector<Message>& messages) {
  std::vector<MidiDevice> devices;
  devices.reserve(messages.size());
  for (const auto& m : messages) {
    devices.push_back({m.id(), QString::fromStdString(m.name()), static_cast<MidiDeviceStatus>(m.status())});
  }
  return devices;
}

bool isInput(MidiDirection direction) {
  return direction == MidiDirection::input;
}

}  // namespace

std::vector<MidiDevice> midiDevices(platform::ProviderContainer& container, MidiDirection direction) {
  if (isInput(direction)) return devicesOf(container.read(host_api::midiInputDevicesProvider).items);
  return devicesOf(container.read(host_api::midiOutputDevicesProvider).items);
}

// The pointer leads into the caller's vector, so it is valid only while that vector lives
// unchanged. With duplicate ids the first entry wins; an id that is not listed gives null.
const MidiDevice* findMidiDevice(const std::vector<MidiDevice>& devices, std::uint32_t id) {
  for (const auto& device : devices) {
    if (device.id == id) return &device;
  }
  return nullptr;
}

std::vector<MidiDevice> offeredMidiDevices(const std::vector<MidiDevice>& devices, bool showUnavailable) {
  std::vector<MidiDevice> offered;
  for (const auto& device : devices) {
    if (showUnavailable || isAvailable(device.status)) offered.push_back(device);
  }
  return offered;
}

// Only an absent id reads as not set. Id 0 is looked up like any other and reads as unknown when
// no listed device has it.
QString midiDeviceFieldText(const std::vector<MidiDevice>& devices, std::optional<std::uint32_t> id) {
  if (!id) return kNotSet;
  const MidiDevice* device = findMidiDevice(devices, *id);
  return device && !device->name.isEmpty() ? device->name : kUnknownDevice;
}

// Disconnected devices are dimmed and struck through; connected but disabled ones, and those with
// an unlisted status, are only dimmed.
EntryLook deviceEntryLook(MidiDeviceStatus status) {
  if (isAvailable(status)) return {};
  return {.dimmed = true, .struck = status == MidiDeviceStatus::disconnected};
}

// Decomposition must come first, because it splits an accented letter into a base letter and a
// separate mark that the loop can then drop. It also spreads compatibility characters, so the
// single ligature "ﬁ" is found by "fi". Spacing combining marks are kept.
QString searchNormalized(const QString& text) {
  const QString decomposed = text.normalized(QString::NormalizationForm_KD);
  QString kept;
  kept.reserve(decomposed.size());
  for (const QChar c : decomposed) {
    const auto category = c.category();
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing) continue;
    kept.append(c);
  }
  return kept.toCaseFolded();
}

// Text that is no decimal number in the 32-bit range gives none: "42" gives 42, while "-1" and
// "4294967296" both fail. A caller that must tell this from the none entry has to look at the key
// as well.
std::optional<std::uint32_t> deviceIdOfKey(const std::optional<QString>& key) {
  if (!key) return std::nullopt;
  bool ok = false;
  const uint value = key->toUInt(&ok, 10);
  if (!ok) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

EntryTitle::EntryTitle(ui_kit::UiEnvironment& env, const QString& text, EntryLook look, QWidget* parent)
    : FadingLabel(text, parent), env_(env) {
  setLook(look);
}

void EntryTitle::setLook(EntryLook look) {
  look_ = look;
  const ui_kit::Theme& theme = env_.currentTheme();
  setFont(env_.font(theme.text.body));
  setColor(look.dimmed ? theme.disabled : theme.colors.onSurface);
  update();
}

// The base class draws the text first so that the line lies on top of it. For a height of 20,
// ascent 12, descent 4 and x-height 6, the baseline is at 14 and the line at 10 + 4 - 3 = 11.
void EntryTitle::paintEvent(QPaintEvent* event) {
  FadingLabel::paintEvent(event);
  if (!look_.struck) return;
  QPainter painter(this);
  const QFontMetricsF metrics(font());
  // The line ends with the text or at the widget's edge, whichever comes first: text 80 wide in a
  // label 50 wide gets a line of 50.
  const double length = std::min<double>(width(), metrics.horizontalAdvance(text()));
  // Through the middle of the lower-case letters.
  const double y = height() / 2.0 + (metrics.ascent() - metrics.descent()) / 2.0 - metrics.xHeight() / 2.0;
  // Flat caps keep the dashes at their stated length. With a width of 1.5 the pattern below gives
  // dashes of 1.5 and gaps of 2.25.
  QPen pen(color(), 1.5, Qt::CustomDashLine, Qt::FlatCap);
  pen.setDashPattern({1.0, 1.5});  // in pen widths
  painter.setPen(pen);
  painter.drawLine(QPointF(0, y), QPointF(length, y));
}

ui_kit::HelpItem showUnavailableHelp(MidiDirection direction) {
  if (isInput(direction)) {
    return ui_kit::HelpItem::titledOnly(QStringLiteral("Show unavailable inputs"))
        .described(QStringLiteral("Shows even inputs that are currently not available or not enabled."));
  }
  return ui_kit::HelpItem::titledOnly(QStringLiteral("Show unavailable outputs"))
      .described(QStringLiteral("Shows even outputs that are currently not available or not enabled."));
}

// The button starts without a press handler; the body installs it once the base and container_,
// which the handler uses, are constructed.
ShowUnavailableToggle::ShowUnavailableToggle(ui_kit::UiEnvironment& env,
                                             platform::ProviderContainer& container, ui_kit::HelpItem help,
                                             QWidget* parent)
    : ToolbarIconButton(env,
                        {.icon = ui_kit::Icon::showUnavailable,
                         .selected = container.read(showUnavailableProvider),
                         .onPressed = {},
                         .helpItem = std::move(help)},
                        parent),
      container_(container) {
  setObjectName(QStringLiteral("showUnavailableToggle"));
  Config c = config();
  // A press only writes the flag. The lit state changes in refresh(), so toggles sharing the
  // container follow the same value.
  c.onPressed = [this] { container_.set(showUnavailableProvider, !config().selected); };
  setConfig(std::move(c));
  watcher_.watch(container_, showUnavailableProvider);
}

void ShowUnavailableToggle::refresh() {
  // Changing a copy of the present configuration keeps the press handler and the help text.
  Config c = config();
  c.selected = container_.read(showUnavailableProvider);
  setConfig(std::move(c));
}

MidiDeviceList::MidiDeviceList(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                               MidiDirection direction, std::optional<std::uint32_t> deviceId,
                               QString noneLabel, std::function<void(std::optional<std::uint32_t>)> onChanged,
                               QWidget* parent)
    : QWidget(parent),
      env_(env),
      container_(container),
      direction_(direction),
      deviceId_(deviceId),
      noneLabel_(std::move(noneLabel)),
      onChanged_(std::move(onChanged)) {
  setObjectName(isInput(direction) ? QStringLiteral("midiInputDeviceList")
                                   : QStringLiteral("midiOutputDeviceList"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // What is shown first is remembered, so that refresh() can tell a real change from a
  // notification that does not concern this list.
  const Shown shown = current();
  offered_ = shown.offered;
  showUnavailable_ = shown.showUnavailable;

  ui_kit::SelectionListConfig<MidiDevice> config;
  config.values = offered_;
  // The key is the id in decimal, the form that deviceIdOfKey reads back and that initialKey below
  // must use too.
  config.keyOf = [](const MidiDevice& d) { return std::optional<QString>(QString::number(d.id)); };
  config.matches = [](const MidiDevice& d, const QString& filter) {
    // Both sides are normalized, otherwise a filter with an accent or a capital could not match
    // the reduced name.
    return searchNormalized(d.name).contains(searchNormalized(filter));
  };
  // The builders hold a reference to env, which must outlive the list because they are used again
  // for later specs.
  config.title = [&env](int, const MidiDevice& d) -> QWidget* {
    auto* title = new EntryTitle(env, d.name, deviceEntryLook(d.status));
    title->setObjectName(QStringLiteral("deviceTitle"));
    return title;
  };
  config.leading = [&env](int, const MidiDevice& d) -> QWidget* {
    return new ui_kit::IdBadge(env, QString::number(d.id), 25);
  };
  if (deviceId_) config.initialKey = QString::number(*deviceId_);
  config.noneLabel = noneLabel_;
  config.emptyText = isInput(direction) ? QStringLiteral("No MIDI input devices found")
                                        : QStringLiteral("No MIDI output devices found");
  config.extraSearchLineViews = {new ShowUnavailableToggle(env, container, showUnavailableHelp(direction))};
  config.baseEntryHeight = kBaseEntryHeight;
  config.onSelected = [this](const std::optional<QString>& key) {
    const auto id = deviceIdOfKey(key);
    // A key that is present but unreadable is dropped. Passing it on would report none and so
    // clear the owner's device.
    if (key && !id) return;
    if (onChanged_) onChanged_(id);
  };
  list_ = new ui_kit::SelectionListView(env, config.toSpec(), this);
  layout->addWidget(list_);
  // The configuration is moved only after toSpec() has read it; from here on it is the template
  // for each rebuild in refresh().
  specTemplate_ = std::move(config);
  watcher_.watch(container, host_api::midiInputDevicesProvider, host_api::midiOutputDevicesProvider,
                 showUnavailableProvider);
}

// The flag is read once and returned with the list it filtered, so the two belong together.
MidiDeviceList::Shown MidiDeviceList::current() const {
  const bool flag = container_.read(showUnavailableProvider);
  return {offeredMidiDevices(midiDevices(container_, direction_), flag), flag};
}

void MidiDeviceList::refresh() {
  const Shown shown = current();
  // A change to the other direction's devices also lands here and usually ends at this test. Names
  // and statuses take part in the comparison. The flag is compared on its own: if all devices are
  // available, switching it leaves the offered list equal but still rebuilds.
  if (shown.offered == offered_ && shown.showUnavailable == showUnavailable_) return;
  offered_ = shown.offered;
  showUnavailable_ = shown.showUnavailable;
  specTemplate_.values = offered_;
  // The template still holds the pointer to the toggle given out with the first spec; clearing it
  // keeps later specs from handing over the same widget again.
  specTemplate_.extraSearchLineViews.clear();
  // Names and states may change under the same ids: entries are built again.
  list_->setSpec(specTemplate_.toSpec(), true);
}

QWidget* midiInputDeviceList(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                             std::optional<std::uint32_t> deviceId, const QString& noneLabel,
                             std::function<void(std::optional<std::uint32_t>)> onChanged, QWidget* parent) {
  return new MidiDeviceList(env, container, MidiDirection::input, deviceId, noneLabel, std::move(onChanged),
                            parent);
}

QWidget* midiOutputDeviceList(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                              std::optional<std::uint32_t> deviceId,
                              std::function<void(std::optional<std::uint32_t>)> onChanged, QWidget* parent) {
  return new MidiDeviceList(env, container, MidiDirection::output, deviceId, kNotSet, std::move(onChanged),
                            parent);
}

PickerField::PickerField(ui_kit::UiEnvironment& env, std::function<void()> onTap, QWidget* parent)
    : TappableWidget(std::move(onTap), parent), env_(env) {}

PickerField::~PickerField() {
  // The QPointer is null if the dialog has already been destroyed, so nothing is closed twice.
  if (dialog_) dialog_->close();
}

QDialog* PickerField::dialog() const {
  return dialog_;
}

// The picker needs a closer before the dialog around it exists. The closer therefore shares
// ownership of a guard that is filled in after the dialog is made; called before that, or after
// the dialog's destruction, it does nothing.
void PickerField::openPickerDialog(const QString& title, const QString& objectName, int width,
                                   const std::function<QWidget*(std::function<void()> close)>& content) {
  // As long as the earlier dialog object exists, a further tap opens no second one.
  if (dialog_) return;
  auto guard = std::make_shared<QPointer<QDialog>>();
  QWidget* picker = content([guard] {
    if (*guard) (*guard)->close();
  });
  QDialog* dialog = ui_kit::makeTitledDialog(env_, window(), title, picker, width);
  dialog->setObjectName(objectName);
  *guard = dialog;
  dialog_ = dialog;
  // open() returns without waiting for a pick, which is why the closer owns its guard and uses no
  // locals of this call.
  dialog->open();
}

void PickerField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ui_kit::surfaceColorForLevel(env_.uiSettings(), env_.currentTheme(), isHovered() ? 4 : 2));
  painter.drawRoundedRect(QRectF(rect()), env_.cornerRadius(), env_.cornerRadius());
}

// The tap handler captures this before the members below are initialized; that works because it
// runs only on a later tap.
MidiDeviceField::MidiDeviceField(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                 MidiDirection direction, std::optional<std::uint32_t> deviceId,
                                 std::function<void(std::optional<std::uint32_t>)> onChanged, QWidget* parent)
    : PickerField(
          env, [this] { openDialog(); }, parent),
      container_(container),
      direction_(direction),
      deviceId_(deviceId),
      onChanged_(std::move(onChanged)) {
  setObjectName(isInput(direction) ? QStringLiteral("midiInputDeviceField")
                                   : QStringLiteral("midiOutputDeviceField"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 2, 8, 2);
  label_ = new ui_kit::FadingLabel({}, this);
  label_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  layout->addWidget(label_, 1);
  // The label must exist before refresh() can run, since that uses it without a null test.
  watcher_.watch(container, host_api::midiInputDevicesProvider, host_api::midiOutputDevicesProvider);
  // Font, colour and minimum height are computed from the look in refresh(), so a look change has
  // to run it too.
  watcher_.watchLook(env);
  refresh();
}

QString MidiDeviceField::text() const {
  return label_->text();
}

// Does not call onChanged_, so an owner can pass a picked id back without a loop. A dialog that is
// already open keeps the id it was built with.
void MidiDeviceField::setDeviceId(std::optional<std::uint32_t> deviceId) {
  if (deviceId == deviceId_) return;
  deviceId_ = deviceId;
  refresh();
}

void MidiDeviceField::refresh() {
  label_->setText(midiDeviceFieldText(midiDevices(container_, direction_), deviceId_));
  label_->setFont(env_.font(env_.currentTheme().text.body));
  label_->setColor(env_.currentTheme().colors.onSurface);
  setMinimumHeight(static_cast<int>(env_.scaled(32)));
  update();
}

void MidiDeviceField::openDialog() {
  const bool input = isInput(direction_);
  openPickerDialog(
      input ? QStringLiteral("MIDI input devices") : QStringLiteral("MIDI output devices"),
      input ? QStringLiteral("midiInputDevicesDialog") : QStringLiteral("midiOutputDevicesDialog"),
      kDialogWidth, [&](std::function<void()> close) {
        // The callback is copied rather than reached through this, because the owner may delete
        // the field while handling the pick; close() then still works, as it does not need the
        // field either.
        auto pick = [close, onChanged = onChanged_](std::optional<std::uint32_t> id) {
          if (onChanged) onChanged(id);
          close();
        };
        return input ? midiInputDeviceList(env_, container_, deviceId_, kNotSet, pick)
                     : midiOutputDeviceList(env_, container_, deviceId_, pick);
      });
}

MidiDeviceField* midiInputDeviceField(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                      std::optional<std::uint32_t> deviceId,
                                      std::function<void(std::optional<std::uint32_t>)> onChanged,
                                      QWidget* parent) {
  return new MidiDeviceField(env, container, MidiDirection::input, deviceId, std::move(onChanged), parent);
}

MidiDeviceField* midiOutputDeviceField(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                       std::optional<std::uint32_t> deviceId,
                                       std::function<void(std::optional<std::uint32_t>)> onChanged,
                                       QWidget* parent) {
  return new MidiDeviceField(env, container, MidiDirection::output, deviceId, std::move(onChanged), parent);
}

}  // namespace vornakit::inspectors
