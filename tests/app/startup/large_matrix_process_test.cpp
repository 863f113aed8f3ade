// The built executable on the clip launcher page, fed the large matrix over gRPC: it reads it (off
// its GUI thread), applies what comes after it in order, and reports a matrix it cannot read.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "generated/matrix_updates.pb.h"
#include "support/large_matrix.h"
#include "support/test_host.h"

namespace {

using vornakit::test::TestHost;
constexpr std::chrono::seconds kWait{20};

class LargeMatrixProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", home.path());
    env.insert("VORNAKIT_LOG", "debug");
    app.setProcessEnvironment(env);
    app.start(VORNAKIT_APP_EXE, {"--connection", QString("grpc://127.0.0.1:%1").arg(host.port()), "--location",
                                 "/instance/0/rondelay"});
    ASSERT_TRUE(app.waitForStarted());
    ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalMatrixUpdates", 1, kWait));
  }
  void TearDown() override {
    app.terminate();
    if (!app.waitForFinished(5000)) app.kill();
    app.waitForFinished(5000);
  }
  std::string errors() { return QString::fromUtf8(app.readAllStandardError()).toStdString(); }

  // The matrix, then the update that makes the app open its runtime streams anew.
  static generated::GetOccasionalMatrixUpdatesReply matrixThenEverythingChanged(std::string text) {
    generated::GetOccasionalMatrixUpdatesReply reply;
    reply.add_matrixupdates()->set_completepersistentdata(std::move(text));
    reply.add_matrixupdates()->set_everythinghaschanged(true);
    return reply;
  }

  TestHost host;
  QTemporaryDir home;
  QProcess app;
};

TEST_F(LargeMatrixProcess, TheMatrixIsReadAndTheUpdateAfterItApplies) {
  const std::string& text = vornakit::model::samples::largeMatrixText();
  ASSERT_GT(text.size(), 7u << 20);
  ASSERT_EQ(host.push("GetOccasionalMatrixUpdates", matrixThenEverythingChanged(text)), 1u);
  EXPECT_TRUE(host.waitForCalls("GetOccasionalMatrixUpdates", 2, kWait)) << errors();
  EXPECT_TRUE(host.waitForCalls("GetOccasionalClipUpdates", 2, kWait));
  EXPECT_EQ(errors().find("Uncaught error"), std::string::npos);
}

TEST_F(LargeMatrixProcess, AMatrixThatDoesNotReadIsReportedAndLaterRepliesApply) {
  std::string text = vornakit::model::samples::largeMatrixText();
  const std::string ignited = R"(,"ignited":false)";
  text.erase(text.find(ignited), ignited.size());  // the first slot lacks a required member
  ASSERT_EQ(host.push("GetOccasionalMatrixUpdates", matrixThenEverythingChanged(text)), 1u);
  generated::GetOccasionalMatrixUpdatesReply later;
  later.add_matrixupdates()->set_everythinghaschanged(true);
  ASSERT_EQ(host.push("GetOccasionalMatrixUpdates", later), 1u);
  // Only the later reply resubscribes: the rest of the unreadable one is dropped.
  EXPECT_TRUE(host.waitForCalls("GetOccasionalMatrixUpdates", 2, kWait));
  std::string err;
  for (int i = 0; i < 100 && err.find("Uncaught error") == std::string::npos; ++i) {
    app.waitForReadyRead(100);
    err += errors();
  }
  EXPECT_NE(err.find("Uncaught error: Type mismatch: expected a boolean but the value is missing"),
            std::string::npos)
      << err;
  EXPECT_EQ(host.callCount("GetOccasionalMatrixUpdates"), 2u);
}

}  // namespace
