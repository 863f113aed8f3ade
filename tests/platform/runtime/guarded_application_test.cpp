// Exceptions that escape event handlers, timers and queued calls reach the error sink and the event
// loop goes on.
#include "platform/guarded_application.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/main_thread.h"
#include "runtime_test_support.h"

namespace vornakit::platform {
namespace {

// Fails in three kinds of handler. The int thrown by customEvent is not a std::exception and
// carries no text, so it is reported as "Unknown error".
class ThrowingWidget : public QWidget {
 protected:
  void keyPressEvent(QKeyEvent*) override { throw std::runtime_error("key handler failed"); }
  void mousePressEvent(QMouseEvent*) override { throw std::runtime_error("mouse handler failed"); }
  void customEvent(QEvent*) override { throw 42; }
};

TEST(GuardedApplication, WhatEscapesAHandlerIsReportedAndTheLoopGoesOn) {
  // Installed before the widget, so that no report of this test is missed.
  testing::ErrorCapture errors;
  ThrowingWidget widget;
  widget.resize(100, 100);
  widget.show();
  QTest::keyClick(&widget, Qt::Key_A);
  QTest::mouseClick(&widget, Qt::LeftButton);
  // The event queue takes ownership of a posted event and deletes it, hence the bare new.
  QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
  QTimer::singleShot(0, [] { throw std::runtime_error("timer failed"); });
  QMetaObject::invokeMethod(
      qApp, [] { throw std::runtime_error("queued call failed"); }, Qt::QueuedConnection);
  postToMainThread(nullptr, [] { throw std::runtime_error("posted task failed"); });
  bool ranAfterwards = false;
  // Fires after the zero-delay timer and the queued calls have thrown, and well within the 100 ms
  // wait, so it shows that the loop survived them.
  QTimer::singleShot(20, [&] { ranAfterwards = true; });
  QTest::qWait(100);

  EXPECT_TRUE(ranAfterwards);
  // A multiset ignores the order of delivery but still counts: a lost or doubled report fails the
  // comparison.
  const std::multiset<std::string> expected = {"key handler failed", "mouse handler failed",
                                               "Unknown error",      "timer failed",
                                               "queued call failed", "posted task failed"};
  const auto texts = errors.texts();
  EXPECT_EQ(std::multiset<std::string>(texts.begin(), texts.end()), expected);
}

// A queued call that waits in a nested loop (as a test driver or a modal dialog does) still gets a
// reply that another thread queued behind it before it ran.
TEST(GuardedApplication, ANestedLoopInAQueuedCallDeliversWhatWasQueuedBeforeIt) {
  bool replied = false;
  bool repliedInNestedLoop = false;
  bool done = false;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        QTimer::singleShot(0, [&] {
          QElapsedTimer timer;
          timer.start();
          // Gives up after 2 seconds, before the 5 seconds of the outer loop, so a missing reply
          // shows up as a failed expectation and not as a hang.
          while (!replied && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
          // Recorded inside the nested loop, since the outer loop could still deliver the reply
          // later and hide the difference.
          repliedInNestedLoop = replied;
          done = true;
        });
        // join() makes sure that the reply is queued before this call returns, and so before the
        // timer callback starts waiting for it.
        std::thread([&] { postToMainThread(nullptr, [&] { replied = true; }); }).join();
      },
      Qt::QueuedConnection);
  QElapsedTimer timer;
  timer.start();
  while (!done && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_TRUE(done);
  EXPECT_TRUE(repliedInNestedLoop);
}

}  // namespace
}  // namespace vornakit::platform

int main(int argc, char** argv) {
  // Created before the tests run, because they need an application object for widgets and for the
  // event loop.
  vornakit::platform::GuardedApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
