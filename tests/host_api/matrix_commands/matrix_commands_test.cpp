// Each sender builds its request with the context's matrix id and the full address of its target and
// hands it to the transport; the queries give the caller only the field it needs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "generated/commands.pb.h"
#include "generated/envelope.pb.h"
#include "generated/queries.pb.h"
#include "host_api/addresses.h"
#include "host_api/connection_providers.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/matrix_commands.h"
#include "host_api/service_providers.h"
#include "model/json_io.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"

namespace vornakit::host_api {
namespace {

// Runs the Qt event loop on the calling thread until done() holds or 10 seconds have passed.
// Replies delivered through the event loop can only arrive while it runs, so a plain sleep would
// not do. The condition is evaluated once more at the end, so one that became true in the last
// pass still counts; false means the time ran out.
bool waitUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// Every test here runs as instance 9, and that number must come back both in the envelope and as
// the matrix id inside each command. The container is held by pointer because it must be created
// after embedded mode is active and destroyed before the bridge is uninstalled.
class EmbeddedMatrixCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    activateEmbeddedMode(EmbeddedConnection{9}, host.channel(), &test::EmbeddedTestHost::releaseBlock);
    container = std::make_unique<platform::ProviderContainer>();
    connectEmbeddedBridge(*container);
    // The empty listener keeps matrixServiceProvider subscribed for the whole test; the values
    // themselves are not used.
    keep = container->listen(matrixServiceProvider, [](const auto&) {});
    // Drops whatever connecting has sent, so that the counts in the tests start from zero.
    host.clearRequests();
  }
  void TearDown() override {
    // Reverse of SetUp: the subscription goes before the container it came from, and the bridge
    // goes last.
    keep.reset();
    container.reset();
    EmbeddedHostBridge::uninstall();
  }
  // The one command sent since the last call.
  generated::CommandRequest sentCommand() {
    // The list is taken by value, so clearing the host on the next line leaves it intact.
    const auto requests = host.requests();
    host.clearRequests();
    EXPECT_EQ(requests.size(), 1u);
    // EXPECT_EQ does not stop the function, so this guards back() on an empty list. The caller
    // then gets a default command and its own field checks fail.
    if (requests.empty()) return {};
    EXPECT_EQ(requests.back().instanceid(), 9u);
    return requests.back().commandrequest();
  }

  test::EmbeddedTestHost host;
  std::unique_ptr<platform::ProviderContainer> container;
  platform::Subscription keep;
};

TEST_F(EmbeddedMatrixCommands, EachSenderAddressesItsTargetInTheCurrentMatrix) {
  const auto context = matrixCommandContext(*container);
  EXPECT_EQ(context.matrixId, 9u);

  // Column 2, row 3 and clip 1 all differ, so two swapped indices would be noticed.
  setClipName(context, {.columnIndex = 2, .rowIndex = 3}, 1, "Lead");
  // Copied with auto on purpose: sentCommand() returns a temporary, and a reference into it would
  // dangle after this statement.
  auto clip = sentCommand().setclipname();
  EXPECT_EQ(clip.clipaddress().matrixid(), 9u);
  EXPECT_EQ(clip.clipaddress().clipaddress().slotaddress().columnindex(), 2u);
  EXPECT_EQ(clip.clipaddress().clipaddress().slotaddress().rowindex(), 3u);
  EXPECT_EQ(clip.clipaddress().clipaddress().clipindex(), 1u);
  EXPECT_EQ(clip.name(), "Lead");

  model::ColumnSettings settings;
  settings.name = "Bass";
  settings.clipPlaySettings.track = "track-7";
  setColumnSettings(context, 4, settings);
  auto column = sentCommand().setcolumnsettings();
  EXPECT_EQ(column.columnaddress().matrixid(), 9u);
  EXPECT_EQ(column.columnaddress().columnindex(), 4u);
  // The settings travel as JSON text. Comparing the parsed model rather than the text keeps the
  // check independent of key order and number formatting.
  EXPECT_EQ(model::readJsonText<model::ColumnSettings>(column.settings()), settings);

  const model::Row row{"row-1", "Outro", 90.0, std::nullopt};
  setRowData(context, 6, row);
  auto rowData = sentCommand().setrowdata();
  EXPECT_EQ(rowData.rowaddress().matrixid(), 9u);
  EXPECT_EQ(rowData.rowaddress().rowindex(), 6u);
  EXPECT_EQ(model::readJsonText<model::Row>(rowData.data()), row);

  setTrackName(context, "track-7", "Bass DI");
  auto track = sentCommand().settrackname();
  EXPECT_EQ(track.trackaddress().matrixid(), 9u);
  EXPECT_EQ(track.trackaddress().trackid(), "track-7");
  EXPECT_EQ(track.name(), "Bass DI");

  // The names are not in alphabetical order, so the check below also shows that the order given is
  // kept.
  importFiles(context, {.columnIndex = 0, .rowIndex = 5}, {"/b.wav", "/a.wav"});
  auto import = sentCommand().importfiles();
  EXPECT_EQ(import.slotaddress().matrixid(), 9u);
  EXPECT_EQ(import.slotaddress().slotaddress().rowindex(), 5u);
  EXPECT_EQ(std::vector<std::string>(import.files().begin(), import.files().end()),
            (std::vector<std::string>{"/b.wav", "/a.wav"}));

  triggerMatrix(context, generated::TRIGGER_MATRIX_ACTION_CREATE_MATRIX);
  auto trigger = sentCommand().triggermatrix();
  EXPECT_EQ(trigger.matrixid(), 9u);
  EXPECT_EQ(trigger.action(), generated::TRIGGER_MATRIX_ACTION_CREATE_MATRIX);

  // 97.5 and 0.75 are exact in binary floating point, so plain equality is enough here and for the
  // play rate.
  setMatrixTempo(context, 97.5);
  auto tempo = sentCommand().setmatrixtempo();
  EXPECT_EQ(tempo.matrixid(), 9u);
  EXPECT_EQ(tempo.bpm(), 97.5);

  setMatrixPlayRate(context, 0.75);
  auto playRate = sentCommand().setmatrixplayrate();
  EXPECT_EQ(playRate.matrixid(), 9u);
  EXPECT_EQ(playRate.playrate(), 0.75);

  model::MatrixSettings matrixSettings;
  matrixSettings.preRollBars = 3;
  matrixSettings.clipRecordSettings.lengthMode = model::RecordLengthMode::customLength;
  setMatrixSettings(context, matrixSettings);
  auto matrix = sentCommand().setmatrixsettings();
  EXPECT_EQ(matrix.matrixid(), 9u);
  EXPECT_EQ(model::readJsonText<model::MatrixSettings>(matrix.settings()), matrixSettings);
}

// Indices are signed 64-bit on the caller's side but unsigned 32-bit on the wire. A bare cast
// would turn -1 into 4294967295 and 1 << 40 into 0, which is a valid row, so the command would
// reach the wrong target.
TEST_F(EmbeddedMatrixCommands, AnIndexOutsideTheWireRangeIsRefusedAndNothingIsSent) {
  const auto context = matrixCommandContext(*container);
  EXPECT_THROW(setRowData(context, -1, model::Row{}), Uint32RangeError);
  EXPECT_THROW(setClipName(context, {.columnIndex = 0, .rowIndex = 1LL << 40}, 0, "x"), Uint32RangeError);
  EXPECT_THROW(importFiles(context, {.columnIndex = -2, .rowIndex = 0}, {"/a.wav"}), Uint32RangeError);
  EXPECT_EQ(host.requestCount(), 0u);
}

// Declaration order matters: the container's overrides read host.port(), and on exit the
// subscription and container are destroyed before the host they talk to. The instance key is the
// string "3", which has to reach the requests as the number 3.
TEST(MatrixQueries, ProjectDirAndArrangementCleanOverGrpc) {
  test::TestHost host;
  platform::ProviderContainer container(
      {connectionTargetProvider.overrideWithValue(ConnectionTarget{GrpcConnection{"127.0.0.1", host.port()}}),
       currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("3"))});
  auto keep = container.listen(matrixServiceProvider, [](const auto&) {});
  generated::GetArrangementInfoReply arrangement;
  arrangement.set_clean(true);
  host.setAnswer("GetArrangementInfo", test::Answer::of(arrangement));

  auto dir = projectDirQuery(container);
  auto clean = arrangementIsCleanQuery(container);
  ASSERT_TRUE(waitUntil([&] { return dir.isReady() && clean.isReady(); }));
  EXPECT_EQ(dir.peek()->value(), "");  // the host sent no directory
  EXPECT_TRUE(clean.peek()->value());
  EXPECT_EQ(host.calls("GetProjectDir")[0].as<generated::GetProjectDirRequest>().matrixid(), 3u);
  EXPECT_EQ(host.calls("GetArrangementInfo")[0].as<generated::GetArrangementInfoRequest>().matrixid(), 3u);

  // A default reply leaves the clean field unset, which reads as false. The new query must report
  // that rather than the true received earlier.
  host.setAnswer("GetArrangementInfo", test::Answer::of(generated::GetArrangementInfoReply{}));
  auto unset = arrangementIsCleanQuery(container);
  ASSERT_TRUE(waitUntil([&] { return unset.isReady(); }));
  EXPECT_FALSE(unset.peek()->value());
}

}  // namespace
}  // namespace vornakit::host_api
