// The shipped executable's matrix inspector against the gRPC test host, with real clicks under Xvfb:
// the matrix cell shows both panels, "Full ↔" and a recording row each send the whole matrix settings.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <thread>

#include "app/user_input/frame_replica.h"
#include "app/user_input/gesture_matrix.h"
#include "generated/commands.pb.h"
#include "generated/matrix_updates.pb.h"
#include "inspectors/clip_inspector.h"
#include "inspectors/matrix_inspector.h"
#include "model/json_io.h"
#include "model/matrix.h"
#include "support/app_driver.h"
#include "support/test_host.h"
#include "support/widget_test_support.h"

namespace vornakit::app::testing {
namespace {

using namespace std::chrono_literals;
using inspectors::MatrixSettingsPanel;

constexpr const char* kPage = "/instance/1/rondelay";

MatrixSettingsPanel* panelTitled(QWidget* root, const char* title) {
  for (auto* panel : root->findChildren<QWidget*>()) {
    if (auto* p = dynamic_cast<MatrixSettingsPanel*>(panel); p && p->title() == title && p->isVisible())
      return p;
  }
  return nullptr;
}

QWidget* editorOf(MatrixSettingsPanel* panel, const char* label) {
  if (!panel) return nullptr;
  for (auto* section : panel->sections()) {
    for (auto* row : section->rows()) {
      if (row->row().label == QString::fromUtf8(label)) return row->editorView();
    }
  }
  return nullptr;
}

template <class W>
W* inside(QWidget* editor) {
  if (!editor) return nullptr;
  if (auto* w = dynamic_cast<W*>(editor)) return w;
  for (auto* child : editor->findChildren<QWidget*>()) {
    if (auto* w = dynamic_cast<W*>(child)) return w;
  }
  return nullptr;
}

// The settings of each SetMatrixSettings the host received, in order.
std::vector<std::string> sentSettings(const test::TestHost& host) {
  std::vector<std::string> out;
  for (const auto& call : host.calls("SetMatrixSettings")) {
    const auto r = call.as<generated::SetMatrixSettingsRequest>();
    EXPECT_EQ(r.matrixid(), 1u);
    out.push_back(r.settings());
  }
  return out;
}

TEST(MatrixInspectorProcess, FullTransportSyncAndARecordingRowSendTheWholeSettings) {
  const model::Matrix matrix = matrixOf(2);
  test::TestHost host;
  test::TestHost replicaHost;
  withMatrix(host, matrix);
  withMatrix(replicaHost, matrix);
  test::AppDriver app(
      QStringLiteral(VORNAKIT_APP_EXE),
      QStringList{QStringLiteral("--connection"), QString::fromStdString("grpc://" + host.target()),
                  QStringLiteral("--location"), QString::fromLatin1(kPage)},
      {});
  ASSERT_TRUE(app.waitForWindow()) << app.standardError().toStdString();
  ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalMatrixUpdates", 1, test::kAppWait));
  FrameReplica replica(replicaHost, kPage, app.windowSize());
  QWidget* cell = nullptr;
  ASSERT_TRUE(replica.waitUntil([&] {
    cell = replica.frame().findChild<QWidget*>(QStringLiteral("matrixCell"));
    return cell && cell->isVisible() && cell->width() > 0;
  }));
  std::this_thread::sleep_for(700ms);
  host.clearCalls();
  // The matrix as inspected object: its playback and recording panels.
  app.click(replica.centreOf(cell));
  MatrixSettingsPanel* playback = nullptr;
  MatrixSettingsPanel* recording = nullptr;
  ASSERT_TRUE(replica.waitUntil([&] {
    playback = panelTitled(&replica.frame(), "Matrix playback settings");
    recording = panelTitled(&replica.frame(), "Matrix recording settings");
    return playback && recording && editorOf(playback, "Transport synchronization");
  }));
  std::this_thread::sleep_for(300ms);
  saveScreenshot(&replica.frame(), QStringLiteral("matrix_inspector_side_pane"));
  auto* toggle = inside<QPushButton>(editorOf(playback, "Transport synchronization"));
  ASSERT_NE(toggle, nullptr);
  ASSERT_EQ(toggle->text(), "Partial \u2190");
  app.click(replica.centreOf(toggle));
  ASSERT_TRUE(host.waitForCalls("SetMatrixSettings", 1, test::kAppWait)) << app.standardError().toStdString();

  // The playback sections fold away (in the app by their headings, here by the shared state) so that the
  // recording panel's rows come into view.
  // The lower one first: folding the upper one would move it.
  const auto sections = playback->sections();
  for (auto it = sections.rbegin(); it != sections.rend(); ++it) {
    app.click(replica.centreOf((*it)->heading()));
    std::this_thread::sleep_for(200ms);
  }
  for (const char* key : {"matrixPlaybackBasics", "matrixPlaybackMore"})
    inspectors::sectionExpansion(replica.container(), key).set(false);
  for (auto* section : sections) section->setExpanded(false);
  QCheckBox* looped = nullptr;
  ASSERT_TRUE(replica.waitUntil([&] {
    looped = inside<QCheckBox>(editorOf(recording, "Looped"));
    return looped && !looped->visibleRegion().isEmpty() &&
           looped->visibleRegion().boundingRect().height() > 8;
  }));
  std::this_thread::sleep_for(500ms);
  app.click(replica.centreOf(looped));
  ASSERT_TRUE(host.waitForCalls("SetMatrixSettings", 2, test::kAppWait)) << app.standardError().toStdString();
  std::this_thread::sleep_for(400ms);

  // The host sent no update in between: the second edit starts from the settings as received.
  model::MatrixSettings full = model::matrixSettingsOf(matrix);
  full.transportSyncMode = model::TransportSyncMode::full;
  model::MatrixSettings looping = model::matrixSettingsOf(matrix);
  looping.clipRecordSettings.looped = !looping.clipRecordSettings.looped;
  EXPECT_EQ(sentSettings(host),
            (std::vector<std::string>{model::toJsonText(full), model::toJsonText(looping)}));
  EXPECT_TRUE(app.isRunning()) << app.standardError().toStdString();
}

}  // namespace
}  // namespace vornakit::app::testing
