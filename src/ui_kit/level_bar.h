#pragma once
// A bar filled to a level.
#include <QColor>
#include <QWidget>

namespace vornakit::ui_kit {

// Width of the filled part of a level bar (a negative total counts as 0).
double levelBarFilledWidth(double totalWidth, double fraction);

// A bar filled from the left to a fraction; when marked, the rest shows the colour at 0.3.
class LevelBar : public QWidget {
  Q_OBJECT

 public:
  LevelBar(double width, double height, double fraction, QColor color, bool marked,
           QWidget* parent = nullptr);
  void setFraction(double fraction);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double width_;
  double fraction_;
  QColor color_;
  bool marked_;
};

}  // namespace vornakit::ui_kit
