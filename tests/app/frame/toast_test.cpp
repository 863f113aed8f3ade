// The notification toast: one at a time, coloured by kind, gone after its duration, Undo sent to the host.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <atomic>

#include "app/frame/notification_toast.h"
#include "app/startup/error_reporter.h"
#include "support/widget_test_support.h"
#include "generated/commands.pb.h"
#include "host_api/notifications.h"
#include "host_api/service_providers.h"
#include "platform/app_container.h"
#include "platform/error_sink.h"
#include "ui_kit/icon_text_button.h"

namespace vornakit::app {
namespace {

using namespace std::chrono_literals;
using model::Notification;
using model::NotificationKind;

// Gives each test a host, a container connected to it, a manual clock and a visible window. The
// tests create their ToastHost as a local variable, so it is destroyed before the members it
// refers to.
class Toast : public ::testing::Test {
 protected:
  Toast() : container(testing::grpcTo(host)) {
    window.resize(800, 600);
    // A child widget counts as visible only while its window is shown, so without this
    // visibleToasts() would stay at 0.
    window.show();
  }

  // The cast relies on forTests() installing a manual clock. Toast durations therefore pass only
  // through advance(), however long the test really takes.
  ui_kit::ManualClock& clock() { return static_cast<ui_kit::ManualClock&>(env->clock()); }
  // Hidden toasts are left out because a toast that has gone may still be a child of the window
  // until it is deleted.
  int visibleToasts() const {
    int n = 0;
    for (auto* toast : window.findChildren<QWidget*>("notificationToast")) n += toast->isVisible() ? 1 : 0;
    return n;
  }

  // The host comes before the container because the constructor builds the container's connection
  // from it. Members are destroyed in reverse, so the window goes first and the host last.
  test::TestHost host;
  platform::ProviderContainer container;
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  QWidget window;
};

TEST_F(Toast, TheLatestNotificationBeforeTheHostIsShownWhenItAppears) {
  host_api::showNotification(container, host_api::errorNotification("first"));
  // With no presenter yet, the hub holds one notification, and a later one takes its place:
  // "early" overwrites "first".
  host_api::showNotification(container, host_api::errorNotification("early"));
  EXPECT_TRUE(window.findChildren<QWidget*>("notificationToast").isEmpty());
  {
    // The inner scope ends the life of the ToastHost, so that the checks after it can see that it
    // has signed off from the hub.
    ToastHost toasts(*env, container, &window);
    EXPECT_TRUE(container.read(host_api::notificationHubProvider)->hasPresenter());
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->messageLabel()->text(), "early");
    EXPECT_EQ(visibleToasts(), 1);
    clock().advance(4000ms);  // its duration counts from when it is shown
    EXPECT_EQ(visibleToasts(), 0);
  }
  EXPECT_FALSE(container.read(host_api::notificationHubProvider)->hasPresenter());
  // The held notification was handed over, not copied, so a later ToastHost would not show it a
  // second time.
  EXPECT_FALSE(container.read(host_api::notificationHubProvider)->held().has_value());
}

TEST_F(Toast, ErrorToastStaysFourSecondsAtTheBottomHalfAsWide) {
  ToastHost toasts(*env, container, &window);
  host_api::showNotification(container, host_api::errorNotification("Line one\nline two"));
  NotificationToast* toast = toasts.current();
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->isVisible());
  EXPECT_EQ(toast->messageLabel()->text(), "Line one\nline two");
  // Plain text keeps markup in a message from being interpreted; it appears as typed.
  EXPECT_EQ(toast->messageLabel()->textFormat(), Qt::PlainText);
  // Half of the window's width: 800 / 2 = 400.
  EXPECT_EQ(toast->width(), 400);
  // QRect::bottom() is the last row inside the rectangle, y + height - 1, hence the extra 1 below
  // the window height of 600.
  EXPECT_EQ(toast->geometry().bottom(), 600 - 1 - ToastHost::kBottomMargin);
  EXPECT_EQ(toast->geometry().center().x(), window.rect().center().x());
  EXPECT_EQ(toast->colors(), toastColorsFor(NotificationKind::error, env->currentTheme().colors));
  EXPECT_EQ(toast->colors().background, env->currentTheme().colors.errorContainer);
  EXPECT_EQ(toast->undoButton(), nullptr);
  ASSERT_NE(toast->closeButton(), nullptr);
  testing::saveScreenshot(&window, "toast_error");
  // The two steps pin down the limit: still there at 3999 ms, gone at exactly 4000 ms.
  clock().advance(3999ms);
  EXPECT_EQ(visibleToasts(), 1);
  clock().advance(1ms);
  EXPECT_EQ(visibleToasts(), 0);
  // An expired toast is also forgotten by its host, not merely hidden.
  EXPECT_EQ(toasts.current(), nullptr);
  // Following the window's size.
  host_api::showNotification(container, Notification{"x", NotificationKind::info, false, 4000ms});
  // The toast must take half of the new width, 600 / 2 = 300, while it is showing. Pending events
  // are processed first so that the resize can reach it.
  window.resize(600, 400);
  QCoreApplication::processEvents();
  EXPECT_EQ(toasts.current()->width(), 300);
}

TEST_F(Toast, ASecondToastReplacesTheFirst) {
  ToastHost toasts(*env, container, &window);
  host_api::showNotification(container, Notification{"first", NotificationKind::info, false, 4000ms});
  // The second toast starts at 2000 ms and is due to end at 6000 ms. The check at 5000 ms lies
  // past the first one's end at 4000 ms, so a timer left running from the first toast would show
  // up there.
  clock().advance(2000ms);
  host_api::showNotification(container, Notification{"second", NotificationKind::warn, false, 4000ms});
  EXPECT_EQ(visibleToasts(), 1);
  EXPECT_EQ(toasts.current()->messageLabel()->text(), "second");
  // The first toast's time no longer counts: the second stays its full duration.
  clock().advance(3000ms);
  EXPECT_EQ(visibleToasts(), 1);
  clock().advance(1000ms);
  EXPECT_EQ(visibleToasts(), 0);
}

TEST_F(Toast, CloseIconHidesIt) {
  ToastHost toasts(*env, container, &window);
  host_api::showNotification(container, Notification{"bye", NotificationKind::info, false, 4000ms});
  QTest::mouseClick(toasts.current()->closeButton(), Qt::LeftButton);
  EXPECT_EQ(visibleToasts(), 0);
}

TEST_F(Toast, KindsHaveDistinctColoursAndSuccessIsGreenInBothBrightnesses) {
  for (const auto brightness : {ui_kit::Brightness::light, ui_kit::Brightness::dark}) {
    const auto scheme = ui_kit::colorSchemeFromSeed(QColor(0x60, 0x7D, 0x8B), brightness);
    const auto success = toastColorsFor(NotificationKind::success, scheme);
    // The success colours are fixed and do not come from the scheme, so they must be the same for
    // both brightnesses.
    EXPECT_EQ(success.background, QColor::fromRgba(0xFF4CAF50));
    EXPECT_EQ(success.text, QColor(Qt::white));
    const auto info = toastColorsFor(NotificationKind::info, scheme);
    const auto warn = toastColorsFor(NotificationKind::warn, scheme);
    const auto error = toastColorsFor(NotificationKind::error, scheme);
    EXPECT_NE(info.background, warn.background);
    EXPECT_NE(warn.background, error.background);
    EXPECT_NE(info.background, error.background);
    EXPECT_EQ(error.background, scheme.errorContainer);
  }
  // A scheme without container colours falls back to the base colour and its text colour.
  ui_kit::ColorScheme bare;
  // The container colours stay unset here, so just the base pair is left to choose from.
  bare.error = Qt::red;
  bare.onError = Qt::white;
  EXPECT_EQ(toastColorsFor(NotificationKind::error, bare), (ToastColors{Qt::red, Qt::white}));
}

TEST_F(Toast, UndoSendsOneMatrixUndoForTheCurrentInstance) {
  // The instance key is text, while the request carries a number: "7" must arrive as matrix id 7.
  container.set(host_api::currentInstanceKeyProvider, std::string("7"));
  ToastHost toasts(*env, container, &window);
  // The true asks for the Undo button; the error toast further up has none.
  host_api::showNotification(container,
                             Notification{"Slot cleared", NotificationKind::success, true, 4000ms});
  ASSERT_NE(toasts.current()->undoButton(), nullptr);
  testing::saveScreenshot(&window, "toast_undo");
  QTest::mouseClick(toasts.current()->undoButton(), Qt::LeftButton);
  ASSERT_TRUE(host.waitForCalls("TriggerMatrix", 1));
  // Waiting for the first call would not notice a second one. The extra 100 ms give a duplicate
  // time to arrive before the calls are counted.
  testing::pumpFor(100ms);
  const auto calls = host.calls("TriggerMatrix");
  ASSERT_EQ(calls.size(), 1u);
  const auto request = calls.front().as<generated::TriggerMatrixRequest>();
  EXPECT_EQ(request.action(), generated::TRIGGER_MATRIX_ACTION_UNDO);
  EXPECT_EQ(request.matrixid(), 7u);
  // The clock has not moved, so it is the click on Undo that removed the toast.
  EXPECT_EQ(visibleToasts(), 0);
}

TEST_F(Toast, AFailingCommandShowsTheErrorToast) {
  // The error reporter shows through the app-wide container.
  auto& app =
      platform::installAppContainer(std::make_unique<platform::ProviderContainer>(testing::grpcTo(host)));
  std::atomic<int> reported{0};
  // The handler counts before it passes the error on. For an error that shows nothing, the count
  // is the one sign that it has arrived.
  platform::setErrorHandler([&](std::exception_ptr e) {
    ++reported;
    reportUncaughtError(e);
  });
  {
    // The scope makes the toast host and the listener go before the app container they use is
    // destroyed.
    ToastHost toasts(*env, app, &window);
    // Kept alive as a page would keep it: a channel that nothing watches goes, and its calls with it.
    auto keep = app.listen(host_api::instanceCommandTransportProvider, [](const auto&) {});
    const auto save = [&] {
      generated::TriggerInstanceRequest request;
      request.set_action(generated::TRIGGER_INSTANCE_ACTION_SAVE_PROJECT);
      app.read(host_api::instanceCommandTransportProvider)->send(request);
    };

    // Status 5 is gRPC's NOT_FOUND, which gets a short text of its own. Status 3 further down,
    // INVALID_ARGUMENT, takes the general wording that includes the name of the code.
    host.setAnswer("TriggerInstance", test::Answer::status(5, "no such instance"));
    save();
    ASSERT_TRUE(host.waitForCalls("TriggerInstance", 1));
    // The host having received the call does not mean that the failure is back yet, so the toast
    // has to be waited for.
    ASSERT_TRUE(testing::waitUntil([&] { return toasts.current() != nullptr; })) << host.callCount();
    EXPECT_EQ(toasts.current()->notification().kind, NotificationKind::error);
    EXPECT_EQ(toasts.current()->messageLabel()->text(), "Not found: no such instance");
    clock().advance(3999ms);
    EXPECT_NE(toasts.current(), nullptr);
    clock().advance(1ms);
    EXPECT_EQ(toasts.current(), nullptr);

    host.setAnswer("TriggerInstance", test::Answer::status(3, "bad action"));
    save();
    ASSERT_TRUE(testing::waitUntil([&] { return toasts.current() != nullptr; }));
    EXPECT_EQ(toasts.current()->messageLabel()->text(),
              "An unusual error was reported by the Vornakit Plug-In: INVALID_ARGUMENT: bad action");
    // The clock stands still, so this toast would stay up and spoil the check below that nothing
    // is shown.
    toasts.dismiss();

    // A host that is gone fails the command with UNAVAILABLE, which shows nothing.
    host.stop();
    // The earlier failures were counted too. Without the reset the wait below would end at once,
    // before the new failure has come in.
    reported = 0;
    save();
    ASSERT_TRUE(testing::waitUntil([&] { return reported > 0; }));
    // Leaves time for a toast to appear after the error was reported, so that its absence means
    // something.
    testing::pumpFor(50ms);
    EXPECT_EQ(toasts.current(), nullptr);
  }
  // The handler refers to the local counter and shows errors through the app container, so it is
  // removed before either of them goes.
  platform::setErrorHandler({});
  platform::destroyAppContainer();
}

}  // namespace
}  // namespace vornakit::app
