#pragma once
// The palette colour picker of colour settings: an optional "Auto" swatch, then one swatch per palette
// colour, wrapping into further runs. It sends nothing itself: a tap reports (index, colour) through the
// owner's operation, (none, none) for "Auto".
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QWidget>

#include "model/matrix_settings.h"
#include "platform/subscription.h"

namespace vornakit::ui_kit {
class UiEnvironment;
class FlowBox;
}  // namespace vornakit::ui_kit

namespace vornakit::matrix {

// An opaque colour of an RGB triple, each component masked to 0..255 (missing ones count as 0).
QColor colorFromRgb(const std::vector<std::int64_t>& rgb);
// One display colour per palette entry, in order, so that indexes stay those of the palette.
std::vector<QColor> uiPaletteFromColorPalette(const model::ColorPalette& palette);

struct ColorPickerConfig {
  std::vector<QColor> palette;
  std::optional<int> selectedIndex;
  std::function<void(std::optional<int> index, std::optional<QColor> color)> onChanged;
  bool offerAuto = false;
  // Shows no swatch as selected (for example a custom colour that is not in the palette).
  bool showNoneSelected = false;
};

// Which swatch is drawn selected: -1 the Auto swatch, else the palette index; none for no swatch.
std::optional<int> selectedSwatch(const ColorPickerConfig& config);

class ColorSwatchButton;

class ColorPicker : public QWidget {
 public:
  ColorPicker(ui_kit::UiEnvironment& env, ColorPickerConfig config, QWidget* parent = nullptr);
  // The swatches in display order (the Auto swatch first when offered).
  const std::vector<ColorSwatchButton*>& swatches() const { return swatches_; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 private:
  void rebuild();

  ui_kit::UiEnvironment& env_;
  ColorPickerConfig config_;
  ui_kit::FlowBox* flow_ = nullptr;
  std::vector<ColorSwatchButton*> swatches_;
  platform::Subscription lookWatch_;
};

// One swatch: a palette colour, or the Auto swatch when it has none.
class ColorSwatchButton : public QWidget {
 public:
  ColorSwatchButton(ui_kit::UiEnvironment& env, std::optional<QColor> color, bool selected, int side,
                    std::function<void()> onTap, QWidget* parent = nullptr);
  bool isAuto() const { return !color_; }
  bool isSelected() const { return selected_; }
  const std::optional<QColor>& color() const { return color_; }
  QSize sizeHint() const override { return {side_, side_}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  std::optional<QColor> color_;
  bool selected_;
  int side_;
  std::function<void()> onTap_;
};

}  // namespace vornakit::matrix
