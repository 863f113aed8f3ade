/*
 * Checks how an exception that nobody caught turns into a text for the user and how that text
 * reaches the notification hub. The table test calls describeUncaughtError directly and needs no
 * container, while the reporting test installs the app container, hangs a presenter on its hub and
 * destroys the container again at its end. The last test pins the names given to gRPC status
 * numbers, including numbers outside the standard range.
 */
#include "app/startup/error_reporter.h"

#include <gtest/gtest.h>

#include "host_api/grpc_status_error.h"
#include "host_api/notifications.h"
#include "platform/app_container.h"

namespace vornakit::app {
namespace {

using host_api::GrpcStatusError;

TEST(DescribeUncaughtError, Table) {
  struct Case {
    std::exception_ptr error;
    // Without a value nothing is shown, as for status 14; an empty message under status 5 still
    // gives the text "Not found: ".
    std::optional<std::string> text;
    // True for statuses 2, 5 and 14. The other statuses in the table and exceptions that are not a
    // GrpcStatusError expect false.
    bool handled;
  };
  const Case cases[] = {
      {std::make_exception_ptr(GrpcStatusError(2, "Slot is empty")), "Slot is empty", true},
      {std::make_exception_ptr(GrpcStatusError(2, "")), "An unknown domain error was reported.", true},
      {std::make_exception_ptr(GrpcStatusError(5, "clip 17")), "Not found: clip 17", true},
      {std::make_exception_ptr(GrpcStatusError(5, "")), "Not found: ", true},
      {std::make_exception_ptr(GrpcStatusError(14, "Connection refused")), std::nullopt, true},
      {std::make_exception_ptr(GrpcStatusError(3, "bad index")),
       "An unusual error was reported by the Vornakit Plug-In: INVALID_ARGUMENT: bad index", false},
      {std::make_exception_ptr(GrpcStatusError(8, "too big")),
       "An unusual error was reported by the Vornakit Plug-In: RESOURCE_EXHAUSTED: too big", false},
      {std::make_exception_ptr(std::runtime_error("boom")), "An error occurred in the Vornakit App itself: boom",
       false},
      {std::make_exception_ptr(42), "An error occurred in the Vornakit App itself: Unknown error", false},
  };
  for (const auto& c : cases) {
    const auto report = describeUncaughtError(c.error);
    EXPECT_EQ(report.notificationText, c.text);
    EXPECT_EQ(report.handled, c.handled);
  }
}

TEST(ReportUncaughtError, ShowsOneErrorNotificationThroughTheHub) {
  // Has to run before the container is installed, since it covers the case without a hub.
  EXPECT_TRUE(reportUncaughtError(std::make_exception_ptr(GrpcStatusError(5, "x")))) << "no container yet: passed on";
  auto& container = platform::installAppContainer(std::make_unique<platform::ProviderContainer>());
  std::vector<model::Notification> shown;
  container.read(host_api::notificationHubProvider)->setPresenter([&](const model::Notification& n) {
    shown.push_back(n);
  });
  EXPECT_FALSE(reportUncaughtError(std::make_exception_ptr(GrpcStatusError(3, "bad index"))));
  EXPECT_TRUE(reportUncaughtError(std::make_exception_ptr(GrpcStatusError(14, "down"))));
  // Two reports but one notification: status 3 has a text, status 14 has none.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].message, "An unusual error was reported by the Vornakit Plug-In: INVALID_ARGUMENT: bad index");
  EXPECT_EQ(shown[0].kind, model::NotificationKind::error);
  EXPECT_FALSE(shown[0].undoable);
  EXPECT_EQ(shown[0].duration, std::chrono::milliseconds(4000));
  // The presenter refers to `shown`, so the container goes before that vector leaves scope.
  platform::destroyAppContainer();
}

TEST(GrpcStatusName, StandardNames) {
  EXPECT_EQ(host_api::grpcStatusName(0), "OK");
  EXPECT_EQ(host_api::grpcStatusName(4), "DEADLINE_EXCEEDED");
  EXPECT_EQ(host_api::grpcStatusName(16), "UNAUTHENTICATED");
  // A number outside 0 to 16 goes into the name as it is, with its sign.
  EXPECT_EQ(host_api::grpcStatusName(17), "UNKNOWN_CODE_17");
  EXPECT_EQ(host_api::grpcStatusName(-1), "UNKNOWN_CODE_-1");
}

}  // namespace
}  // namespace vornakit::app
