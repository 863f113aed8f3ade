/*
 * Shows one matrix row in a single section and writes edits back to the host. Changes of the grid
 * or the row reach refresh() through watcher_; it copies the row into row_, builds the section if
 * there is none and otherwise updates the name and tempo editors in place. Editor callbacks go
 * through edit(), which sends a changed copy, so row_ itself moves only when refresh() reads the
 * grid again. quiet_ blocks edit(); the destructor sets it and the retireView calls are handed it.
 */
#include "inspectors/row_inspector.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "host_api/matrix_commands.h"
#include "host_api/matrix_grid.h"
#include "inspectors/option_selector.h"
#include "platform/error_sink.h"
#include "platform/state_container.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/text_entry_field.h"
#include "ui_kit/value_fields.h"

namespace vornakit::inspectors {

using ui_kit::HelpItem;

namespace {

// The tempo a row gets when "Change tempo" is chosen and it has none; a row at 95 stays at 95.
constexpr double kNewRowTempo = 120.0;

HelpItem help(const char* topic) {
  return HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(topic));
}

// "Keep current tempo" is a row without tempo; choosing "Change tempo" keeps a tempo it has.
OptionSelector<std::optional<double>> tempoSelector(std::optional<double> tempo,
                                                    std::function<void(const std::optional<double>&)> on) {
  OptionSelector<std::optional<double>> s;
  s.kind = SelectorKind::yesNo;
  s.value = tempo;
  s.onChanged = std::move(on);
  s.options = {{QStringLiteral("keep"),
                QStringLiteral("Keep current tempo"),
                std::nullopt,
                [](const std::optional<double>&) { return std::optional<double>(); },
                {}},
               {QStringLiteral("change"),
                QStringLiteral("Change tempo"),
                std::nullopt,
                [](const std::optional<double>& current) {
                  return std::optional<double>(current.value_or(kNewRowTempo));
                },
                {}}};
  // Depends only on whether there is a tempo, so selected() finds option 0 for none and option 1
  // for any number.
  s.keyOf = [](const std::optional<double>& v) {
    return std::optional<QString>(v ? QStringLiteral("change") : QStringLiteral("keep"));
  };
  return s;
}

}  // namespace

RowInspector::RowInspector(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                           std::int64_t rowIndex, QWidget* parent)
    : InspectorPanel(env, QStringLiteral("Row %1 settings").arg(rowIndex + 1), InspectorPanelKind::none, parent),
      container_(container),
      rowIndex_(rowIndex),
      watcher_([this] { refresh(); }) {
  // Follows the grid and, through it, the row's own value. Without a grid or such a row, no row
  // value is added to the set.
  watcher_.watchThrough(container_, host_api::matrixGridProvider,
                        [rowIndex](const std::shared_ptr<host_api::MatrixGrid>& grid, ui_kit::WatchSet& set) {
                          if (auto* row = grid ? host_api::rowAt(*grid, rowIndex) : nullptr)
                            set.watch(row->row);
                        });
  refresh();
}

RowInspector::~RowInspector() {
  quiet_ = true;
}

ui_kit::PropertySectionView* RowInspector::section() const {
  return section_;
}

void RowInspector::refresh() {
  // This run reads the current state, so a refresh still pending would only repeat it.
  watcher_.discardPending();
  std::optional<model::Row> now;
  if (const auto grid = container_.read(host_api::matrixGridProvider)) {
    if (const auto* row = host_api::rowAt(*grid, rowIndex_)) now = row->row.value();
  }
  // Must be set before the name field is touched: if setText() reports a change, the name callback
  // compares it with the new row_ and sends nothing back.
  row_ = now;
  if (!row_) {
    // With the section dropped, a row that appears at this index later gets a fresh one from
    // buildSection().
    retireView(section_, &quiet_);
    section_ = nullptr;
    return;
  }
  if (!section_) return buildSection();
  // In place: a focused name keeps what the user is typing.
  const QString name = QString::fromStdString(row_->name.value_or(""));
  if (nameField_ && !nameField_->hasFocus() && nameField_->text() != name) nameField_->setText(name);
  if (shownTempo_ != row_->tempo) fillTempoEditor();
}

void RowInspector::buildSection() {
  ui_kit::PropertySection section;
  section.title = QStringLiteral("Basics");
  section.helpItem = help("inspector/row/basics");
  ui_kit::NameRowSpec name;
  name.name = QString::fromStdString(row_->name.value_or(""));
  name.onChanged = [this](const QString& text) {
    // A missing name counts as "", so an empty field that stays empty doesn't turn a missing name
    // into an empty one.
    if (row_ && QString::fromStdString(row_->name.value_or("")) == text) return;
    edit([&](model::Row& r) { r.name = text.toStdString(); });
  };
  name.helpItem = help("inspector/row/name").described(QStringLiteral("Name of the row."));
  section.rows.emplace_back(std::in_place_type<ui_kit::NameRowSpec>, std::move(name));
  section.rows.emplace_back(std::in_place_type<ui_kit::BuiltRowSpec>, [this](const ui_kit::UiSettings&) {
    // This selector gets no callback because its editor is replaced below; the row is still needed
    // for its label, help and tap counter.
    ui_kit::PropertyRow row = ui_kit::valueEditorRow(
        env_, tempoSelector(row_ ? row_->tempo : std::nullopt, {}).valueOptions(),
        ui_kit::ValueEditorKind::yesNo, QStringLiteral("Change tempo"), std::nullopt,
        help("inspector/row/tempo")
            .described(QStringLiteral(
                "Enable this if you want to change the project tempo when triggering this row.")));
    // The box and the tempo field beside it are replaced together when the tempo changes.
    row.editor = [this, taps = row.tapCounter] {
      auto* holder = new QWidget;
      auto* line = new QHBoxLayout(holder);
      line->setContentsMargins(0, 0, 0, 0);
      tempoHolder_ = holder;
      tempoTaps_ = taps;
      // An empty outer optional means that nothing is filled in yet. fillTempoEditor() sets it
      // even when the tempo is none, which leaves only the inner one empty.
      shownTempo_.reset();
      fillTempoEditor();
      return holder;
    };
    return row;
  });
  section_ = new ui_kit::PropertySectionView(env_, section);
  body()->addWidget(section_);
  for (auto* field : section_->findChildren<QLineEdit*>()) nameField_ = field;
  if (!shownTempo_) fillTempoEditor();
}

// Empties the holder and fills it from row_: a row at 95 gets the yes/no box and a tempo field, a
// row without a tempo only the box. The holder itself stays, so the section need not be rebuilt.
void RowInspector::fillTempoEditor() {
  if (!tempoHolder_ || !row_) return;
  auto* line = tempoHolder_->layout();
  // takeAt() hands over the layout item, and deleting that doesn't delete its widget, so the two
  // are disposed of separately. The trailing stretch is an item too and must go, or each refill
  // would add another.
  while (auto* item = line->takeAt(0)) {
    retireView(item->widget(), &quiet_);
    delete item;
  }
  const std::optional<double> tempo = row_->tempo;
  shownTempo_ = tempo;
  const auto selector = tempoSelector(
      tempo, [this](const std::optional<double>& value) { edit([&](model::Row& r) { r.tempo = value; }); });
  line->addWidget(ui_kit::valueEditorView(env_, selector.valueOptions(), ui_kit::ValueEditorKind::yesNo,
                                          false, tempoTaps_));
  if (tempo) {
    line->addWidget(ui_kit::makeTempoField(
        env_, *tempo, [this](double bpm) { edit([&](model::Row& r) { r.tempo = bpm; }); }, false));
  }
  // The cast relies on buildSection() giving the holder a QHBoxLayout; QLayout has no
  // addStretch().
  static_cast<QHBoxLayout*>(line)->addStretch(1);
}

// `change` works on a copy and sets just its own field; the others go out as row_ has them.
// Without a row nothing is sent.
void RowInspector::edit(const std::function<void(model::Row&)>& change) {
  if (quiet_ || !row_) return;
  model::Row next = *row_;
  change(next);
  platform::runGuarded(
      [&] { host_api::setRowData(host_api::matrixCommandContext(container_), rowIndex_, next); });
}

// The panel has no parent yet, so the caller must take ownership.
QWidget* buildRowPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                       std::int64_t rowIndex) {
  return new RowInspector(env, container, rowIndex);
}

}  // namespace vornakit::inspectors
