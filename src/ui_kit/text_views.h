#pragma once
// Plain texts in the theme's fonts: one-line, centred, cut with an ellipsis, read from a value, display text.
#include <QColor>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "ui_kit/theme.h"

namespace vornakit::ui_kit {

class UiEnvironment;

// A plain, one-line text in the theme's foreground colour and `style`.
QLabel* makePlainLabel(UiEnvironment& env, const QString& text, const TextStyle& style,
                       QWidget* parent = nullptr);

// A centred plain text.
QLabel* makeCentredText(UiEnvironment& env, const QString& text, QWidget* parent = nullptr);

// A centred one-line text, cut with an ellipsis where it does not fit.
class EllipsisText : public QWidget {
  Q_OBJECT

 public:
  EllipsisText(UiEnvironment& env, QString text, QWidget* parent = nullptr);
  void setText(const QString& text);
  QString shownText() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  QString text_;
};

// A centred text read from an observable value; empty while it has none.
class ObservableText : public QLabel {
  Q_OBJECT

 public:
  ObservableText(UiEnvironment& env, platform::ObservableValue<std::optional<QString>>& source,
                 QWidget* parent = nullptr);

 private:
  platform::Subscription watch_;
};

// Text in the display font, size 15, at most 2 lines, never soft-wrapped.
class DisplayText : public QWidget {
 public:
  DisplayText(UiEnvironment& env, const QString& text, QColor color, double lineHeight = 1.0,
              QWidget* parent = nullptr);
  QStringList shownLines() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  QString text_;
  QColor color_;
  double lineHeight_;
};

}  // namespace vornakit::ui_kit
