/*
 * Shows the settings page, with a tree of sections on the left and the chosen section's rows on
 * the right. The two sides are joined by state in the container: a click or key in the tree sets
 * the selected section, and both the tree's highlight and the page's stack follow it. The section
 * view builds its widgets from settingsRows(). An edit in a control goes to the container or the
 * host, and refresh() later passes changed values on to the existing controls, using the texts
 * last shown to find them.
 */
#include "app/pages/settings_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/theme/theme_builder.h"
#include "controllers/controller_list.h"
#include "host_api/global_state.h"
#include "model/json_io.h"
#include "platform/error_sink.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/palette_picker.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/rotary_knob.h"
#include "ui_kit/settings_row.h"
#include "ui_kit/settings_sections.h"
#include "ui_kit/styling.h"
#include "ui_kit/text_views.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/value_fields.h"

namespace vornakit::app {
namespace {

// Used for the tree rows and also for the dim knob, where it is scaled by the size factor: a
// factor of 1.2 gives 36 pixels.
constexpr int kTreeRowHeight = 30;

std::vector<QColor> paletteColors() {
  std::vector<QColor> colors;
  for (const auto& entry : colorPalette()) colors.push_back(entry.color);
  return colors;
}

// The picker's entry for the colour scheme setting; none outside the palette.
std::optional<int> paletteIndex(double scheme) {
  // The setting is a whole number passed as a double, so the cast drops nothing. A palette of 10
  // colours would accept 0 to 9, while -1 and 10 give no selection instead of a wrong colour.
  const auto index = static_cast<int>(scheme);
  if (index >= 0 && index < static_cast<int>(colorPalette().size())) return index;
  return std::nullopt;
}

}  // namespace

// Holds the labels of the groups that the user has closed. It lives in the container, so a tree
// created later with the same container starts with those groups closed. Two groups with one label
// would share an entry.
const platform::StateProvider<std::set<QString>> collapsedSettingsGroupsProvider{
    "collapsedSettingsGroupsProvider", [] { return std::set<QString>(); }};

// --- Tree ---

SettingsTreeView::SettingsTreeView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   QWidget* parent)
    : QTreeWidget(parent), env_(env), container_(container) {
  setColumnCount(1);
  header()->hide();
  setAnimated(true);
  setRootIsDecorated(true);
  // Rows toggle on a single click (below), never by the view's own double click or arrow handling,
  // which would toggle twice.
  setItemsExpandable(false);
  setExpandsOnDoubleClick(false);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFrameShape(QFrame::NoFrame);
  setFont(env.font(env.currentTheme().text.body));
  const auto& collapsed = container.read(collapsedSettingsGroupsProvider);
  for (const auto& group : initialSettingsTree()) {
    auto* groupRow = new QTreeWidgetItem(this, QStringList{group.label});
    groupRow->setSizeHint(0, QSize(kTreeRowHeight, kTreeRowHeight));
    for (const auto& child : group.children) {
      auto* row = new QTreeWidgetItem(groupRow, QStringList{child.label});
      row->setSizeHint(0, QSize(kTreeRowHeight, kTreeRowHeight));
      // Just the child rows enter this map, which is how activate() tells a section from a group.
      // A child must have a section, since the optional is dereferenced here.
      sections_[row] = *child.section;
    }
    // Both conditions must hold: the group is open by default and its label isn't in the closed
    // set. A group closed by default therefore starts closed in each new tree.
    groupRow->setExpanded(group.expanded && !collapsed.contains(group.label));
  }
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { activate(item); });
  selectedWatch_ =
      container.listen(selectedSettingsSectionProvider, [this](const auto&) { refreshHighlight(); });
  refreshHighlight();
}

QTreeWidgetItem* SettingsTreeView::groupItem(const QString& group) const {
  for (int i = 0; i < topLevelItemCount(); ++i) {
    if (topLevelItem(i)->text(0) == group) return topLevelItem(i);
  }
  return nullptr;
}

QTreeWidgetItem* SettingsTreeView::sectionItem(SettingsSectionId section) const {
  for (const auto& [item, id] : sections_) {
    if (id == section) return item;
  }
  return nullptr;
}

// Relies on refreshHighlight() giving unselected rows a default QBrush, whose style is
// Qt::NoBrush. Group rows get no brush there, so they report false, as does null.
bool SettingsTreeView::isHighlighted(const QTreeWidgetItem* item) const {
  return item && item->background(0).style() != Qt::NoBrush;
}

void SettingsTreeView::activate(QTreeWidgetItem* item) {
  if (!item) return;
  platform::runGuarded([&] {
    const auto section = sections_.find(item);
    // A section row ends here. The highlight and the shown content change through the listeners on
    // this provider, not by direct calls.
    if (section != sections_.end()) return container_.set(selectedSettingsSectionProvider, section->second);
    // Read before the change, since the new state decides both the row and the stored set. Erasing
    // a missing label or inserting one twice has no effect on the set.
    const bool expand = !item->isExpanded();
    item->setExpanded(expand);
    container_.update(collapsedSettingsGroupsProvider, [&](std::set<QString> collapsed) {
      if (expand) {
        collapsed.erase(item->text(0));
      } else {
        collapsed.insert(item->text(0));
      }
      return collapsed;
    });
  });
}

void SettingsTreeView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter. currentItem() may
    // be null, which activate() accepts. Other keys go to the base class, which handles moving
    // through the rows.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      activate(currentItem());
      event->accept();
      return;
    default:
      QTreeWidget::keyPressEvent(event);
  }
}

void SettingsTreeView::refreshHighlight() {
  const auto selected = container_.read(selectedSettingsSectionProvider);
  for (const auto& [item, id] : sections_) {
    item->setBackground(0, id == selected ? QBrush(env_.currentTheme().selection) : QBrush());
    // Keyboard navigation starts from the selected section.
    if (id == selected) setCurrentItem(item);
  }
}

// --- Section content ---

SettingsSectionView::SettingsSectionView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                         SettingsSectionId section, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), section_(section) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  const auto& rows = settingsRows(section);
  std::vector<QWidget*> views;
  // rows_, shown_ and the list from settingsRows() run in parallel: index i means the same row in
  // all three. refresh() and rowView() depend on it, so each row adds one entry to both, even a
  // heading.
  for (const auto& row : rows) {
    views.push_back(buildRow(row));
    rows_.emplace_back(views.back());
    shown_.push_back(shownValue(row));
  }
  list_ = new ui_kit::SettingsSectionList(views, this);
  column->addWidget(list_);
  // The rows follow the look themselves; the knob's height follows the size factor of the settings.
  watcher_.watch(container, ui_kit::settingsStateProvider, host_api::engineSettingsProvider);
}

std::vector<QWidget*> SettingsSectionView::rowViews() const {
  std::vector<QWidget*> out;
  for (const auto& row : rows_) out.push_back(row.data());
  return out;
}

QWidget* SettingsSectionView::rowView(const QString& label) const {
  const auto& rows = settingsRows(section_);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].label == label) return rows_[i].data();
  }
  return nullptr;
}

// Condenses a row's current value into a text that refresh() compares with the last one. A
// heading's text is always empty, so it never counts as changed.
QString SettingsSectionView::shownValue(const SettingsRowModel& row) const {
  const auto& settings = container_.read(ui_kit::settingsStateProvider);
  switch (row.kind) {
    case SettingsRowKind::heading:
      return {};
    case SettingsRowKind::choice:
      return row.choiceValue(settings);
    case SettingsRowKind::toggle:
      return row.toggleValue(settings) ? QStringLiteral("on") : QStringLiteral("off");
    case SettingsRowKind::colorScheme:
    case SettingsRowKind::dimOpacity:
      // Seventeen significant digits tell any two different doubles apart, so even a tiny turn of
      // the knob is noticed; 0.1 becomes "0.10000000000000001". The text is for comparison, not
      // for display.
      return QString::number(row.numberValue(settings), 'g', 17);
    case SettingsRowKind::tempoLatency:
      return QString::fromStdString(
          model::toJsonText(shownTempoLatency(container_.read(host_api::engineSettingsProvider))));
  }
  return {};
}

QWidget* SettingsSectionView::buildRow(const SettingsRowModel& row) {
  // The callbacks capture this reference and `row`, not the view. Both must outlive the widgets:
  // `row` does, as it belongs to the static lists behind settingsRows().
  auto& container = container_;
  const auto& settings = container.read(ui_kit::settingsStateProvider);
  switch (row.kind) {
    case SettingsRowKind::heading:
      return new ui_kit::SettingsHeadingRow(env_, row.label);
    case SettingsRowKind::choice:
      return new ui_kit::ChoiceRow(
          env_, row.label, row.options, row.choiceValue(settings),
          [&container, &row](const QString& value) {
            platform::runGuarded([&] {
              changeSettings(container, [&](const model::Settings& s) { return row.withChoice(s, value); });
            });
          },
          row.help);
    case SettingsRowKind::toggle:
      return new ui_kit::ToggleRow(
          env_, row.label, row.toggleValue(settings),
          [&container, &row](bool value) {
            platform::runGuarded([&] {
              changeSettings(container, [&](const model::Settings& s) { return row.withToggle(s, value); });
            });
          },
          row.help);
    case SettingsRowKind::colorScheme: {
      auto* picker = new ui_kit::PalettePicker(
          env_, paletteColors(), paletteIndex(row.numberValue(settings)), [&container, &row](int picked) {
            platform::runGuarded([&] {
              changeSettings(container, [&](const model::Settings& s) { return row.withNumber(s, picked); });
            });
          });
      return new ui_kit::LabelledRow(env_, row.label, picker, row.help);
    }
    case SettingsRowKind::dimOpacity: {
      ui_kit::KnobControlConfig config;
      config.value = row.numberValue(settings);
      config.resetValue = 0.5;
      config.formatLabel = [](double value) { return dimOpacityLabel(value); };
      config.onChanged = [&container, &row](double value) {
        platform::runGuarded([&] {
          changeSettings(container, [&](const model::Settings& s) { return row.withNumber(s, value); });
        });
      };
      auto* knob = new ui_kit::KnobControl(env_, std::move(config));
      knob->setFixedHeight(static_cast<int>(std::lround(kTreeRowHeight * settings.main.globalSizeFactor)));
      knob_ = knob;
      return new ui_kit::LabelledRow(env_, row.label, knob, row.help);
    }
    case SettingsRowKind::tempoLatency: {
      // This value goes to the host through sendTempoLatency(), not into the settings document, so
      // refresh() takes it from the engine settings state as well.
      auto* control = ui_kit::makeTempoLatencyControl(
          env_, shownTempoLatency(container.read(host_api::engineSettingsProvider)),
          [&container](model::TempoLatency latency) {
            platform::runGuarded([&] { sendTempoLatency(container, latency); });
          });
      return new ui_kit::LabelledRow(env_, row.label, control, row.help);
    }
  }
  return nullptr;
}

void SettingsSectionView::refresh() {
  const auto& rows = settingsRows(section_);
  const auto& settings = container_.read(ui_kit::settingsStateProvider);
  // Done before the loop and without a comparison: a new size factor changes the knob's height
  // while the opacity, and so its text in shown_, stays the same, and the loop would skip the row.
  if (knob_)
    knob_->setFixedHeight(static_cast<int>(std::lround(kTreeRowHeight * settings.main.globalSizeFactor)));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SettingsRowModel& row = rows[i];
    const QString value = shownValue(row);
    if (value == shown_[i]) continue;
    shown_[i] = value;
    // The row stays: only its control takes the new value, without reporting it.
    auto* view = dynamic_cast<ui_kit::SettingsRow*>(rows_[i].data());
    if (!view) continue;
    switch (row.kind) {
      case SettingsRowKind::heading:
        break;
      case SettingsRowKind::choice:
        if (auto* choice = dynamic_cast<ui_kit::ChoiceRow*>(view))
          choice->setCurrent(row.choiceValue(settings));
        break;
      case SettingsRowKind::toggle:
        if (auto* toggle = dynamic_cast<ui_kit::ToggleRow*>(view))
          toggle->switchControl()->setValue(row.toggleValue(settings));
        break;
      case SettingsRowKind::colorScheme:
        if (auto* picker = dynamic_cast<ui_kit::PalettePicker*>(view->trailing()))
          picker->setSelected(paletteIndex(row.numberValue(settings)));
        break;
      case SettingsRowKind::dimOpacity:
        if (knob_) {
          // Starting from the present config keeps the reset value, the label function and the
          // callback. A fresh config with just the value would cut the knob off from the settings.
          auto config = knob_->knobConfig();
          config.value = row.numberValue(settings);
          knob_->setKnobConfig(std::move(config));
        }
        break;
      case SettingsRowKind::tempoLatency:
        // If the trailing control is no NumberField, the cast gives null and the row stays as it
        // is. tempoLatencyEditorValue() turns the latency, automatic included, into the number for
        // the field.
        if (auto* field = dynamic_cast<ui_kit::NumberField*>(view->trailing())) {
          auto config = field->fieldConfig();
          config.value = static_cast<double>(model::tempoLatencyEditorValue(
              shownTempoLatency(container_.read(host_api::engineSettingsProvider))));
          field->setFieldConfig(std::move(config));
        }
        break;
    }
  }
}

// --- Page ---

SettingsPage::SettingsPage(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                           QWidget* parent)
    : QWidget(parent), env_(env) {
  ui_kit::applyThemePalette(this, env.currentTheme());
  lookWatch_ = env.watchLook([this] { ui_kit::applyThemePalette(this, env_.currentTheme()); });
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  tree_ = new SettingsTreeView(env, container, this);
  row->addWidget(tree_, 1);
  auto* divider = new QFrame(this);
  divider->setFixedWidth(1);
  // A plain frame doesn't fill its background by itself. With this on, it paints the Window role
  // of its palette, which is the role passed just below for the divider colour.
  divider->setAutoFillBackground(true);
  ui_kit::followTextColor(
      env, divider, [](const ui_kit::Theme& theme) { return theme.divider; }, QPalette::Window);
  row->addWidget(divider);
  auto* right = new QWidget(this);
  auto* column = new QVBoxLayout(right);
  column->setContentsMargins(8, 8, 8, 0);
  description_ = ui_kit::makePlainLabel(env, {}, env.currentTheme().text.bodySmall, right);
  ui_kit::followTextColor(env, description_,
                          [](const ui_kit::Theme& theme) { return theme.colors.onSurfaceVariant; });
  description_->setAlignment(Qt::AlignCenter);
  description_->setWordWrap(true);
  column->addWidget(description_);
  stack_ = new QStackedWidget(right);
  column->addWidget(stack_, 1);
  row->addWidget(right, 2);
  // One constant content object per section, shown whenever its section is selected.
  for (const auto& section : settingsSections()) {
    QWidget* content = section.id == SettingsSectionId::knobwireControllers
                           ? static_cast<QWidget*>(new controllers::ControllerListView(env, container))
                           : new SettingsSectionView(env, container, section.id);
    contents_[section.id] = content;
    stack_->addWidget(content);
  }
  // Comes after the loop because showSection() needs both the stack and contents_ filled.
  selectedWatch_ = container.listen(
      selectedSettingsSectionProvider, [this](const SettingsSectionId& id) { showSection(id); }, true);
}

QWidget* SettingsPage::currentContent() const {
  return stack_->currentWidget();
}

QWidget* SettingsPage::content(SettingsSectionId section) const {
  const auto it = contents_.find(section);
  return it == contents_.end() ? nullptr : it->second;
}

void SettingsPage::showSection(SettingsSectionId section) {
  description_->setText(settingsSection(section).description);
  // at() throws std::out_of_range for a section without content, so settingsSections() must list
  // each section that can be selected.
  stack_->setCurrentWidget(contents_.at(section));
}

QWidget* openSettingsDialog(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                            QWidget* parent) {
  auto* page = new SettingsPage(env, container);
  page->setMinimumHeight(500);
  // The page stays undimmed behind it, so that a change of theme or size shows at once.
  auto* dialog = new ui_kit::DialogPanel(env, QStringLiteral("Settings"), page, {}, parent, 800,
                                         ui_kit::DialogBarrier::transparent);
  // Qt deletes the dialog once it has closed, so a caller that keeps the returned pointer must not
  // use it after that. A QPointer would turn null by itself.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
  return dialog;
}

}  // namespace vornakit::app
