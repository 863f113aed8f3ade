/*
 * Turns the master's state into panel data and shows it in a panel with a frame on top. The cell
 * takes the factory's panel or, failing that, the built-in read-out, and feeds either through the
 * same kind of setData call. A change in a watched provider runs refresh, which takes a new
 * snapshot of values and actions. User actions go the other way, as host commands through the
 * container, which must outlive the cell and the closures.
 */
#include "matrix/master_output_cell.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/styling.h"
#include "ui_kit/text_views.h"

namespace vornakit::matrix {

TrackPanelData masterPanelData(platform::ProviderContainer& container) {
  auto* c = &container;
  const auto matrix = [c](generated::TriggerMatrixAction action) {
    // Captures copies, not references to this function's locals, since the action runs after it
    // has returned.
    return [c, action] { host_api::triggerMatrix(host_api::matrixCommandContext(*c), action); };
  };
  TrackPanelData data;
  data.columnIndex = 0;
  data.name = QStringLiteral("Master");
  data.volume = container.read(host_api::matrixMasterVolumeProvider);
  data.setVolume = [c](double db) {
    host_api::setMatrixVolume(host_api::matrixCommandContext(*c), generated::MATRIX_VOLUME_KIND_MASTER, db);
  };
  data.pan = container.read(host_api::matrixPanProvider);
  data.setPan = [c](double pan) { host_api::setMatrixPan(host_api::matrixCommandContext(*c), pan); };
  data.mute = container.read(host_api::matrixMuteProvider);
  data.toggleMute = matrix(generated::TRIGGER_MATRIX_ACTION_TOGGLE_MUTE);
  // The master has no effect of its own to open.
  data.openFx = [](std::int64_t) {};
  data.showFx = matrix(generated::TRIGGER_MATRIX_ACTION_SHOW_MASTER_FX);
  data.showRouting = matrix(generated::TRIGGER_MATRIX_ACTION_SHOW_MASTER_ROUTING);
  data.peaks = container.read(host_api::matrixPeaksProvider);
  return data;
}

QString volumeReadOut(double db) {
  // NaN fails the comparison below, so it must be caught first. At -150 the text is "-inf dB", at
  // -149.9 it is "-149.9 dB".
  if (std::isnan(db)) return QStringLiteral("- dB");
  if (db <= -150) return QStringLiteral("-inf dB");
  return QString::number(db, 'f', 1) + QStringLiteral(" dB");
}

QString panReadOut(double pan) {
  if (std::isnan(pan)) return QStringLiteral("-");
  // Rounding comes before the centre test: 0.004 becomes 0 and reads "C", while -0.34 becomes -34
  // and reads "34% L". Values beyond the ends are clamped, so 1.7 reads "100% R".
  const int percent = static_cast<int>(std::lround(std::clamp(pan, -1.0, 1.0) * 100));
  if (percent == 0) return QStringLiteral("C");
  return QString::number(std::abs(percent)) + (percent < 0 ? QStringLiteral("% L") : QStringLiteral("% R"));
}

TrackPanelStandIn::TrackPanelStandIn(ui_kit::UiEnvironment& env, const TrackPanelData& data, QWidget* parent)
    : QWidget(parent), env_(env) {
  setObjectName(QStringLiteral("trackPanelStandIn"));
  setMinimumSize(0, 0);
  const auto& text = env.currentTheme().text;
  name_ = ui_kit::makePlainLabel(env, {}, text.label);
  volume_ = ui_kit::makePlainLabel(env, {}, text.smallLabel);
  pan_ = ui_kit::makePlainLabel(env, {}, text.smallLabel);
  for (auto* label : {name_, volume_, pan_}) label->setAlignment(Qt::AlignCenter);
  ui_kit::IconTextButtonConfig mute;
  mute.text = QStringLiteral("M");
  mute.onPressed = [this] {
    // Looks in data_ at the press, so it runs the action from the latest setData, not the
    // constructor's.
    if (data_.toggleMute) data_.toggleMute();
  };
  mute.helpItem = ui_kit::HelpItem::titledOnly(QStringLiteral("Mute master"))
                      .described(QStringLiteral("Mutes the master output. Total silence."));
  mute_ = new ui_kit::IconTextButton(env, std::move(mute));
  mute_->setObjectName(QStringLiteral("masterMute"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(name_);
  layout->addStretch(1);
  layout->addWidget(pan_);
  layout->addWidget(volume_);
  layout->addWidget(mute_, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  // Comes last because setData writes to the labels and the button made above.
  setData(data);
}

void TrackPanelStandIn::setData(const TrackPanelData& data) {
  data_ = data;
  name_->setText(data.name);
  volume_->setText(volumeReadOut(data.volume));
  pan_->setText(panReadOut(data.pan));
  // The cast holds because the constructor stores an IconTextButton in mute_.
  auto* mute = static_cast<ui_kit::IconTextButton*>(mute_);
  mute->setText(data.mute ? QStringLiteral("Muted") : QStringLiteral("M"));
}

OutlineOverlay::OutlineOverlay(ui_kit::UiEnvironment& env, QWidget* parent) : QWidget(parent), env_(env) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // No background is filled, so the panel beneath shows through inside the border.
  setAttribute(Qt::WA_NoSystemBackground);
  lookWatch_ = env.watchLook([this] { update(); });
}

QColor OutlineOverlay::color() const {
  QColor color = env_.currentTheme().colors.outline;
  color.setAlphaF(0.8f);
  return color;
}

double OutlineOverlay::borderWidth() const {
  return env_.scaled(2);
}

void OutlineOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = borderWidth();
  const double radius = ui_kit::cellCornerRadius(env_.uiSettings());
  painter.setPen(QPen(color(), w));
  painter.setBrush(Qt::NoBrush);
  // A pen is centred on its path, so the rectangle shrinks by half the width: at width 2 it moves
  // in by 1 on each side, and the border's outer half is not cut off at the widget's edge.
  painter.drawRoundedRect(QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2), radius, radius);
}

MasterOutputCell::MasterOutputCell(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   TrackPanelFactory makePanel, QWidget* parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("masterOutputCell"));
  setProperty("pageArea", QStringLiteral("trackArea"));
  setMinimumSize(0, 0);
  const auto data = masterPanelData(container);
  if (makePanel) panel_ = makePanel(env, data);
  // Also covers a factory that returns no widget; the code below needs one to be there.
  if (!panel_.widget) {
    auto* standIn = new TrackPanelStandIn(env, data);
    panel_ = {standIn, [standIn](const TrackPanelData& d) { standIn->setData(d); }};
  }
  ui_kit::setHelpItemOf(
      env, panel_.widget,
      ui_kit::HelpItem::titledOnly(QStringLiteral("Master output panel"))
          .described(QStringLiteral("Shows info and controls related to REAPER's master output.")));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel_.widget);
  outline_ = new OutlineOverlay(env, this);
  // The settings are watched along with the master's values because refresh also reads
  // showMainOutput.
  watcher_.watch(container, host_api::matrixMasterVolumeProvider, host_api::matrixPanProvider,
                 host_api::matrixMuteProvider, host_api::matrixPeaksProvider, ui_kit::settingsStateProvider);
  refresh();
}

void MasterOutputCell::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The outline overlaps the panel and so sits outside the layout; it has to be sized and raised
  // by hand.
  outline_->setGeometry(rect());
  outline_->raise();
}

void MasterOutputCell::refresh() {
  // The children are hidden, not the cell itself. Data updates are skipped meanwhile; turning the
  // setting on again runs refresh, which reads the current values.
  const bool shown = container_.read(ui_kit::settingsStateProvider).rondelay.showMainOutput;
  panel_.widget->setVisible(shown);
  outline_->setVisible(shown);
  if (shown && panel_.setData) panel_.setData(masterPanelData(container_));
}

}  // namespace vornakit::matrix
