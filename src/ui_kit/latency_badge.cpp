/*
 * Sorts a track's latency into levels and shows it as a small "PDC" badge with matching colour and
 * help; a second badge type draws any short text in a fixed square. LatencyBadge::setLatency()
 * stores the level, and both the size hint and the painting rest on it, so without a level the
 * badge asks for no space and paints nothing. Both badges repaint when the look changes.
 */
#include "ui_kit/latency_badge.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui_kit/help_attach.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

const QColor kRedSwatch = QColor::fromRgbF(0.9569f, 0.2627f, 0.2118f);
const QColor kYellowSwatch = QColor::fromRgbF(1.0f, 0.9216f, 0.2314f);
constexpr double kSwatchOpacity = 0.6;
constexpr double kBadgeRadius = 5;

}  // namespace

// Takes seconds. Exactly 0 means no level, and the limits belong to the higher level: 0.005 is
// unnoticeable, 0.05 noticeable, and 0.1 already critical.
std::optional<LatencyLevel> latencyLevel(double latency) {
  if (latency == 0) return std::nullopt;
  if (latency < 0.01) return LatencyLevel::unnoticeable;
  if (latency < 0.1) return LatencyLevel::noticeable;
  // Also NaN: the comparisons above are false for it.
  return LatencyLevel::critical;
}

HelpItem latencyHelpItem(LatencyLevel level, double latency) {
  // Rounds to whole milliseconds, so 0.0004 reads 0ms. NaN and infinity are replaced by 0 because
  // llround has no defined result for them.
  const long long millis = std::isfinite(latency) ? std::llround(latency * 1000) : 0;
  QString word;
  QString path;
  QString description;
  switch (level) {
    case LatencyLevel::critical:
      word = QStringLiteral("Critical");
      path = QStringLiteral("track-panel/pdc-critical");
      description = QStringLiteral(
          "This track is affected by a very high latency, which Rondelay compensates during playback. Input "
          "monitoring will be absolutely terrible because of high delays. Playback will not be optimal.\n\n"
          "Please note that Rondelay is a live tool and therefore optimized for low latencies. It will do "
          "its "
          "best to deal with high latencies, but the experience might be less smooth. Consider turning off "
          "the "
          "offending FX if you want to use Rondelay for jamming!");
      break;
    case LatencyLevel::noticeable:
      word = QStringLiteral("Significant");
      path = QStringLiteral("track-panel/pdc-significant");
      description = QStringLiteral(
          "This track is affected by a significant latency, which Rondelay compensates during playback. "
          "Input "
          "monitoring will probably not be too much fun because of the introduced delay.");
      break;
    case LatencyLevel::unnoticeable:
      word = QStringLiteral("Tiny");
      path = QStringLiteral("track-panel/pdc-tiny");
      description = QStringLiteral(
          "This track is affected by a tiny latency, which Rondelay compensates during playback. Input "
          "monitoring should be fine.");
      break;
  }
  return HelpItem::of(QStringLiteral("rondelay"), path)
      .titled(word + QStringLiteral(" latency: ") + QString::number(millis) + QStringLiteral("ms"))
      .described(description)
      .withLevel(8);
}

// The lowest level has no swatch, and the badge then draws its text without a box.
std::optional<QColor> latencySwatch(LatencyLevel level) {
  switch (level) {
    case LatencyLevel::critical:
      return kRedSwatch;
    case LatencyLevel::noticeable:
      return kYellowSwatch;
    case LatencyLevel::unnoticeable:
      return std::nullopt;
  }
  // Reached only for a value outside the three enumerators; without it the function would end
  // without a result.
  return std::nullopt;
}

LatencyBadge::LatencyBadge(UiEnvironment& env, double latency, QWidget* parent) : QWidget(parent), env_(env) {
  lookWatch_ = env_.watchLook([this] {
    // The hint is measured with the theme's font, so a look change can alter the size as well as
    // the colours.
    updateGeometry();
    update();
  });
  setLatency(latency);
}

void LatencyBadge::setLatency(double latency) {
  latency_ = latency;
  // The level is set before updateGeometry(), which makes the layout ask for the size hint again;
  // a change to or from 0 makes the badge vanish or appear.
  level_ = latencyLevel(latency);
  setHelpItemOf(env_, this, level_ ? std::optional(latencyHelpItem(*level_, latency)) : std::nullopt);
  updateGeometry();
  update();
}

QSize LatencyBadge::sizeHint() const {
  if (!level_) return {0, 0};
  const QFontMetricsF metrics(env_.font(env_.currentTheme().text.smallLabel));
  // The 6 and the 2 match the insets of 3 and 1 on each side in paintEvent. Rounding up keeps the
  // text from being cut: a text width of 20.4 gives 26.4 and so 27.
  return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(QStringLiteral("PDC")) + 6)),
               static_cast<int>(std::ceil(metrics.height() + 2)));
}

void LatencyBadge::paintEvent(QPaintEvent*) {
  if (!level_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto& theme = env_.currentTheme();
  const auto swatch = latencySwatch(*level_);
  // This colour is kept only without a swatch; on a coloured box the text colour is derived from
  // the swatch instead.
  QColor textColor = theme.text.smallLabel.color.value_or(theme.colors.onSurface);
  if (swatch) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(*swatch, kSwatchOpacity));
    painter.drawRoundedRect(QRectF(rect()), kBadgeRadius, kBadgeRadius);
    textColor = contrastOverlayColor(*swatch);
  }
  painter.setFont(env_.font(theme.text.smallLabel));
  painter.setPen(textColor);
  painter.drawText(QRectF(rect()).adjusted(3, 1, -3, -1), Qt::AlignCenter | Qt::TextSingleLine,
                   QStringLiteral("PDC"));
}

// A given colour replaces the theme's text colour in both variants; the box behind a filled badge
// keeps the theme's colour.
LetterBadge::LetterBadge(UiEnvironment& env, QString text, std::optional<QColor> color, bool filled,
                         QWidget* parent)
    : QWidget(parent), env_(env), text_(std::move(text)), color_(color), filled_(filled) {
  setFixedSize(25, 25);
  lookWatch_ = env_.watchLook([this] { update(); });
}

void LetterBadge::setText(const QString& text) {
  text_ = text;
  update();
}

void LetterBadge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto& theme = env_.currentTheme();
  QColor textColor;
  if (filled_) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.colors.secondaryContainer);
    // The insets leave a box 23 wide and 19 high inside the 25 by 25 square, while the text is
    // centred in the full square.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 3, -1, -3), 8, 8);
    textColor = color_.value_or(theme.colors.onSecondaryContainer);
  } else {
    textColor = color_.value_or(theme.colors.onSurfaceVariant);
  }
  painter.setFont(env_.font(theme.text.smallLabel));
  painter.setPen(textColor);
  painter.drawText(QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

// Takes an index counted from zero and shows it counted from one: index 0 gives "1".
LetterBadge* makeNumberBadge(UiEnvironment& env, int index, QWidget* parent) {
  return new LetterBadge(env, QString::number(index + 1), env.currentTheme().disabled, false, parent);
}

}  // namespace vornakit::ui_kit
