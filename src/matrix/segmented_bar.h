#pragma once
// A handful of choices side by side as one bar of joined segments: the segment whose value equals the
// current value is drawn as chosen, a tap reports the segment's value (also when it is already current).
//
//   auto* bar = makeSegmentedBar<Quantization>(env, {{Quantization::bar, "Bar"}, {Quantization::beat,
//   "Beat"}}, current, [](Quantization q) { ... });
#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "ui_kit/help_item.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

// The sides a segment draws of its border, as widths (0: not drawn). Every inner edge is drawn by one
// segment only: a middle segment leaves its left side to its left neighbour and, just before the last,
// its right side to the last. With two segments both draw all four sides at half width.
struct SegmentBorders {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  friend bool operator==(const SegmentBorders&, const SegmentBorders&) = default;
};
SegmentBorders segmentBorders(int index, int count);

// Which corners a segment rounds: the first its left ones, the last its right ones.
struct SegmentCorners {
  bool left = false;
  bool right = false;
  friend bool operator==(const SegmentCorners&, const SegmentCorners&) = default;
};
SegmentCorners segmentCorners(int index, int count);

// One segment as the painted bar sees it: its text and help.
struct SegmentLook {
  QString label;
  std::optional<ui_kit::HelpItem> help;
};

// The painted bar over segment indexes; makeSegmentedBar() gives it values.
class SegmentedBarView : public QWidget {
 public:
  static constexpr double kUnboundedHeight = 24;

  SegmentedBarView(ui_kit::UiEnvironment& env, std::vector<SegmentLook> segments, std::optional<int> chosen,
                   std::function<void(int index)> onTap, QWidget* parent = nullptr);

  void setChosen(std::optional<int> chosen);
  std::optional<int> chosen() const { return chosen_; }
  std::optional<int> hovered() const { return hovered_; }
  int segmentCount() const { return static_cast<int>(segments_.size()); }
  // Where segment `index` is drawn in the current size (the bar scaled down to fit, centred).
  QRectF segmentRect(int index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QFont labelFont() const;
  std::vector<double> naturalWidths() const;
  double scale() const;
  std::optional<int> segmentAt(const QPointF& point) const;
  void setHovered(std::optional<int> index);

  ui_kit::UiEnvironment& env_;
  std::vector<SegmentLook> segments_;
  std::optional<int> chosen_;
  std::optional<int> hovered_;
  std::function<void(int)> onTap_;
  platform::Subscription lookWatch_;
};

template <typename T>
struct Segment {
  T value;
  QString label;
  std::optional<ui_kit::HelpItem> help;
};

template <typename T>
SegmentedBarView* makeSegmentedBar(ui_kit::UiEnvironment& env, std::vector<Segment<T>> segments,
                                   const std::optional<T>& current, std::function<void(const T&)> onChoose,
                                   QWidget* parent = nullptr) {
  std::vector<SegmentLook> looks;
  std::vector<T> values;
  std::optional<int> chosen;
  for (auto& segment : segments) {
    if (!chosen && current && segment.value == *current) chosen = static_cast<int>(values.size());
    looks.push_back({std::move(segment.label), std::move(segment.help)});
    values.push_back(std::move(segment.value));
  }
  return new SegmentedBarView(
      env, std::move(looks), chosen,
      [values = std::move(values), onChoose = std::move(onChoose)](int index) {
        if (onChoose && index >= 0 && index < static_cast<int>(values.size())) onChoose(values[index]);
      },
      parent);
}

}  // namespace vornakit::matrix
