/*
 * Builds a painted knob on top of DragValueControl, which handles the pointer and calls back into
 * this code. applyConfig() translates the knob's own configuration into the base control's, so
 * each change of configuration has to go through it. Painting runs the other way: the base passes
 * its view state to paintKnobState(), which derives the sizes from the widget's height and the
 * colours from the current theme. The value label is a child of the enclosing window rather than
 * of the knob, so it can lie outside the knob's bounds but has to be moved and deleted by hand.
 */
#include "ui_kit/rotary_knob.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "ui_kit/help_attach.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

// The label lies over neighbouring widgets, so it lets mouse events through to them. Plain text
// keeps a formatted value containing "<" from being read as markup.
class KnobValuePopup final : public QLabel {
 public:
  explicit KnobValuePopup(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setMargin(0);
  }
};

namespace {
constexpr double kDefaultHeight = 30;
constexpr int kPopupGap = 6;
constexpr int kPopupPadding = 4;
}  // namespace

KnobGeometry knobGeometry(std::optional<double> offeredHeight) {
  const double h = offeredHeight.value_or(kDefaultHeight);
  // At a height of 30 the stroke is 2.5, the width 34.5 and the diameter 32.
  const double stroke = h / 12;
  return {1.15 * h, h, stroke, 1.15 * h - stroke};
}

KnobPainterConfig knobPainterConfig(const KnobGeometry& geometry, double value, const QColor& mainColor,
                                    const QColor& trackColor, const QColor& indicatorColor,
                                    const QColor& discColor, bool bipolar, bool painterOption) {
  KnobPainterConfig config;
  config.diameter = geometry.diameter;
  config.strokeWidth = geometry.strokeWidth;
  config.value = value;
  config.bipolar = bipolar;
  config.centreDisc = painterOption;
  config.indicator = KnobIndicatorStyle::longLine;
  config.valueColor = mainColor;
  config.trackColor = trackColor;
  config.indicatorColor = indicatorColor;
  config.discColor = discColor;
  return config;
}

RotaryKnob::RotaryKnob(UiEnvironment& env, RotaryKnobConfig config, QWidget* parent)
    : DragValueControl(parent), env_(env), knob_(std::move(config)) {
  setPainter([this](QPainter& p, const QRectF& r, const DragValueViewState& s) { paintKnobState(p, r, s); });
  // A new value can change the length of the text, so the label is fitted and placed again, not
  // just given new text.
  connect(this, &DragValueControl::viewStateChanged, this, [this] {
    if (popup_) {
      popup_->setText(popupText());
      placePopup();
    }
  });
  lookWatch_ = env_.watchLook([this] { update(); });
  applyConfig();
}

RotaryKnob::~RotaryKnob() {
  // The window owns the label, so it would outlive the knob. If the window deleted it first, the
  // QPointer is already null.
  if (popup_) delete popup_.data();
}

void RotaryKnob::setKnobConfig(RotaryKnobConfig config) {
  knob_ = std::move(config);
  applyConfig();
}

void RotaryKnob::applyConfig() {
  DragValueConfig drag;
  drag.value = knob_.value;
  drag.clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
  drag.step = 0.01;
  drag.stepScale = 1;
  drag.editable = false;
  drag.reportWhileDragging = knob_.reportWhileDragging;
  drag.onChanged = knob_.onChanged;
  // Without a change callback no reset handler is set. The closure copies the callback and the
  // reset value, so later changes to knob_ reach it only through applyConfig().
  if (knob_.onChanged)
    drag.onReset = [onChanged = knob_.onChanged, reset = knob_.resetValue] { onChanged(reset); };
  drag.onPointerEnter = [this] { showPopup(); };
  drag.onPointerExit = [this] { hidePopup(); };
  setConfig(std::move(drag));
  setHelpItemOf(env_, this, knob_.help);
  updateGeometry();
}

QSize RotaryKnob::sizeHint() const {
  const auto geometry = knobGeometry(std::nullopt);
  // The default width of 34.5 is rounded up to 35, so the knob isn't cut off.
  return QSize(static_cast<int>(std::ceil(geometry.width)), static_cast<int>(geometry.height));
}

void RotaryKnob::resizeEvent(QResizeEvent* event) {
  DragValueControl::resizeEvent(event);
  placePopup();
}

void RotaryKnob::moveEvent(QMoveEvent* event) {
  DragValueControl::moveEvent(event);
  placePopup();
}

void RotaryKnob::paintKnobState(QPainter& painter, const QRectF& rect, const DragValueViewState& state) {
  const auto& colors = env_.currentTheme().colors;
  const auto geometry = knobGeometry(rect.height());
  painter.setOpacity(knob_.onChanged ? 1.0 : 0.5);
  // Half a stroke of margin on each side: diameter 32 plus 2 times 1.25 fills the width of 34.5.
  painter.translate(rect.left() + geometry.strokeWidth / 2, rect.top() + geometry.strokeWidth / 2);
  // The value comes from the view state, because knob_.value holds only what was last configured.
  paintKnob(painter, knobPainterConfig(geometry, state.value, knob_.color.value_or(colors.primary),
                                       colors.outlineVariant, colors.onSurface, colors.surfaceContainerHigh,
                                       knob_.bipolar, knob_.painterOption));
}

QString RotaryKnob::popupText() const {
  return knob_.formatLabel ? knob_.formatLabel(shownValue()) : QString();
}

QWidget* RotaryKnob::popup() const {
  return popup_ && popup_->isVisible() ? popup_.data() : nullptr;
}

void RotaryKnob::showPopup() {
  QWidget* overlay = window();
  // A knob that is itself the window has nothing to put the label on, so it shows none.
  if (!overlay || overlay == this) return;
  if (!popup_) popup_ = new KnobValuePopup(overlay);
  const auto& colors = env_.currentTheme().colors;
  popup_->setFont(env_.font(env_.currentTheme().text.smallLabel));
  popup_->setStyleSheet(
      QStringLiteral("QLabel { background: %1; color: %2; border-radius: 4px; padding: %3px; }")
          .arg(colors.inverseSurface.name(), colors.onInverseSurface.name())
          .arg(kPopupPadding));
  popup_->setText(popupText());
  // Placed before it is shown, so it doesn't appear at its previous position first.
  placePopup();
  popup_->show();
  popup_->raise();
}

void RotaryKnob::hidePopup() {
  if (popup_) popup_->hide();
}

void RotaryKnob::placePopup() {
  if (!popup_ || !popup_->parentWidget()) return;
  // The size has to be settled first, since the vertical centring reads the label's height. A 35
  // by 30 knob at (100, 50) in the window has its right centre at (135, 65); a label 20 high then
  // goes to (141, 55).
  popup_->adjustSize();
  const QPoint rightCentre = mapTo(popup_->parentWidget(), QPoint(width(), height() / 2));
  popup_->move(rightCentre.x() + kPopupGap, rightCentre.y() - popup_->height() / 2);
}

}  // namespace vornakit::ui_kit
