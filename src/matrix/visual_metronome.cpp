/*
 * Builds the metronome widget of the toolbar and, on request, the two halves of the product name
 * around it. Host state reaches the metronome through a watcher whose refresh switches between
 * beat counter and tap icon and hands the counter a new configuration when it differs. In the
 * other direction a left press sends a tap-tempo command, and nothing is changed locally. The name
 * halves depend on the look alone and restyle themselves when it changes.
 */
#include "matrix/visual_metronome.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "ui_kit/beat_counter.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/icons.h"
#include "ui_kit/painters.h"
#include "ui_kit/state_watcher.h"

namespace vornakit::matrix {
namespace {

const QString kProductName = QStringLiteral("Rondelay");
// Four letters before the metronome, four after it.
constexpr int kNameSplit = 4;

ui_kit::BeatCounterConfig beatCounterConfig(platform::ProviderContainer& container) {
  const auto& runtime = container.read(host_api::matrixRuntimeStateProvider);
  const auto& settings = container.read(host_api::matrixSettingsProvider);
  // The clamp runs on the 64-bit value before the cast, so an out-of-range numerator cannot wrap
  // when narrowed: 0 gives 1 beat, 200 gives 64.
  return {.numerator = static_cast<int>(std::clamp<std::int64_t>(runtime.timeSignature.numerator(), 1, 64)),
          .position = container.read(host_api::matrixPositionProvider).beat,
          .cycleBars = ui_kit::beatCounterCycleBars(settings.clipPlaySettings.startTiming)};
}

// The beat counter, or the tap icon in silence mode; a press taps the tempo.
class VisualMetronome : public QWidget {
 public:
  VisualMetronome(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent)
      : QWidget(parent), env_(env), container_(container) {
    setObjectName(QStringLiteral("visualMetronome"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    counter_ = new ui_kit::BeatCounter(env_, beatCounterConfig(container_), this);
    layout->addWidget(counter_, 0, Qt::AlignCenter);
    ui_kit::setHelpItemOf(
        env_, this,
        ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("toolbar/visual-metronome"))
            .titled(QStringLiteral("Visual metronome"))
            .described(QStringLiteral(
                "Shows the current position within the bar in beats. Can also be used for tempo tapping.")));
    lookWatch_ = env_.watchLook([this] { update(); });
    // The counter must exist before this point, because refresh, which the watcher calls, uses it
    // without a null check.
    watcher_.watch(container_, host_api::silenceModeProvider, host_api::matrixRuntimeStateProvider,
                   host_api::matrixPositionProvider, host_api::matrixSettingsProvider);
    refresh();
  }

  QSize sizeHint() const override {
    const int side = static_cast<int>(std::lround(env_.scaled(32)));
    // isVisibleTo ignores whether the parents are shown yet, so the hint is right before the
    // window first opens. The counter's size is raised to at least the scaled square that the tap
    // icon gets alone.
    return counter_->isVisibleTo(this) ? counter_->sizeHint().expandedTo({side, side}) : QSize(side, side);
  }

 protected:
  // At the press, not at the release: the tap's timing is the tempo.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    event->accept();
    host_api::triggerMatrix(host_api::matrixCommandContext(container_),
                            generated::TRIGGER_MATRIX_ACTION_TAP_TEMPO);
  }
  // Qt reports the second of two quick presses as a double click; passing it on makes it count as
  // a tap too, so fast tapping loses no beat.
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

  void paintEvent(QPaintEvent*) override {
    // Outside silence mode the child counter does the drawing, and this widget leaves its own area
    // empty.
    if (!silent_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ui_kit::paintIcon(painter, env_.iconFont(env_.scaled(20)), ui_kit::Icon::tap, rect(),
                      env_.currentTheme().colors.onSurface);
  }

 private:
  void refresh() {
    const bool silent = container_.read(host_api::silenceModeProvider);
    // Position updates also end up here, so layout and visibility are touched only when the mode
    // really flips. The size hint depends on the counter's visibility, hence updateGeometry after
    // setVisible.
    if (silent != silent_) {
      silent_ = silent;
      counter_->setVisible(!silent_);
      updateGeometry();
      update();
    }
    // A hidden counter is not updated. When silence mode ends, this same call continues here and
    // brings it up to the current position.
    if (!silent_) {
      const auto config = beatCounterConfig(container_);
      if (!(config == counter_->config())) counter_->setConfig(config);
    }
  }

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  ui_kit::BeatCounter* counter_ = nullptr;
  bool silent_ = false;
  platform::Subscription lookWatch_;
  // Declared last and so destroyed first, before the members that its callback uses.
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

// One half of the product name, in a colour of the current theme.
class NameHalf : public QWidget {
 public:
  NameHalf(ui_kit::UiEnvironment& env, QString text, bool leading, QWidget* parent)
      : QWidget(parent), env_(env), text_(std::move(text)), leading_(leading) {
    setObjectName(leading_ ? QStringLiteral("nameBefore") : QStringLiteral("nameAfter"));
    setAccessibleName(text_);
    lookWatch_ = env_.watchLook([this] { restyle(); });
    restyle();
  }

 private:
  // The text colour lives in the palette, so that it follows the theme and can be read back.
  void restyle() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color());
    setPalette(palette);
    updateGeometry();
    update();
  }
  QColor color() const {
    const auto& colors = env_.currentTheme().colors;
    if (leading_) return colors.primary;
    // A theme may leave the tertiary colour unset; an invalid QColor would not give a usable pen,
    // so the secondary colour steps in.
    return colors.tertiary.isValid() ? colors.tertiary : colors.secondary;
  }
  QFont nameFont() const {
    QFont font(env_.currentTheme().fonts.logo);
    // Qt accepts only pixel sizes above zero, so a very small scale still yields 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(env_.scaled(20)))));
    font.setWeight(QFont::ExtraLight);
    return font;
  }

 public:
  QSize sizeHint() const override {
    const QFontMetrics metrics(nameFont());
    return {metrics.horizontalAdvance(text_) + 2, metrics.height()};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(nameFont());
    painter.setPen(palette().color(QPalette::WindowText));
    // Each half is aligned towards the metronome, so any spare width falls on the outer side.
    painter.drawText(
        rect(), (leading_ ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine, text_);
  }

 private:
  ui_kit::UiEnvironment& env_;
  QString text_;
  bool leading_;
  platform::Subscription lookWatch_;
};

}  // namespace

QWidget* buildVisualMetronome(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                              QWidget* parent) {
  return new VisualMetronome(env, container, parent);
}

QWidget* buildLogoWithVisualMetronome(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                      bool showNameHalves, QWidget* parent) {
  auto* logo = new QWidget(parent);
  logo->setObjectName(QStringLiteral("logoWithVisualMetronome"));
  auto* layout = new QHBoxLayout(logo);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(static_cast<int>(std::lround(env.scaled(4))));
  // Equal stretches at both ends keep the row centred, with or without the name halves.
  layout->addStretch(1);
  if (showNameHalves) layout->addWidget(new NameHalf(env, kProductName.left(kNameSplit), true, logo));
  layout->addWidget(buildVisualMetronome(env, container, logo));
  if (showNameHalves) layout->addWidget(new NameHalf(env, kProductName.mid(kNameSplit), false, logo));
  layout->addStretch(1);
  return logo;
}

}  // namespace vornakit::matrix
