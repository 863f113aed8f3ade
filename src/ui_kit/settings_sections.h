#pragma once
// Sections of the settings pages and other pages: a titled section, headings, the scrolling row list.
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/subscription.h"

class QLabel;
class QScrollArea;

namespace vornakit::ui_kit {

class UiEnvironment;

// An optional centred title over the content; with `scroll` the content scrolls vertically.
class TitledSection : public QWidget {
 public:
  TitledSection(UiEnvironment& env, std::optional<QString> title, QWidget* content, bool scroll,
                QWidget* parent = nullptr);
  QLabel* titleLabel() const { return title_; }

 private:
  QLabel* title_ = nullptr;
};

// A heading above the rows that follow it ("Layout", "Colors", ...).
class SettingsHeadingRow : public QWidget {
 public:
  SettingsHeadingRow(UiEnvironment& env, const QString& text, QWidget* parent = nullptr);

 private:
  platform::Subscription lookWatch_;
};

// The rows of one settings section, scrolling when taller than the space.
class SettingsSectionList : public QWidget {
 public:
  SettingsSectionList(const std::vector<QWidget*>& rows, QWidget* parent = nullptr);
  QScrollArea* scrollArea() const { return scroll_; }

 private:
  QScrollArea* scroll_;
};

}  // namespace vornakit::ui_kit
