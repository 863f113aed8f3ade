#pragma once
// Views of the shell and the pages' toolbars: the toolbar icon button, the matrix scroll indicator, the
// module card, the id badge, the navigation-rail button, the title bar, the status panel and the palette
// picker.
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/icons.h"
#include "ui_kit/tappable_widget.h"
#include "ui_kit/ui_environment.h"

class QAbstractScrollArea;
class QHBoxLayout;
class QLabel;
class QScrollBar;

namespace vornakit::ui_kit {

// An icon button with a second icon for the selected state. A primary click runs `onPressed`; a secondary
// click runs `onSecondary`; with `enabled` a double click runs `onPressed` as well.
class ToolbarIconButton : public TappableWidget {
 public:
  struct Config {
    Icon icon = Icon::help;
    std::optional<Icon> selectedIcon;
    bool selected = false;
    bool enabled = true;
    std::function<void()> onPressed;
    std::function<void()> onSecondary;
    std::optional<HelpItem> helpItem;
  };
  ToolbarIconButton(UiEnvironment& env, Config config, QWidget* parent = nullptr);
  Icon shownIcon() const;
  QColor iconColor() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  UiEnvironment& env_;
  Config config_;
};

enum class ScrollDirection { left, right, up, down };

// Shows an arrow (and edge shades) while the scroll area can still scroll that way.
class ScrollIndicator : public QWidget {
 public:
  ScrollIndicator(UiEnvironment& env, QAbstractScrollArea* area, ScrollDirection direction, QColor color,
                  int edgeOffset, QWidget* parent = nullptr);
  // Whether it is shown for the area's current scroll position.
  bool shouldShow() const;
  static HelpItem helpItem();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();
  QScrollBar* bar() const;

  UiEnvironment& env_;
  QPointer<QAbstractScrollArea> area_;
  ScrollDirection direction_;
  QColor color_;
  int edgeOffset_;
};

// A card with logo, title, subtitle, description, optional badge and note; clickable only with a tap action.
class ModuleCard : public TappableWidget {
 public:
  struct Config {
    QString title;
    QString subtitle;
    QString description;
    QWidget* logo = nullptr;  // owned by the card
    std::optional<QString> badge;
    std::optional<QString> note;
    std::function<void()> onTap;
  };
  ModuleCard(UiEnvironment& env, Config config, QWidget* parent = nullptr);
  bool isClickable() const { return isTappable(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
};

// A small box with a short text (25 by 25 in the instance list).
class IdBadge : public QWidget {
 public:
  IdBadge(UiEnvironment& env, QString text, int side = 25, QWidget* parent = nullptr);
  const QString& text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  QString text_;
};

// A button of the navigation rail: an icon, or a small view in its place (a logo), drawn in the second
// theme colour while selected, with an optional badge text. Without an action it is drawn disabled.
class NavRailButton : public TappableWidget {
 public:
  static constexpr double kIconSize = 24;

  NavRailButton(UiEnvironment& env, Icon icon, bool selected, std::function<void()> onPressed,
                std::optional<HelpItem> helpItem = std::nullopt, QWidget* parent = nullptr);
  // `view` (owned by the button) is shown in place of an icon and ignores the pointer.
  NavRailButton(UiEnvironment& env, QWidget* view, bool selected, std::function<void()> onPressed,
                std::optional<HelpItem> helpItem = std::nullopt, QWidget* parent = nullptr);
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  // None hides the badge.
  void setBadge(std::optional<QString> text);
  const std::optional<QString>& badge() const { return badge_; }
  // Before the size factor; kIconSize by default.
  void setIconSize(double size);
  // The icon, none when a view stands in its place.
  const std::optional<Icon>& icon() const { return icon_; }
  // The colour the icon is drawn in now (a view takes its own).
  QColor iconColor() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  std::optional<Icon> icon_;
  bool selected_;
  double iconSize_ = kIconSize;
  std::optional<QString> badge_;
  platform::Subscription lookWatch_;
};

// The custom title bar: left controls, the centre title (also the window's drag area) and right controls.
class TitleBarView : public QWidget {
 public:
  TitleBarView(UiEnvironment& env, const std::vector<QWidget*>& left, QWidget* title,
               const std::vector<QWidget*>& right, bool titleFromPage, QWidget* parent = nullptr);
  QWidget* titleView() const { return title_; }
  bool titleFromPage() const { return titleFromPage_; }
  // Dragging the title moves the window.
  bool isDragArea(const QPoint& local) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* title_;
  bool titleFromPage_;
};

// A centred text, optionally with an indeterminate progress indicator.
class StatusPanel : public QWidget {
 public:
  StatusPanel(UiEnvironment& env, const QString& text, bool showProgress, QWidget* parent = nullptr);
  QString text() const;
  bool showsProgress() const { return progress_ != nullptr; }

 private:
  QLabel* label_;
  QWidget* progress_ = nullptr;
};

// One swatch per palette colour; clicking one reports its index.
class PalettePicker : public QWidget {
 public:
  PalettePicker(UiEnvironment& env, std::vector<QColor> palette, std::optional<int> selected,
                std::function<void(int)> onChanged, QWidget* parent = nullptr);
  int swatchCount() const { return static_cast<int>(palette_.size()); }
  std::optional<int> selected() const { return selected_; }
  void setSelected(std::optional<int> selected);
  QRect swatchRect(int index) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  UiEnvironment& env_;
  std::vector<QColor> palette_;
  std::optional<int> selected_;
  std::function<void(int)> onChanged_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::ui_kit
