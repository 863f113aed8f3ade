/*
 * Draws a small map of the page's panes and lets a click flip the setting behind each pane. A
 * fixed table pairs each tile with an accessor into the settings, and the same accessor serves
 * reading and flipping. Control runs in a loop: a click derives changed settings and hands them to
 * the shared state, and the settings listener then updates the tile's flag and repaints it. The
 * tiles refer to table entries by reference, so the table has to stay in place while any tile
 * exists.
 */
#include "matrix/pane_toggler.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

#include "ui_kit/app_settings_state.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/pane_visibility.h"
#include "ui_kit/toolbar_toggle.h"

namespace vornakit::matrix {

// The static vector is built on the first call and keeps its elements at fixed addresses.
// Returning it by value, or growing it later, would leave the references held by the tiles
// dangling. The accessors capture nothing, which is what lets them convert to plain function
// pointers.
const std::vector<PaneTile>& paneTiles() {
  static const std::vector<PaneTile> tiles{
      {"Scenes", "Shows hides the scene column.",
       [](model::Settings& s) -> bool& { return s.rondelay.showScenePane; }, 0, 4},
      {"Master output", "Shows or hides the master output control panel.",
       [](model::Settings& s) -> bool& { return s.rondelay.showMainOutput; }, 0, 2},
      {"Matrix", "Shows or hides the Matrix, which contains all the slots with clips.",
       [](model::Settings& s) -> bool& { return s.rondelay.showMatrixPane; }, 1, 4},
      {"Track area", "Shows or hides the track control panel for each column.",
       [](model::Settings& s) -> bool& { return s.rondelay.showTrackPane; }, 1, 2},
      {"Inspector",
       "Shows or hides the inspector. The inspector shows settings for the currently selected item.",
       [](model::Settings& s) -> bool& { return s.main.showSidePane; }, 2, 4},
      {"Info panel",
       "Shows or hides the info panel. If you hide the info panel, help will by default be shown as tooltip. "
       "This can be changed in the settings.",
       [](model::Settings& s) -> bool& { return s.main.showHelpPanel; }, 2, 2},
  };
  return tiles;
}

// The settings come in by value, so the flip touches only this copy and the caller's settings stay
// as they were.
model::Settings toggledPane(model::Settings settings, const PaneTile& tile) {
  bool& flag = tile.setting(settings);
  flag = !flag;
  return settings;
}

PaneToggler::PaneToggler(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent)
    : QWidget(parent) {
  setFixedWidth(kWidth);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(1);
  // Rows: the upper tiles take 4 parts of the height, the lower 2; columns 1 : 2 : 1.
  grid->setRowStretch(0, 4);
  grid->setRowStretch(1, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(2, 1);
  // Counts the tiles already placed in each column, so table order decides the row: "Matrix" finds
  // 0 in column 1 and goes on top, "Track area" then finds 1 and goes below. A tile's column must
  // be 0 to 2, the bounds of this array.
  int upper[3] = {0, 0, 0};
  for (const auto& tile : paneTiles()) {
    auto* view = new PaneToggleTile(env, container, tile);
    view->setObjectName(QString::fromUtf8(tile.title));
    const int row = upper[tile.column]++;
    grid->addWidget(view, row, tile.column);
    tiles_.push_back(view);
  }
}

PaneToggleTile::PaneToggleTile(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                               const PaneTile& tile, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), tile_(tile) {
  setCursor(Qt::PointingHandCursor);
  setMinimumSize(1, 1);
  // With size hints ignored, the grid's stretch factors alone divide the space.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  ui_kit::HelpHover::attach(env, this,
                            ui_kit::HelpItem::titledOnly(QString::fromUtf8(tile.title))
                                .described(QString::fromUtf8(tile.description)));
  settingsWatch_ = container.listen(
      ui_kit::settingsStateProvider,
      [this](const model::Settings& settings) {
        // The accessor needs mutable settings, while the listener receives const ones.
        auto copy = settings;
        const bool on = tile_.setting(copy);
        if (on == on_) return;
        on_ = on;
        update();
      },
      true);
  lookWatch_ = env.watchLook([this] { update(); });
}

// Leaves on_ alone: the flag changes when the settings listener reports the new state, so a
// dropped change leaves the tile drawn as before.
void PaneToggleTile::toggle() {
  ui_kit::applyPaneSettingsChange(container_,
                                  toggledPane(container_.read(ui_kit::settingsStateProvider), tile_));
}

void PaneToggleTile::mouseReleaseEvent(QMouseEvent* event) {
  // Dragging off the tile before letting go cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) toggle();
}

void PaneToggleTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  ui_kit::paintPaneTile(painter, env_, rect(), on_, QString::fromUtf8(tile_.title));
}

}  // namespace vornakit::matrix
