/*
 * Shows and controls a playback track, or the master output, in one panel. trackPanelForColumn
 * gathers a track's state and its command callbacks into a TrackPanelData; ColumnTrackPanel
 * watches the column, the registry and the track, and hands fresh data to its TrackPanel.
 * TrackPanel builds rows to suit its height and then writes values into them, rebuilding only when
 * the set of rows or the look changes. User actions leave through the callbacks in the data. The
 * track-only part of the data, extras, must be set whenever isMaster() is false, as much of the
 * code reads it unchecked after that test.
 */
#include "inspectors/track_panel.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "host_api/track_commands.h"
#include "inspectors/track_input_picker.h"
#include "matrix/matrix_knobs.h"
#include "matrix/reorderable_row.h"
#include "matrix/rondelay_help.h"
#include "matrix/slot_colors.h"
#include "matrix/small_dialogs.h"
#include "matrix/track_display_name.h"
#include "ui_kit/db_fader.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/latency_badge.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/styling.h"
#include "ui_kit/text_views.h"
#include "ui_kit/track_input_pickers.h"

namespace vornakit::inspectors {

namespace {

using matrix::rondelayHelp;

constexpr double kHeaderHeight = 24;
constexpr double kButtonHeight = 22;
constexpr double kMinimumHeight = 160;
const QColor kMuteOn(183, 28, 28);
const QColor kSoloOn(175, 180, 43);
const QColor kArmOn = QColor::fromRgbF(0.9569f, 0.2627f, 0.2118f);

ui_kit::HelpItem inputTypeHelp() {
  return rondelayHelp("track-panel/input-type-indicator", "Track input type indicator",
                      "This icon indicates whether the track reacts to MIDI or audio input.\n\n"
                      "This should **not** be confused with a track type! Tracks in REAPER/Rondelay don't "
                      "have any type. A track can always **play** both audio and MIDI clips, no matter "
                      "what's displayed here. The icon only refers to the current recording input!");
}

ui_kit::HelpItem trackLabelHelp() {
  return rondelayHelp("track-panel/label", "Track label", "Displays the name of the column playback track.");
}

bool isMidiInput(const std::optional<host_api::ProtoValue<generated::TrackInput>>& input) {
  return input && input->message.has_midi();
}

// Empty both for a panel without extras and for a track without an input, so callers need not tell
// the two apart. The message is returned as a copy.
std::optional<generated::TrackInput> inputOf(const matrix::TrackPanelData& data) {
  if (!data.extras || !data.extras->input) return std::nullopt;
  return data.extras->input->message;
}

// Over the smaller of the panel's surfaces; filled while a toggle is on.
QColor buttonSurface(const ui_kit::UiEnvironment& env) {
  return ui_kit::surfaceColorForLevel(env.uiSettings(), env.currentTheme(), 8);
}

// The colour is bound to the theme through followTextColor, but the font is taken once here; a
// look change gets a new font by rebuilding the panel body.
QLabel* sectionLabel(ui_kit::UiEnvironment& env, const char* text, const char* name) {
  auto* label = ui_kit::makePlainLabel(env, QString::fromUtf8(text), env.currentTheme().text.smallLabel);
  label->setObjectName(QString::fromUtf8(name));
  label->setAlignment(Qt::AlignCenter);
  ui_kit::followTextColor(env, label, [](const ui_kit::Theme& theme) { return theme.colors.onSurfaceVariant; });
  return label;
}

}  // namespace

// Picks the richest layout that fits. The thresholds grow with the scale and include their lower
// bound: a height of 400 is full at scale 1, but only withFx at scale 1.5, where full starts at
// 450 and withFx at 375.
TrackPanelBand trackPanelBand(double height, double scale) {
  if (height >= 300 * scale) return TrackPanelBand::full;
  if (height >= 250 * scale) return TrackPanelBand::withFx;
  if (height >= 220 * scale) return TrackPanelBand::buttonsBeside;
  return TrackPanelBand::compact;
}

// Only the kind is used, and it does not depend on devices or channel names, so empty lists are
// enough.
std::optional<ui_kit::Icon> inputTypeIcon(const std::optional<generated::TrackInput>& input) {
  return trackInputKindIcon(trackInputLabel(input ? &*input : nullptr, {}, {}).kind);
}

// The result is the position in the chain, which openFx takes as its index. An empty chain or one
// without an instrument gives none, and showValues then hides the instrument button.
std::optional<std::int64_t> firstInstrumentFx(const generated::FxChain& chain) {
  for (int i = 0; i < chain.fxs_size(); ++i) {
    if (chain.fxs(i).instrument()) return i;
  }
  return std::nullopt;
}

namespace {

// Any input other than MIDI gives an empty message, so the two functions below start with no
// device, channel or destination to carry over.
generated::TrackMidiInput currentMidi(const std::optional<generated::TrackInput>& current) {
  if (current && current->has_midi()) return current->midi();
  return {};
}

}  // namespace

// Builds a new message that carries over the device alone. A chosen channel also sets the
// destination to 0, and clearing the filter leaves the destination unset. From device 3, channel
// 5, destination 2, choosing 7 gives device 3, channel 7, destination 0; choosing none gives
// device 3 only.
generated::TrackInput withMidiChannelFilter(const std::optional<generated::TrackInput>& current,
                                            std::optional<int> channel) {
  const auto before = currentMidi(current);
  generated::TrackInput input;
  auto* midi = input.mutable_midi();
  if (before.has_device()) midi->set_device(before.device());
  if (channel) {
    midi->set_channel(static_cast<std::uint32_t>(*channel));
    midi->set_destinationchannel(0);
  }
  return input;
}

// Unlike the filter change, this keeps the channel as well as the device. Device 3 with channel 5
// and destination 9 chosen gives all three; choosing none gives device 3 and channel 5 with no
// destination. The result is a MIDI input even if the current one was not.
generated::TrackInput withMidiDestination(const std::optional<generated::TrackInput>& current,
                                          std::optional<int> destination) {
  const auto before = currentMidi(current);
  generated::TrackInput input;
  auto* midi = input.mutable_midi();
  if (before.has_device()) midi->set_device(before.device());
  if (before.has_channel()) midi->set_channel(before.channel());
  if (destination) midi->set_destinationchannel(static_cast<std::uint32_t>(*destination));
  return input;
}

ui_kit::HelpItem trackPanelHelp() {
  return ui_kit::HelpItem::titledOnly(QStringLiteral("Track panel"))
      .described(QStringLiteral("Shows info and controls related to the playback track of this matrix column."));
}

ui_kit::HelpItem masterPanelHelp() {
  return ui_kit::HelpItem::titledOnly(QStringLiteral("Master output panel"))
      .described(QStringLiteral("Shows info and controls related to REAPER's master output."));
}

// Returns nothing when the column has no playback track or the registry is not there yet. The
// callbacks hold the container by pointer and the track id by value: the container must outlive
// the data, and each callback keeps acting on this track even if the column is later given another
// one.
std::optional<matrix::TrackPanelData> trackPanelForColumn(ui_kit::UiEnvironment& env,
                                                          platform::ProviderContainer& container,
                                                          const host_api::ColumnEntry& column, QWidget* view) {
  const auto& trackId = column.settings.value().clipPlaySettings.track;
  const auto registry = container.read(host_api::trackStateRegistryProvider);
  if (!trackId || !registry) return std::nullopt;
  const auto& track = registry->trackStateFor(*trackId);
  // The callbacks need a copy of their own, since trackId is just a reference.
  const std::string id = *trackId;
  auto* c = &container;
  // Makes one callback per action. The command context is created when the callback runs, not when
  // the data is gathered.
  const auto trigger = [c, id](generated::TriggerTrackAction action) {
    return [c, id, action] { host_api::triggerTrack(host_api::matrixCommandContext(*c), id, action); };
  };

  matrix::TrackPanelData data;
  data.columnIndex = column.index;
  // Without a track colour the field stays unset, and the header then falls back to a surface
  // colour of the theme.
  if (const auto& color = track.color.value()) data.color = QColor::fromRgba(*color);
  if (const auto& info = track.info.value()) data.name = matrix::trackDisplayName(info->index, info->name);
  data.volume = track.volume.value();
  data.setVolume = [c, id](double db) { host_api::setTrackVolume(host_api::matrixCommandContext(*c), id, db); };
  data.pan = track.pan.value();
  data.setPan = [c, id](double pan) { host_api::setTrackPan(host_api::matrixCommandContext(*c), id, pan); };
  data.mute = track.mute.value();
  data.toggleMute = trigger(generated::TRIGGER_TRACK_ACTION_TOGGLE_MUTE);
  data.openFx = [c, id](std::int64_t index) {
    host_api::openTrackFx(host_api::matrixCommandContext(*c), id, index);
  };
  data.showFx = trigger(generated::TRIGGER_TRACK_ACTION_SHOW_FX);
  data.showRouting = trigger(generated::TRIGGER_TRACK_ACTION_SHOW_ROUTING);
  data.peaks = track.peaks.value();

  matrix::TrackPanelExtras extras;
  const auto selection = container.read(host_api::cellSelectionProvider);
  // The selection can also hold something other than a track. In that case the flag keeps its
  // default and the comparison of ids is skipped.
  if (const auto* selected = std::get_if<host_api::TrackSelection>(&selection))
    extras.selected = selected->trackId == id;
  extras.select = [c, id] {
    c->set(host_api::cellSelectionProvider, host_api::MatrixSelection{host_api::TrackSelection{id}});
  };
  // The rename callback may run long after this call. The QPointer becomes null if the view has
  // been destroyed by then, where a plain pointer would dangle.
  QPointer<QWidget> over(view);
  extras.rename = [&env, c, id, over] { matrix::renameTrack({env, *c, over}, id); };
  extras.solo = track.solo.value();
  extras.toggleSolo = trigger(generated::TRIGGER_TRACK_ACTION_TOGGLE_SOLO);
  extras.arm = track.armed.value();
  extras.toggleArm = trigger(generated::TRIGGER_TRACK_ACTION_TOGGLE_ARM);
  extras.latency = track.playLookahead.value();
  extras.inputMonitoring = track.inputMonitoring.value();
  extras.setInputMonitoring = [c, id](generated::TrackInputMonitoring value) {
    host_api::setTrackInputMonitoring(host_api::matrixCommandContext(*c), id, value);
  };
  extras.input = track.input.value();
  extras.setInput = [c, id](const std::optional<generated::TrackInput>& input) {
    host_api::setTrackInput(host_api::matrixCommandContext(*c), id, input);
  };
  extras.fxChain = track.normalFxChain.value();
  data.extras = std::move(extras);
  return data;
}

// --- PanelButton ---------------------------------------------------------------------------------

PanelButton::PanelButton(ui_kit::UiEnvironment& env, Config config, QWidget* parent)
    : QWidget(parent), env_(env), config_(std::move(config)) {
  setCursor(Qt::PointingHandCursor);
  // Together with a minimum hint of zero width this lets a narrow panel squeeze the buttons
  // instead of being forced wider by them.
  setMinimumSize(0, 0);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  ui_kit::setHelpItemOf(env, this, config_.help);
  // The size hint depends on the scale, so a look change has to tell the layout as well as
  // repaint.
  lookWatch_ = env.watchLook([this] {
    updateGeometry();
    update();
  });
}

// Called with each new set of data, so an unchanged state returns early and costs no repaint.
void PanelButton::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  update();
}

// The weight affects text buttons only, as an icon is drawn with the icon font. The quiet flag
// changes the colour and leaves the button clickable.
void PanelButton::setTextLook(int weight, bool quiet) {
  if (weight == weight_ && quiet == quiet_) return;
  weight_ = weight;
  quiet_ = quiet;
  update();
}

// The hover tint is laid over whichever base applies. A button without an onColor has the same
// fill whether it is on or off.
QColor PanelButton::fillColor() const {
  const QColor base = on_ && config_.onColor ? *config_.onColor : buttonSurface(env_);
  return ui_kit::selectionTintedColor(env_.uiSettings(), hovered_, base, ui_kit::SelectionStatus::unselected);
}

// The order of the tests sets the priority: quiet wins over on, and on wins over the theme
// colours. While on, the content contrasts with the plain onColor, not with its hover tint.
QColor PanelButton::contentColor() const {
  if (quiet_) return env_.currentTheme().disabled;
  if (on_ && config_.onColor) return ui_kit::contrastOverlayColor(*config_.onColor);
  return config_.icon ? env_.currentTheme().icon : env_.currentTheme().colors.onSurface;
}

QSize PanelButton::sizeHint() const {
  return {static_cast<int>(std::lround(env_.scaled(30))), static_cast<int>(std::lround(env_.scaled(kButtonHeight)))};
}

// The width may shrink to nothing, but the height keeps its scaled value so that a row does not
// collapse.
QSize PanelButton::minimumSizeHint() const {
  return {0, sizeHint().height()};
}

void PanelButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Capped at half the height, so the two corners on one side never overlap on a very low button.
  const double radius = std::min(env_.scaled(5), height() / 2.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fillColor());
  // The inset of half a pixel keeps the smoothed edge inside the widget, where it is not cut off.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.setPen(contentColor());
  if (config_.icon) {
    // The icon shrinks with a low button: at scale 1 a height of 22 allows 18.7, so the size stays
    // 18, while a height of 16 gives 13.6.
    painter.setFont(env_.iconFont(std::min(env_.scaled(18), height() * 0.85)));
    painter.drawText(rect(), Qt::AlignCenter, ui_kit::iconText(*config_.icon));
  } else {
    auto style = env_.currentTheme().text.button;
    style.weight = weight_;
    painter.setFont(env_.font(style));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, config_.text);
  }
}

void PanelButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QWidget::enterEvent(event);
}

void PanelButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QWidget::leaveEvent(event);
}

// Accepting the left press keeps it from travelling up to the panel, which would otherwise take it
// as a click that selects the track.
void PanelButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressed_ = true;
  event->accept();
}

// A click counts only if it started on this button and ends inside it, so dragging off before the
// release cancels it. The flag is cleared in either case.
void PanelButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  const bool pressed = pressed_;
  pressed_ = false;
  event->accept();
  if (pressed && rect().contains(event->position().toPoint()) && config_.onPressed) config_.onPressed();
}

// --- TrackPanelHeader ----------------------------------------------------------------------------

namespace {

// The input-type icon, a child of its own for its help; presses go on to the header.
class InputTypeIndicator : public QWidget {
 public:
  InputTypeIndicator(ui_kit::UiEnvironment& env, QWidget* parent) : QWidget(parent), env_(env) {
    setObjectName(QStringLiteral("inputTypeIndicator"));
    ui_kit::setHelpItemOf(env, this, inputTypeHelp());
  }
  // Takes the place of QWidget::show for this type, which is why the header casts its pointer
  // before calling it. Without an icon the widget hides, and the header gives the space to the
  // name.
  void show(std::optional<ui_kit::Icon> icon, const QColor& color) {
    icon_ = icon;
    color_ = color;
    setVisible(icon.has_value());
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!icon_) return;
    QPainter painter(this);
    painter.setFont(env_.iconFont(std::min(width(), height())));
    painter.setPen(color_);
    painter.drawText(rect(), Qt::AlignCenter, ui_kit::iconText(*icon_));
  }

 private:
  ui_kit::UiEnvironment& env_;
  std::optional<ui_kit::Icon> icon_;
  QColor color_;
};

}  // namespace

TrackPanelHeader::TrackPanelHeader(ui_kit::UiEnvironment& env, TrackPanel& panel)
    : QWidget(&panel),
      env_(env),
      panel_(panel),
      taps_(
          env,
          [this] {
            // The data is looked up at the time of the tap, so a tap uses the callbacks last given
            // to the panel. Without extras nothing happens.
            if (const auto& extras = panel_.data().extras; extras && extras->select) extras->select();
          },
          [this] {
            if (const auto& extras = panel_.data().extras; extras && extras->rename) extras->rename();
          }) {
  setObjectName(QStringLiteral("trackPanelHeader"));
  setMinimumSize(0, 0);
  // The open hand stands for dragging, which the master header does not offer: its press handler
  // passes the event on.
  if (!panel.isMaster()) setCursor(Qt::OpenHandCursor);
  ui_kit::setHelpItemOf(env, this, trackLabelHelp());
  indicator_ = new InputTypeIndicator(env, this);
  indicator_->hide();
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("trackLabel"));
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
}

QWidget* TrackPanelHeader::indicator() const {
  return indicator_;
}

// With a track colour the text must contrast with the tinted header, so it depends on the hover
// and the selection too. Without one the theme's own text colour is used.
QColor TrackPanelHeader::textColor() const {
  return panel_.data().color ? ui_kit::contrastOverlayColor(panel_.headerColor())
                             : env_.currentTheme().colors.onSurface;
}

// Places and colours the icon and the name by hand, as the header has no layout. It has to run
// again after a change of size, data, hover or look.
void TrackPanelHeader::refresh() {
  const double pad = env_.scaled(4);
  // The icon takes at most four fifths of the height, so it keeps a margin in a low header.
  const double size = std::min(env_.scaled(16), height() * 0.8);
  indicator_->setGeometry(QRectF(pad, (height() - size) / 2, size, size).toAlignedRect());
  // This must come before the label is placed, since it decides whether the icon is visible and so
  // where the name begins. Visibility is then asked relative to the header, which gives the right
  // answer even while the header itself is not on screen yet.
  static_cast<InputTypeIndicator*>(indicator_)->show(shownIcon(), textColor());
  // The name in one line, in the header's contrast colour.
  const double left = indicator_->isVisibleTo(this) ? indicator_->geometry().right() + 1 + pad : pad;
  const QRect area = QRectF(left, 0, std::max(0.0, width() - left - pad), height()).toAlignedRect();
  label_->setGeometry(area);
  label_->setFont(env_.font(env_.currentTheme().text.label));
  QPalette palette = label_->palette();
  palette.setColor(QPalette::WindowText, textColor());
  label_->setPalette(palette);
  // The text is shortened with the label's current font and width, so both have to be set before
  // this. It starts from the full name each time, so a wider header gets the cut part back.
  label_->setText(label_->fontMetrics().elidedText(labelText(), Qt::ElideRight, area.width()));
  update();
}

void TrackPanelHeader::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  refresh();
}

QString TrackPanelHeader::labelText() const {
  return panel_.data().name;
}

std::optional<ui_kit::Icon> TrackPanelHeader::shownIcon() const {
  return inputTypeIcon(inputOf(panel_.data()));
}

QMimeData* TrackPanelHeader::dragPayload() const {
  return matrix::columnEntryMimeData(2 * panel_.data().columnIndex);
}

void TrackPanelHeader::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The top corners follow the panel's rounded frame.
  painter.fillRect(rect(), panel_.frameColor());
  const double radius = env_.cornerRadius();
  // The shape is made taller than the header by one radius and then clipped to the header. The
  // lower round corners fall outside the clip, so the bottom edge stays straight against the body.
  QPainterPath path;
  path.addRoundedRect(QRectF(0, 0, width(), height() + radius), radius, radius);
  painter.setClipRect(rect());
  painter.fillPath(path, panel_.headerColor());
}

// The press is only remembered. Whether it becomes a tap or a drag is decided by the release or by
// a long enough move.
void TrackPanelHeader::mousePressEvent(QMouseEvent* event) {
  if (panel_.isMaster() || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressedAt_ = event->position().toPoint();
  event->accept();
}

// Small movements below the platform's drag distance still count as a tap. Once the drag starts,
// the stored press is cleared so that a later release is not taken for a tap.
void TrackPanelHeader::mouseMoveEvent(QMouseEvent* event) {
  if (!pressedAt_ || !(event->buttons() & Qt::LeftButton)) return;
  if ((event->position().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
  pressedAt_.reset();
  // Withdraws any tap still pending before exec, which runs its own event loop until the drop.
  taps_.cancel();
  auto* drag = new QDrag(this);
  drag->setMimeData(dragPayload());
  drag->setPixmap(grab());
  drag->exec(Qt::MoveAction);
}

void TrackPanelHeader::mouseReleaseEvent(QMouseEvent* event) {
  if (panel_.isMaster() || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  // The stored press is gone after a drag, so the release that follows one does not select the
  // track.
  const bool pressed = pressedAt_.has_value();
  pressedAt_.reset();
  event->accept();
  if (pressed) taps_.released();
}

// Qt sends this event in place of the second press. It therefore stores the position as a press
// does, so a drag can start from it and the second release still reaches taps_.
void TrackPanelHeader::mouseDoubleClickEvent(QMouseEvent* event) {
  if (panel_.isMaster() || event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  pressedAt_ = event->position().toPoint();
  event->accept();
  taps_.doubleClicked();
}

// --- TrackPanel ----------------------------------------------------------------------------------

TrackPanel::TrackPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer* container,
                       const matrix::TrackPanelData& data, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), data_(data), volume_(data.volume), peaks_(data.peaks) {
  setObjectName(isMaster() ? QStringLiteral("masterOutputPanel") : QStringLiteral("trackPanel"));
  setMinimumSize(0, 0);
  setAttribute(Qt::WA_Hover);
  ui_kit::setHelpItemOf(env, this, isMaster() ? masterPanelHelp() : trackPanelHelp());
  header_ = new TrackPanelHeader(env, *this);
  // The band must be known before buildBody, which derives the shape and the rows from it.
  band_ = trackPanelBand(height(), env.sizeFactor());
  buildBody();
  lookWatch_ = env.watchLook([this] {
    // The cached colour belongs to the old theme. It is dropped before the rebuild, because
    // buildBody copies the frame colour into the fader's palette.
    frameColor_.reset();
    const auto band = trackPanelBand(height(), env_.sizeFactor());
    // A new scale may cross a threshold; fonts and sizes change in every case.
    band_ = band;
    buildBody();
  });
}

TrackPanel::~TrackPanel() = default;

// Null unless the panel is in the full band, has a container and shows a MIDI input. The
// destination picker exists under the same conditions.
ui_kit::MidiChannelPicker* TrackPanel::midiChannelFilter() const {
  return channelFilter_;
}

ui_kit::MidiChannelPicker* TrackPanel::mapToMidiChannel() const {
  return channelMap_;
}

ui_kit::InputMonitoringChoice* TrackPanel::inputMonitoring() const {
  return monitoring_;
}

// Null for the master output, which has no latency to show.
ui_kit::LatencyBadge* TrackPanel::latencyBadge() const {
  return latency_;
}

matrix::ValueKnob* TrackPanel::panKnob() const {
  return pan_;
}

ui_kit::DbFader* TrackPanel::fader() const {
  return fader_;
}

// Captures what decides which rows exist: the band, and whether the MIDI channel row is wanted.
// Going from MIDI to audio changes the shape in the full band but not in a lower one, where that
// row is absent anyway. The master test must stay first, since extras is read right after it.
TrackPanel::Shape TrackPanel::shapeFor(TrackPanelBand band) const {
  return {band, !isMaster() && band == TrackPanelBand::full && isMidiInput(data_.extras->input)};
}

// Takes a complete new state. If the kind of panel and the shape stay the same, the existing
// controls receive the values; otherwise the body is built again.
void TrackPanel::setData(const matrix::TrackPanelData& data) {
  // The new data may change the selection, which is part of the frame colour.
  frameColor_.reset();
  const bool kindChanged = data.extras.has_value() != data_.extras.has_value();
  // Stored before the shape is compared, because shapeFor reads the input from data_ and would
  // otherwise judge the old one.
  data_ = data;
  if (kindChanged || shapeFor(band_) != *shape_) {
    buildBody();
  } else {
    showValues();
  }
  header_->refresh();
  refreshFaderBackdrop();
  update();
}

// A short path for frequent values. The peaks also go into data_, so that a rebuild, which copies
// data_ into the controls, does not bring back older ones.
void TrackPanel::setPeaks(const std::vector<double>& peaks) {
  data_.peaks = peaks;
  peaks_.set(peaks);
}

// Like setPeaks, this keeps data_ in step for the next rebuild and updates just the badge. Without
// extras there is no latency to store.
void TrackPanel::setLatency(double seconds) {
  if (!data_.extras) return;
  data_.extras->latency = seconds;
  if (latency_) latency_->setLatency(seconds);
}

// Computed on first use after a reset. Code that changes the hover, the selection or the look has
// to reset frameColor_, or the panel keeps painting the old colour.
QColor TrackPanel::frameColor() const {
  if (frameColor_) return *frameColor_;
  const auto status = data_.extras && data_.extras->selected ? ui_kit::SelectionStatus::selected
                                                             : ui_kit::SelectionStatus::unselected;
  const QColor base = ui_kit::surfaceColorForLevel(env_.uiSettings(), env_.currentTheme(), 0);
  // Kept until the hover, the selection or the look change: a meter's repaint asks for it.
  frameColor_ = ui_kit::selectionTintedColor(env_.uiSettings(), hovered_, base, status, 0.2);
  return *frameColor_;
}

// A track colour is adapted to the colour intensity setting and to a dark or light theme; without
// one a surface level is used. The hover and selection tint is the same as the frame's, so header
// and body react together.
QColor TrackPanel::headerColor() const {
  const auto& theme = env_.currentTheme();
  const QColor base = data_.color ? matrix::cellTintColor(*data_.color, env_.uiSettings().colorIntensity,
                                                          theme.isDark())
                                  : ui_kit::surfaceColorForLevel(env_.uiSettings(), theme, 2);
  const auto status = data_.extras && data_.extras->selected ? ui_kit::SelectionStatus::selected
                                                             : ui_kit::SelectionStatus::unselected;
  return ui_kit::selectionTintedColor(env_.uiSettings(), hovered_, base, status, 0.2);
}

// The palette holds a copy of the colour, so this has to be called after each change of the frame
// colour and for each newly built fader.
void TrackPanel::refreshFaderBackdrop() {
  if (!fader_) return;
  // The fader fills its own background with the frame's colour, so that a new peak repaints the
  // fader alone and not the panel's layers behind it.
  QPalette palette = fader_->palette();
  palette.setColor(QPalette::Window, frameColor());
  fader_->setPalette(palette);
  fader_->setAutoFillBackground(true);
}

void TrackPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const auto band = trackPanelBand(height(), env_.sizeFactor());
  if (band != band_) {
    band_ = band;
    // Only a crossed threshold changes the rows.
    if (shapeFor(band) != *shape_) {
      // buildBody places the children itself, hence the return before placeChildren.
      buildBody();
      return;
    }
  }
  placeChildren();
}

void TrackPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A body built while the panel's updates were held back (a cell is built before the row takes
  // it) keeps them held back, and its controls would never be drawn.
  if (body_ && updatesEnabled() && !body_->updatesEnabled()) body_->setUpdatesEnabled(true);
}

// The panel has no layout of its own: the header lies along the top edge and the body takes the
// rest.
void TrackPanel::placeChildren() {
  const int headerHeight = static_cast<int>(std::lround(env_.scaled(kHeaderHeight)));
  header_->setGeometry(0, 0, width(), headerHeight);
  // Below its least height the panel is cut off, not squeezed.
  const int total = std::max(height(), static_cast<int>(std::lround(env_.scaled(kMinimumHeight))));
  // At scale 1 and a panel height of 120, the total is taken as 160, so the body is 136 high and
  // its lower part is clipped by the panel.
  if (body_) body_->setGeometry(0, headerHeight, width(), std::max(0, total - headerHeight));
  // Repeats the step of showEvent for a body that is placed while the panel is already visible,
  // where no show event will follow.
  if (body_ && updatesEnabled() && !body_->updatesEnabled()) body_->setUpdatesEnabled(true);
}

void TrackPanel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const double radius = env_.cornerRadius();
  // What a meter exposes lies clear of the rounded corners.
  if (QRectF(rect()).adjusted(0, radius, 0, -radius).contains(QRectF(event->rect()))) {
    // With a radius of 8 and a height of 300, an exposed area between 8 and 292 needs no rounding.
    // A plain fill of that area replaces the path and clip work on each meter repaint.
    painter.fillRect(event->rect(), frameColor());
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  // The background shows through in the corners outside the rounded frame, so it is painted first.
  painter.fillRect(rect(), env_.currentTheme().background);
  QPainterPath frame;
  frame.addRoundedRect(QRectF(rect()), radius, radius);
  painter.setClipPath(frame);
  painter.fillPath(frame, frameColor());
}

void TrackPanel::enterEvent(QEnterEvent* event) {
  // The order matters: the flag changes first, then the cache is dropped, and only then does the
  // fader's backdrop ask for the new colour.
  hovered_ = true;
  frameColor_.reset();
  refreshFaderBackdrop();
  update();
  // The header's text colour can depend on its tinted background, so a repaint alone would not be
  // enough.
  header_->refresh();
  QWidget::enterEvent(event);
}

// Undoes the hover in the same order as enterEvent applies it.
void TrackPanel::leaveEvent(QEvent* event) {
  hovered_ = false;
  frameColor_.reset();
  refreshFaderBackdrop();
  update();
  header_->refresh();
  QWidget::leaveEvent(event);
}

// Receives the left presses that no child has accepted, so a click on a free part of the panel
// selects the track.
void TrackPanel::mousePressEvent(QMouseEvent* event) {
  if (isMaster() || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressed_ = true;
  event->accept();
}

void TrackPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (isMaster() || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  const bool pressed = pressed_;
  pressed_ = false;
  event->accept();
  // extras is read without a test because the master output has already returned above.
  if (pressed && rect().contains(event->position().toPoint()) && data_.extras->select) data_.extras->select();
}

// Replaces all rows below the header. From top to bottom these are the input section for a track,
// the output row, the FX row in the two tallest bands, and the buttons with the fader. The shape
// is recorded first, so that later data and resizes can tell whether another build is needed.
void TrackPanel::buildBody() {
  ++builds_;
  shape_ = shapeFor(band_);
  // Deletes the old controls along with the body that contains them.
  if (body_) delete body_.data();
  // All control pointers start from null because a band may leave some rows out. showValues and
  // the accessors take null to mean that the control is not in this layout.
  inputLabel_ = outputLabel_ = nullptr;
  inputPicker_ = nullptr;
  // This function holds the raw pointer of the old picker, so it has to be emptied when the body
  // goes; otherwise showValues would call into a deleted widget.
  setPickerInput_ = {};
  channelFilter_ = channelMap_ = nullptr;
  monitoring_ = nullptr;
  latency_ = nullptr;
  pan_ = nullptr;
  instrument_ = fx_ = routing_ = arm_ = mute_ = solo_ = nullptr;
  fader_ = nullptr;

  auto* body = new QWidget(this);
  body->setObjectName(QStringLiteral("trackPanelBody"));
  body_ = body;
  auto* column = new QVBoxLayout(body);
  const int pad = static_cast<int>(std::lround(env_.scaled(4)));
  column->setContentsMargins(pad, pad, pad, pad);
  column->setSpacing(static_cast<int>(std::lround(env_.scaled(3))));
  const bool full = band_ == TrackPanelBand::full;
  if (!isMaster()) {
    if (full) {
      inputLabel_ = sectionLabel(env_, "Input", "inputLabel");
      column->addWidget(inputLabel_);
    }
    column->addWidget(buildInputSection());
    column->addStretch(2);
  }
  if (full) {
    outputLabel_ = sectionLabel(env_, "Output", "outputLabel");
    column->addWidget(outputLabel_);
  }
  column->addWidget(buildOutputRow());
  column->addStretch(1);
  // The two lower bands leave the FX row out to save height.
  if (band_ != TrackPanelBand::compact && band_ != TrackPanelBand::buttonsBeside) column->addWidget(buildFxRow());
  // The stretch of 30 stands against 2 and 1 for the gaps above, so in a track panel about 30 of
  // 33 parts of the spare height go to the buttons and the fader.
  column->addWidget(buildButtonsAndVolume(), 30);
  // Several controls, such as the toggles and the FX button, are created without their state, so
  // the values are written once all of them exist.
  showValues();
  placeChildren();
  // A child added to a parent that is already visible stays hidden until it is shown explicitly.
  body->show();
  // The new body was created after the header and would lie on top of it.
  header_->raise();
  header_->refresh();
  refreshFaderBackdrop();
}

// Builds the input controls of a track; extras must be set. The monitoring choice is present in
// every band, the picker and the MIDI channel row only in the full one.
QWidget* TrackPanel::buildInputSection() {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(static_cast<int>(std::lround(env_.scaled(3))));
  auto& extras = *data_.extras;
  // The picker reads device and channel lists from the container, so a panel made without one, as
  // trackPanelFactory does, leaves it out.
  if (band_ == TrackPanelBand::full && container_) {
    const auto input = inputOf(data_);
    // The button copies the input during construction, so a pointer to this local value is enough.
    auto* picker = new TrackInputPickerButton(env_, *container_, input ? &*input : nullptr,
                                              [this](const generated::TrackInput& chosen) {
                                                if (data_.extras && data_.extras->setInput)
                                                  data_.extras->setInput(chosen);
                                              });
    inputPicker_ = picker;
    // Lets showValues pass on a new input without knowing the picker's type; an absent input
    // becomes a null pointer.
    setPickerInput_ = [picker](const std::optional<generated::TrackInput>& next) {
      picker->setInput(next ? &*next : nullptr);
    };
    ui_kit::setHelpItemOf(env_, inputPicker_,
                          rondelayHelp("track-panel/input", "Track input",
                                       "Pick the hardware input of this track used for recording and input "
                                       "monitoring. This can be a MIDI or audio input."));
    column->addWidget(inputPicker_);
    // The same condition is part of shapeFor, so a change between MIDI and another kind in the
    // full band leads to a rebuild that adds or removes this row.
    if (isMidiInput(extras.input)) {
      auto* row = new QWidget;
      row->setObjectName(QStringLiteral("midiChannelRow"));
      row->setFixedHeight(static_cast<int>(std::lround(env_.scaled(24))));
      auto* line = new QHBoxLayout(row);
      line->setContentsMargins(0, 0, 0, 0);
      line->setSpacing(static_cast<int>(std::lround(env_.scaled(2))));
      const auto midi = extras.input->message.midi();
      ui_kit::MidiChannelPickerConfig filter;
      filter.noneLabel = QStringLiteral("All");
      filter.noneHelpItem = ui_kit::HelpItem{}.described(QStringLiteral("Accepts input from all MIDI channels"));
      // Left unset when there is no filter, which is not the same as channel 0.
      if (midi.has_channel()) filter.channel = static_cast<int>(midi.channel());
      filter.help = rondelayHelp("track-panel/midi-channel-filter", "MIDI channel filter",
                                 "Allows to listen to a specific MIDI channel only. Messages from other MIDI "
                                 "channels will be ignored.");
      // The choice is merged with the input held at that moment, not with the one read while
      // building, so a device changed in the meantime is kept.
      filter.onChanged = [this](std::optional<int> channel) {
        if (data_.extras && data_.extras->setInput)
          data_.extras->setInput(withMidiChannelFilter(inputOf(data_), channel));
      };
      channelFilter_ = new ui_kit::MidiChannelPicker(env_, std::move(filter));
      channelFilter_->setObjectName(QStringLiteral("midiChannelFilter"));
      ui_kit::MidiChannelPickerConfig map;
      map.noneLabel = QStringLiteral("Original");
      map.noneHelpItem = ui_kit::HelpItem{}.described(
          QStringLiteral("Keeps the original MIDI channel, doesn't apply any transformation."));
      if (midi.has_destinationchannel()) map.channel = static_cast<int>(midi.destinationchannel());
      map.help = rondelayHelp("track-panel/map-to-midi-channel", "Map to MIDI channel",
                              "Route all incoming MIDI events to a specific MIDI channel at record time.");
      // Also starts from the current input, and so keeps the device and the filter chosen last.
      map.onChanged = [this](std::optional<int> channel) {
        if (data_.extras && data_.extras->setInput)
          data_.extras->setInput(withMidiDestination(inputOf(data_), channel));
      };
      channelMap_ = new ui_kit::MidiChannelPicker(env_, std::move(map));
      channelMap_->setObjectName(QStringLiteral("mapToMidiChannel"));
      for (auto* picker : {channelFilter_.data(), channelMap_.data()}) {
        // The width hint is ignored so that both pickers get equal shares through their stretch,
        // however long their labels are.
        picker->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        picker->setMinimumWidth(0);
      }
      auto* arrow = ui_kit::makePlainLabel(env_, QStringLiteral("→"), env_.currentTheme().text.smallLabel);
      arrow->setAlignment(Qt::AlignCenter);
      line->addWidget(channelFilter_, 1);
      line->addWidget(arrow);
      line->addWidget(channelMap_, 1);
      column->addWidget(row);
    }
  }
  // The two enums are converted by their numeric value, here and in the callback, so their numbers
  // have to agree.
  monitoring_ = new ui_kit::InputMonitoringChoice(
      env_, static_cast<ui_kit::TrackInputMonitoring>(extras.inputMonitoring),
      [this](ui_kit::TrackInputMonitoring value) {
        if (data_.extras && data_.extras->setInputMonitoring)
          data_.extras->setInputMonitoring(static_cast<generated::TrackInputMonitoring>(value));
      });
  monitoring_->setObjectName(QStringLiteral("inputMonitoring"));
  // The height follows the text size: a scaled body size of 12 gives 21 pixels.
  monitoring_->setFixedHeight(
      static_cast<int>(std::lround(1.75 * env_.scaled(env_.currentTheme().text.body.pixelSize))));
  column->addWidget(monitoring_);
  return section;
}

QWidget* TrackPanel::buildOutputRow() {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(static_cast<int>(std::lround(env_.scaled(4))));
  if (isMaster()) {
    // Takes the place of the latency badge, so that the knob sits between two equal stretches and
    // stays centred.
    line->addStretch(1);
  } else {
    latency_ = new ui_kit::LatencyBadge(env_, data_.extras->latency);
    latency_->setObjectName(QStringLiteral("latencyBadge"));
    line->addWidget(latency_, 1, Qt::AlignCenter);
  }
  // The setter is looked up in data_ at each change, so the knob survives new data without being
  // connected again.
  pan_ = matrix::ValueKnob::pan(env_, data_.pan, [this](double pan) {
    if (data_.setPan) data_.setPan(pan);
  });
  pan_->setObjectName(QStringLiteral("panKnob"));
  // Held by the knob's configuration, which each new value replaces.
  auto knob = pan_->knobConfig();
  knob.help = rondelayHelp("track-panel/pan", "Pan", "Changes the track panning.");
  pan_->setKnobConfig(std::move(knob));
  line->addWidget(pan_);
  line->addStretch(1);
  return row;
}

QWidget* TrackPanel::buildFxRow() {
  auto* row = new QWidget;
  row->setObjectName(QStringLiteral("fxRow"));
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(static_cast<int>(std::lround(env_.scaled(3))));
  if (!isMaster()) {
    PanelButton::Config instrument;
    instrument.icon = ui_kit::Icon::instrument;
    // The instrument is searched for at the time of the press, so the button follows changes of
    // the chain without being rebuilt.
    instrument.onPressed = [this] {
      if (!data_.extras) return;
      if (const auto index = firstInstrumentFx(data_.extras->fxChain.message); index && data_.openFx)
        data_.openFx(*index);
    };
    instrument.help =
        rondelayHelp("track-panel/instrument-fx", "Instrument FX", "Shows the first instrument FX on this track.");
    instrument_ = new PanelButton(env_, std::move(instrument));
    instrument_->setObjectName(QStringLiteral("instrumentFx"));
    line->addWidget(instrument_);
  }
  PanelButton::Config fx;
  fx.text = QStringLiteral("FX");
  // Reads the callback from data_ when pressed, so after a switch to another track the same button
  // acts on the new one.
  fx.onPressed = [this] {
    if (data_.showFx) data_.showFx();
  };
  fx.help = rondelayHelp("track-panel/fx-chain", "FX chain", "Shows the REAPER FX chain of this track");
  fx_ = new PanelButton(env_, std::move(fx));
  fx_->setObjectName(QStringLiteral("fxChain"));
  line->addWidget(fx_);
  PanelButton::Config routing;
  routing.icon = ui_kit::Icon::routing;
  routing.onPressed = [this] {
    if (data_.showRouting) data_.showRouting();
  };
  routing.help =
      rondelayHelp("track-panel/routing", "Track routing", "Shows the REAPER routing window of this track");
  routing_ = new PanelButton(env_, std::move(routing));
  routing_->setObjectName(QStringLiteral("routing"));
  line->addWidget(routing_);
  return row;
}

// Collects the toggles first, as arm, mute and solo for a track and mute alone for the master, and
// then arranges them with the fader. The same widgets serve both arrangements.
QWidget* TrackPanel::buildButtonsAndVolume() {
  auto* area = new QWidget;
  area->setObjectName(QStringLiteral("buttonsAndVolume"));
  std::vector<PanelButton*> buttons;
  if (!isMaster()) {
    PanelButton::Config arm;
    arm.icon = ui_kit::Icon::record;
    arm.onColor = kArmOn;
    arm.onPressed = [this] {
      if (data_.extras && data_.extras->toggleArm) data_.extras->toggleArm();
    };
    arm.help = rondelayHelp("track-panel/arm", "Arm track", "Arms this track for recording");
    arm_ = new PanelButton(env_, std::move(arm));
    arm_->setObjectName(QStringLiteral("arm"));
    buttons.push_back(arm_);
  }
  PanelButton::Config mute;
  mute.text = QStringLiteral("M");
  mute.onColor = kMuteOn;
  mute.onPressed = [this] {
    if (data_.toggleMute) data_.toggleMute();
  };
  mute.help = isMaster() ? ui_kit::HelpItem::titledOnly(QStringLiteral("Mute master"))
                               .described(QStringLiteral("Mutes the master output. Total silence."))
                         : rondelayHelp("track-panel/mute", "Mute track", "Mutes this track");
  mute_ = new PanelButton(env_, std::move(mute));
  mute_->setObjectName(QStringLiteral("mute"));
  buttons.push_back(mute_);
  if (!isMaster()) {
    PanelButton::Config solo;
    solo.text = QStringLiteral("S");
    solo.onColor = kSoloOn;
    solo.onPressed = [this] {
      if (data_.extras && data_.extras->toggleSolo) data_.extras->toggleSolo();
    };
    solo.help = rondelayHelp("track-panel/solo", "Solo track", "Soloes this track");
    solo_ = new PanelButton(env_, std::move(solo));
    solo_->setObjectName(QStringLiteral("solo"));
    buttons.push_back(solo_);
  }

  // Only the compact band puts the buttons in a row above the fader, and it goes without the gauge
  // there.
  const bool beside = band_ != TrackPanelBand::compact;
  ui_kit::DbFaderConfig fader;
  fader.onChanged = [this](double db) {
    if (data_.setVolume) data_.setVolume(db);
  };
  // The fader is given pointers to the panel's own values. Calling set on volume_ or peaks_
  // therefore reaches it directly, and the values stay in place when the body is rebuilt.
  fader.volume = &volume_;
  fader.peaks = &peaks_;
  fader.showGauge = beside;
  fader.help = isMaster()
                   ? ui_kit::HelpItem::titledOnly(QStringLiteral("Master volume"))
                         .described(QStringLiteral(
                             "Shows the master output peaks and lets you control the master volume."))
                   : rondelayHelp("track-panel/volume", "Track volume",
                                  "Shows the track peaks and lets you control the track volume.");
  fader_ = new ui_kit::DbFader(env_, std::move(fader));
  fader_->setObjectName(QStringLiteral("volume"));
  fader_->setMinimumSize(0, 0);

  if (beside) {
    auto* line = new QHBoxLayout(area);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    auto* stack = new QVBoxLayout;
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(static_cast<int>(std::lround(env_.scaled(3))));
    for (auto* button : buttons) stack->addWidget(button);
    stack->addStretch(1);
    // The shares 6, 8 and 6 centre the fader: of 200 pixels the buttons get about 60, the fader
    // 80, and 60 stay free on the right.
    line->addLayout(stack, 6);
    // The fader's own width hint is ignored, so the shares alone decide how wide it gets.
    fader_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    line->addWidget(fader_, 8);
    line->addStretch(6);
  } else {
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(static_cast<int>(std::lround(env_.scaled(3))));
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(static_cast<int>(std::lround(env_.scaled(3))));
    // Equal stretch gives the toggles equal widths in the row.
    for (auto* button : buttons) line->addWidget(button, 1);
    column->addLayout(line);
    column->addWidget(fader_);
    column->addStretch(1);
  }
  return area;
}

// Copies data_ into the controls that exist in the current layout. It serves both setData and
// buildBody, so a control added to the body needs its value written here if that value can change.
void TrackPanel::showValues() {
  volume_.set(data_.volume);
  peaks_.set(data_.peaks);
  if (pan_) pan_->setValue(data_.pan);
  if (mute_) mute_->setOn(data_.mute);
  // What follows belongs to a track; the master output has only volume, peaks, pan and mute.
  if (!data_.extras) return;
  const auto& extras = *data_.extras;
  if (setPickerInput_) setPickerInput_(inputOf(data_));
  // Another kind of input has no channels to show, and its message must not be read as MIDI. An
  // unset field is passed as none, so it appears as "All" or "Original" and not as channel 0.
  if (isMidiInput(extras.input)) {
    const auto& midi = extras.input->message.midi();
    if (channelFilter_)
      channelFilter_->setChannel(midi.has_channel() ? std::optional(static_cast<int>(midi.channel())) : std::nullopt);
    if (channelMap_)
      channelMap_->setChannel(midi.has_destinationchannel()
                                  ? std::optional(static_cast<int>(midi.destinationchannel()))
                                  : std::nullopt);
  }
  if (monitoring_) monitoring_->setValue(static_cast<ui_kit::TrackInputMonitoring>(extras.inputMonitoring));
  if (latency_) latency_->setLatency(extras.latency);
  const auto& chain = extras.fxChain.message;
  // The button is hidden instead of being left out of the row, so a changed FX chain does not call
  // for a new body.
  if (instrument_) instrument_->setVisible(firstInstrumentFx(chain).has_value());
  // A chain with at least one FX is shown in bold; an empty one has normal weight and the disabled
  // colour, but can still be opened.
  if (fx_) fx_->setTextLook(chain.fxs_size() > 0 ? 700 : 400, chain.fxs_size() == 0);
  if (arm_) arm_->setOn(extras.arm);
  if (solo_) solo_->setOn(extras.solo);
}

// --- ColumnTrackPanel ----------------------------------------------------------------------------

ColumnTrackPanel::ColumnTrackPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   host_api::ColumnEntry& column, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), column_(column) {
  setObjectName(QStringLiteral("columnTrackPanel"));
  setMinimumSize(0, 0);
  // The settings hold more than the track, so binding again is limited to a change of the track
  // id.
  settingsWatch_ = column.settings.listen([this](const model::ColumnSettings& settings) {
    if (settings.clipPlaySettings.track != trackId_) bind();
  });
  // A new selection leaves the track as it is, so refreshing the data is enough. A new registry
  // brings other track state objects, and the watches have to be set up again on those.
  selectionWatch_ = container.listen(host_api::cellSelectionProvider, [this](const auto&) { refresh(); });
  registryWatch_ = container.listen(host_api::trackStateRegistryProvider, [this](const auto&) { bind(); });
  // Covers the empty background painted here; TrackPanel watches the look for itself.
  lookWatch_ = env.watchLook([this] { update(); });
  bind();
}

ColumnTrackPanel::~ColumnTrackPanel() = default;

// Connects the widget to the column's current track, or shows the note when there is none. It may
// run any number of times and reuses the panel or the note that is already there.
void ColumnTrackPanel::bind() {
  // Ends the old track's watches first, so that its events can no longer reach a panel that shows
  // another track.
  trackWatches_.clear();
  trackId_ = column_.settings.value().clipPlaySettings.track;
  const auto registry = container_.read(host_api::trackStateRegistryProvider);
  auto data = trackPanelForColumn(env_, container_, column_, this);
  // The data is already missing without a registry; the second test makes sure the registry can be
  // dereferenced further down.
  if (!data || !registry) {
    // Once the panel is deleted, paintEvent draws the empty frame, which is why a repaint is
    // requested next.
    if (panel_) delete panel_.data();
    update();
    if (!noTrack_) {
      noTrack_ = ui_kit::makeCentredText(env_, QString::fromUtf8(kNoPlaybackTrackText), this);
      noTrack_->setObjectName(QStringLiteral("noPlaybackTrack"));
      noTrack_->setWordWrap(true);
      ui_kit::followTextColor(env_, noTrack_,
                              [](const ui_kit::Theme& theme) { return theme.colors.onSurfaceVariant; });
      const int pad = static_cast<int>(std::lround(env_.scaled(6)));
      noTrack_->setContentsMargins(pad, pad, pad, pad);
      // There is no layout here, so a new child takes the full size now and follows it later in
      // resizeEvent.
      noTrack_->setGeometry(rect());
      noTrack_->show();
    }
    return;
  }
  // The note and the panel exclude each other.
  if (noTrack_) delete noTrack_.data();
  if (panel_) {
    // An existing panel takes over the new track in place, and rebuilds its body only if the shape
    // differs.
    panel_->setData(*data);
  } else {
    panel_ = new TrackPanel(env_, &container_, *data, this);
    panel_->setGeometry(rect());
    panel_->show();
  }
  // trackId_ is known to be set here, since trackPanelForColumn gives no data without a track.
  auto& track = registry->trackStateFor(*trackId_);
  // One handler serves the values that change now and then: it gathers the whole data again
  // instead of patching a single field.
  const auto changed = [this](const auto&) { refresh(); };
  trackWatches_.push_back(track.info.listen(changed));
  trackWatches_.push_back(track.color.listen(changed));
  trackWatches_.push_back(track.input.listen(changed));
  trackWatches_.push_back(track.inputMonitoring.listen(changed));
  trackWatches_.push_back(track.armed.listen(changed));
  trackWatches_.push_back(track.mute.listen(changed));
  trackWatches_.push_back(track.solo.listen(changed));
  trackWatches_.push_back(track.normalFxChain.listen(changed));
  trackWatches_.push_back(track.volume.listen(changed));
  trackWatches_.push_back(track.pan.listen(changed));
  // The continuous values go straight to the meters and the latency notice.
  trackWatches_.push_back(track.peaks.listen([this](const std::vector<double>& peaks) {
    if (panel_) panel_->setPeaks(peaks);
  }));
  trackWatches_.push_back(track.playLookahead.listen([this](const double& latency) {
    if (panel_) panel_->setLatency(latency);
  }));
}

// Does nothing while the note is shown. If no data can be gathered, the panel keeps its last
// values; exchanging it for the note is left to bind().
void ColumnTrackPanel::refresh() {
  if (!panel_) return;
  if (auto data = trackPanelForColumn(env_, container_, column_, this)) panel_->setData(*data);
}

void ColumnTrackPanel::paintEvent(QPaintEvent*) {
  // The panel covers the whole widget and paints its own frame.
  if (panel_) return;
  // The note stands on an empty panel.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), env_.currentTheme().background);
  QPainterPath frame;
  frame.addRoundedRect(QRectF(rect()), env_.cornerRadius(), env_.cornerRadius());
  painter.fillPath(frame, ui_kit::surfaceColorForLevel(env_.uiSettings(), env_.currentTheme(), 0));
}

void ColumnTrackPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (panel_) panel_->setGeometry(rect());
  if (noTrack_) noTrack_->setGeometry(rect());
}

// Makes panels for owners that supply the data themselves. With no container there is no input
// picker, and nothing is watched here except the look: new values arrive through the returned
// function. That function holds the raw panel pointer, so it may be called only while the panel
// exists.
matrix::TrackPanelFactory trackPanelFactory() {
  return [](ui_kit::UiEnvironment& env, const matrix::TrackPanelData& data) -> matrix::TrackPanelView {
    auto* panel = new TrackPanel(env, nullptr, data);
    return {panel, [panel](const matrix::TrackPanelData& d) { panel->setData(d); }};
  };
}

}  // namespace vornakit::inspectors
