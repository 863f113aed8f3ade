#pragma once
// The colour rules that give the app its look: panel surfaces by nesting level, the hover and selection
// tints of cells and tiles, the corner radius of matrix cells and the gradients that show playback
// progress inside a cell. Pure functions of the settings and the theme.
#include <vector>

#include <QColor>
#include <QLinearGradient>
#include <QRectF>
#include <QWidget>

#include "ui_kit/theme.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

enum class SelectionStatus { unselected, axisSelected, selected };

// Relative luminance as sRGB defines it (0 black ... 1 white).
double relativeLuminance(const QColor& color);
// Light or dark by the usual threshold on (luminance + 0.05)^2.
Brightness estimateBrightness(const QColor& color);
// The WCAG contrast ratio of two opaque colours: 1 (same) ... 21 (black on white). Text wants 4.5,
// bars, edges and icons 3.
double contrastRatio(const QColor& a, const QColor& b);
// How different two opaque colours look, as the distance in CIE L*a*b* (about 2: just noticeable,
// 20 and more: clearly different colours, also where their lightness is alike).
double colorDifference(const QColor& a, const QColor& b);

// The level bars of a peak meter and the track they run in: two accents of the scheme that look
// clearly different from each other and stand out from the track, for any scheme (seed or host).
struct LevelMeterColors {
  QColor track;
  QColor first;
  QColor second;
};
LevelMeterColors levelMeterColors(const ColorScheme& colors);

// `over` composited onto `under` (ordinary source-over).
QColor laidOver(const QColor& over, const QColor& under);
QColor withOpacity(QColor color, double opacity);

// Opacity of the Material surface tint for an elevation (0 → 0, 1 → 0.05, 3 → 0.08, 6 → 0.11, 8 → 0.12,
// 12 and above → 0.14, linear in between).
double surfaceTintOpacity(double elevation);

QColor surfaceColorForLevel(const UiSettings& settings, const Theme& theme, int level = 0);

// White over dark colours, black over light ones.
QColor contrastOverlayColor(const QColor& color);

// The overlay opacity before intensity (0 where the base is kept).
double selectionTintOpacity(const UiSettings& settings, bool hovered, SelectionStatus status);
QColor selectionTintedColor(const UiSettings& settings, bool hovered, const QColor& base,
                            SelectionStatus status, double intensity = 1.0);

double cellCornerRadius(const UiSettings& settings);
bool selectionShownAsFullCell(const UiSettings& settings);

QColor lightenByPercent(const QColor& color, double percent);
QColor darkenByPercent(const QColor& color, double percent);

struct GradientStop {
  double position;
  QColor color;
  friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

// A horizontal gradient across the cell, clamped outside 0 ... 1.
struct HorizontalGradient {
  std::vector<GradientStop> stops;
  // The colour at a position, as a linear gradient with these stops would paint it.
  QColor colorAt(double position) const;
  QLinearGradient toQGradient(const QRectF& rect) const;
  friend bool operator==(const HorizontalGradient&, const HorizontalGradient&) = default;
};

// Darkened by black at 0.2 left of the fraction, the colour itself right of it, with a hard edge.
HorizontalGradient progressFillGradient(const QColor& color, double fraction);
// Base, a trail over the last tenth, a sharp 0.01-wide cursor at the fraction, base after it.
HorizontalGradient playCursorGradient(const QColor& start, double fraction, Brightness cellColorBrightness);

// The theme's colours as the widget's palette, background filled: for windows of their own (dialogs)
// that do not inherit the main frame's colours.
void applyThemePalette(QWidget* widget, const Theme& theme);

}  // namespace vornakit::ui_kit
