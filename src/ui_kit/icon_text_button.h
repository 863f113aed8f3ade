#pragma once
// The app's small push button with help: an icon alone, or a text with an optional leading view, plain or
// on a filled rounded background. Hovering changes its colours and publishes its help; a primary click runs
// its action. The title bar builds all of its buttons with it (the shell's HelpButton).
#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/icons.h"
#include "ui_kit/ui_environment.h"

class QMenu;

namespace vornakit::ui_kit {

class FadingLabel;

struct IconTextButtonConfig {
  std::optional<Icon> icon;
  // Shown before the text of a text button; the button takes ownership.
  QWidget* leading = nullptr;
  std::optional<QString> text;
  std::function<void()> onPressed;  // empty: the button has no action
  std::optional<HelpItem> helpItem;
  bool filled = false;
  Qt::CursorShape cursor = Qt::PointingHandCursor;
  // The icon keeps its normal colours without an action (the move-window button).
  bool activeWithoutAction = false;
};

class IconTextButton : public QWidget {
 public:
  static constexpr double kIconSize = 18;
  static constexpr int kPadding = 4;
  static constexpr int kFilledMinWidth = 100;

  // Throws std::invalid_argument("need at least text or icon") for an icon with a text or leading view, and
  // for neither icon nor text.
  IconTextButton(UiEnvironment& env, IconTextButtonConfig config, QWidget* parent = nullptr);

  bool isHovered() const { return hovered_; }
  bool isIconButton() const { return config_.icon.has_value(); }
  bool hasAction() const { return static_cast<bool>(config_.onPressed); }
  // The colour the icon or text is drawn in now.
  QColor contentColor() const;
  // The help item the button publishes (its text as title, merged with its own item).
  std::optional<HelpItem> effectiveHelpItem() const;
  FadingLabel* label() const { return label_; }
  // Changes in place, so that hovering and a press go on: the icon of an icon button, the text of a
  // text button, the action (none: disabled) and the help item.
  void setIcon(Icon icon);
  void setText(const QString& text);
  void setOnPressed(std::function<void()> onPressed);
  void setHelpItem(std::optional<HelpItem> helpItem);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  UiEnvironment& environment() const { return env_; }
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void applyLook();

  UiEnvironment& env_;
  IconTextButtonConfig config_;
  FadingLabel* label_ = nullptr;
  bool hovered_ = false;
  bool pressed_ = false;
  platform::Subscription lookWatch_;
};

// The shell's name for the title-bar button.
using HelpButton = IconTextButton;

struct MenuEntry {
  QString label;
  std::optional<HelpItem> helpItem;
  std::function<void()> action;
  std::optional<bool> checked;  // present: the entry shows a check mark state
};

// A menu of the entries that runs the chosen entry's action; the hovered entry's help (titled with its
// label) is the hovered help while the menu is open.
QMenu* buildEntryMenu(UiEnvironment& env, const std::vector<MenuEntry>& entries, QWidget* parent);

// A button that opens a menu of entries and runs the chosen entry's action. The hovered entry's help
// (titled with its label) is the hovered help while the menu is open.
class MenuButton : public IconTextButton {
 public:
  MenuButton(UiEnvironment& env, IconTextButtonConfig config, std::vector<MenuEntry> entries,
             QWidget* parent = nullptr);
  // Builds the menu (also used by tests to pick an entry without a popup).
  QMenu* buildMenu(QWidget* parent);
  const std::vector<MenuEntry>& entries() const { return entries_; }
  // For the next opening of the menu.
  void setEntries(std::vector<MenuEntry> entries) { entries_ = std::move(entries); }

 private:
  std::vector<MenuEntry> entries_;
};

}  // namespace vornakit::ui_kit
