#pragma once
// Small views of the controller pages: a hover card, a hover tile, a status badge, a menu button and a
// select field. The last two follow the user's preference for the platform's native popup menus: with it
// the menu is plain (a checked entry's label ends in "*"), without it the app's own look (check-box
// icons, a see-through surface). None holds data of its own.
#include <functional>
#include <optional>
#include <vector>

#include <QPen>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/tappable_widget.h"
#include "ui_kit/value_animation.h"

class QMenu;

namespace vornakit::ui_kit {
class UiEnvironment;
class FadingLabel;
class DropDownSelectionField;
}  // namespace vornakit::ui_kit

namespace vornakit::controllers {

// An elevated card of fixed size that grows a little while the pointer is over it (when it can be tapped);
// without a tap action it is drawn faded.
class HoverCard : public ui_kit::TappableWidget {
 public:
  static constexpr int kCardWidth = 370;
  static constexpr int kCardHeight = 300;
  static constexpr int kMargin = 10;
  static constexpr double kHoverScale = 1.02;
  static constexpr double kUntappableOpacity = 0.3;
  struct Config {
    QString title;
    QString subtitle;
    std::optional<QString> description;
    std::optional<QPixmap> leadingImage;
    std::optional<QString> note;
    std::optional<QString> caption;
    std::function<void()> onTap;
  };
  HoverCard(ui_kit::UiEnvironment& env, Config config, QWidget* parent = nullptr);
  double scale() const { return scale_.value(); }
  double opacity() const { return isTappable() ? 1.0 : kUntappableOpacity; }
  // Where the card itself is drawn (at scale 1), within the widget.
  QRect cardRect() const;
  QSize sizeHint() const override;

 protected:
  void hoverChanged() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int captionHeight() const;
  ui_kit::UiEnvironment& env_;
  Config config_;
  ui_kit::ValueAnimation scale_;
  platform::Subscription lookWatch_;
};

// A container that fills itself with the theme's hover colour while the pointer is over it (when it can
// be tapped).
class HoverTile : public ui_kit::TappableWidget {
 public:
  HoverTile(ui_kit::UiEnvironment& env, QWidget* child, std::optional<QColor> color,
            std::function<void()> onTap, QWidget* parent = nullptr);
  // What the tile is filled with now; none: nothing is drawn under the child.
  std::optional<QColor> fill() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  std::optional<QColor> color_;
};

// A one-line text on a rounded box of a colour, with an optional view after it.
class StatusBadge : public QWidget {
 public:
  StatusBadge(ui_kit::UiEnvironment& env, const QString& text, QColor color, QPen border,
              QWidget* trailing = nullptr, QWidget* parent = nullptr);
  ui_kit::FadingLabel* label() const { return label_; }
  const QColor& color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  QColor color_;
  QPen border_;
  ui_kit::FadingLabel* label_ = nullptr;
};

// The menu of `entries` in the form the settings ask for: native (plain entries, "*" after a checked
// label) or the app's own (check-box icons 18 × size factor, surface opacity 0.7).
QMenu* buildPopupMenu(ui_kit::UiEnvironment& env, const std::vector<ui_kit::MenuEntry>& entries,
                      QWidget* parent);
inline constexpr double kOwnMenuOpacity = 0.7;
inline constexpr double kMenuIconSize = 18;

// Opens a menu of entries over a child view: on a tap (or a secondary tap when so configured) and on a
// long press (the platform's press-and-hold time on the environment's clock; a move past the drag
// distance or the release cancels it).
class MenuButton : public QWidget {
 public:
  MenuButton(ui_kit::UiEnvironment& env, std::vector<ui_kit::MenuEntry> entries, QWidget* child,
             bool openOnSecondaryTap = false, bool enabled = true, QWidget* parent = nullptr);
  // Opens the menu at `globalPos`; returns it (it closes and deletes itself).
  QMenu* openMenu(QPoint globalPos);
  QMenu* lastMenu() const { return lastMenu_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  std::vector<ui_kit::MenuEntry> entries_;
  bool openOnSecondaryTap_;
  bool enabled_;
  platform::Subscription longPress_;
  QPoint pressPos_;
  bool longPressed_ = false;
  QPointer<QMenu> lastMenu_;
};

struct SelectChoice {
  QString label;
  std::optional<QString> shortLabel;
  std::optional<ui_kit::HelpItem> helpItem;
};

// What a select field shows for the current choice: its short label, else its label; "" for none.
QString selectFieldText(const std::vector<SelectChoice>& choices, std::optional<int> current);

// A field that shows the current choice and lets the user pick another one: from a native popup menu,
// or from the kit's drop-down field. The callback gets the index of the picked choice.
class SelectField : public QWidget {
 public:
  SelectField(ui_kit::UiEnvironment& env, std::vector<SelectChoice> choices, std::optional<int> current,
              std::function<void(int)> onChanged, QWidget* parent = nullptr);
  QString text() const { return selectFieldText(choices_, current_); }
  bool usesNativeMenu() const { return native_ != nullptr; }
  // The native form's menu (it deletes itself when closed).
  QMenu* openNativeMenu(QPoint globalPos);
  ui_kit::DropDownSelectionField* dropDown() const { return dropDown_; }

 private:
  ui_kit::UiEnvironment& env_;
  std::vector<SelectChoice> choices_;
  std::optional<int> current_;
  std::function<void(int)> onChanged_;
  QWidget* native_ = nullptr;
  ui_kit::DropDownSelectionField* dropDown_ = nullptr;
};

// The typed form: choices with values; the callback gets the picked value.
template <class T>
struct SelectValue {
  T value;
  SelectChoice choice;
};
template <class T>
SelectField* makeSelectField(ui_kit::UiEnvironment& env, const std::vector<SelectValue<T>>& choices,
                             const T& current, std::function<void(const T&)> onChanged,
                             QWidget* parent = nullptr) {
  std::vector<SelectChoice> erased;
  std::optional<int> currentIndex;
  std::vector<T> values;
  for (const auto& c : choices) {
    if (!currentIndex && c.value == current) currentIndex = static_cast<int>(erased.size());
    erased.push_back(c.choice);
    values.push_back(c.value);
  }
  return new SelectField(
      env, std::move(erased), currentIndex,
      [values, onChanged = std::move(onChanged)](int index) {
        if (onChanged && index >= 0 && index < static_cast<int>(values.size()))
          onChanged(values[static_cast<std::size_t>(index)]);
      },
      parent);
}

}  // namespace vornakit::controllers
