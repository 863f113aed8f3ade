/*
 * Builds the preset chooser on one entry type, to which controller and main presets are both
 * reduced. A field button shows the current choice and opens a dialog around a filterable list
 * with a detail pane. A choice travels back as the preset's id: the list reports its key, the
 * dialog closes, and then the caller's callback runs. The field keeps its own copy of the entries
 * and the current id, so it has to be built again to show a new choice or changed presets.
 */
#include "controllers/preset_browser.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

#include "ui_kit/fading_label.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/markdown_text.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/status_chip.h"
#include "ui_kit/titled_dialog.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers {

using ui_kit::UiEnvironment;

namespace {

QString text(const std::string& s) {
  return QString::fromStdString(s);
}

// The schemes come as a separate argument because the two preset types keep them under different
// member names.
template <class Preset>
PresetEntry entryOf(const Preset& preset, PresetEntry::Kind kind, const std::vector<std::string>& schemes) {
  return PresetEntry{preset.id, preset.common, kind, schemes};
}

// A rounded box of the theme's container colour around its content.
class ContainerBox : public QWidget {
 public:
  ContainerBox(UiEnvironment& env, QWidget* parent) : QWidget(parent), env_(env) {
    // The paint code reads the theme's colour each time, so a repaint is all that a change of look
    // needs.
    lookWatch_ = env.watchLook([this] { update(); });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(env_.currentTheme().colors.surfaceContainerHighest);
    painter.drawRoundedRect(QRectF(rect()), 15, 15);
  }

 private:
  UiEnvironment& env_;
  platform::Subscription lookWatch_;
};

QWidget* factoryChip(UiEnvironment& env, QWidget* parent = nullptr) {
  auto* chip = new ui_kit::StatusChip(env, QStringLiteral("Factory preset"), false, parent);
  chip->setObjectName(QStringLiteral("factoryPresetChip"));
  return chip;
}

// Builds the detail pane anew for one entry, or a hint when there is none. The returned widget has
// no parent, so the receiver must take it over.
QWidget* detailsOf(UiEnvironment& env, const PresetEntry* preset) {
  const auto& theme = env.currentTheme();
  if (!preset) {
    auto* hint = ui_kit::makeStyledLabel(
        env, QStringLiteral("Please move the mouse pointer over a preset to see details!"), theme.text.body);
    hint->setWordWrap(true);
    return hint;
  }
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* name =
      ui_kit::makeStyledLabel(env, text(preset->common.name), theme.text.title, std::nullopt, column);
  name->setWordWrap(true);
  layout->addWidget(name);
  // The chip brings its own spacing: with it, 16 pixels separate it from the box below; without
  // it, the name is 8 pixels above the box.
  if (isFactoryPreset(preset->id)) {
    layout->addSpacing(8);
    layout->addWidget(factoryChip(env, column), 0, Qt::AlignLeft);
    layout->addSpacing(8);
  }
  layout->addSpacing(8);
  auto* box = new ContainerBox(env, column);
  box->setObjectName(QStringLiteral("presetProperties"));
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(8, 8, 8, 8);
  grid->setHorizontalSpacing(12);
  int row = 0;
  // Counts rows by reference so that an absent property leaves no gap: without an author, the
  // schemes move up from row 2 to row 1.
  auto addProperty = [&](const char* label, QWidget* value) {
    grid->addWidget(
        ui_kit::makeStyledLabel(env, QString::fromUtf8(label), theme.text.label, std::nullopt, box), row, 0,
        Qt::AlignTop);
    grid->addWidget(value, row, 1);
    ++row;
  };
  auto* id = ui_kit::makeStyledLabel(env, text(preset->id), theme.text.body, std::nullopt, box);
  id->setObjectName(QStringLiteral("presetId"));
  id->setWordWrap(true);
  id->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A long id may wrap, but it takes up at most the height of two lines.
  id->setMaximumHeight(2 * id->fontMetrics().lineSpacing());
  addProperty("ID", id);
  if (preset->common.author) {
    addProperty("Author", ui_kit::makeStyledLabel(env, text(*preset->common.author), theme.text.body,
                                                  std::nullopt, box));
  }
  if (!preset->schemes.empty()) {
    auto* chips = new ui_kit::FlowBox(4, 4, box);
    for (const auto& scheme : preset->schemes)
      chips->addWidget(new ui_kit::StatusChip(env, text(scheme), false));
    addProperty(preset->kind == PresetEntry::Kind::controller ? "Provided schemes" : "Used schemes", chips);
  }
  // The value column takes the spare width, so the labels stay as narrow as their text allows.
  grid->setColumnStretch(1, 1);
  layout->addWidget(box);
  layout->addSpacing(8);
  auto* markdown = new ui_kit::MarkdownText(env, {presetDetailsMarkdown(*preset)}, column);
  markdown->setObjectName(QStringLiteral("presetMarkdown"));
  layout->addWidget(markdown);
  // Takes the spare height, which keeps short details at the top.
  layout->addStretch(1);
  return column;
}

}  // namespace

// Keeps the given order; sorting is left to presetBrowser.
std::vector<PresetEntry> presetEntries(const std::vector<model::ControllerPreset>& presets) {
  std::vector<PresetEntry> out;
  for (const auto& p : presets)
    out.push_back(entryOf(p, PresetEntry::Kind::controller, p.specific.providedSchemes));
  return out;
}

std::vector<PresetEntry> presetEntries(const std::vector<model::MainPreset>& presets) {
  std::vector<PresetEntry> out;
  for (const auto& p : presets) out.push_back(entryOf(p, PresetEntry::Kind::main, p.specific.usedSchemes));
  return out;
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test:
// "factory/a" passes, "my/factory/a" does not.
bool isFactoryPreset(const std::string& id) {
  return id.rfind("factory/", 0) == 0;
}

// Tells an absent choice from an id that matches no entry, so a preset that has gone is still
// visible as a choice.
QString presetFieldText(const std::vector<PresetEntry>& presets, const std::optional<std::string>& id) {
  if (!id) return QStringLiteral("<Not set>");
  const auto it =
      std::find_if(presets.begin(), presets.end(), [&](const PresetEntry& p) { return p.id == *id; });
  return it == presets.end() ? QStringLiteral("<Unknown preset>") : text(it->common.name);
}

// Compares the names byte by byte, so "Zed" comes before "alpha". Entries with equal names keep
// their given order.
std::vector<PresetEntry> sortedByName(std::vector<PresetEntry> presets) {
  std::stable_sort(presets.begin(), presets.end(),
                   [](const PresetEntry& a, const PresetEntry& b) { return a.common.name < b.common.name; });
  return presets;
}

// Ignores case and looks in both name and id. An empty filter matches every entry, since every
// string contains the empty one.
bool presetMatches(const PresetEntry& preset, const QString& filter) {
  const QString needle = filter.toLower();
  return text(preset.common.name).toLower().contains(needle) || text(preset.id).toLower().contains(needle);
}

QString presetSubtitle(const PresetEntry& preset) {
  const auto& c = preset.common;
  // Both parts are needed; a manufacturer without a device name falls back to the id.
  if (c.deviceManufacturer && c.deviceName)
    return text(*c.deviceManufacturer) + QString::fromUtf8(" — ") + text(*c.deviceName);
  return text(preset.id);
}

QString presetDetailsMarkdown(const PresetEntry& preset) {
  QString out;
  // Each section starts with a blank line, so that its heading begins a new Markdown block even
  // right after the description's text. With neither section the result is empty.
  if (preset.common.description)
    out += QStringLiteral("\n\n## Description\n") + text(*preset.common.description);
  if (preset.common.setupInstructions)
    out += QStringLiteral("\n\n## Setup instructions\n") + text(*preset.common.setupInstructions);
  return out;
}

// The callbacks set here hold `env` by reference, so it must outlive the returned view.
ui_kit::SelectionListView* presetBrowser(UiEnvironment& env, const std::vector<PresetEntry>& presets,
                                         const std::optional<std::string>& currentId,
                                         std::function<void(const std::string&)> onChosen, QWidget* parent) {
  ui_kit::SelectionListConfig<PresetEntry> config;
  config.values = sortedByName(presets);
  // The id is the key throughout: initialKey below is compared in the same form, and onSelected
  // turns it back into a std::string for the caller. A change to the key has to be made in all
  // three places.
  config.keyOf = [](const PresetEntry& p) { return std::optional<QString>(text(p.id)); };
  config.matches = presetMatches;
  config.title = [&env](int, const PresetEntry& p) -> QWidget* {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* name = new ui_kit::FadingLabel(text(p.common.name));
    name->setFont(env.font(env.currentTheme().text.body));
    // The stretch gives the name the width that is left, which puts the factory chip at the right
    // edge.
    row->addWidget(name, 1);
    if (isFactoryPreset(p.id)) row->addWidget(factoryChip(env));
    return line;
  };
  config.subtitle = [&env](int, const PresetEntry& p) -> QWidget* {
    auto* subtitle = new ui_kit::FadingLabel(presetSubtitle(p));
    const auto& theme = env.currentTheme();
    subtitle->setFont(env.font(theme.text.bodySmall));
    subtitle->setColor(theme.colors.onSurfaceVariant);
    return subtitle;
  };
  if (currentId) config.initialKey = text(*currentId);
  config.emptyText = QStringLiteral("No presets found");
  config.baseEntryHeight = kPresetEntryExtent;
  config.detail = [&env](const PresetEntry* p) { return detailsOf(env, p); };
  config.onSelected = [onChosen = std::move(onChosen)](const std::optional<QString>& key) {
    // A cleared selection arrives as an empty key and is not passed on, so the caller hears only
    // of real choices.
    if (key && onChosen) onChosen(key->toStdString());
  };
  return new ui_kit::SelectionListView(env, config.toSpec(), parent);
}

QDialog* openPresetsDialog(UiEnvironment& env, QWidget* parent, const std::vector<PresetEntry>& presets,
                           const std::optional<std::string>& currentId,
                           std::function<void(const std::string&)> onChosen) {
  // The browser's callback needs the dialog, but the dialog is created around the browser. Both
  // sides therefore share this holder, which is empty until the dialog exists; the QPointer inside
  // becomes null again once the dialog is deleted.
  auto dialog = std::make_shared<QPointer<QDialog>>();
  auto* browser = presetBrowser(env, presets, currentId, [dialog, onChosen](const std::string& id) {
    // Closed first: the owner may rebuild what opened the dialog.
    if (*dialog) (*dialog)->accept();
    if (onChosen) onChosen(id);
  });
  *dialog = ui_kit::showTitledDialog(env, parent, QString::fromUtf8(kPresetsDialogTitle), browser,
                                     kPresetsDialogWidth);
  return *dialog;
}

QWidget* presetField(UiEnvironment& env, std::vector<PresetEntry> presets,
                     std::optional<std::string> currentId, std::function<void(const std::string&)> onChosen,
                     QWidget* parent) {
  ui_kit::IconTextButtonConfig config;
  // Has to come before the entries are moved into the press handler below; afterwards the lookup
  // would no longer find them.
  config.text = presetFieldText(presets, currentId);
  auto* button = new ui_kit::IconTextButton(env, config, parent);
  // Guards the handler against a deleted button, which would otherwise be passed on as the
  // dialog's parent.
  QPointer<QWidget> self = button;
  button->setOnPressed([&env, self, presets = std::move(presets), currentId, onChosen = std::move(onChosen)] {
    if (self) openPresetsDialog(env, self, presets, currentId, onChosen);
  });
  if (button->label()) button->label()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  button->setObjectName(QStringLiteral("presetField"));
  return button;
}

}  // namespace vornakit::controllers
