/*
 * Derives colours, opacities, corner radii and gradients from the settings and the theme. Tints
 * are made in one way: a rule picks an opacity, withOpacity() gives it to an overlay colour and
 * laidOver() composites that onto the base. The gradient builders return plain stops, which
 * colorAt() samples and toQGradient() hands to Qt. Nothing is kept between calls, so a changed
 * setting or theme shows once the caller asks again.
 */
#include "ui_kit/styling.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QPalette>

#include "ui_kit/application_theme.h"

namespace vornakit::ui_kit {

namespace {

// Undoes the sRGB transfer curve for one channel, since luminance and XYZ are weighted sums of
// linear light: 0.5 becomes about 0.21.
double linearChannel(double c) {
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Moves each channel by a share of its distance to white or black and keeps alpha: at 50 percent,
// 0.2 goes to 0.6 towards white and to 0.1 towards black. A negative percent turns the direction
// round, so lightening by -50 is darkening by 50.
QColor shiftChannels(const QColor& color, double percent, bool towardsWhite) {
  if (percent == 0) return color;
  if (percent < 0) return shiftChannels(color, -percent, !towardsWhite);
  const double p = percent / 100.0;
  auto shift = [&](double c) { return towardsWhite ? c + (1.0 - c) * p : c - c * p; };
  return QColor::fromRgbF(static_cast<float>(std::clamp(shift(color.redF()), 0.0, 1.0)),
                          static_cast<float>(std::clamp(shift(color.greenF()), 0.0, 1.0)),
                          static_cast<float>(std::clamp(shift(color.blueF()), 0.0, 1.0)), color.alphaF());
}

}  // namespace

double relativeLuminance(const QColor& color) {
  return 0.2126 * linearChannel(color.redF()) + 0.7152 * linearChannel(color.greenF()) +
         0.0722 * linearChannel(color.blueF());
}

Brightness estimateBrightness(const QColor& color) {
  const double l = relativeLuminance(color);
  // The threshold falls at a luminance of about 0.34, so a mid grey of 128, with about 0.22,
  // counts as dark.
  return (l + 0.05) * (l + 0.05) > 0.15 ? Brightness::light : Brightness::dark;
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a) + 0.05;
  const double lb = relativeLuminance(b) + 0.05;
  return la > lb ? la / lb : lb / la;
}

double colorDifference(const QColor& a, const QColor& b) {
  struct Lab {
    double l, a, b;
  };
  auto toLab = [](const QColor& c) {
    // sRGB to XYZ (D65), then to L*a*b*.
    const double r = linearChannel(c.redF()), g = linearChannel(c.greenF()), bl = linearChannel(c.blueF());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return Lab{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
  };
  const Lab p = toLab(a), q = toLab(b);
  return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

LevelMeterColors levelMeterColors(const ColorScheme& colors) {
  // Generated schemes hold their accents at few tones, and a host scheme may give one accent for
  // several roles: take the pair that does best on the weakest of the three needs.
  constexpr double kBarContrast = 3.0;
  constexpr double kBarDifference = 20.0;
  const QColor track = colors.surfaceContainerLowest;
  const QColor accents[] = {colors.primary,           colors.tertiary,         colors.secondary,
                            colors.inversePrimary,    colors.primaryContainer, colors.tertiaryContainer,
                            colors.secondaryContainer};
  LevelMeterColors best{track, colors.primary, colors.tertiary};
  // Below any possible score, so the first pair is taken even though it is primary twice and
  // scores 0.
  double bestScore = -1;
  for (const QColor& first : accents) {
    for (const QColor& second : accents) {
      // Each need is divided by its goal, so 1 means just met and the minimum is the weakest one:
      // contrasts of 6 and 4.5 with a difference of 10 give min(2, 1.5, 0.5) = 0.5.
      const double score =
          std::min({contrastRatio(first, track) / kBarContrast, contrastRatio(second, track) / kBarContrast,
                    colorDifference(first, second) / kBarDifference});
      // Strictly better only: earlier roles win ties, so primary leads where it can.
      if (score > bestScore) {
        bestScore = score;
        best.first = first;
        best.second = second;
      }
    }
  }
  return best;
}

QColor laidOver(const QColor& over, const QColor& under) {
  const double ao = over.alphaF();
  const double au = under.alphaF();
  // Two colours at alpha 0.5 give 0.5 + 0.5 * 0.5 = 0.75, of which the upper one holds two thirds.
  // At 0 there is no colour to mix, and mix() would divide by zero.
  const double a = ao + au * (1 - ao);
  if (a <= 0) return QColor(0, 0, 0, 0);
  auto mix = [&](double co, double cu) { return (co * ao + cu * au * (1 - ao)) / a; };
  return QColor::fromRgbF(static_cast<float>(mix(over.redF(), under.redF())),
                          static_cast<float>(mix(over.greenF(), under.greenF())),
                          static_cast<float>(mix(over.blueF(), under.blueF())), static_cast<float>(a));
}

QColor withOpacity(QColor color, double opacity) {
  // Replaces the alpha outright; one that the colour already had is lost, not multiplied.
  color.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
  return color;
}

double surfaceTintOpacity(double elevation) {
  static constexpr std::array<std::pair<double, double>, 6> kTable{
      {{0, 0}, {1, 0.05}, {3, 0.08}, {6, 0.11}, {8, 0.12}, {12, 0.14}}};
  if (elevation <= 0) return 0;
  for (std::size_t i = 1; i < kTable.size(); ++i) {
    // Takes the first row at or above the elevation and interpolates from the row before, so the
    // rows must ascend: 2 lies halfway between 1 and 3 and gives 0.065.
    if (elevation <= kTable[i].first) {
      const auto [e0, o0] = kTable[i - 1];
      const auto [e1, o1] = kTable[i];
      return o0 + (o1 - o0) * (elevation - e0) / (e1 - e0);
    }
  }
  return kTable.back().second;
}

QColor surfaceColorForLevel(const UiSettings& settings, const Theme& theme, int level) {
  int base = 0;
  int step = 1;
  switch (settings.contrast) {
    case Contrast::s:
      base = 4;
      step = 2;
      break;
    case Contrast::m:
      base = 2;
      step = 2;
      break;
    case Contrast::l:
    case Contrast::xl:
      break;
  }
  // At level 1, contrast s gives elevation 6 and opacity 0.11, m gives 4 and 0.09, l and xl give 1
  // and 0.05.
  const double elevation = base + level * step;
  QColor color = laidOver(withOpacity(theme.colors.effectiveSurfaceTint(), surfaceTintOpacity(elevation)),
                          theme.colors.surface);
  // Keeps 40 percent of the tinted surface and lets black or white make up the rest.
  if (settings.contrast == Contrast::xl) {
    const QColor backdrop = theme.isDark() ? QColor(0, 0, 0) : QColor(255, 255, 255);
    color = laidOver(withOpacity(color, 0.4), backdrop);
  }
  return color;
}

QColor contrastOverlayColor(const QColor& color) {
  return estimateBrightness(color) == Brightness::dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

double selectionTintOpacity(const UiSettings& settings, bool hovered, SelectionStatus status) {
  switch (status) {
    case SelectionStatus::unselected:
      return hovered ? 0.1 : 0.0;
    case SelectionStatus::axisSelected:
      if (settings.showCellSelectionAsCrosshair) return hovered ? 0.15 : 0.05;
      return hovered ? 0.1 : 0.0;
    case SelectionStatus::selected:
      return hovered ? 0.25 : 0.2;
  }
  return 0;
}

QColor selectionTintedColor(const UiSettings& settings, bool hovered, const QColor& base,
                            SelectionStatus status, double intensity) {
  // Returns the base untouched. Otherwise intensity scales the opacity: a selected cell without
  // hover at intensity 0.5 gets 0.2 * 0.5 = 0.1.
  if (status == SelectionStatus::unselected && !hovered) return base;
  const double opacity = selectionTintOpacity(settings, hovered, status) * intensity;
  return laidOver(withOpacity(contrastOverlayColor(base), opacity), base);
}

// Rounded only under the condition that selectionShownAsFullCell() tests, here negated in two
// steps; changing one alone would part them.
double cellCornerRadius(const UiSettings& settings) {
  if (settings.cellProgressPosition == CellProgressPosition::bottomLine) return 0;
  if (settings.cellColorPosition != CellColorPosition::fullCell &&
      settings.cellColorPosition != CellColorPosition::segmented) {
    return 0;
  }
  return cornerRadiusFor(settings.roundness);
}

bool selectionShownAsFullCell(const UiSettings& settings) {
  return (settings.cellColorPosition == CellColorPosition::fullCell ||
          settings.cellColorPosition == CellColorPosition::segmented) &&
         settings.cellProgressPosition != CellProgressPosition::bottomLine;
}

QColor lightenByPercent(const QColor& color, double percent) {
  return shiftChannels(color, percent, true);
}

QColor darkenByPercent(const QColor& color, double percent) {
  return shiftChannels(color, percent, false);
}

QColor HorizontalGradient::colorAt(double position) const {
  if (stops.empty()) return QColor(0, 0, 0, 0);
  const double p = std::clamp(position, 0.0, 1.0);
  if (p <= stops.front().position) return stops.front().color;
  // Finds the segment that p lies in; the stops have to ascend. Where two share a position the
  // later one wins: stops at 0, 0.4, 0.4 and 1 sampled at 0.4 give the third stop's colour.
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const auto& a = stops[i - 1];
    const auto& b = stops[i];
    if (p < b.position || (p == b.position && i + 1 == stops.size())) {
      // The last two stops may both lie at 1; t is then set to 1 instead of dividing by zero.
      const double span = b.position - a.position;
      const double t = span <= 0 ? 1.0 : (p - a.position) / span;
      auto lerp = [t](double x, double y) { return static_cast<float>(x + (y - x) * t); };
      return QColor::fromRgbF(lerp(a.color.redF(), b.color.redF()), lerp(a.color.greenF(), b.color.greenF()),
                              lerp(a.color.blueF(), b.color.blueF()),
                              lerp(a.color.alphaF(), b.color.alphaF()));
    }
  }
  return stops.back().color;
}

QLinearGradient HorizontalGradient::toQGradient(const QRectF& rect) const {
  QLinearGradient gradient(rect.topLeft(), rect.topRight());
  gradient.setSpread(QGradient::PadSpread);
  // QGradient keeps one colour per position; a hard edge needs the second stop a hair later.
  double last = -1;
  for (const auto& stop : stops) {
    double pos = std::clamp(stop.position, 0.0, 1.0);
    // Three stops at 0.3 are set at 0.3, 0.300001 and 0.300002.
    if (pos <= last) pos = std::min(1.0, last + 1e-6);
    gradient.setColorAt(pos, stop.color);
    last = pos;
  }
  return gradient;
}

HorizontalGradient progressFillGradient(const QColor& color, double fraction) {
  const QColor darker = laidOver(QColor(0, 0, 0, 51), color);
  const double f = std::clamp(fraction, 0.0, 1.0);
  return HorizontalGradient{{{0, darker}, {f, darker}, {f, color}, {1, color}}};
}

HorizontalGradient playCursorGradient(const QColor& start, double fraction, Brightness cellColorBrightness) {
  const double f = fraction;
  QColor trail;
  QColor cursor;
  if (cellColorBrightness == Brightness::dark) {
    trail = lightenByPercent(start, 20);
    cursor = lightenByPercent(trail, 60);
  } else {
    trail = darkenByPercent(start, 10);
    cursor = darkenByPercent(trail, 30);
  }
  // Lightening and darkening keep the alpha of the start colour, so the cursor has to be made
  // opaque separately.
  cursor.setAlphaF(1.0f);
  const double before = std::max(f - 0.005, 0.0);
  const double after = std::min(f + 0.005, 1.0);
  // For 0.5 the colour runs from start at 0.4 to the trail at 0.495, jumps to the cursor, and
  // jumps back to start at 0.505.
  return HorizontalGradient{{{0, start},
                             {std::max(f - 0.1, 0.0), start},
                             {before, trail},
                             {before, cursor},
                             {after, cursor},
                             {after, start},
                             {1, start}}};
}

void applyThemePalette(QWidget* widget, const Theme& theme) {
  // The widget gets a copy of the palette, so this has to be called again after a change of theme.
  widget->setPalette(themePalette(theme));
  widget->setAutoFillBackground(true);
}

}  // namespace vornakit::ui_kit
