#pragma once
// One line of plain text that fades out where it does not fit, instead of eliding. Text from the host is
// safe here: it is never read as rich text.
#include <optional>

#include <QColor>
#include <QString>
#include <QWidget>
#include <Qt>

namespace vornakit::ui_kit {

class FadingLabel : public QWidget {
 public:
  explicit FadingLabel(QString text = {}, QWidget* parent = nullptr);
  const QString& text() const { return text_; }
  void setText(const QString& text);
  void setColor(const QColor& color);
  // The set colour, else the palette's text colour.
  QColor color() const { return color_.value_or(palette().color(QPalette::WindowText)); }
  void setAlignment(Qt::Alignment alignment);
  // True when the text is wider than the label (the end is faded).
  bool overflows() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  std::optional<QColor> color_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace vornakit::ui_kit
