/*
 * Draws two logos and a word in the theme's logo font. The vector logo is rendered into an image
 * and recoloured at each paint, so without a colour of its own it takes the theme's current icon
 * colour. The bitmap logo is loaded once, in its constructor, and only scaled when painted. The
 * text builds its font anew for both measuring and drawing, so the two agree.
 */
#include "ui_kit/logos.h"

#include <cmath>

#include <QPainter>
#include <QSvgRenderer>

namespace vornakit::ui_kit {

RondelayLogo::RondelayLogo(UiEnvironment& env, double iconSize, std::optional<QColor> color, QWidget* parent)
    : QWidget(parent), env_(env), color_(std::move(color)) {
  const int side = static_cast<int>(std::lround(iconSize));
  setFixedSize(side, side);
  setAccessibleName(QStringLiteral("Rondelay logo"));
}

void RondelayLogo::setColor(std::optional<QColor> color) {
  color_ = std::move(color);
  update();
}

bool RondelayLogo::isValid() const {
  return QSvgRenderer(QString::fromLatin1(kAsset)).isValid();
}

QImage RondelayLogo::render() const {
  // The image is sized in device pixels but painted in logical ones: a 24-wide widget at ratio 2
  // gets 48 × 48 pixels, and the coordinates below still run to 24.
  QImage image(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatioF());
  // A new QImage has undefined pixels, and the source-in fill would colour whatever alpha they
  // hold.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QSvgRenderer renderer(QString::fromLatin1(kAsset));
  renderer.setAspectRatioMode(Qt::KeepAspectRatio);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size())));
  // Source-in: keep the logo's shape, take the icon colour.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), color_.value_or(env_.currentTheme().icon));
  return image;
}

void RondelayLogo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), render());
}

KnobwireLogo::KnobwireLogo(double size, QWidget* parent)
    : QWidget(parent), image_(QString::fromLatin1(kAsset)) {
  const int side = static_cast<int>(std::lround(size));
  setFixedSize(side, side);
  setAccessibleName(QStringLiteral("Knobwire logo"));
}

void KnobwireLogo::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // A 200 × 100 image in a 24 × 24 widget becomes 24 × 12 and starts at y = 6.
  const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
  painter.drawImage(target, image_);
}

LogoText::LogoText(UiEnvironment& env, QString text, QColor color, double size, QWidget* parent)
    : QWidget(parent), env_(env), text_(std::move(text)), color_(std::move(color)), size_(size) {}

QFont LogoText::logoFont() const {
  QFont font(env_.currentTheme().fonts.logo);
  // QFont takes only pixel sizes above 0, so a size that rounds to 0 becomes 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size_))));
  font.setWeight(QFont::ExtraLight);
  return font;
}

QSize LogoText::sizeHint() const {
  const QFontMetrics metrics(logoFont());
  return {metrics.horizontalAdvance(text_) + 2, metrics.height()};
}

void LogoText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(logoFont());
  painter.setPen(color_);
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

}  // namespace vornakit::ui_kit
