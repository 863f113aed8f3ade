#pragma once
// The app settings page (the content of the "Settings" dialog): the navigation tree of sections on
// the left, the selected section's description and content on the right. Every control edits one
// field of the app settings document at once (the settings store saves it), or, for the tempo
// latency, sends the engine settings to the host. No OK or Apply button.
#include <map>
#include <set>
#include <vector>

#include <QPointer>
#include <QString>
#include <QTreeWidget>
#include <QWidget>

#include "app/pages/settings_content.h"
#include "app/pages/settings_tree.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/ui_environment.h"

class QLabel;
class QStackedWidget;

namespace vornakit::ui_kit {
class RotaryKnob;
class SettingsSectionList;
}  // namespace vornakit::ui_kit

namespace vornakit::app {

// The groups of the tree that the user collapsed (all expanded at first); kept for the run.
extern const platform::StateProvider<std::set<QString>> collapsedSettingsGroupsProvider;

// The tree of groups and sections. A group row toggles its expansion (animated); a section row
// selects its section. The selected section's row is highlighted.
class SettingsTreeView : public QTreeWidget {
 public:
  SettingsTreeView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   QWidget* parent = nullptr);
  // The row of a group label or a section, null when none.
  QTreeWidgetItem* groupItem(const QString& group) const;
  QTreeWidgetItem* sectionItem(SettingsSectionId section) const;
  bool isHighlighted(const QTreeWidgetItem* item) const;
  // What a click or keyboard activation of the row does.
  void activate(QTreeWidgetItem* item);

 protected:
  // Return, Enter and Space activate the current row.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void refreshHighlight();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  std::map<QTreeWidgetItem*, SettingsSectionId> sections_;
  platform::Subscription selectedWatch_;
};

// The content of one section: its rows, whose controls take each new value in place, so that a drag,
// the focus and the text being typed go on through an update from the host.
class SettingsSectionView : public QWidget {
 public:
  SettingsSectionView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                      SettingsSectionId section, QWidget* parent = nullptr);
  SettingsSectionId section() const { return section_; }
  // The row views in row order (null for none).
  std::vector<QWidget*> rowViews() const;
  QWidget* rowView(const QString& label) const;

 private:
  QWidget* buildRow(const SettingsRowModel& row);
  QString shownValue(const SettingsRowModel& row) const;
  void refresh();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  SettingsSectionId section_;
  ui_kit::SettingsSectionList* list_ = nullptr;
  std::vector<QPointer<QWidget>> rows_;
  std::vector<QString> shown_;
  QPointer<ui_kit::RotaryKnob> knob_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

class SettingsPage : public QWidget {
 public:
  SettingsPage(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent = nullptr);
  SettingsTreeView* tree() const { return tree_; }
  QLabel* description() const { return description_; }
  // The content of the selected section.
  QWidget* currentContent() const;
  QWidget* content(SettingsSectionId section) const;

 private:
  void showSection(SettingsSectionId section);

  ui_kit::UiEnvironment& env_;
  SettingsTreeView* tree_;
  QLabel* description_;
  QStackedWidget* stack_;
  std::map<SettingsSectionId, QWidget*> contents_;
  platform::Subscription selectedWatch_;
  platform::Subscription lookWatch_;
};

// The "Settings" dialog, 800 wide, holding the settings page.
QWidget* openSettingsDialog(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                            QWidget* parent);

}  // namespace vornakit::app
