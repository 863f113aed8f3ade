#pragma once
// Help items of the clip launcher's own scope.
#include <QString>

#include "ui_kit/help_item.h"

namespace vornakit::matrix {

inline ui_kit::HelpItem rondelayHelp(const char* topic, const char* title, const QString& description) {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(topic))
      .titled(QString::fromUtf8(title))
      .described(description);
}

inline ui_kit::HelpItem rondelayHelp(const char* topic, const char* title, const char* description) {
  return rondelayHelp(topic, title, QString::fromUtf8(description));
}

// Untitled: the control's label names it.
inline ui_kit::HelpItem rondelayHelp(const char* topic, const char* description) {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(topic))
      .described(QString::fromUtf8(description));
}

}  // namespace vornakit::matrix
