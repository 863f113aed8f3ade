/*
 * Builds a row of swatches from the config and the current theme, and builds it anew whenever the
 * look changes. A tap runs from the swatch's mouse release through its onTap handler to the
 * config's onChanged. The picker doesn't move the selection itself: the marked swatch follows from
 * the config it was constructed with.
 */
#include "matrix/color_picker.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "ui_kit/help_attach.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

QColor colorFromRgb(const std::vector<std::int64_t>& rgb) {
  // Masking keeps the low eight bits and doesn't clamp: 300 becomes 44, 256 becomes 0 and -1
  // becomes 255.
  auto at = [&](std::size_t i) { return i < rgb.size() ? static_cast<int>(rgb[i] & 0xFF) : 0; };
  return QColor(at(0), at(1), at(2));
}

std::vector<QColor> uiPaletteFromColorPalette(const model::ColorPalette& palette) {
  std::vector<QColor> out;
  out.reserve(palette.entries.size());
  for (const auto& entry : palette.entries) out.push_back(colorFromRgb(entry.color));
  return out;
}

std::optional<int> selectedSwatch(const ColorPickerConfig& config) {
  // Takes precedence over both an index and Auto.
  if (config.showNoneSelected) return std::nullopt;
  if (config.selectedIndex) {
    const int i = *config.selectedIndex;
    // An index outside the palette selects nothing and doesn't fall back to Auto: with five
    // colours 4 is the last valid index, and 5 gives none.
    if (i >= 0 && i < static_cast<int>(config.palette.size())) return i;
    return std::nullopt;
  }
  return config.offerAuto ? std::optional<int>(-1) : std::nullopt;
}

ColorPicker::ColorPicker(ui_kit::UiEnvironment& env, ColorPickerConfig config, QWidget* parent)
    : QWidget(parent), env_(env), config_(std::move(config)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  // Needs the layout created above, since rebuild() puts the flow box into it.
  rebuild();
  lookWatch_ = env_.watchLook([this] { rebuild(); });
}

void ColorPicker::rebuild() {
  if (flow_) {
    layout()->removeWidget(flow_);
    // Deletion waits for the event loop, so the old box is hidden at once to keep it from showing
    // beside the new one.
    flow_->hide();
    flow_->deleteLater();
  }
  // These pointers belong to the old flow box, so pointers taken from swatches() must not be kept
  // across a look change.
  swatches_.clear();
  const int gap = static_cast<int>(std::lround(env_.scaled(4)));
  flow_ = new ui_kit::FlowBox(gap, gap, this);
  // For a scaled text size of 14 this is 24.5, rounded to 25.
  const int side = static_cast<int>(std::lround(1.75 * env_.scaled(env_.currentTheme().text.body.pixelSize)));
  const std::optional<int> selected = selectedSwatch(config_);
  auto onChanged = config_.onChanged;
  if (config_.offerAuto) {
    // An empty optional doesn't equal -1, so Auto stays unmarked when nothing is selected.
    auto* autoSwatch = new ColorSwatchButton(env_, std::nullopt, selected == -1, side, [onChanged] {
      if (onChanged) onChanged(std::nullopt, std::nullopt);
    });
    ui_kit::setHelpItemOf(env_, autoSwatch,
                          ui_kit::HelpItem::titledOnly(QStringLiteral("Auto"))
                              .described(QStringLiteral("Color will be set automatically")));
    flow_->addWidget(autoSwatch);
    swatches_.push_back(autoSwatch);
  }
  for (std::size_t i = 0; i < config_.palette.size(); ++i) {
    const int index = static_cast<int>(i);
    const QColor color = config_.palette[i];
    auto* swatch = new ColorSwatchButton(env_, color, selected == index, side, [onChanged, index, color] {
      if (onChanged) onChanged(index, color);
    });
    flow_->addWidget(swatch);
    swatches_.push_back(swatch);
  }
  layout()->addWidget(flow_);
  updateGeometry();
}

int ColorPicker::heightForWidth(int width) const {
  // The 8 is the layout's margins, 4 on each side: a width of 100 leaves 92 for the swatches, and
  // their height grows by 8 again. sizeHint() adds the same, so all three must change together.
  return flow_->heightForWidth(std::max(0, width - 8)) + 8;
}

QSize ColorPicker::sizeHint() const {
  const QSize inner = flow_->sizeHint();
  return {inner.width() + 8, inner.height() + 8};
}

ColorSwatchButton::ColorSwatchButton(ui_kit::UiEnvironment& env, std::optional<QColor> color, bool selected,
                                     int side, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), env_(env), color_(color), selected_(selected), side_(side), onTap_(std::move(onTap)) {
  setFixedSize(side, side);
  setCursor(Qt::PointingHandCursor);
}

void ColorSwatchButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto& colors = env_.currentTheme().colors;
  const double radius = std::min(env_.cornerRadius(), side_ / 2.0);
  // Insets by half of the widest pen (3), so that the selected outline isn't cut off at the
  // widget's edge.
  const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  painter.setPen(QPen(selected_ ? colors.onSurface : colors.outlineVariant, selected_ ? 3 : 1));
  painter.setBrush(color_ ? *color_ : Qt::transparent);
  painter.drawRoundedRect(r, radius, radius);
  if (!color_) {
    // Auto: the track's colour decides, drawn as a letter.
    QFont font = env_.font(env_.currentTheme().text.label);
    font.setPixelSize(std::max(6, side_ / 2));
    painter.setFont(font);
    painter.setPen(colors.onSurface);
    painter.drawText(r, Qt::AlignCenter, QStringLiteral("A"));
  }
}

void ColorSwatchButton::mousePressEvent(QMouseEvent* event) {
  // Accepting the press makes this widget the one that receives the release.
  if (event->button() == Qt::LeftButton) event->accept();
}

void ColorSwatchButton::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing outside the swatch cancels the tap.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

}  // namespace vornakit::matrix
