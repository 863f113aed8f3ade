#pragma once
// The matrix inspector: the settings that apply to all clips of the matrix, in two panels that edit one
// `MatrixSettings` value. Every edit builds a changed copy of the settings the panel was built with and
// sends all of it (SetMatrixSettings); the panel then shows the host's next update, never its own copy.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "inspectors/clip_option_selectors.h"
#include "inspectors/inspector_panel.h"
#include "inspectors/live_section.h"
#include "model/matrix_settings.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/state_watcher.h"

namespace vornakit::platform {
class ProviderContainer;
}

namespace vornakit::inspectors {

OptionSelector<model::TransportSyncMode> transportSyncSelector(
    model::TransportSyncMode value, std::function<void(const model::TransportSyncMode&)> onChanged);

using MatrixSettingsChange = std::function<void(model::MatrixSettings&)>;
// Sends the settings the panel was built with, changed.
using MatrixSettingsEdit = std::function<void(const MatrixSettingsChange&)>;

// One section of a matrix settings panel with what each of its rows shows, by label.
struct MatrixSettingsSection {
  ui_kit::PropertySection section;
  std::map<QString, std::string> rowValues;

  void add(std::string value, ui_kit::PlainRowSpec spec) {
    add(spec.label, std::move(value), std::move(spec));
  }
  void add(const QString& key, std::string value, ui_kit::PropertyRowSpec spec) {
    section.rows.push_back(std::move(spec));
    rowValues[key] = std::move(value);
  }
  // A selection's row; without a label the row is named by the selection's yes option, as the kit does.
  template <class T>
  void addSelector(ui_kit::UiEnvironment& env, OptionSelector<T> s, std::optional<QString> label,
                   ui_kit::HelpItem item, std::string value,
                   std::optional<ui_kit::FeatureStatus> status = std::nullopt) {
    const auto options = s.valueOptions();
    const QString key =
        label.value_or(options.options.at(static_cast<std::size_t>(options.secondIndex)).label);
    add(key, std::move(value),
        ui_kit::BuiltRowSpec{[&env, s = std::move(s), label = std::move(label), item = std::move(item),
                              status](const ui_kit::UiSettings&) {
          ui_kit::PropertyRow row = selectorRow(env, s, label, item);
          row.featureStatus = status;
          return row;
        }});
  }
};
// A collapsible section whose open state is shared app-wide under `expansionKey`.
MatrixSettingsSection matrixSettingsSection(platform::ProviderContainer& container, const char* title,
                                            const char* helpTopic, const char* expansionKey);
ui_kit::HelpItem matrixHelp(const char* topic, const QString& description);
using MatrixSectionsBuilder = std::function<std::vector<MatrixSettingsSection>(
    const model::MatrixSettings& settings, const MatrixSettingsEdit& edit, const SelectorViews& views)>;

// A panel of sections over the host's matrix settings; a host update replaces only the editors whose
// values changed.
class MatrixSettingsPanel : public InspectorPanel {
 public:
  MatrixSettingsPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                      const QString& title, InspectorPanelKind kind, MatrixSectionsBuilder build,
                      QWidget* parent = nullptr);
  // The settings as last shown.
  const model::MatrixSettings& shownSettings() const { return shown_; }
  // Brings the panel up to date now (it does so by itself after the event that changed something).
  void refresh();

 private:
  void edit(const MatrixSettingsChange& change) const;

  platform::ProviderContainer& container_;
  const MatrixSectionsBuilder build_;
  model::MatrixSettings shown_;
  std::string shownLook_;
  std::vector<std::string> signatures_;
  std::vector<std::unique_ptr<LiveSection>> sections_;
  ui_kit::StateWatcher watcher_;
};

// "Matrix playback settings": sections "Basics" and "More".
MatrixSettingsPanel* buildMatrixPlaybackPanel(ui_kit::UiEnvironment& env,
                                              platform::ProviderContainer& container,
                                              QWidget* parent = nullptr);

}  // namespace vornakit::inspectors
