#pragma once
// The clip launcher on screen. The content column: the position strip, the toolbar's place, and the
// work area (the clip editor over the matrix page) beside the side area. The matrix page: the scene
// column beside the matrix body; both are column layouts of a box on top, a middle area whose row
// height is fitted to its height, and a bottom view, split by one shared divider. The body holds
// the header row, the grid area (template panel, slot grid or nothing) and the track panel row, and
// fits the cell width to its width.
//
// The places that other views fill are given as builders; a missing builder gets a stand-in that
// names the place.
//
//   auto* page = new ContentColumnView(env, container, {.sideArea = [&] { return new SidePane(env,
//   container); }});
#include <functional>
#include <memory>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "matrix/grid_scroll_state.h"
#include "matrix/reorderable_row.h"
#include "model/app_settings.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/ui_environment.h"

class QVBoxLayout;

namespace vornakit::ui_kit {
struct SplitPaneState;
class SplitView;
class PlaybackPositionStrip;
}  // namespace vornakit::ui_kit

namespace vornakit::matrix {

struct MatrixPageLink;

// The slot grid as the body shows it: its widget and how it takes the fitted cell size.
struct GridAreaView {
  QWidget* widget = nullptr;
  std::function<void(double cellWidth, double rowHeight)> setCellSize;
};
using GridAreaBuilder =
    std::function<GridAreaView(ui_kit::UiEnvironment&, platform::ProviderContainer&, GridScrollState&)>;

// The scene rows as the scene column shows them: their widget and how they take the fitted row height.
struct SceneRowsView {
  QWidget* widget = nullptr;
  std::function<void(double rowHeight)> setRowHeight;
};

struct MatrixPagePlaces {
  std::function<QWidget*()> toolbar;
  std::function<QWidget*()> clipEditor;
  std::function<QWidget*()> sideArea;
  // The scene column: matrix cell on top, scene rows (scrolling with sceneRows()), main output below.
  std::function<QWidget*()> matrixCell;
  std::function<SceneRowsView(GridScrollState&)> sceneRows;
  std::function<QWidget*()> mainOutput;
  ReorderableCellBuilder headerCell;
  ReorderableCellBuilder trackPanel;
  GridAreaBuilder slotGrid;
};

// The page's split states: made once per page, with the sizes the page starts with.
struct MatrixPageSplits {
  MatrixPageSplits();
  std::shared_ptr<ui_kit::SplitPaneState> scene;       // scene column | body: first sized, min 100, 200
  std::shared_ptr<ui_kit::SplitPaneState> clipEditor;  // editor over page: min 50, 100, editor collapsed
  std::shared_ptr<ui_kit::SplitPaneState> sideArea;    // work area | side area: second sized, min 200, 270
  // Scenes and matrix over tracks and main output: second sized, min 150, 300; the scene column's
  // state, and the body's over the same layout so both dividers move together.
  std::shared_ptr<ui_kit::SplitPaneState> sceneColumnBody;
  std::shared_ptr<ui_kit::SplitPaneState> matrixBody;
};

// Whether the user may drag a split's divider.
void setSplitResizable(ui_kit::SplitView* split, bool resizable);
// The divider between the upper parts of the column layouts and their bottom views moves only while
// both sides have something to show.
bool bodySplitResizable(const model::RondelayUiSettings& settings);

// A box of fixed height on top, the middle area fitted to row height H, the bottom view; the divider
// between the upper part and the bottom view follows `split`.
class ColumnLayoutView : public QWidget {
 public:
  ColumnLayoutView(std::shared_ptr<ui_kit::SplitPaneState> split, QWidget* top, double topHeight,
                   QWidget* middle, QWidget* bottom, std::function<void(double)> onRowHeight,
                   QWidget* parent = nullptr);
  ui_kit::SplitView* split() const { return split_; }
  QWidget* topBox() const { return topBox_; }
  QWidget* middleArea() const { return middleArea_; }
  double rowHeight() const { return rowHeight_; }

 private:
  class MiddleArea;
  ui_kit::SplitView* split_;
  QWidget* topBox_;
  QWidget* middleArea_;
  double rowHeight_ = 0;
};

// "This Matrix is empty!" with the Audio, MIDI and Mixed templates.
QWidget* buildTemplatePanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container);

class MatrixBodyView : public QWidget {
 public:
  MatrixBodyView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                 const MatrixPagePlaces& places, GridScrollState& scroll,
                 std::shared_ptr<ui_kit::SplitPaneState> split, QWidget* parent = nullptr);

  ColumnLayoutView* layoutView() const { return layout_; }
  ReorderableRow* headerRow() const { return headerRow_; }
  ReorderableRow* trackRow() const { return trackRow_; }
  // The template panel, the slot grid or an empty box.
  QWidget* gridArea() const { return gridArea_.widget; }
  double cellWidth() const { return cellWidth_; }
  double rowHeight() const { return rowHeight_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Shape {
    std::shared_ptr<host_api::MatrixGrid> grid;
    bool showMatrixPane, showTrackPane, showColumnNumbers;
    double cellBaseHeight, cellAspectRatio, factor;
    bool operator==(const Shape&) const = default;
  };
  Shape currentShape() const;
  void refresh();
  void rebuild();
  void fitWidth();
  void fitRowHeight(double rowHeight);

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  const MatrixPagePlaces& places_;
  GridScrollState& scroll_;
  std::shared_ptr<ui_kit::SplitPaneState> split_;
  std::optional<Shape> shape_;
  QVBoxLayout* outer_;
  QPointer<ColumnLayoutView> layout_;
  QPointer<ReorderableRow> headerRow_;
  QPointer<ReorderableRow> trackRow_;
  GridAreaView gridArea_;
  bool gridHasColumns_ = false;
  double cellWidth_ = 0;
  double rowHeight_ = 0;
  platform::Subscription insertDelay_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

class MatrixPageView : public QWidget {
 public:
  MatrixPageView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                 const MatrixPagePlaces& places, GridScrollState& scroll, MatrixPageSplits& splits,
                 QWidget* parent = nullptr);
  ui_kit::SplitView* sceneSplit() const { return split_; }
  ColumnLayoutView* sceneColumn() const { return sceneColumn_; }
  MatrixBodyView* body() const { return body_; }

 private:
  void applySettings();
  platform::ProviderContainer& container_;
  ui_kit::SplitView* split_;
  ColumnLayoutView* sceneColumn_;
  MatrixBodyView* body_;
  ui_kit::StateWatcher watcher_{[this] { applySettings(); }};
};

class ContentColumnView : public QWidget {
 public:
  ContentColumnView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                    MatrixPagePlaces places = {}, QWidget* parent = nullptr);
  ~ContentColumnView() override;

  GridScrollState& scrollState() { return *scroll_; }
  MatrixPageSplits& splits() { return splits_; }
  ui_kit::PlaybackPositionStrip* positionStrip() const { return strip_; }
  QWidget* toolbarPlace() const { return toolbar_; }
  ui_kit::SplitView* sideAreaSplit() const { return sideSplit_; }
  ui_kit::SplitView* clipEditorSplit() const { return editorSplit_; }
  MatrixPageView* matrixPage() const { return page_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void applySettings();
  void applyPosition();
  QWidget* buildToolbar();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  MatrixPagePlaces places_;
  std::unique_ptr<GridScrollState> scroll_;
  MatrixPageSplits splits_;
  ui_kit::PlaybackPositionStrip* strip_;
  QWidget* toolbar_ = nullptr;
  double toolbarSizeFactor_ = 1.0;
  ui_kit::SplitView* sideSplit_;
  ui_kit::SplitView* editorSplit_;
  MatrixPageView* page_;
  platform::Subscription paneWatch_;
  std::shared_ptr<MatrixPageLink> link_;
  platform::Subscription lookWatch_;
  ui_kit::StateWatcher watcher_{[this] { applySettings(); }};
  ui_kit::StateWatcher positionWatcher_{[this] { applyPosition(); }};
};

}  // namespace vornakit::matrix
