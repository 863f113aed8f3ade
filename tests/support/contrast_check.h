#pragma once
// Whether what a grab shows can be read: the colour that covers most of an area is its background, the
// pixels that stand out most from it are its ink (text, bars, edges), and the WCAG contrast ratio of
// the two says whether a person can tell them apart (4.5 for text, 3 for bars and edges).
//
//   const auto c = vornakit::test::measureContrast(image, textArea);
//   EXPECT_GE(c.ratio, 4.5) << c;
#include <algorithm>
#include <map>
#include <ostream>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRect>

#include "ui_kit/styling.h"

namespace vornakit::test {

struct MeasuredContrast {
  QColor background;
  QColor ink;
  double ratio = 1.0;  // of the ink to the background
  int inkPixels = 0;   // pixels that stand out at all (ratio 1.5 and more)

  friend std::ostream& operator<<(std::ostream& out, const MeasuredContrast& c) {
    return out << "background " << c.background.name().toStdString() << ", ink " << c.ink.name().toStdString()
               << ", ratio " << c.ratio << ", ink pixels " << c.inkPixels;
  }
};

// `area` empty: the whole image. A few stray pixels do not count as ink: the ratio is that of the
// fifth strongest pixel.
inline MeasuredContrast measureContrast(const QImage& image, QRect area = {}) {
  area = area.isNull() ? image.rect() : area.intersected(image.rect());
  MeasuredContrast result;
  if (area.isEmpty()) return result;
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  }
  result.background = QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                        return a.second < b.second;
                                      })->first);
  std::vector<std::pair<double, QRgb>> ratios;
  for (const auto& [rgb, n] : counts) {
    const double r = ui_kit::contrastRatio(QColor::fromRgb(rgb), result.background);
    if (r >= 1.5) result.inkPixels += n;
    for (int i = 0; i < std::min(n, 5); ++i) ratios.emplace_back(r, rgb);
  }
  std::sort(ratios.begin(), ratios.end(), [](auto& a, auto& b) { return a.first > b.first; });
  const auto& pick = ratios[std::min<std::size_t>(4, ratios.size() - 1)];
  result.ratio = pick.first;
  result.ink = QColor::fromRgb(pick.second);
  return result;
}

}  // namespace vornakit::test
