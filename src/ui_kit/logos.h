#pragma once
// The product logos and the app's word mark.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

// The clip launcher's vector logo, square at the icon size, fitted inside and tinted with the icon colour
// (the theme's icon colour unless given).
class RondelayLogo : public QWidget {
 public:
  static constexpr const char* kAsset = ":/vornakit/vectors/rondelay-logo.svg";
  RondelayLogo(UiEnvironment& env, double iconSize = 24, std::optional<QColor> color = std::nullopt,
               QWidget* parent = nullptr);
  void setColor(std::optional<QColor> color);
  // The logo as drawn, for checks and reuse.
  QImage render() const;
  bool isValid() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  std::optional<QColor> color_;
};

// The controller-mapping product's bitmap logo, scaled to fit.
class KnobwireLogo : public QWidget {
 public:
  static constexpr const char* kAsset = ":/vornakit/images/knobwire-logo.png";
  explicit KnobwireLogo(double size = 24, QWidget* parent = nullptr);
  bool isValid() const { return !image_.isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

// A word in the logo typeface (the app logo is "vornakit" at size 40).
class LogoText : public QWidget {
 public:
  LogoText(UiEnvironment& env, QString text, QColor color, double size, QWidget* parent = nullptr);
  QFont logoFont() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  QString text_;
  QColor color_;
  double size_;
};

}  // namespace vornakit::ui_kit
