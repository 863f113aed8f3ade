#pragma once
// A one-line text along a circle, centred on an angle (0 points right, angles grow clockwise), inside,
// outside or across the circle, reading left to right in both directions.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "ui_kit/painters.h"

namespace vornakit::ui_kit {

enum class ArcTextDirection { clockwise, counterClockwise };
enum class ArcTextPlacement { inside, outside, middle };

struct ArcTextConfig {
  double radius = 50;
  QString text;
  QFont font;
  QColor color;
  double startAngle = 0;
  ArcTextDirection direction = ArcTextDirection::clockwise;
  ArcTextPlacement placement = ArcTextPlacement::outside;
  friend bool operator==(const ArcTextConfig&, const ArcTextConfig&) = default;
};

struct ArcTextLayout {
  double height = 0;
  double effectiveRadius = 0;
  double sweep = 0;
  double angle = 0;
  int sign = 1;
  double baselineOffset = 0;
};
ArcTextLayout computeArcTextLayout(const ArcTextConfig& config);

// The painter configuration that draws `config` (the layout's angles are turned so that 0 points right).
TextOnArcConfig arcTextPainterConfig(const ArcTextConfig& config);

// Paints around its own centre; the caller sizes and centres it (the text needs no layout space).
class ArcText : public QWidget {
 public:
  explicit ArcText(ArcTextConfig config, QWidget* parent = nullptr);
  void setConfig(ArcTextConfig config);
  const ArcTextLayout& layout() const { return layout_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ArcTextConfig config_;
  ArcTextLayout layout_;
};

}  // namespace vornakit::ui_kit
