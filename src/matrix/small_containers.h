#pragma once
// Small decorated containers of the matrix pages: the letter badge, the toggle icon button, the side
// tab panel, the toolbar's group box, the framed value field and the key-value table.
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QString>
#include <QWidget>

#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/icons.h"
#include "ui_kit/number_field.h"
#include "ui_kit/ui_environment.h"

class QLabel;

namespace vornakit::matrix {

// A square of 25 × size factor holding one clipped line of text on a colour.
class LetterBadge : public QWidget {
 public:
  LetterBadge(ui_kit::UiEnvironment& env, QString text, QColor color, std::optional<QColor> textColor = {},
              QWidget* parent = nullptr);
  const QString& text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void applySize();
  ui_kit::UiEnvironment& env_;
  QString text_;
  QColor color_;
  std::optional<QColor> textColor_;
  platform::Subscription lookWatch_;
};

// An icon that is filled with its colour while on (the icon then in the colour's foreground), plain
// while off; a tap runs the action.
class ToggleIconButton : public QWidget {
 public:
  ToggleIconButton(ui_kit::UiEnvironment& env, ui_kit::Icon icon, bool on, QColor color,
                   std::function<void()> onTap, std::optional<ui_kit::HelpItem> help = {},
                   QWidget* parent = nullptr);
  void setOn(bool on);
  bool isOn() const { return on_; }
  // The icon's colour as drawn now.
  QColor iconColor() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  ui_kit::Icon icon_;
  bool on_;
  QColor color_;
  std::function<void()> onTap_;
  platform::Subscription lookWatch_;
};

// Content with 8 left and right on the surface of `level`, rounded at the top left and (unless
// `squareBottomLeft`) at the bottom left, square at the right: a tab that stands out of a side pane.
class SideTabPanel : public QWidget {
 public:
  SideTabPanel(ui_kit::UiEnvironment& env, QWidget* content, int level, bool squareBottomLeft = false,
               QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  int level_;
  bool squareBottomLeft_;
  platform::Subscription lookWatch_;
};

// A titled box of the toolbar: the title in small letters above one row of the group's controls.
class ToolbarGroup : public QWidget {
 public:
  ToolbarGroup(ui_kit::UiEnvironment& env, const QString& title, const std::vector<QWidget*>& controls,
               const std::optional<ui_kit::HelpItem>& help = {}, QWidget* parent = nullptr);
  QLabel* titleLabel() const { return title_; }
  QWidget* controlRow() const { return row_; }
  // The box's help: the title without tooltip, merged with the group's own item.
  static ui_kit::HelpItem helpFor(const QString& title, const std::optional<ui_kit::HelpItem>& help);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  QLabel* title_;
  QWidget* row_;
  platform::Subscription lookWatch_;
};

// The number field framed by 4 on the surface of level 8.
class FramedValueField : public QWidget {
 public:
  FramedValueField(ui_kit::UiEnvironment& env, ui_kit::NumberFieldConfig config, QWidget* parent = nullptr);
  ui_kit::NumberField* field() const { return field_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  ui_kit::NumberField* field_;
  platform::Subscription lookWatch_;
};

// Labelled values: with a column count above 0 a table whose labels take their width and whose values
// 200; otherwise a list of rows, each the label followed by the value.
struct KeyValueEntry {
  QString label;
  QWidget* value;  // taken over
};
class KeyValueTable : public QWidget {
 public:
  static constexpr int kValueColumnWidth = 200;

  KeyValueTable(ui_kit::UiEnvironment& env, std::vector<KeyValueEntry> entries, int columnCount,
                QWidget* parent = nullptr);
  const std::vector<QLabel*>& labels() const { return labels_; }

 private:
  void applyLook();
  ui_kit::UiEnvironment& env_;
  std::vector<QLabel*> labels_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::matrix
