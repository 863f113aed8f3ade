/*
 * Turns a position in beats into the beat number, the bar fraction and the cycle fraction, and
 * paints them as a square face with an optional ring. beatCounterState() does the arithmetic;
 * sizeHint() and paintEvent() both call it afresh on config_, so the room kept for the ring and
 * its drawing depend on the same result. setConfig() is the way in for new positions, and
 * beatCounterCycleBars() derives a value for the config's cycleBars from a clip's start timing.
 */
#include "ui_kit/beat_counter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui_kit/painters.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

// std::fmod keeps the sign of its first argument, so a negative remainder is moved up by one
// modulus: -1 with modulus 4 gives 3. For a positive modulus the result is at least 0 and below
// the modulus.
double positiveModulo(double value, double modulus) {
  const double r = std::fmod(value, modulus);
  const double result = r < 0 ? r + modulus : r;
  // fmod of a tiny negative value can round up to the modulus itself.
  return result >= modulus ? 0.0 : result;
}

QColor blend(const QColor& from, const QColor& to, double t) {
  const auto mix = [t](float a, float b) { return a + (b - a) * static_cast<float>(t); };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

constexpr double kRingGap = 4;
constexpr double kRingStroke = 2;

}  // namespace

BeatCounterState beatCounterState(const BeatCounterConfig& config) {
  const double n = std::max(1, config.numerator);
  // NaN or infinity would pass through fmod as NaN and make the integer cast below undefined, so
  // such a position counts as 0.
  const double p = std::isfinite(config.position) ? config.position : 0.0;
  const double b = positiveModulo(p, n);
  // b is at least 0 and below n, so truncating it is the same as rounding down, and the number
  // shown runs from 1 to the numerator.
  const auto k = static_cast<long long>(b);
  BeatCounterState state{QString::number(k + 1), b / n, std::nullopt};
  // With 4 beats per bar, a cycle of 4 bars and position 6, the text is "3", the bar fraction 0.5
  // and the cycle fraction 6 / 4 / 4 = 0.375.
  if (config.cycleBars && *config.cycleBars >= 2)
    state.cycleFraction = positiveModulo(p / n / *config.cycleBars, 1.0);
  return state;
}

std::optional<int> beatCounterCycleBars(const std::optional<model::ClipPlayStartTiming>& startTiming) {
  if (!startTiming) return std::nullopt;
  const auto* quantized = std::get_if<model::ClipPlayStartTiming::Quantized>(&startTiming->variant);
  if (!quantized || quantized->value.denominator != 1 || quantized->value.numerator <= 1) return std::nullopt;
  // The cap is applied while the value still has 64 bits, so the cast to int cannot overflow.
  return static_cast<int>(std::min<std::int64_t>(quantized->value.numerator, 1'000'000));
}

BeatCounter::BeatCounter(UiEnvironment& env, BeatCounterConfig config, QWidget* parent)
    : QWidget(parent), env_(env), config_(config) {
  lookWatch_ = env_.watchLook([this] {
    updateGeometry();
    update();
  });
}

void BeatCounter::setConfig(BeatCounterConfig config) {
  if (config == config_) return;
  // The size hint depends on cycleBars but not on the position, so ordinary position updates
  // repaint without a new layout pass.
  const bool ringChanged = config.cycleBars != config_.cycleBars;
  config_ = config;
  if (ringChanged) updateGeometry();
  update();
}

double BeatCounter::faceSide() const {
  return 30 * env_.sizeFactor();
}

QSize BeatCounter::sizeHint() const {
  const double side =
      faceSide() + (beatCounterState(config_).cycleFraction ? 2 * (kRingGap + kRingStroke) : 0);
  return QSize(static_cast<int>(std::ceil(side)), static_cast<int>(std::ceil(side)));
}

void BeatCounter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(rect());
  const auto state = beatCounterState(config_);
  const auto& colors = env_.currentTheme().colors;
  const QColor face = blend(colors.surfaceContainerHighest, colors.primaryContainer, state.barFraction);
  const QColor number = blend(colors.onSurface, colors.onPrimaryContainer, state.barFraction);
  const double side = faceSide();
  const QPointF centre = QRectF(rect()).center();
  const QRectF faceRect(centre.x() - side / 2, centre.y() - side / 2, side, side);

  if (state.cycleFraction) {
    // The pen is centred on the arc, so half a stroke lies on each side of it. For a face of 30
    // the arc's square is 30 + 8 + 2 = 40 and its outer edge reaches 42, which is what sizeHint()
    // asks for.
    const double ringSide = side + 2 * kRingGap + kRingStroke;
    const QRectF ring(centre.x() - ringSide / 2, centre.y() - ringSide / 2, ringSide, ringSide);
    QColor ringColor = number;
    ringColor.setAlphaF(0.7f);
    painter.setPen(QPen(ringColor, kRingStroke, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    // Qt's angles: sixteenths of a degree, counter-clockwise from 3 o'clock; the ring runs clockwise from 12.
    painter.drawArc(ring, 90 * 16, -static_cast<int>(std::lround(*state.cycleFraction * 360 * 16)));
  }

  painter.setPen(Qt::NoPen);
  painter.setBrush(face);
  painter.drawRoundedRect(faceRect, 4, 4);
  painter.save();
  painter.translate(faceRect.topLeft());
  paintProgressPie(painter, ProgressPieConfig{number, state.barFraction}, faceRect.size());
  painter.restore();
  painter.setFont(env_.font(env_.currentTheme().text.body));
  painter.setPen(number);
  painter.drawText(faceRect, Qt::AlignCenter | Qt::TextSingleLine, state.text);
}

}  // namespace vornakit::ui_kit
