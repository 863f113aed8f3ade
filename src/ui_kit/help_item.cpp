/*
 * Builds, merges and renders help items. An item starts from of() or titledOnly() and grows
 * through builders that each return a changed copy; mergeHelpItem() then layers a caller's item
 * over a control's own, and helpTooltipRichText() turns the result into markup. Absence of a field
 * is meaningful throughout: it lets a base value through and leaves a part out of the tooltip.
 */
#include "ui_kit/help_item.h"

namespace vornakit::ui_kit {

namespace {

template <class T>
void fill(std::optional<T>& target, const std::optional<T>& fallback) {
  // Only absence is filled. An override holding false or an empty string keeps it, so a caller can
  // switch off or blank out what the base sets.
  if (!target) target = fallback;
}

QString escapedKeepingBreaks(const QString& text) {
  // Escaping has to come first; done afterwards it would turn the inserted break tags into visible
  // text.
  return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

}  // namespace

HelpItem HelpItem::of(QString scope, QString path) {
  HelpItem item;
  item.key = HelpKey{std::move(scope), std::move(path)};
  return item;
}

bool saysMoreThanItsTitle(const HelpItem& item) {
  // Text of nothing but whitespace counts as absent. The level, the tooltip flag and the numbered
  // flags are not considered at all.
  auto text = [](const std::optional<QString>& t) { return t && !t->trimmed().isEmpty(); };
  return item.key || text(item.description) || text(item.detail) || text(item.developmentStatus) ||
         text(item.warning) || item.featureStatus;
}

std::optional<HelpItem> helpIfItSaysMore(const HelpItem& item) {
  if (!saysMoreThanItsTitle(item)) return std::nullopt;
  return item;
}

HelpItem HelpItem::titledOnly(QString title) {
  HelpItem item;
  item.title = std::move(title);
  return item;
}

HelpItem HelpItem::titled(QString text) const {
  return with(&HelpItem::title, std::move(text));
}

HelpItem HelpItem::described(QString text) const {
  return with(&HelpItem::description, std::move(text));
}

HelpItem HelpItem::withDetail(QString text) const {
  return with(&HelpItem::detail, std::move(text));
}

HelpItem HelpItem::withLevel(int value) const {
  return with(&HelpItem::level, value);
}

HelpItem HelpItem::withFeatureStatus(FeatureStatus status) const {
  return with(&HelpItem::featureStatus, status);
}

// Starts from the override and fills its gaps. A base with title A and level 2 under an override
// with title B gives title B and level 2. A field added to HelpItem needs its own line here, or
// the base's value for it is lost.
HelpItem mergeHelpItem(const HelpItem& base, const std::optional<HelpItem>& override) {
  if (!override) return base;
  HelpItem result = *override;
  fill(result.key, base.key);
  fill(result.tooltip, base.tooltip);
  fill(result.flag2, base.flag2);
  fill(result.flag3, base.flag3);
  fill(result.flag4, base.flag4);
  fill(result.flag5, base.flag5);
  fill(result.level, base.level);
  fill(result.title, base.title);
  fill(result.description, base.description);
  fill(result.detail, base.detail);
  fill(result.developmentStatus, base.developmentStatus);
  fill(result.featureStatus, base.featureStatus);
  fill(result.warning, base.warning);
  return result;
}

std::optional<HelpItem> mergeHelpItem(const std::optional<HelpItem>& base,
                                      const std::optional<HelpItem>& override) {
  // With no base the override is returned as it is, so two absent items give an absent one.
  if (!base) return override;
  return mergeHelpItem(*base, override);
}

FeatureStatusBadge featureStatusBadge(FeatureStatus status, const QString& contact) {
  FeatureStatusBadge badge;
  switch (status) {
    case FeatureStatus::todo:
      badge.color = QColor::fromRgbF(1.0f, 0.9216f, 0.2314f);
      break;
    case FeatureStatus::doesntExistAndUnsureIfNecessary:
    case FeatureStatus::feedbackWanted:
      badge.color = QColor::fromRgbF(0.9333f, 0.9333f, 0.9333f);
      break;
    // Any status not named above, including one added later, gets this green.
    default:
      badge.color = QColor::fromRgbF(0.2980f, 0.6863f, 0.3137f);
      break;
  }
  badge.label = QString::fromUtf8(model::devStatusLabel(status));
  badge.sentence = QString::fromStdString(model::devStatusSentence(status, contact.toStdString()));
  return badge;
}

QString helpTooltipRichText(const HelpItem& item, const QString& contact) {
  QString html;
  if (item.title) {
    // The separator is part of the bold title, so title Undo, description Reverts and detail
    // Ctrl+Z read as "Undo: Reverts (Ctrl+Z)".
    html += QStringLiteral("<span style=\"font-weight:700\">") + escapedKeepingBreaks(*item.title + ": ") +
            QStringLiteral("</span>");
  }
  if (item.description) html += escapedKeepingBreaks(*item.description);
  if (item.detail) html += escapedKeepingBreaks(" (" + *item.detail + ")");
  if (item.featureStatus)
    html += escapedKeepingBreaks(featureStatusBadge(*item.featureStatus, contact).sentence);
  // Qt::mightBeRichText would misread plain text; the qt tag forces rich text.
  return QStringLiteral("<qt>") + html + QStringLiteral("</qt>");
}

}  // namespace vornakit::ui_kit
