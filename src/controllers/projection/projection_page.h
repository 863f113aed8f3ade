#pragma once
// The Projection page: how a controller is mapped, the control layout of one unit of the current
// instance with the labels of its mappings. A header (title, unit chips, edit toggle, settings menu),
// the viewer in a tap area that hides or shows the header and the intro text in view mode, and the
// palette beside the viewer while editing.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/projection/controller_layout.h"
#include "model/app_settings.h"
#include "platform/providers.h"
#include "ui_kit/state_watcher.h"

class QLabel;
class QMenu;
class QHBoxLayout;

namespace vornakit::host_api {
struct KnownUnit;
}

namespace vornakit::ui_kit {
class UiEnvironment;
class ToolbarIconButton;
}  // namespace vornakit::ui_kit

namespace vornakit::controllers {
class ChoiceChipRowBase;
}

namespace vornakit::controllers::projection {

class PaletteView;

// Builds the body of the page: the canvas of the projected unit (loading, error, empty panels included).
using ProjectionViewerFactory = std::function<QWidget*(
    ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent)>;
// The plain drawing of the layout that serves until the app sets the canvas.
QWidget* layoutSketchViewer(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                            QWidget* parent);
extern const platform::StateProvider<std::shared_ptr<const ProjectionViewerFactory>>
    projectionViewerFactoryProvider;

inline constexpr const char* kProjectionTitle = "Knobwire Projection";
extern const char* const kProjectionIntroText;

// "Unit <position from 1>: <name, or the key when the name is empty>".
QString unitChipLabel(std::size_t position, const host_api::KnownUnit& unit);
// The path of a unit's Projection page in the current instance.
QString projectionPathOfUnit(std::uint32_t unitId);

// Changes of the projection settings that the settings menu makes.
model::KnobwireProjectionSettings withFontSizeStep(model::KnobwireProjectionSettings settings, int delta);
model::KnobwireProjectionSettings withNextAppearance(model::KnobwireProjectionSettings settings);
model::KnobwireProjectionSettings withOtherBorderStyle(model::KnobwireProjectionSettings settings);
// Stores a changed copy of the projection settings in the app settings.
void changeProjectionSettings(
    platform::ProviderContainer& container,
    const std::function<model::KnobwireProjectionSettings(model::KnobwireProjectionSettings)>& change);

// Chooses another unit: navigates to its page and empties the layout holder.
void chooseProjectedUnit(platform::ProviderContainer& container, std::uint32_t unitId);
// The edit toggle: starts editing in view mode, saves otherwise.
void toggleProjectionEditing(platform::ProviderContainer& container);

// The settings menu of the page for the current mode (rebuilt each time it opens).
QMenu* buildProjectionSettingsMenu(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   QWidget* parent);

class ProjectionPage : public QWidget {
 public:
  ProjectionPage(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                 QWidget* parent = nullptr);
  ~ProjectionPage() override;

  bool introShown() const { return introShown_; }
  void toggleIntro();
  QWidget* viewer() const { return viewer_; }
  QWidget* header() const { return header_; }
  QLabel* introLabel() const { return intro_; }
  ChoiceChipRowBase* unitChips() const { return chips_; }
  ui_kit::ToolbarIconButton* editToggle() const { return editToggle_; }
  ui_kit::ToolbarIconButton* settingsButton() const { return settingsButton_; }
  PaletteView* palette() const { return palette_; }
  // Opens the settings menu below its button (the menu deletes itself when closed).
  QMenu* openSettingsMenu();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void watchTapsOf(QWidget* widget);

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  bool introShown_ = true;
  QWidget* header_ = nullptr;
  QHBoxLayout* headerRow_ = nullptr;
  ChoiceChipRowBase* chips_ = nullptr;
  std::vector<QString> chipLabels_;
  std::optional<std::uint32_t> chipSelection_;
  ui_kit::ToolbarIconButton* editToggle_ = nullptr;
  ui_kit::ToolbarIconButton* settingsButton_ = nullptr;
  QWidget* viewer_ = nullptr;
  PaletteView* palette_ = nullptr;
  QLabel* intro_ = nullptr;
  std::optional<QPoint> tapStart_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

}  // namespace vornakit::controllers::projection
