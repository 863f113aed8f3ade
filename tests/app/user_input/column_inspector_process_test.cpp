// The shipped executable against the gRPC test host, with real clicks and keys under Xvfb: a click on
// a column's header cell shows its inspector, whose "Exclusive mode" sends the whole column settings
// and whose playback track, picked in the "Tracks" dialog by searching, sends the column track alone.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <thread>

#include "app/user_input/frame_replica.h"
#include "generated/commands.pb.h"
#include "generated/matrix_updates.pb.h"
#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "inspectors/column_inspector.h"
#include "inspectors/track_picker.h"
#include "matrix/column_header_cell.h"
#include "matrix/matrix_page.h"
#include "matrix/page_views.h"
#include "matrix/reorderable_row.h"
#include "model/json_io.h"
#include "support/app_driver.h"
#include "support/test_host.h"
#include "support/widget_test_support.h"

namespace vornakit::app::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kPage = "/instance/1/rondelay";

model::Matrix twoColumns() {
  model::Matrix m = model::emptyMatrix();
  model::Column drums;
  drums.id = "c0";
  drums.clipPlaySettings.track = "t1";
  drums.clipRecordSettings.origin = {model::RecordOrigin::TrackInput{}};
  model::Column bass = drums;
  bass.id = "c1";
  bass.clipPlaySettings.track = "t2";
  m.columns = std::vector<model::Column>{drums, bass};
  return m;
}

// The instance has the matrix and the project's tracks.
void serve(test::TestHost& host) {
  host.setStreamOpenedHandler([](const test::RecordedCall& call) -> std::vector<std::string> {
    if (call.name() != "GetOccasionalMatrixUpdates") return {};
    generated::GetOccasionalMatrixUpdatesReply reply;
    reply.add_matrixupdates()->set_matrixexists(true);
    reply.add_matrixupdates()->set_completepersistentdata(model::toJsonText(twoColumns()));
    auto* tracks = reply.add_matrixupdates()->mutable_tracklist();
    for (auto [id, name, level] : {std::tuple{"t1", "Drums", 0}, {"t2", "Bass", 0}, {"t3", "Bass DI", 1}}) {
      auto* track = tracks->add_tracks();
      track->set_id(id);
      track->set_name(name);
      track->set_level(level);
    }
    return {reply.SerializeAsString()};
  });
}

ui_kit::PropertyRowView* rowOf(inspectors::ColumnSettingsPanel* panel, const QString& label) {
  for (auto* section : panel->panel()->sections()) {
    for (auto* row : section->rows()) {
      if (row->row().label == label) return row;
    }
  }
  return nullptr;
}

TEST(ColumnInspectorProcess, TheHeaderCellShowsTheColumnWhoseRowsSendTheirCommands) {
  test::TestHost host;
  test::TestHost replicaHost;
  serve(host);
  serve(replicaHost);
  test::AppDriver app(QStringLiteral(VORNAKIT_APP_EXE),
                      {QStringLiteral("--connection"), QString::fromStdString("grpc://" + host.target()),
                       QStringLiteral("--location"), QString::fromLatin1(kPage)});
  ASSERT_TRUE(app.waitForWindow()) << app.standardError().toStdString();
  ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalMatrixUpdates", 1, test::kAppWait));
  FrameReplica replica(replicaHost, kPage, app.windowSize());
  matrix::MatrixBodyView* body = nullptr;
  ASSERT_TRUE(replica.waitUntil([&] {
    body = firstChild<matrix::MatrixBodyView>(&replica.frame());
    return body && body->headerRow() && body->headerRow()->entries().size() >= 3 && body->cellWidth() > 0;
  }));
  std::this_thread::sleep_for(700ms);
  const auto* header = firstChild<matrix::ColumnHeaderCell>(body->headerRow()->entries()[0]);
  ASSERT_NE(header, nullptr);

  // A tap on the header cell selects the column (once the double-click interval is out); the replica
  // is told the same.
  app.click(replica.centreOf(header->label()));
  replica.container().set(host_api::cellSelectionProvider,
                          host_api::MatrixSelection{host_api::CellSelection{0, std::nullopt}});
  inspectors::ColumnSettingsPanel* playback = nullptr;
  ASSERT_TRUE(replica.waitUntil([&] {
    for (auto* panel : childrenOf<inspectors::ColumnSettingsPanel>(&replica.frame())) {
      if (panel->panel()->kind() == inspectors::InspectorPanelKind::playback &&
          rowOf(panel, QStringLiteral("Exclusive mode")))
        playback = panel;
    }
    return playback != nullptr;
  }));
  std::this_thread::sleep_for(700ms);
  host.clearCalls();

  auto* exclusive = firstChild<QCheckBox>(rowOf(playback, QStringLiteral("Exclusive mode")));
  ASSERT_NE(exclusive, nullptr);
  app.click(replica.centreOf(exclusive));
  ASSERT_TRUE(host.waitForCalls("SetColumnSettings", 1, test::kAppWait)) << app.standardError().toStdString();
  const auto settings = host.calls("SetColumnSettings")[0].as<generated::SetColumnSettingsRequest>();
  EXPECT_EQ(settings.columnaddress().matrixid(), 1u);
  EXPECT_EQ(settings.columnaddress().columnindex(), 0u);
  auto expected = host_api::columnSettingsOf((*twoColumns().columns)[0]);
  expected.clipPlaySettings.exclusive = true;
  EXPECT_EQ(settings.settings(), model::toJsonText(expected));

  // The playback track: the "Tracks" dialog, searched by name, Return takes the one track left.
  auto* picker = firstChild<inspectors::TrackPickerButton>(rowOf(playback, QStringLiteral("Playback track")));
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->text(), QStringLiteral("1. Drums  \u25BE"));
  app.click(replica.centreOf(picker));
  ASSERT_TRUE(app.waitForOtherWindow());
  EXPECT_EQ(app.otherWindowTitles(), QStringList{QStringLiteral("Tracks")});
  app.typeKeys({QStringLiteral("d"), QStringLiteral("i"), QStringLiteral("Return")});
  ASSERT_TRUE(host.waitForCalls("SetColumnTrack", 1, test::kAppWait)) << app.standardError().toStdString();
  std::this_thread::sleep_for(400ms);
  const auto track = host.calls("SetColumnTrack")[0].as<generated::SetColumnTrackRequest>();
  EXPECT_EQ(track.columnaddress().matrixid(), 1u);
  EXPECT_EQ(track.columnaddress().columnindex(), 0u);
  EXPECT_EQ(track.trackid(), "t3");
  // The track choice sent nothing else, and the dialog closed.
  EXPECT_EQ(host.callCount("SetColumnSettings"), 1u);
  EXPECT_TRUE(test::pollUntil([&] { return app.otherWindowTitles().isEmpty(); }));
  EXPECT_TRUE(app.isRunning()) << app.standardError().toStdString();
}

}  // namespace
}  // namespace vornakit::app::testing
