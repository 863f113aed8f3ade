#pragma once
// The panel of one row: its name, and whether triggering it changes the project tempo, to which
// tempo. Every edit sends the whole row as last reported by the host (SetRowData); a host update
// changes the editors in place, so typing in the name survives it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QPointer>

#include "inspectors/inspector_panel.h"
#include "model/matrix.h"
#include "platform/observable_value.h"
#include "ui_kit/state_watcher.h"

class QLineEdit;

namespace vornakit::platform {
class ProviderContainer;
}
namespace vornakit::ui_kit {
class PropertySectionView;
}

namespace vornakit::inspectors {

class RowInspector : public InspectorPanel {
 public:
  RowInspector(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, std::int64_t rowIndex,
               QWidget* parent = nullptr);
  ~RowInspector() override;

  std::int64_t rowIndex() const { return rowIndex_; }
  // The row as last shown; none while the grid holds no such row.
  const std::optional<model::Row>& shownRow() const { return row_; }
  // Null while there is no row.
  ui_kit::PropertySectionView* section() const;
  // Brings the panel up to date now (it does so by itself after the event that changed something).
  void refresh();

 private:
  void buildSection();
  void fillTempoEditor();
  void edit(const std::function<void(model::Row&)>& change);

  platform::ProviderContainer& container_;
  const std::int64_t rowIndex_;
  std::optional<model::Row> row_;
  QPointer<ui_kit::PropertySectionView> section_;
  QPointer<QLineEdit> nameField_;
  QPointer<QWidget> tempoHolder_;
  std::shared_ptr<platform::ObservableValue<int>> tempoTaps_;
  std::optional<std::optional<double>> shownTempo_;
  bool quiet_ = false;
  ui_kit::StateWatcher watcher_;
};

QWidget* buildRowPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                       std::int64_t rowIndex);

}  // namespace vornakit::inspectors
