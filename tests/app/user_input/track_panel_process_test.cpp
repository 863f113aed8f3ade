// The shipped executable's track panels against the gRPC test host, with real clicks under Xvfb: a
// track panel's mute and solo, its input picked in the "Track input" dialog, and the master mute send
// exactly their commands.
#include <gtest/gtest.h>

#include <thread>

#include "app/user_input/frame_replica.h"
#include "generated/commands.pb.h"
#include "generated/matrix_updates.pb.h"
#include "inspectors/track_panel.h"
#include "matrix/master_output_cell.h"
#include "matrix/matrix_page.h"
#include "matrix/reorderable_row.h"
#include "model/json_io.h"
#include "model/matrix.h"
#include "support/app_driver.h"
#include "support/test_host.h"
#include "support/widget_test_support.h"

namespace vornakit::app::testing {
namespace {

using namespace std::chrono_literals;
using test::AppDriver;
using test::TestHost;

// The executable gets this location on its command line and the replica gets it directly, so both
// show the same page. Its 1 is also the matrix id that panelCommands expects in the commands.
constexpr const char* kPage = "/instance/1/rondelay";

model::Matrix matrixOfTracks() {
  model::Matrix matrix = model::emptyMatrix();
  // The loop below dereferences columns, so the vector has to be assigned before it runs.
  matrix.rows = std::vector<model::Row>(2);
  matrix.columns = std::vector<model::Column>(2);
  for (int c = 0; c < 2; ++c) {
    (*matrix.columns)[c].id = "c" + std::to_string(c);
    (*matrix.columns)[c].clipPlaySettings.track = "t" + std::to_string(c);
  }
  return matrix;
}

// The matrix, and the tracks' inputs, when the app opens the streams.
void withTracks(TestHost& host) {
  const std::string text = model::toJsonText(matrixOfTracks());
  // The handler runs after withTracks has returned, so it holds its own copy of the text. Each
  // string it returns is one serialized reply for the stream just opened.
  host.setStreamOpenedHandler([text](const test::RecordedCall& call) -> std::vector<std::string> {
    if (call.name() == "GetOccasionalMatrixUpdates") {
      generated::GetOccasionalMatrixUpdatesReply reply;
      reply.add_matrixupdates()->set_matrixexists(true);
      reply.add_matrixupdates()->set_completepersistentdata(text);
      return {reply.SerializeAsString()};
    }
    if (call.name() == "GetOccasionalTrackUpdates") {
      generated::GetOccasionalTrackUpdatesReply reply;
      for (int c = 0; c < 2; ++c) {
        auto* track = reply.add_trackupdates();
        track->set_trackid("t" + std::to_string(c));
        // Drums record from mono channel 1, Keys from every MIDI input.
        auto* input = track->add_trackupdates()->mutable_input();
        if (c == 0) {
          // Channels count from 0 in the message, so 0 stands for channel 1.
          input->set_mono(0);
        } else {
          // Calling the mutable accessor is enough to mark the MIDI input as present; its fields
          // keep their defaults.
          input->mutable_midi();
        }
      }
      return {reply.SerializeAsString()};
    }
    return {};
  });
}

// The track and master commands the host received, in order: "TriggerTrack t1 TOGGLE_MUTE",
// "TriggerMatrix TOGGLE_MUTE", "SetTrackInput t0 <input>".
std::vector<std::string> panelCommands(const TestHost& host) {
  // The list is rebuilt from the host's whole call record each time, so takeCommands has to
  // remember how much of it was already handed out.
  std::vector<std::string> out;
  for (const auto& call : host.calls()) {
    const std::string name = call.name();
    if (name == "TriggerTrack") {
      const auto r = call.as<generated::TriggerTrackRequest>();
      EXPECT_EQ(r.trackaddress().matrixid(), 1u);
      const auto action = generated::TriggerTrackAction_Name(r.action());
      // Cuts the enum's common prefix: TRIGGER_TRACK_ACTION_TOGGLE_MUTE becomes TOGGLE_MUTE.
      out.push_back(name + " " + r.trackaddress().trackid() + " " + action.substr(std::string("TRIGGER_TRACK_ACTION_").size()));
    } else if (name == "TriggerMatrix") {
      const auto r = call.as<generated::TriggerMatrixRequest>();
      EXPECT_EQ(r.matrixid(), 1u);
      const auto action = generated::TriggerMatrixAction_Name(r.action());
      out.push_back(name + " " + action.substr(std::string("TRIGGER_MATRIX_ACTION_").size()));
    } else if (name == "SetTrackInput") {
      const auto r = call.as<generated::SetTrackInputRequest>();
      EXPECT_EQ(r.trackaddress().matrixid(), 1u);
      // Prints the fields that are set on one line, so comparing the text also catches a field
      // that should not be there.
      out.push_back(name + " " + r.trackaddress().trackid() + " " + r.input().ShortDebugString());
    }
  }
  return out;
}

// Clicks need screen positions, but the widgets of another process can't be asked for theirs. A
// replica of the page in this process is measured instead, and the click goes to the real window.
// The replica has a host of its own, so its requests never mix with the commands counted from the
// executable.
struct OnTrackPanels {
  OnTrackPanels() {
    withTracks(host);
    withTracks(replicaHost);
  }
  // An ASSERT in here returns from start() only, so the tests look at HasFatalFailure() before
  // they use the panels.
  void start() {
    app = std::make_unique<AppDriver>(
        QStringLiteral(VORNAKIT_APP_EXE),
        QStringList{QStringLiteral("--connection"), QString::fromStdString("grpc://" + host.target()),
                    QStringLiteral("--location"), QString::fromLatin1(kPage)},
        QMap<QString, QString>{});
    ASSERT_TRUE(app->waitForWindow()) << app->standardError().toStdString();
    ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalMatrixUpdates", 1, test::kAppWait));
    // The replica takes the app's window size, since positions carry over only if both lay the
    // page out alike.
    replica = std::make_unique<FrameReplica>(replicaHost, kPage, app->windowSize());
    // The widgets are collected anew on each try, as the page is still filling. Asking for the
    // MIDI channel filter of t1 and the input picker of t0 makes the wait last until the panels
    // show those controls too.
    ASSERT_TRUE(replica->waitUntil([&] {
      auto* body = firstChild<matrix::MatrixBodyView>(&replica->frame());
      if (!body || !body->trackRow() || body->cellWidth() <= 0) return false;
      panels = childrenOf<inspectors::TrackPanel>(body->trackRow());
      master = nullptr;
      for (auto* cell : childrenOf<matrix::MasterOutputCell>(&replica->frame()))
        master = dynamic_cast<inspectors::TrackPanel*>(cell->panel());
      return panels.size() == 2 && master && panels[1]->midiChannelFilter() && panels[0]->inputPicker();
    })) << describe();
    // The replica being ready doesn't show that the app has drawn the same content, so the app
    // gets some extra time before the first click.
    std::this_thread::sleep_for(700ms);
  }
  std::string describe() const {
    std::string out = std::to_string(panels.size()) + " panels, master " + (master ? "yes" : "no");
    for (auto* panel : panels)
      out += "; " + panel->header()->labelText().toStdString() + " " + std::to_string(panel->height()) + " high, band " +
             std::to_string(static_cast<int>(panel->band()));
    return out;
  }
  void click(const QWidget* control) {
    ASSERT_NE(control, nullptr);
    const QPoint at = replica->centreOf(control);
    // A point outside the window would miss the app, and the test would then only report a missing
    // command.
    ASSERT_TRUE(QRect(QPoint(0, 0), app->windowSize()).contains(at)) << at.x() << "," << at.y();
    app->click(at);
  }
  // Waits for the expected number of commands, then a little longer so that surplus ones turn up
  // as well. If too few arrive, it still returns what there is, and the caller's comparison shows
  // the difference.
  std::vector<std::string> takeCommands(std::size_t expected) {
    test::pollUntil([&] { return panelCommands(host).size() >= seen + expected; });
    std::this_thread::sleep_for(400ms);
    auto all = panelCommands(host);
    std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen, all.size())), all.end());
    seen = all.size();
    return out;
  }

  // Members are destroyed in reverse order, so the app and the replica go before the hosts they
  // talk to.
  TestHost host;
  TestHost replicaHost;
  std::unique_ptr<AppDriver> app;
  std::unique_ptr<FrameReplica> replica;
  // The panels and the master belong to the replica's frame; these pointers are valid only while
  // its widgets exist.
  std::vector<inspectors::TrackPanel*> panels;
  inspectors::TrackPanel* master = nullptr;
  std::size_t seen = 0;
};

TEST(TrackPanelProcess, MuteSoloAndTheMasterMuteSendTheirCommands) {
  OnTrackPanels page;
  page.start();
  if (::testing::Test::HasFatalFailure()) return;
  // Track 1 is clicked before track 0, so the expected list checks both the order and that each
  // button addresses its own track.
  page.click(page.panels[1]->muteButton());
  page.click(page.panels[0]->soloButton());
  page.click(page.master->muteButton());
  EXPECT_EQ(page.takeCommands(3), (std::vector<std::string>{"TriggerTrack t1 TOGGLE_MUTE", "TriggerTrack t0 TOGGLE_SOLO",
                                                            "TriggerMatrix TOGGLE_MUTE"}))
      << page.app->standardError().toStdString();
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

TEST(TrackPanelProcess, AnInputPickedInTheTrackInputDialogIsSentForTheTrack) {
  OnTrackPanels page;
  page.start();
  if (::testing::Test::HasFatalFailure()) return;
  // A mono input opens the dialog on its "Mono" tab, whose search line has the keys.
  page.click(page.panels[0]->inputPicker());
  ASSERT_TRUE(page.app->waitForOtherWindow()) << page.app->standardError().toStdString();
  // Gives the new window time to take the keyboard before keys are typed.
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(page.app->otherWindowTitles().contains(QStringLiteral("Track input")))
      << page.app->otherWindowTitles().join(",").toStdString();
  // Types "loopback 2" and accepts the match. Channel 2 is sent as 1, because channels count from
  // 0.
  page.app->typeKeys({"l", "o", "o", "p", "b", "a", "c", "k", "space", "2", "Return"});
  EXPECT_EQ(page.takeCommands(1), (std::vector<std::string>{"SetTrackInput t0 loopbackMono: 1"}))
      << page.app->standardError().toStdString();
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

}  // namespace
}  // namespace vornakit::app::testing
