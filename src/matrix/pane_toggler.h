#pragma once
// The toolbar's map of the page: three columns (scenes and master output; matrix and track area;
// inspector and info panel) of two tiles each, every tile drawn on or off by the pane setting it
// flips. A change that would hide every pane of the matrix page is dropped.
#include <vector>

#include <QWidget>

#include "model/app_settings.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

struct PaneTile {
  const char* title;
  const char* description;
  // The flag of the settings that the tile shows and flips.
  bool& (*setting)(model::Settings&);
  int column;  // 0 left, 1 middle, 2 right
  int weight;  // share of the column's height
};
// The six tiles, column by column, upper tile first.
const std::vector<PaneTile>& paneTiles();

// `settings` with the tile's flag negated.
model::Settings toggledPane(model::Settings settings, const PaneTile& tile);

class PaneToggleTile;

class PaneToggler : public QWidget {
 public:
  static constexpr int kWidth = 80;

  PaneToggler(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent = nullptr);
  // The tile of paneTiles()[index].
  PaneToggleTile* tile(int index) const { return tiles_.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<PaneToggleTile*> tiles_;
};

class PaneToggleTile : public QWidget {
 public:
  PaneToggleTile(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, const PaneTile& tile,
                 QWidget* parent = nullptr);
  bool isOn() const { return on_; }
  // Flips the tile's setting (unless that hides every matrix pane).
  void toggle();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  const PaneTile& tile_;
  bool on_ = false;
  platform::Subscription settingsWatch_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::matrix
