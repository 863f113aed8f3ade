// The matrix page against the gRPC test host: the body's rows and cell sizes, "Add column", column
// drops, the status lights, the templates of an empty matrix, which panes show, and screenshots.
#include <gtest/gtest.h>

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <tuple>

#include "generated/commands.pb.h"
#include "generated/envelope.pb.h"
#include "host_api/connection/connection_test_support.h"
#include "host_api/connection_providers.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "matrix/column_header_cell.h"
#include "matrix/matrix_page.h"
#include "matrix/page_layout_rules.h"
#include "matrix/page_views.h"
#include "matrix/reorderable_row.h"
#include "matrix/selection_sync.h"
#include "matrix/slot_grid_view.h"
#include "model/json_io.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/position_strip.h"
#include "ui_kit/scroll_indicator.h"
#include "ui_kit/split_pane_state.h"

namespace vornakit::matrix {
namespace {

using namespace std::chrono_literals;

// Takes every widget below root and tests it with dynamic_cast, so it also finds classes that have
// no Q_OBJECT macro, which Qt's own typed search relies on. The search is recursive, leaves out
// root itself and gives the first match, or nullptr when there is none, so callers check the
// result before use.
template <class T>
T* childOf(QObject* root) {
  for (auto* child : root->findChildren<QWidget*>()) {
    if (auto* typed = dynamic_cast<T*>(child)) return typed;
  }
  return nullptr;
}

// Five passes, because handling one event can post the next: a provider change may lead to a
// layout request, and that to a paint. It handles what is pending and does not wait for time to
// pass, so answers from the gRPC host need waitForCalls or a timed loop as well.
void pump() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Ids count from 0 and names from 1: column index 1 is "col-1" with the name "Column 2". The tests
// use the id to find an entry and the name to check its label.
model::Matrix matrixOf(int columns, int rows) {
  model::Matrix matrix;
  // The list is created even for 0 columns, so matrixOf(0, 4) is a matrix with a present but empty
  // column list and four rows, which is the case that brings up the templates.
  matrix.columns.emplace();
  for (int c = 0; c < columns; ++c) {
    model::Column column;
    column.id = "col-" + std::to_string(c);
    column.name = "Column " + std::to_string(c + 1);
    matrix.columns->push_back(column);
  }
  matrix.rows.emplace();
  for (int r = 0; r < rows; ++r) matrix.rows->push_back(model::Row{"row-" + std::to_string(r), {}, {}, {}});
  return matrix;
}

// A page against a gRPC test host, with "5" as the current instance, which the requests later
// carry as matrix id 5. The constructor fixes the settings the sizes depend on; show() is a
// separate step so that a test can edit settings or the theme first and have the page built from
// them.
struct PageFixture {
  explicit PageFixture(int columns, int rows = 8) {
    auto settings = container.read(ui_kit::settingsStateProvider);
    // With factor 1, base height 30 and aspect ratio 4 the nominal cell is 4 x 30 x 1 = 120 wide
    // and 30 high. The expected sizes in the tests rest on these three values.
    settings.main.globalSizeFactor = 1.0;
    settings.rondelay.cellBaseHeight = 30;
    settings.rondelay.cellAspectRatio = 4;
    container.set(ui_kit::settingsStateProvider, settings);
    container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(matrixOf(columns, rows)));
  }
  // Reads the current settings, edits the copy and sets it back, so edits add up over several
  // calls. It may run before show(), where it just prepares the state, or after it, where the pump
  // lets the page rebuild before the next check.
  void change(const std::function<void(model::Settings&)>& edit) {
    auto settings = container.read(ui_kit::settingsStateProvider);
    edit(settings);
    container.set(ui_kit::settingsStateProvider, settings);
    pump();
  }
  MatrixBodyView* body() const { return page->matrixPage()->body(); }

  // The order of the members matters. The container's overrides read host.port(), so the host
  // comes first; the page holds on to the environment and the container, so it comes last and is
  // destroyed first.
  test::TestHost host;
  platform::ProviderContainer container{
      {host_api::connectionTargetProvider.overrideWithValue(
           host_api::ConnectionTarget{host_api::GrpcConnection{"127.0.0.1", host.port()}}),
       host_api::currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("5"))}};
  platform::Subscription client = container.listen(host_api::grpcClientProvider, [](const auto&) {});
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  std::unique_ptr<ContentColumnView> page;

  // Builds the page anew from the current container and environment, sizes it before showing it,
  // and pumps so that the geometry is settled when the call returns. Until then page is null and
  // body() must not be called.
  void show(int width = 1400, int height = 800, MatrixPagePlaces places = {}) {
    page = std::make_unique<ContentColumnView>(*env, container, std::move(places));
    page->resize(width, height);
    page->show();
    pump();
  }
  // The test environment's clock is a ManualClock, which the unchecked cast relies on. Its time
  // moves when a test calls advance(), so delays and animations can be stopped at an exact
  // millisecond.
  ui_kit::ManualClock& clock() { return static_cast<ui_kit::ManualClock&>(env->clock()); }
};

// Entries alternate between items and separators: column k is entry 2k, the separator after it is
// entry 2k + 1, and the add control comes last. Three columns make 2 x 3 + 1 = 7 entries.
TEST(MatrixPage, HeaderRowHoldsColumnsSeparatorsAndAddControlAtTheCellWidth) {
  PageFixture f(3);
  f.show();
  auto* row = f.body()->headerRow();
  ASSERT_NE(row, nullptr);
  QStringList names;
  for (auto* entry : row->entries()) names << entry->objectName();
  EXPECT_EQ(names, (QStringList{"col-0", "ReorderableSeparator1Key", "col-1", "ReorderableSeparator3Key",
                                "col-2", "ReorderableSeparator5Key", "add"}));
  // The cell width is fitted to the body's width; the pitch goes to the scroll state.
  const double w = f.body()->width();
  // The body's real width goes into the rule, since the page's other panes take a share of the
  // 1400. For example, a body 1000 wide would hold round(1000 / 120) = 8 cells of 124.125, with a
  // pitch of 125.125.
  EXPECT_DOUBLE_EQ(f.body()->cellWidth(), fittedCellExtent(w, 120));
  ASSERT_TRUE(f.page->scrollState().columnPitch);
  EXPECT_DOUBLE_EQ(*f.page->scrollState().columnPitch, 1 + f.body()->cellWidth());
  // Items at the grid's column x (k x pitch, rounded), W wide; separators 1 wide.
  const double cell = f.body()->cellWidth();
  for (std::size_t i = 0; i < row->entries().size(); ++i) {
    SCOPED_TRACE(i);
    const auto* entry = row->entries()[i];
    if (i % 2 == 1) {
      EXPECT_EQ(entry->width(), 1);
      continue;
    }
    // The position is rounded from k x pitch as a whole, so rounding errors do not add up along
    // the row. With a pitch of 125.125, columns 3 and 4 start at 375 and 501, leaving 125 pixels
    // for a cell of 124.125; hence the tolerance of one pixel on the width.
    EXPECT_EQ(entry->x(), std::lround(double(i / 2) * (cell + 1)));
    EXPECT_LE(std::abs(entry->width() - cell), 1.0);
  }
  // The header cell is the default: the column's name, and its lights.
  auto* header = childOf<ColumnHeaderCell>(row->entries()[2]);
  ASSERT_NE(header, nullptr);
  // Entry 2 is column index 1, which matrixOf names "Column 2".
  EXPECT_EQ(header->labelText(), "Column 2");
  EXPECT_NE(childOf<ColumnStatusLights>(row->entries()[0]), nullptr);
  // The track panel row lines up the same way; both rows mark their page area.
  ASSERT_NE(f.body()->trackRow(), nullptr);
  EXPECT_EQ(f.body()->trackRow()->entries().size(), 7u);
  EXPECT_EQ(row->property("pageArea").toString(), "matrixArea");
  EXPECT_EQ(f.body()->trackRow()->property("pageArea").toString(), "trackArea");
}

// The header box is 60 high with column numbers and 50 without, times the size factor. The scene
// column's box must have the same height, or the scene rows beside the grid would start at another
// y than the slot rows.
TEST(MatrixPage, RowHeightIsFittedAndTheHeaderBoxFollowsColumnNumbers) {
  struct Case {
    bool showColumnNumbers;
    double factor;
    int boxHeight;
  };
  for (const Case c :
       {Case{true, 1.0, 60}, Case{false, 1.0, 50}, Case{true, 1.5, 90}, Case{false, 1.5, 75}}) {
    SCOPED_TRACE(testing::Message() << c.showColumnNumbers << " x " << c.factor);
    PageFixture f(2);
    // Runs before show(), so these cases check a page built with the settings, not one that was
    // updated afterwards.
    f.change([&](model::Settings& s) {
      s.rondelay.showColumnNumbers = c.showColumnNumbers;
      s.main.globalSizeFactor = c.factor;
    });
    f.show();
    auto* layout = f.body()->layoutView();
    EXPECT_EQ(layout->topBox()->height(), c.boxHeight);
    EXPECT_EQ(f.page->matrixPage()->sceneColumn()->topBox()->height(), c.boxHeight);
    // The rows are fitted to what the header box and the lower pane leave free. The nominal height
    // is 30 x factor: at factor 1.5 it is 45, so 450 free pixels would hold 10 rows of (450 - 9) /
    // 10 = 44.1.
    const double available = layout->middleArea()->height();
    EXPECT_DOUBLE_EQ(f.body()->rowHeight(), rowHeightFor(available, 30, c.factor));
    ASSERT_TRUE(f.page->scrollState().rowPitch);
    EXPECT_DOUBLE_EQ(*f.page->scrollState().rowPitch, 1 + f.body()->rowHeight());
  }
}

TEST(MatrixPage, AddColumnInsertsAtTheEndThenScrollsTheRowsToTheirEnd) {
  PageFixture f(5);
  f.show(700, 600);
  auto* row = f.body()->headerRow();
  auto* add = dynamic_cast<ui_kit::IconTextButton*>(row->addColumnControl());
  ASSERT_NE(add, nullptr);
  // The row has to be wider than its view, otherwise its end would be offset 0 and the scroll
  // checked below could not be told from no scroll at all.
  ASSERT_GT(row->horizontalScrollBar()->maximum(), 0);
  ASSERT_EQ(row->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(add->effectiveHelpItem()->title, "Add column");
  EXPECT_EQ(add->effectiveHelpItem()->key, (ui_kit::HelpKey{"rondelay", "matrix/add-column"}));

  QTest::mouseClick(add, Qt::LeftButton);
  ASSERT_TRUE(f.host.waitForCalls("TriggerColumn", 1));
  const auto sent = f.host.calls("TriggerColumn")[0].as<generated::TriggerColumnRequest>();
  EXPECT_EQ(sent.columnaddress().matrixid(), 5u);
  // Index 5 is one past the last of the five columns, so the insert appends.
  EXPECT_EQ(sent.columnaddress().columnindex(), 5u);
  EXPECT_EQ(sent.action(), generated::TRIGGER_COLUMN_ACTION_INSERT);

  // Nothing scrolls before 200 ms; the host's new matrix arriving meanwhile does not cancel it.
  f.clock().advance(150ms);
  EXPECT_EQ(row->horizontalScrollBar()->value(), 0);
  // The test puts in the six-column matrix itself, in place of the host's answer, while the
  // delayed scroll is still pending. The scroll must then go to the end of the new, longer row.
  f.container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(matrixOf(6, 8)));
  pump();
  // The new matrix may have rebuilt the body, so the row is fetched again; the old pointer could
  // belong to a deleted widget.
  row = f.body()->headerRow();
  // 150 + 60 = 210 ms, just past the 200 ms delay. The end must be reached at this point, which
  // leaves no room for an animation of 300 ms: the scroll is a jump.
  f.clock().advance(60ms);
  const int end = row->horizontalScrollBar()->maximum();
  EXPECT_GT(end, 0);
  EXPECT_EQ(row->horizontalScrollBar()->value(), end);
  EXPECT_EQ(f.body()->trackRow()->horizontalScrollBar()->value(), end);
  auto* grid = qobject_cast<QAbstractScrollArea*>(f.body()->gridArea());
  ASSERT_NE(grid, nullptr);
  // A scroll bar clamps values to its own range, and the grid's range may differ from the row's by
  // one pixel of rounding. The grid therefore stands at the smaller of the two ends.
  EXPECT_EQ(grid->horizontalScrollBar()->value(), std::min(end, grid->horizontalScrollBar()->maximum()));
  EXPECT_LE(std::abs(grid->horizontalScrollBar()->maximum() - end), 1);
}

TEST(MatrixPage, ScrollingTheGridMovesTheHeaderAndTrackRows) {
  PageFixture f(12);
  f.show(900, 600);
  auto* grid = qobject_cast<QAbstractScrollArea*>(f.body()->gridArea());
  ASSERT_NE(grid, nullptr);
  // The range must exceed the offsets used below. A value clamped at the end of a short range
  // would no longer be the 250 that the other rows are compared with.
  ASSERT_GT(grid->horizontalScrollBar()->maximum(), 300);
  // Scroll steps: a row height down, 0.3 cell widths sideways.
  EXPECT_EQ(grid->verticalScrollBar()->singleStep(), std::lround(f.body()->rowHeight()));
  EXPECT_EQ(grid->horizontalScrollBar()->singleStep(), std::lround(0.3 * f.body()->cellWidth()));
  grid->horizontalScrollBar()->setValue(250);
  EXPECT_EQ(f.body()->headerRow()->horizontalScrollBar()->value(), 250);
  EXPECT_EQ(f.body()->trackRow()->horizontalScrollBar()->value(), 250);
  // The link also works from a row back to the grid, so no view of the group is the leading one.
  f.body()->headerRow()->horizontalScrollBar()->setValue(40);
  EXPECT_EQ(grid->horizontalScrollBar()->value(), 40);
}

// What the window's backing store holds for a widget: what scrolling left on screen.
QImage onScreen(QWidget* widget) {
  QWidget* window = widget->window();
  const QPoint at = widget->mapTo(window, QPoint(0, 0));
  // Copies the pixels the window already has, without asking the widget to paint. The rectangle is
  // relative to the window, which is why the widget's origin is mapped first.
  return window->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// grab() makes the widget paint itself completely into a new image, so the result does not depend
// on earlier scrolling. It has the same pixel format as onScreen(), and the two can be compared
// pixel by pixel.
QImage paintedAfresh(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ by more than the rounding of a shade painted through another clip.
int differingPixels(const QImage& a, const QImage& b) {
  // Images of different size count as one more than all pixels of a. That is above 0 even when a
  // is empty, so a size mismatch cannot pass as equal.
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      // Adds 1 when the largest difference of the three channels is above 2. Between (100, 100,
      // 100) and (102, 99, 100) it is 2 and the pixel counts as equal; with 103 in place of 102 it
      // counts as different.
      differing += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))}) > 2;
    }
  return differing;
}

TEST(MatrixPage, ScrollingBlitsTheGridAndRowsAndLeavesTheIndicatorsInPlace) {
  using ui_kit::ScrollDirection;
  // Twelve columns and forty rows overflow the view in both directions, so there is something to
  // scroll and to indicate on both axes.
  PageFixture f(12, 40);
  f.show(1200, 800);
  auto* grid = dynamic_cast<SlotGridView*>(f.body()->gridArea());
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(grid->scrollIndicators(), nullptr);
  // Nothing lies over the viewport: a widget there makes Qt repaint all of it on every scroll.
  for (auto* child : grid->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child == grid->viewport() || !child->isVisible()) continue;
    EXPECT_FALSE(child->geometry().intersects(grid->viewport()->geometry()))
        << child->objectName().toStdString();
  }
  QScrollBar* across = grid->horizontalScrollBar();
  QScrollBar* down = grid->verticalScrollBar();
  // With a range above 100 the middle is at least 50 from both ends. Offsets such as midX + 7 and
  // midY - 3 then stay inside the range, where all four indicators are expected.
  ASSERT_GT(across->maximum(), 100);
  ASSERT_GT(down->maximum(), 100);
  // The flags come in the order left, right, up, down, which is also the order of Step::shown. At
  // the start they are false, true, false, true: there is more to the right and below.
  const auto shown = [&] {
    std::vector<bool> result;
    for (auto d : {ScrollDirection::left, ScrollDirection::right, ScrollDirection::up, ScrollDirection::down})
      result.push_back(grid->scrollIndicators()->shows(d));
    return result;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true}));

  // Each step scrolls from where the last one left; the blitted pixels and the repainted ones together
  // show what a paint of the whole grid (and row) shows.
  struct Step {
    const char* name;
    int x, y;
    std::vector<bool> shown;
  };
  const int midX = across->maximum() / 2, midY = down->maximum() / 2;
  const std::vector<Step> steps{
      {"first pixel right", 1, 0, {true, true, false, true}},
      {"back to the start", 0, 0, {false, true, false, true}},
      {"into the middle", midX, midY, {true, true, true, true}},
      {"a pixel right", midX + 1, midY, {true, true, true, true}},
      {"a pixel left", midX, midY, {true, true, true, true}},
      {"a pixel down", midX, midY + 1, {true, true, true, true}},
      {"a pixel up", midX, midY, {true, true, true, true}},
      {"both ways", midX + 7, midY - 3, {true, true, true, true}},
      {"to the far end", across->maximum(), down->maximum(), {true, false, true, false}},
      {"a pixel back", across->maximum() - 1, down->maximum() - 1, {true, true, true, true}},
  };
  // The steps depend on their order, because a blit reuses the pixels of the position before it.
  // "a pixel right" tests a move by one pixel only because "into the middle" came just before; a
  // reordered table would test other distances.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Both bars are set before the pump, so a step such as "both ways" has a sideways and a
    // vertical scroll waiting when the events are handled.
    across->setValue(step.x);
    down->setValue(step.y);
    pump();
    EXPECT_EQ(shown(), step.shown);
    for (QWidget* view :
         {grid->viewport(), f.body()->headerRow()->viewport(), f.body()->trackRow()->viewport()})
      EXPECT_EQ(differingPixels(onScreen(view), paintedAfresh(view)), 0);
  }
}

TEST(MatrixPage, TheRowsShowThePageBackgroundOfTheCurrentTheme) {
  PageFixture f(12, 8);
  f.show(900, 600);
  for (const auto brightness : {ui_kit::Brightness::light, ui_kit::Brightness::dark}) {
    // The theme changes while the page is on screen, so the rows must take up the new background
    // without being built again by the test.
    f.env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    pump();
    const QRgb background = f.env->currentTheme().background.rgb();
    for (ReorderableRow* row : {f.body()->headerRow(), f.body()->trackRow()}) {
      ASSERT_NE(row, nullptr);
      // An offset of 37 is less than one cell, so the first cell stays partly in view. With a
      // pitch of 125 the index below is 2 x (37 / 125) + 1 = 1 by integer division: the separator
      // after the first column.
      row->horizontalScrollBar()->setValue(37);
      pump();
      // The separator between the first two visible cells is the page showing through.
      const QWidget* separator = row->entries()[2 * (37 / std::lround(row->cellWidth() + 1)) + 1];
      const QPoint at = separator->mapTo(row->viewport(), QPoint(0, separator->height() / 2));
      // Guards the pixel read: a point outside the viewport would give no colour that means
      // anything.
      ASSERT_TRUE(row->viewport()->rect().contains(at));
      EXPECT_EQ(onScreen(row->viewport()).pixel(at), background) << static_cast<int>(brightness);
    }
  }
}

TEST(MatrixPage, SceneRowsAndSlotRowsShareTheRowHeightAndScrollTogether) {
  PageFixture f(4, 40);
  f.show(1400, 700);
  auto* grid = qobject_cast<QAbstractScrollArea*>(f.body()->gridArea());
  auto* scenes = qobject_cast<QAbstractScrollArea*>(
      f.page->matrixPage()->sceneColumn()->middleArea()->findChild<QAbstractScrollArea*>());
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(scenes, nullptr);
  // Same nominal height, same available height: the same fitted rows.
  EXPECT_EQ(f.page->matrixPage()->sceneColumn()->middleArea()->height(),
            f.body()->layoutView()->middleArea()->height());
  // More than 200 of range keeps both 200 and 31 from being clamped. The equal maxima checked next
  // show that both views count the same rows at the same height.
  ASSERT_GT(grid->verticalScrollBar()->maximum(), 200);
  EXPECT_EQ(scenes->verticalScrollBar()->maximum(), grid->verticalScrollBar()->maximum());
  grid->verticalScrollBar()->setValue(200);
  EXPECT_EQ(scenes->verticalScrollBar()->value(), 200);
  scenes->verticalScrollBar()->setValue(31);
  EXPECT_EQ(grid->verticalScrollBar()->value(), 31);
}

// Plays a drop of one entry on another by sending the drag events straight to the viewport. No
// QDrag runs, as its exec() would block the test. The same x serves for entryAt() and as the event
// position, so the row should stand at scroll offset 0.
void dropOn(ReorderableRow* row, std::int64_t fromEntry, std::int64_t onEntry) {
  // With cells of 124.125 the pitch is 125.125. Entry 4 is then hit at 2 x 125.125 + 62.06 =
  // 312.31, and separator 3 at 125.125 + 124.125 + 0.5 = 249.75, inside its pixel from 249.25 to
  // 250.25.
  const double pitch = row->cellWidth() + 1;
  // The middle of an item, or the separator's one pixel.
  const double x = onEntry % 2 == 0 ? (onEntry / 2) * pitch + row->cellWidth() / 2
                                    : (onEntry / 2) * pitch + row->cellWidth() + 0.5;
  // A failed ASSERT leaves just this helper, without sending the drop; the calling test goes on
  // and its later checks fail as well.
  ASSERT_EQ(row->entryAt(x), onEntry);
  // The events hold a bare pointer to the data, so it is owned here and outlives both of them.
  std::unique_ptr<QMimeData> data(columnEntryMimeData(fromEntry));
  QDragEnterEvent enter(QPoint(int(x), 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(row->viewport(), &enter);
  QDropEvent drop(QPointF(x, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(row->viewport(), &drop);
}

TEST(MatrixPage, ColumnDropsSendDragColumn) {
  host_api::testing::LogCapture log;
  PageFixture f(3);
  f.show(1400, 600);
  auto* row = f.body()->headerRow();
  // The header cell of column 2 drags entry 4.
  auto* handle = childOf<ColumnHeaderCell>(row->entries()[4]);
  ASSERT_NE(handle, nullptr);
  std::unique_ptr<QMimeData> payload(handle->dragPayload());
  // The payload carries the entry index, not the column index: column 2 is entry 4.
  EXPECT_EQ(columnEntryFromMimeData(payload.get()), 4);
  // A drag over a cell reaches the first parent that takes drops: the row's viewport, whose events
  // the row handles (the scroll area itself ignores drag events).
  QWidget* target = handle;
  while (target && !target->acceptDrops()) target = target->parentWidget();
  EXPECT_EQ(target, row->viewport());
  dropOn(row, 2, 4);  // next to itself: nothing
  dropOn(row, 3, 0);  // a separator: nothing
  // Entry 0 is column 0 and entry 4 is column 2. Taking the source out moves the target left by
  // one, so the request says 0 to 1. The drop after it goes to the left and needs no such shift: 2
  // to 0.
  dropOn(row, 0, 4);
  dropOn(row, 4, 0);
  // Foreign data is ignored.
  QMimeData text;
  // The text is a bare number on purpose: a row that parsed plain text would take it for entry 0.
  // What counts is the data's format.
  text.setText(QStringLiteral("0"));
  QDropEvent foreign(QPointF(10, 5), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(row->viewport(), &foreign);

  ASSERT_TRUE(f.host.waitForCalls("DragColumn", 2));
  pump();
  const auto calls = f.host.calls("DragColumn");
  // Five drops were made and two of them move a column. The exact count shows that the other three
  // sent nothing up to here.
  ASSERT_EQ(calls.size(), 2u);
  // Separate calls: the host may see them in either order.
  auto requests = {calls[0].as<generated::DragColumnRequest>(), calls[1].as<generated::DragColumnRequest>()};
  std::vector<generated::DragColumnRequest> sorted(requests);
  // Sorting by source index, 0 before 2, makes the checks below independent of the order of
  // arrival.
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a.sourcecolumnindex() < b.sourcecolumnindex(); });
  const auto& first = sorted[0];
  EXPECT_EQ(first.matrixid(), 5u);
  EXPECT_EQ(first.sourcecolumnindex(), 0u);
  EXPECT_EQ(first.destinationcolumnindex(), 1u);
  EXPECT_EQ(first.action(), generated::DRAG_COLUMN_ACTION_REORDER);
  const auto& second = sorted[1];
  EXPECT_EQ(second.sourcecolumnindex(), 2u);
  EXPECT_EQ(second.destinationcolumnindex(), 0u);
  EXPECT_EQ(log.count("old 0 new 1"), 1u);
  EXPECT_EQ(log.count("old 2 new 0"), 1u);
}

TEST(MatrixPage, StatusLightsFollowTheColumnAndInvertItsSetting) {
  PageFixture f(2);
  f.show();
  auto* lights = childOf<ColumnStatusLights>(f.body()->headerRow()->entries()[2]);
  ASSERT_NE(lights, nullptr);
  EXPECT_FALSE(lights->exclusive()->isLit());
  EXPECT_FALSE(lights->overrides()->isLit());
  // A reference to the column's live state, not a copy. Setting its settings reaches the lights
  // without a new grid in the provider, and the lights are checked at once, with no pump in
  // between.
  auto& column = f.container.read(host_api::matrixGridProvider)->columns()[1];
  auto settings = column.settings.value();
  settings.clipPlaySettings.followsScene = true;
  settings.clipPlaySettings.velocitySensitivity = 0.5;
  column.settings.set(settings);
  EXPECT_TRUE(lights->followScenes()->isLit());
  EXPECT_TRUE(lights->overrides()->isLit());
  EXPECT_EQ(lights->followScenes()->helpItem().title, "Follow scenes");

  QTest::mouseClick(lights->exclusive(), Qt::LeftButton);
  QTest::mouseClick(lights->followScenes(), Qt::LeftButton);
  QTest::mouseClick(lights->overrides(), Qt::LeftButton);  // shows only
  ASSERT_TRUE(f.host.waitForCalls("SetColumnSettings", 2));
  pump();
  const auto calls = f.host.calls("SetColumnSettings");
  // Two calls for three clicks: the overrides light sends nothing.
  ASSERT_EQ(calls.size(), 2u);
  // Separate calls, in either order: each the whole settings with one value inverted.
  auto exclusive = settings;
  // The two expected requests both start from the same settings: the second click still sends
  // exclusive as false. A click thus asks the host for the change and does not write it into the
  // column itself.
  exclusive.clipPlaySettings.exclusive = true;
  auto unfollowed = settings;
  unfollowed.clipPlaySettings.followsScene = false;
  std::vector<model::ColumnSettings> sent;
  for (const auto& call : calls) {
    const auto request = call.as<generated::SetColumnSettingsRequest>();
    EXPECT_EQ(request.columnaddress().matrixid(), 5u);
    EXPECT_EQ(request.columnaddress().columnindex(), 1u);
    sent.push_back(model::readJsonText<model::ColumnSettings>(request.settings()));
  }
  EXPECT_TRUE((sent == std::vector{exclusive, unfollowed}) || (sent == std::vector{unfollowed, exclusive}));
}

TEST(MatrixPage, AnEmptyMatrixOffersTemplatesWithTheirExactRequests) {
  PageFixture f(0, 4);  // rows but no columns
  f.show();
  auto* panel = f.body()->gridArea();
  // Without columns the grid area holds the template panel in place of the slot grid, even though
  // the matrix has rows.
  ASSERT_EQ(panel->objectName(), "templatePanel");
  QStringList texts;
  for (auto* label : panel->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("This Matrix is empty!")) << texts.join('|').toStdString();
  struct Case {
    const char* button;
    std::vector<std::tuple<unsigned, unsigned, generated::ColumnKind>> inserts;  // column, count, kind
  };
  const Case cases[] = {
      {"Audio", {{0, 8, generated::COLUMN_KIND_AUDIO}}},
      {"MIDI", {{0, 8, generated::COLUMN_KIND_MIDI}}},
      {"Mixed", {{0, 4, generated::COLUMN_KIND_AUDIO}, {4, 4, generated::COLUMN_KIND_MIDI}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Clears the calls of the case before, so that the count below belongs to this button alone.
    f.host.clearCalls();
    // The name given to findChild is the button's object name, not its caption, so the panel has
    // to set both.
    auto* button = panel->findChild<QPushButton*>(QString::fromUtf8(c.button));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    // The second of "Mixed" leaves once the first has completed, from the event loop.
    QElapsedTimer waited;
    // The loop keeps pumping because the second insert is sent from the event loop; a blocking
    // wait would hold it back. After 10 seconds it gives up, and the count below reports the
    // failure.
    waited.start();
    while (f.host.calls("InsertColumns").size() < c.inserts.size() && waited.elapsed() < 10000) pump();
    pump();
    auto calls = f.host.calls("InsertColumns");
    ASSERT_EQ(calls.size(), c.inserts.size());
    // In order: the second of "Mixed" counts the first one's columns.
    std::vector<generated::InsertColumnsRequest> sent;
    for (const auto& call : calls) sent.push_back(call.as<generated::InsertColumnsRequest>());
    for (std::size_t i = 0; i < sent.size(); ++i) {
      EXPECT_EQ(sent[i].columnaddress().matrixid(), 5u);
      // "Mixed" puts four audio columns at index 0 and four MIDI columns at index 4, right behind
      // them. Sent the other way round, index 4 would lie past the end of the empty matrix.
      EXPECT_EQ(sent[i].columnaddress().columnindex(), std::get<0>(c.inserts[i]));
      EXPECT_EQ(sent[i].count(), std::get<1>(c.inserts[i]));
      EXPECT_EQ(sent[i].kind(), std::get<2>(c.inserts[i]));
    }
  }
}

// The app embedded in the in-process host of instance 9: requests arrive in the order they were sent.
struct EmbeddedPage {
  // Embedded mode is activated first, with the host's channel and its function for releasing
  // blocks, and the bridge is then connected to the container. Instance 9 shows up as matrix id 9
  // in the requests.
  EmbeddedPage() {
    host_api::activateEmbeddedMode(host_api::EmbeddedConnection{9}, host.channel(),
                                   &test::EmbeddedTestHost::releaseBlock);
    host_api::connectEmbeddedBridge(container);
  }
  // The body of the destructor runs before the members are destroyed, so the bridge is uninstalled
  // while container and host still exist. It is a static call: left out, the bridge would stay
  // installed for the tests that follow.
  ~EmbeddedPage() { host_api::EmbeddedHostBridge::uninstall(); }
  test::EmbeddedTestHost host;
  platform::ProviderContainer container;
};

TEST(MatrixPage, TheMixedTemplateSendsAudioFirstThroughTheEmbeddedBridge) {
  EmbeddedPage embedded;
  auto& host = embedded.host;
  auto& container = embedded.container;
  container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(matrixOf(0, 2)));
  auto env = ui_kit::UiEnvironment::forTests();
  std::unique_ptr<QWidget> panel(buildTemplatePanel(*env, container));
  // Drops whatever the setup has sent, so that the requests counted below come from the click.
  host.clearRequests();
  QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("Mixed")), Qt::LeftButton);
  // Read straight after the click, with no pump or wait: through the bridge both inserts have
  // reached the host by the time the click returns.
  const auto requests = host.requests();
  ASSERT_EQ(requests.size(), 2u);
  const auto& audio = requests[0].commandrequest().insertcolumns();
  const auto& midi = requests[1].commandrequest().insertcolumns();
  EXPECT_EQ(audio.columnaddress().matrixid(), 9u);
  EXPECT_EQ(audio.columnaddress().columnindex(), 0u);
  EXPECT_EQ(audio.count(), 4u);
  EXPECT_EQ(audio.kind(), generated::COLUMN_KIND_AUDIO);
  EXPECT_EQ(midi.columnaddress().columnindex(), 4u);
  EXPECT_EQ(midi.count(), 4u);
  EXPECT_EQ(midi.kind(), generated::COLUMN_KIND_MIDI);
}

TEST(MatrixPage, PanesFollowTheSettings) {
  PageFixture f(3);
  f.show(1400, 700);
  // Toolbar on and wider than 1000: no position strip; the toolbar's place is 63 x factor.
  EXPECT_FALSE(f.page->positionStrip()->isVisible());
  // At factor 1 and a width of 1400 the toolbar shows and the position strip does not. The steps
  // below change one setting or the width at a time and build on each other, so their order
  // matters.
  EXPECT_TRUE(f.page->toolbarPlace()->isVisible());
  EXPECT_EQ(f.page->toolbarPlace()->height(), 63);
  EXPECT_EQ(f.page->sideAreaSplit()->y(), 63 + 4);  // 4 of space below the toolbar
  // A new size factor builds the toolbar again at its new size; other changes keep it.
  QWidget* toolbar = f.page->toolbarPlace();
  f.change([](model::Settings& s) { s.rondelay.showColumnNumbers = !s.rondelay.showColumnNumbers; });
  EXPECT_EQ(f.page->toolbarPlace(), toolbar);
  f.change([](model::Settings& s) { s.main.globalSizeFactor = 1.5; });
  EXPECT_NE(f.page->toolbarPlace(), toolbar);
  EXPECT_TRUE(f.page->toolbarPlace()->isVisible());
  // 63 x 1.5 = 94.5, which rounds to 95.
  EXPECT_EQ(f.page->toolbarPlace()->height(), 95);
  f.change([](model::Settings& s) { s.main.globalSizeFactor = 1.0; });
  // Exactly 1000 is the largest width at which the strip shows together with the toolbar.
  f.page->resize(1000, 700);
  pump();
  EXPECT_TRUE(f.page->positionStrip()->isVisible());
  f.change([](model::Settings& s) { s.main.showToolbar = false; });
  EXPECT_FALSE(f.page->toolbarPlace()->isVisible());

  f.change([](model::Settings& s) { s.rondelay.showTrackPane = false; });
  EXPECT_EQ(f.body()->trackRow(), nullptr);
  EXPECT_NE(f.body()->headerRow(), nullptr);
  f.change([](model::Settings& s) { s.rondelay.showMatrixPane = false; });
  EXPECT_EQ(f.body()->headerRow(), nullptr);
  // With the matrix pane off, the grid area is still a widget but no scroll area. It is not the
  // template panel either, because the matrix has columns.
  EXPECT_EQ(qobject_cast<QAbstractScrollArea*>(f.body()->gridArea()), nullptr);
  EXPECT_NE(f.body()->gridArea()->objectName(), "templatePanel");

  // The clip editor opens only while a clip is edited; the app's listener hears the changes.
  SelectionSync sync(f.container);
  // Pane 0 of this split is the clip editor and handle(1) the divider behind it. A closed editor
  // has size 0 and a disabled divider, so it cannot be dragged open without a clip.
  auto* editor = f.page->clipEditorSplit();
  EXPECT_EQ(editor->sizes()[0], 0);
  EXPECT_FALSE(editor->handle(1)->isEnabled());
  f.container.set(host_api::editedClipIdProvider, std::optional<std::string>("clip-1"));
  pump();
  EXPECT_GT(editor->sizes()[0], 0);
  EXPECT_TRUE(editor->handle(1)->isEnabled());
  // Closing it hides the pane; another clip brings it back at the size it had.
  const int opened = editor->sizes()[0];
  f.container.set(host_api::editedClipIdProvider, std::nullopt);
  pump();
  EXPECT_EQ(editor->sizes()[0], 0);
  EXPECT_FALSE(editor->handle(1)->isEnabled());
  f.container.set(host_api::editedClipIdProvider, std::optional<std::string>("clip-2"));
  pump();
  EXPECT_EQ(editor->sizes()[0], opened);
}

TEST(MatrixPageViews, RoundIndicatorAndStripWrappers) {
  auto env = ui_kit::UiEnvironment::forTests();
  auto settings = env->settings.value();
  settings.globalSizeFactor = 1.0;
  env->settings.set(settings);
  int presses = 0;
  RoundIndicatorButton indicator(*env, true, [&] { ++presses; });
  EXPECT_EQ(indicator.sizeHint(), QSize(20, 20));
  indicator.resize(20, 20);
  // Between the outer circle's edge and the inner square: the red fill when on, the surface when off.
  EXPECT_EQ(indicator.grab().toImage().pixel(2, 10), QColor(0xD5, 0x00, 0x00).rgb());
  indicator.setOn(false);
  // After setOn(false) the same pixel has the surface colour, so the indicator paints from its
  // current state. The click below reports one press and leaves the new state to the callback.
  EXPECT_EQ(indicator.grab().toImage().pixel(2, 10), env->currentTheme().colors.surface.rgb());
  QTest::mouseClick(&indicator, Qt::LeftButton);
  EXPECT_EQ(presses, 1);

  struct Case {
    bool numberView, showColumnNumbers;
    int stripHeight;  // 0: no strip
  };
  for (const Case c : {Case{true, true, 29}, Case{true, false, 0}, Case{false, true, 0}}) {
    SCOPED_TRACE(testing::Message() << c.numberView << c.showColumnNumbers);
    auto* cell = new QWidget;
    std::unique_ptr<QWidget> wrapped(
        wrapInColumnNumberStrip(*env, c.numberView ? new QLabel("3") : nullptr, c.showColumnNumbers, cell));
    wrapped->resize(100, 100);
    wrapped->show();
    pump();
    EXPECT_EQ(cell->y(), c.stripHeight);
    // With the strip, 100 - 29 - 1 = 70 pixels remain for the cell; without it, 99. A strip needs
    // both a number view and the setting: either one missing gives the full height.
    EXPECT_EQ(cell->height(), 100 - c.stripHeight - 1);  // one pixel of space below
  }
  auto* content = new QWidget;
  std::unique_ptr<QWidget> side(wrapInSideStrip(*env, new QLabel("x"), content));
  side->resize(200, 80);
  side->show();
  pump();
  // The side strip takes 32 of the 200 pixels, which leaves 168 for the content at full height.
  EXPECT_EQ(content->geometry(), QRect(32, 0, 168, 80));
}

TEST(MatrixPageViews, KeyValueTableAsTableOrAsRows) {
  auto env = ui_kit::UiEnvironment::forTests();
  for (const int columns : {2, 0}) {
    SCOPED_TRACE(columns);
    auto* first = new QLabel("a");
    auto* second = new QLabel("b");
    std::unique_ptr<QWidget> table(
        buildKeyValueTable(*env, {{"Tempo <b>", first}, {"Signature", second}}, columns));
    table->resize(400, 200);
    table->show();
    pump();
    const auto labels = table->findChildren<QLabel*>();
    std::vector<QLabel*> keys;
    for (auto* label : labels) {
      // The labels that are not the two values must be the keys. They are expected in the order of
      // the rows, so keys[0] belongs to "Tempo <b>".
      if (label != first && label != second) keys.push_back(label);
    }
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0]->text(), "Tempo <b>");
    // Plain text keeps the "<b>" of the key visible. In QLabel's default mode, text that looks
    // like markup may be shown as rich text and lose it.
    EXPECT_EQ(keys[0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(keys[0]->font().weight(), QFont::Bold);
    if (columns > 0) {
      EXPECT_EQ(first->width(), 200);      // the value column
      EXPECT_EQ(first->x(), second->x());  // one column of values beside the widest label
      EXPECT_GT(first->x(), keys[0]->x());
    } else {
      EXPECT_EQ(first->y(), keys[0]->y());  // the value beside its own label, row by row
      EXPECT_GT(second->y(), first->y());
    }
  }
}

TEST(MatrixPage, DividersMoveOnlyWhileBothSidesShowSomething) {
  PageFixture f(2);
  f.show();
  auto* page = f.page->matrixPage();
  const auto movable = [](ui_kit::SplitView* split) { return split->handle(1)->isEnabled(); };
  EXPECT_TRUE(movable(page->sceneSplit()));
  EXPECT_TRUE(movable(page->sceneColumn()->split()));
  EXPECT_TRUE(movable(f.body()->layoutView()->split()));
  f.change([](model::Settings& s) {
    s.rondelay.showTrackPane = false;
    s.rondelay.showMainOutput = false;
  });
  // Hiding the track pane and the main output empties one side of the body's split and of the
  // scene column's split, so both dividers lock. The scene split still has something on both sides
  // and stays movable.
  EXPECT_TRUE(movable(page->sceneSplit()));
  EXPECT_FALSE(movable(page->sceneColumn()->split()));
  EXPECT_FALSE(movable(f.body()->layoutView()->split()));  // also after the body was rebuilt
  f.change([](model::Settings& s) { s.rondelay.showScenePane = false; });
  EXPECT_FALSE(movable(page->sceneSplit()));
  // The side pane and the help panel are switched off together, which leaves one side of this
  // split with nothing to show.
  f.change([](model::Settings& s) {
    s.main.showSidePane = false;
    s.main.showHelpPanel = false;
  });
  EXPECT_FALSE(movable(f.page->sideAreaSplit()));
}

TEST(MatrixPage, AddColumnAndColumnDropsThroughTheEmbeddedBridgeInOrder) {
  EmbeddedPage embedded;
  auto& host = embedded.host;
  auto& container = embedded.container;
  container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(matrixOf(3, 2)));
  auto env = ui_kit::UiEnvironment::forTests();
  ContentColumnView page(*env, container);
  page.resize(1400, 700);
  page.show();
  pump();
  auto* row = page.matrixPage()->body()->headerRow();
  host.clearRequests();
  // The insert goes out at once, while its scroll waits for a clock that this test does not
  // advance. The row therefore stays at offset 0, which dropOn() needs for its positions.
  QTest::mouseClick(row->addColumnControl(), Qt::LeftButton);
  dropOn(row, 0, 4);
  const auto requests = host.requests();
  // Neither request needed a pump, and their order is that of the click and the drop. The insert
  // names index 3, one past the last of three columns.
  ASSERT_EQ(requests.size(), 2u);
  const auto& insert = requests[0].commandrequest().triggercolumn();
  EXPECT_EQ(insert.columnaddress().matrixid(), 9u);
  EXPECT_EQ(insert.columnaddress().columnindex(), 3u);
  EXPECT_EQ(insert.action(), generated::TRIGGER_COLUMN_ACTION_INSERT);
  const auto& drag = requests[1].commandrequest().dragcolumn();
  EXPECT_EQ(drag.matrixid(), 9u);
  EXPECT_EQ(drag.sourcecolumnindex(), 0u);
  EXPECT_EQ(drag.destinationcolumnindex(), 1u);
  EXPECT_EQ(drag.action(), generated::DRAG_COLUMN_ACTION_REORDER);
}

TEST(MatrixPage, TheGridsLowerCornersAreRoundedAndLetPressesThrough) {
  PageFixture f(8, 16);
  f.show();
  auto* grid = f.body()->gridArea();
  const QImage image = grid->grab().toImage();
  const QColor background = f.env->currentTheme().background;
  const int radius = static_cast<int>(std::lround(f.env->cornerRadius()));
  // A radius above 4 puts the corner pixel clearly outside the curve. At radius 5 its centre lies
  // 4.5 x 1.414 = 6.36 from the centre of the arc, more than a pixel beyond it, so no smoothing
  // mixes the grid's colour into it.
  ASSERT_GT(radius, 4);
  // The very corners are the page's background; the upper ones stay square.
  EXPECT_EQ(image.pixel(0, image.height() - 1), background.rgb());
  EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), background.rgb());
  EXPECT_NE(image.pixel(1, 1), background.rgb());
  // Presses at the corners reach the grid itself.
  auto* painted = dynamic_cast<SlotGridView*>(grid);
  ASSERT_NE(painted, nullptr);
  // childAt() gives the topmost child at a point and passes over widgets that are transparent for
  // the mouse. Getting the viewport means that whatever paints the corners does not catch the
  // presses.
  for (const QPoint corner : {QPoint(0, grid->height() - 1), QPoint(grid->width() - 1, grid->height() - 1)})
    EXPECT_EQ(grid->childAt(corner), painted->viewport());
  // With roundness 0 there is nothing to round.
  auto ui = f.env->settings.value();
  // The setting changes on the visible page, so the corners must also disappear again without a
  // rebuild by the test.
  ui.roundness = 0;
  f.env->settings.set(ui);
  pump();
  const QImage square = grid->grab().toImage();
  EXPECT_NE(square.pixel(0, square.height() - 1), background.rgb());
  EXPECT_NE(square.pixel(square.width() - 1, square.height() - 1), background.rgb());
}

// Screenshots of the page for a person to look at: <VORNAKIT_TEST_OUTPUT>/matrix/page_<theme>.png.
TEST(MatrixPage, Screenshots) {
  for (const auto brightness : {ui_kit::Brightness::dark, ui_kit::Brightness::light}) {
    PageFixture f(8, 16);
    f.env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    // Marks the third column as exclusive before the page is built, so that the picture shows a
    // lit status light beside unlit ones.
    auto& column = f.container.read(host_api::matrixGridProvider)->columns()[2];
    auto settings = column.settings.value();
    settings.clipPlaySettings.exclusive = true;
    column.settings.set(settings);
    f.show(1400, 800);
    const QImage image = f.page->grab().toImage();
    EXPECT_EQ(image.size(), QSize(1400, 800));
    const QByteArray root = qgetenv("VORNAKIT_TEST_OUTPUT");
    // Without the variable no file is written, but the page has still been built and painted in
    // this theme and its size checked.
    if (root.isEmpty()) continue;
    const QString dir = QString::fromLocal8Bit(root) + QStringLiteral("/matrix");
    QDir().mkpath(dir);
    const QString name = brightness == ui_kit::Brightness::dark ? "dark" : "light";
    EXPECT_TRUE(image.save(dir + "/page_" + name + ".png"));
  }
}

}  // namespace
}  // namespace vornakit::matrix
