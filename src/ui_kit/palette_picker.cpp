/*
 * Draws a palette as a row of square colour swatches and turns a left click on one into a call
 * with its index. swatchRect() is the one place that knows the geometry: size hint, painting and
 * hit test all go through it. A click leaves the highlight alone, which moves through
 * setSelected().
 */
#include "ui_kit/palette_picker.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

PalettePicker::PalettePicker(UiEnvironment& env, std::vector<QColor> palette, std::optional<int> selected,
                             std::function<void(int)> onChanged, QWidget* parent)
    : QWidget(parent),
      env_(env),
      palette_(std::move(palette)),
      selected_(selected),
      onChanged_(std::move(onChanged)) {
  setCursor(Qt::PointingHandCursor);
  lookWatch_ = env_.watchLook([this] {
    updateGeometry();
    update();
  });
}

void PalettePicker::setSelected(std::optional<int> selected) {
  selected_ = selected;
  update();
}

QRect PalettePicker::swatchRect(int index) const {
  // With a scaled side of 24, swatch 2 starts at x = 2 * (24 + 4) = 56.
  const int side = static_cast<int>(std::lround(env_.scaled(24)));
  return {index * (side + 4), 0, side, side};
}

QSize PalettePicker::sizeHint() const {
  if (palette_.empty()) return {0, 0};
  const QRect last = swatchRect(swatchCount() - 1);
  // QRect::right() is x + width - 1, hence the + 1; the last swatch gets no trailing gap.
  return {last.right() + 1, last.height()};
}

void PalettePicker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double radius = env_.cornerRadius() / 3;
  for (int i = 0; i < swatchCount(); ++i) {
    const QRectF r = QRectF(swatchRect(i)).adjusted(1, 1, -1, -1);
    const bool selected = selected_ == i;
    painter.setPen(
        QPen(selected ? env_.currentTheme().colors.onSurface : env_.currentTheme().colors.outlineVariant,
             selected ? 2.5 : 1));
    painter.setBrush(palette_[static_cast<std::size_t>(i)]);
    painter.drawRoundedRect(r, radius, radius);
  }
}

void PalettePicker::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  for (int i = 0; i < swatchCount(); ++i) {
    // A click into the gap between two swatches hits none and is dropped.
    if (swatchRect(i).contains(event->position().toPoint())) {
      if (onChanged_) onChanged_(i);
      return;
    }
  }
}

}  // namespace vornakit::ui_kit
