#pragma once
// The help attached to a control: the documentation topic and the texts that explain the control. Help
// items are mostly constants beside the control; a control family merges its own item with the caller's.
#include <optional>

#include <QColor>
#include <QString>

#include "model/dev_status.h"

namespace vornakit::ui_kit {

using FeatureStatus = model::DevStatus;

// A documentation topic: scope word ("rondelay", "knobwire", "vornakit") and a path such as
// "inspector/clip/tempo".
struct HelpKey {
  QString scope;
  QString path;
  friend bool operator==(const HelpKey&, const HelpKey&) = default;
};

inline constexpr int kDefaultHelpLevel = 3;

// Every field is optional; mergeHelpItem() fills the absent ones of an override from a base.
struct HelpItem {
  std::optional<HelpKey> key;
  // false switches the tooltip and hovered-help publishing off; absent counts as true.
  std::optional<bool> tooltip;
  // Switches that control families set and read (see property_rows.h).
  std::optional<bool> flag2, flag3, flag4, flag5;
  std::optional<int> level;
  std::optional<QString> title;
  std::optional<QString> description;        // Markdown in the help panel, plain in the tooltip
  std::optional<QString> detail;             // shown in parentheses in the tooltip
  std::optional<QString> developmentStatus;  // Markdown
  std::optional<FeatureStatus> featureStatus;
  // A warning that the shell's controls attach (for example a risky title-bar action).
  std::optional<QString> warning;

  bool tooltipEnabled() const { return tooltip.value_or(true); }
  int levelOrDefault() const { return level.value_or(kDefaultHelpLevel); }
  friend bool operator==(const HelpItem&, const HelpItem&) = default;

  // Small builders for constants: HelpItem::of("rondelay", "matrix/x").titled("X").described("...").
  static HelpItem of(QString scope, QString path);
  static HelpItem titledOnly(QString title);
  HelpItem titled(QString text) const;
  HelpItem described(QString text) const;
  HelpItem withDetail(QString text) const;
  HelpItem withLevel(int value) const;
  HelpItem withFeatureStatus(FeatureStatus status) const;

 private:
  template <class T>
  HelpItem with(std::optional<T> HelpItem::*field, T value) const {
    HelpItem copy = *this;
    copy.*field = std::move(value);
    return copy;
  }
};

// Whether an item says anything beyond its title: a topic, a text or a status. The help of an entry that
// shows its own label (a choice, an option) is left off without it: a tooltip repeating the label is
// noise.
bool saysMoreThanItsTitle(const HelpItem& item);
// The item where it says more than its title, none otherwise.
std::optional<HelpItem> helpIfItSaysMore(const HelpItem& item);

// Field by field: the override's value where it has one, the base's otherwise. An absent override gives
// the base itself.
HelpItem mergeHelpItem(const HelpItem& base, const std::optional<HelpItem>& override);
std::optional<HelpItem> mergeHelpItem(const std::optional<HelpItem>& base,
                                      const std::optional<HelpItem>& override);

// The help item under the pointer and whether the pointer is still over its control.
struct HoveredHelp {
  std::optional<HelpItem> item;
  bool hovered = false;
  friend bool operator==(const HoveredHelp&, const HoveredHelp&) = default;
};

struct FeatureStatusBadge {
  QColor color;
  QString label;
  QString sentence;
};

// `contact` is the e-mail address the sentences of the two "doesn't exist yet" statuses name.
FeatureStatusBadge featureStatusBadge(FeatureStatus status, const QString& contact);

// The tooltip's rich text: bold "title: ", the description, " (detail)", the badge sentence; every part
// only where its field is present. Texts are escaped, line breaks kept.
QString helpTooltipRichText(const HelpItem& item, const QString& contact);

}  // namespace vornakit::ui_kit
