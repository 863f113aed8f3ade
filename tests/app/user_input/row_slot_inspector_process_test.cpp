// The shipped executable against the gRPC test host, with real clicks and keys under Xvfb: a selected
// row's panel changes its tempo policy, and a selected slot's clip picker shows the second clip, whose
// inspector renames it. The host's record must hold exactly those commands.
#include <gtest/gtest.h>

#include <thread>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "app/user_input/frame_replica.h"
#include "app/user_input/gesture_matrix.h"
#include "generated/commands.pb.h"
#include "generated/matrix_updates.pb.h"
#include "host_api/matrix_state.h"
#include "inspectors/clip_inspector.h"
#include "inspectors/row_inspector.h"
#include "inspectors/slot_inspector.h"
#include "matrix/matrix_page.h"
#include "matrix/scene_cells.h"
#include "matrix/slot_clip_picker.h"
#include "matrix/slot_grid_view.h"
#include "model/json_io.h"
#include "support/app_driver.h"
#include "support/test_host.h"
#include "support/widget_test_support.h"
#include "ui_kit/property_rows.h"

namespace vornakit::app::testing {
namespace {

using namespace std::chrono_literals;
using test::AppDriver;
using test::TestHost;

// Instance 1 is the matrix id the recorded commands are checked for.
constexpr const char* kPage = "/instance/1/rondelay";

// Two columns and four rows; the slot at column 0, row 1 holds "Lead" (primary) and "Pad".
model::Matrix twoClipMatrix() {
  // The SetRowData check depends on what matrixOf puts in the first row, since that row comes back
  // whole: id "row-0", the name set here, and a null time signature.
  model::Matrix matrix = matrixOf(2);
  (*matrix.rows)[0].name = "Verse";
  std::vector<model::Clip> clips;
  // The order fixes the indexes: "Lead" is clip 0 and "Pad" is clip 1, which the chip lookup and
  // the expected clipindex rely on.
  for (const char* name : {"Lead", "Pad"}) {
    model::Clip clip;
    clip.id = std::string("clip-") + name;
    clip.name = name;
    // Gives "/audio/Lead.wav" and "/audio/Pad.wav".
    clip.source.variant = model::Source::File{{std::string("/audio/") + name + ".wav"}, {}};
    clips.push_back(clip);
  }
  (*matrix.columns)[0].slots = std::vector<model::Slot>{{.id = "slot-0-1", .row = 1, .clips = clips}};
  return matrix;
}

// Returns the first row whose label matches exactly, case included, or null, so callers must check
// the result. The row still belongs to its panel.
template <class Row>
Row* rowLabelled(const std::vector<Row*>& rows, const QString& label) {
  for (auto* row : rows) {
    if (row->row().label == label) return row;
  }
  return nullptr;
}

// Both hosts hold the same matrix, but only the first one's record is judged. The replica does not
// see what the app is told, so each selection or tap that changes the layout has to be repeated in
// it before the next position is read.
TEST(RowSlotInspectorProcess, TheRowsTempoPolicyAndARenameOfThePickedClipReachTheHost) {
  TestHost host;
  TestHost replicaHost;
  withMatrix(host, twoClipMatrix());
  withMatrix(replicaHost, twoClipMatrix());
  AppDriver app(QStringLiteral(VORNAKIT_APP_EXE),
                {QStringLiteral("--connection"), QString::fromStdString("grpc://" + host.target()),
                 QStringLiteral("--location"), QString::fromLatin1(kPage)});
  ASSERT_TRUE(app.waitForWindow()) << app.standardError().toStdString();
  ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalMatrixUpdates", 1, test::kAppWait));
  FrameReplica replica(replicaHost, kPage, app.windowSize());
  matrix::SceneRowList* rows = nullptr;
  matrix::SlotGridView* grid = nullptr;
  // The cast yields null while the body shows some other kind of area, and the poll goes on. A
  // cell width above 0 means the grid has been laid out and cellRect can be used.
  ASSERT_TRUE(replica.waitUntil([&] {
    rows = firstChild<matrix::SceneRowList>(&replica.frame());
    auto* body = firstChild<matrix::MatrixBodyView>(&replica.frame());
    grid = body ? dynamic_cast<matrix::SlotGridView*>(body->gridArea()) : nullptr;
    return rows && rows->rowCells().size() == 4 && grid && grid->cellWidth() > 0;
  }));
  std::this_thread::sleep_for(700ms);
  // A failed ASSERT leaves just this lambda, not the test, so no click is sent and a later wait
  // fails instead. The bounds check catches a widget that lies outside the app's window, where the
  // click would miss.
  auto click = [&](const QWidget* widget) {
    const QPoint at = replica.centreOf(widget);
    ASSERT_TRUE(QRect(QPoint(0, 0), app.windowSize()).contains(at)) << at.x() << "," << at.y();
    app.click(at);
  };
  // Drops what start-up sent, so the counts below cover the gestures alone; it has to come before
  // the first click.
  host.clearCalls();

  // The row: a tap on its cell selects it, "Change tempo" asks for 120.
  click(rows->rowCells()[0]->frame()->contentView());
  // No column and row 0 selects the row as a whole; the slot further down is column 0, row 1.
  replica.container().set(host_api::cellSelectionProvider,
                          host_api::MatrixSelection{host_api::CellSelection{std::nullopt, 0}});
  inspectors::RowInspector* rowPanel = nullptr;
  ASSERT_TRUE(replica.waitUntil([&] {
    rowPanel = firstChild<inspectors::RowInspector>(&replica.frame());
    return rowPanel && rowPanel->section() && rowPanel->isVisible();
  }));
  std::this_thread::sleep_for(600ms);  // the app's tap waits out the double-click interval too
  auto* tempoRow = rowLabelled(rowPanel->section()->rows(), QStringLiteral("Change tempo"));
  ASSERT_NE(tempoRow, nullptr);
  // Only the box is ticked; no tempo is typed, so the 120 expected below is the value the app
  // fills in itself.
  click(firstChild<QCheckBox>(tempoRow));
  ASSERT_TRUE(host.waitForCalls("SetRowData", 1, test::kAppWait)) << app.standardError().toStdString();
  const auto rowSent = host.calls("SetRowData").at(0).as<generated::SetRowDataRequest>();
  EXPECT_EQ(rowSent.rowaddress().matrixid(), 1u);
  EXPECT_EQ(rowSent.rowaddress().rowindex(), 0u);
  // The command carries the entire row, not just the tempo, so id and name must come back
  // unchanged. The text is compared exactly: "120" in place of "120.0" would fail.
  EXPECT_EQ(rowSent.data(), R"({"id":"row-0","name":"Verse","tempo":120.0,"time_signature":null})");

  // The slot: selected by a tap, then the picker's second chip shows "Pad", renamed in its inspector.
  const QRectF cell = grid->cellRect({0, 1});
  // The point lies two thirds across the cell, not at its centre: with left 100 and width 90, x is
  // 190 - 30 = 160. The cell's rectangle is in viewport coordinates, hence the conversion.
  app.click(replica.toWindow(grid->viewport(), QPointF(cell.right() - cell.width() / 3, cell.center().y())));
  replica.container().set(host_api::cellSelectionProvider,
                          host_api::MatrixSelection{host_api::CellSelection{0, 1}});
  inspectors::SlotInspector* slotPanel = nullptr;
  ASSERT_TRUE(replica.waitUntil([&] {
    slotPanel = firstChild<inspectors::SlotInspector>(&replica.frame());
    return slotPanel && slotPanel->picker() && slotPanel->picker()->chips().size() == 2 &&
           slotPanel->clipInspector() && slotPanel->isVisible();
  }));
  std::this_thread::sleep_for(600ms);
  matrix::ClipChip* pad = slotPanel->picker()->chips().at(1);
  // Makes sure that index 1 really is "Pad" before it is clicked.
  ASSERT_EQ(pad->label(), QStringLiteral("Pad"));
  click(pad);
  // The replica is shown the same tap.
  QTest::mouseClick(pad, Qt::LeftButton);
  // The inspector is fetched anew each round, as the one for clip 0 may still be there or may be
  // replaced. Waiting for its sections ensures there are rows to search.
  ASSERT_TRUE(replica.waitUntil([&] {
    return slotPanel->clipInspector() && slotPanel->clipInspector()->address().clipIndex == 1 &&
           !slotPanel->clipInspector()->sections().empty();
  }));
  std::this_thread::sleep_for(600ms);
  QLineEdit* name = nullptr;
  // The sections are all searched, since the "Name" row may be in any of them; if several had one,
  // the last would win.
  for (auto* section : slotPanel->clipInspector()->sections()) {
    if (auto* row = rowLabelled(section->rows(), QStringLiteral("Name"))) name = firstChild<QLineEdit>(row);
  }
  ASSERT_NE(name, nullptr);
  ASSERT_EQ(name->text(), QStringLiteral("Pad"));
  // The final name must be "solo" and not "Padsolo", so the test also requires that typing after
  // this click replaces the old text.
  click(name);
  std::this_thread::sleep_for(300ms);
  app.typeKeys({QStringLiteral("s"), QStringLiteral("o"), QStringLiteral("l"), QStringLiteral("o"),
                QStringLiteral("Return")});
  ASSERT_TRUE(host.waitForCalls("SetClipName", 1, test::kAppWait)) << app.standardError().toStdString();
  // Leaves time for a second command, so the count of one also rules out a send per key or a
  // repeat after Return.
  std::this_thread::sleep_for(400ms);
  const auto renamed = host.calls("SetClipName");
  ASSERT_EQ(renamed.size(), 1u);
  const auto sent = renamed[0].as<generated::SetClipNameRequest>();
  EXPECT_EQ(sent.clipaddress().matrixid(), 1u);
  EXPECT_EQ(sent.clipaddress().clipaddress().slotaddress().columnindex(), 0u);
  EXPECT_EQ(sent.clipaddress().clipaddress().slotaddress().rowindex(), 1u);
  EXPECT_EQ(sent.clipaddress().clipaddress().clipindex(), 1u);
  EXPECT_EQ(sent.name(), "solo");
  // Nothing else changed a row or a clip.
  EXPECT_EQ(host.callCount("SetRowData"), 1u);
  EXPECT_EQ(host.callCount("SetClipData"), 0u);
  EXPECT_TRUE(app.isRunning()) << app.standardError().toStdString();
}

}  // namespace
}  // namespace vornakit::app::testing
