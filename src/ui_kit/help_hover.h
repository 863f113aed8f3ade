#pragma once
// The help hover wrapper: a control with a help item publishes it as the hovered help while the pointer is
// over it, and, while the help panel is hidden and the setting allows it, shows the help as a tooltip
// after one second of hovering.
//
//   HelpHover::attach(env, button, HelpItem::of("vornakit", "title-bar/undo").titled("Undo"));
//
// An absent item or one whose tooltip flag is false attaches nothing: the control stays as it is.
#include <chrono>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

class HelpHover : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::microseconds kTooltipWait{1'000'000};

  // Attaches to `target` (as its child, so it goes with it). Null when nothing was attached. A target can
  // carry one HelpHover; attaching again replaces the item.
  static HelpHover* attach(UiEnvironment& env, QWidget* target, const std::optional<HelpItem>& item);
  // The wrapper attached to `target`, if any.
  static HelpHover* of(QWidget* target);

  const HelpItem& item() const { return item_; }
  // A new item (published at once while hovered); an absent one or one without tooltip detaches
  // (deletes) the wrapper.
  void setItem(const std::optional<HelpItem>& item);
  // Publishes this wrapper's item, for controls that report hovering themselves.
  void publishHovered(bool hovered);
  bool isHovered() const { return hovered_; }
  // Whether a tooltip would be shown for a hover that starts now.
  bool tooltipsApply() const;
  // The rich text of the tooltip currently shown by this wrapper (empty while none).
  const QString& shownTooltip() const { return shownTooltip_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HelpHover(UiEnvironment& env, QWidget* target, HelpItem item);
  void entered();
  void left();
  void showTooltip();

  UiEnvironment& env_;
  QPointer<QWidget> target_;
  HelpItem item_;
  bool hovered_ = false;
  platform::Subscription tooltipTimer_;
  QString shownTooltip_;
};

// A container that shows `child` with a help item (the shell's HelpRegion).
class HelpRegion : public QWidget {
 public:
  HelpRegion(UiEnvironment& env, QWidget* child, const std::optional<HelpItem>& item,
             QWidget* parent = nullptr);
  QWidget* child() const { return child_; }

 private:
  QWidget* child_;
};

}  // namespace vornakit::ui_kit
