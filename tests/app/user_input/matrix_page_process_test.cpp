// The shipped executable on the matrix page, against the gRPC test host, with real clicks under Xvfb:
// "Add column" asks the host for a column at the end, and an empty matrix's templates ask for theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "support/widget_test_support.h"
#include "app/user_input/frame_replica.h"
#include "generated/commands.pb.h"
#include "generated/matrix_updates.pb.h"
#include "matrix/matrix_page.h"
#include "model/json_io.h"
#include "model/matrix.h"
#include "support/app_driver.h"
#include "support/test_host.h"

namespace vornakit::app::testing {
namespace {

using namespace std::chrono_literals;
using test::AppDriver;
using test::TestHost;

constexpr const char* kPage = "/instance/1/rondelay";

// The instance has a matrix of `columns` columns and four rows.
void withMatrix(TestHost& host, int columns) {
  model::Matrix matrix;
  matrix.columns.emplace();
  for (int c = 0; c < columns; ++c) {
    model::Column column;
    column.id = "col-" + std::to_string(c);
    column.name = "Column " + std::to_string(c + 1);
    matrix.columns->push_back(column);
  }
  matrix.rows.emplace(4, model::Row{});
  for (int r = 0; r < 4; ++r) (*matrix.rows)[r].id = "row-" + std::to_string(r);
  const std::string text = model::toJsonText(matrix);
  host.setStreamOpenedHandler([text](const test::RecordedCall& call) -> std::vector<std::string> {
    if (call.name() != "GetOccasionalMatrixUpdates") return {};
    generated::GetOccasionalMatrixUpdatesReply reply;
    reply.add_matrixupdates()->set_matrixexists(true);
    reply.add_matrixupdates()->set_completepersistentdata(text);
    return {reply.SerializeAsString()};
  });
}

struct OnMatrixPage {
  explicit OnMatrixPage(int columns) {
    withMatrix(host, columns);
    withMatrix(replicaHost, columns);
  }
  // Starts the app, and the replica that tells where its controls are once the page shows `ready`.
  void start(const std::function<bool(matrix::MatrixBodyView&)>& ready) {
    app = std::make_unique<AppDriver>(
        QStringLiteral(VORNAKIT_APP_EXE),
        QStringList{QStringLiteral("--connection"), QString::fromStdString("grpc://" + host.target()),
                    QStringLiteral("--location"), QString::fromLatin1(kPage)});
    ASSERT_TRUE(app->waitForWindow()) << app->standardError().toStdString();
    ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalMatrixUpdates", 1, test::kAppWait));
    replica = std::make_unique<FrameReplica>(replicaHost, kPage, app->windowSize());
    ASSERT_TRUE(replica->waitUntil([&] {
      body = firstChild<matrix::MatrixBodyView>(&replica->frame());
      return body && ready(*body);
    }));
    // The app gets there as well (its matrix arrives the same way).
    std::this_thread::sleep_for(700ms);
  }
  void click(const QWidget* control) {
    const QPoint at = replica->centreOf(control);
    ASSERT_TRUE(QRect(QPoint(0, 0), app->windowSize()).contains(at)) << at.x() << "," << at.y();
    app->click(at);
  }

  TestHost host;
  TestHost replicaHost;
  std::unique_ptr<AppDriver> app;
  std::unique_ptr<FrameReplica> replica;
  matrix::MatrixBodyView* body = nullptr;
};

TEST(MatrixPageProcess, AddColumnAsksForAColumnAtTheEnd) {
  OnMatrixPage page(5);
  page.start([](matrix::MatrixBodyView& body) {
    return body.headerRow() && body.headerRow()->entries().size() == 11 && body.cellWidth() > 0;
  });
  if (::testing::Test::HasFatalFailure()) return;
  page.click(page.body->headerRow()->addColumnControl());
  ASSERT_TRUE(page.host.waitForCalls("TriggerColumn", 1, test::kAppWait))
      << page.app->standardError().toStdString();
  std::this_thread::sleep_for(300ms);
  const auto calls = page.host.calls("TriggerColumn");
  ASSERT_EQ(calls.size(), 1u);
  const auto sent = calls[0].as<generated::TriggerColumnRequest>();
  EXPECT_EQ(sent.columnaddress().matrixid(), 1u);
  EXPECT_EQ(sent.columnaddress().columnindex(), 5u);
  EXPECT_EQ(sent.action(), generated::TRIGGER_COLUMN_ACTION_INSERT);
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

TEST(MatrixPageProcess, TheMixedTemplateAsksForAudioAndMidiColumns) {
  OnMatrixPage page(0);
  page.start([](matrix::MatrixBodyView& body) {
    return body.gridArea() && body.gridArea()->objectName() == "templatePanel";
  });
  if (::testing::Test::HasFatalFailure()) return;
  auto* mixed = page.body->gridArea()->findChild<QWidget*>(QStringLiteral("Mixed"));
  ASSERT_NE(mixed, nullptr);
  page.click(mixed);
  ASSERT_TRUE(page.host.waitForCalls("InsertColumns", 2, test::kAppWait))
      << page.app->standardError().toStdString();
  std::this_thread::sleep_for(300ms);
  std::vector<std::tuple<unsigned, unsigned, int>> sent;
  for (const auto& call : page.host.calls("InsertColumns")) {
    const auto r = call.as<generated::InsertColumnsRequest>();
    EXPECT_EQ(r.columnaddress().matrixid(), 1u);
    sent.emplace_back(r.columnaddress().columnindex(), r.count(), r.kind());
  }
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, (std::vector<std::tuple<unsigned, unsigned, int>>{{0, 4, generated::COLUMN_KIND_AUDIO},
                                                                    {4, 4, generated::COLUMN_KIND_MIDI}}));
}

}  // namespace
}  // namespace vornakit::app::testing
