#pragma once
// Drives the built app executable as a user would, under a real X server (Xvfb): starts it with a
// data folder of its own, waits for its window, and sends it real key presses and clicks through
// the X test extension (xdotool). Tests that use it carry the CTest label `xvfb` and hold the lock on
// the X input devices, which every such test shares.
//
//   AppDriver app(VORNAKIT_APP_EXE, {"--connection", "grpc://" + target, "--location",
//   "/instance/1/rondelay"}); ASSERT_TRUE(app.waitForWindow()); app.pressKey("space"); app.click(QPoint(1200,
//   20));
#include <chrono>
#include <functional>
#include <memory>

#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vornakit::test {

inline constexpr std::chrono::milliseconds kAppWait{15000};

// Polls `condition` every few milliseconds (running no event loop) until it holds or time is up.
bool pollUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kAppWait);

class AppDriver {
 public:
  // Starts `executable` with `arguments` on the display of DISPLAY, with a fresh XDG_DATA_HOME and no
  // VORNAKIT_LOG or QT_QPA_PLATFORM of the caller's; `environment` adds or replaces variables.
  AppDriver(const QString& executable, const QStringList& arguments,
            const QMap<QString, QString>& environment = {});
  // Ends the app if it still runs.
  ~AppDriver();
  AppDriver(const AppDriver&) = delete;
  AppDriver& operator=(const AppDriver&) = delete;

  QString dataHome() const { return dataHome_.path(); }
  bool isRunning() const;
  // Waits for the app's visible top-level window and gives it the keyboard focus.
  bool waitForWindow(std::chrono::milliseconds timeout = kAppWait);
  // Waits until a visible window of the app other than that one shows (a menu, a dialog).
  bool waitForOtherWindow(std::chrono::milliseconds timeout = kAppWait) const;
  // The titles of the app's visible windows other than that one.
  QStringList otherWindowTitles() const;
  // The size of that window (its content: the window has no system frame).
  QSize windowSize() const;

  // A key press and release of an X key name ("space", "m", "F2").
  void pressKey(const QString& keyName);
  // A left click at `position` in window coordinates; `button` 3 is the secondary one.
  void click(QPoint position, int button = 1);
  // Two left clicks well within the double-click interval.
  void doubleClick(QPoint position);
  // Press at `from`, move to `to` in small steps (as a hand does, so that drag and drop follows),
  // release there; `heldKey` ("ctrl") is held from before the press until after the release.
  void drag(QPoint from, QPoint to, const QString& heldKey = {});
  // Key presses to whatever holds the keyboard now (an open menu or dialog), without focusing the
  // main window first.
  void typeKeys(const QStringList& keyNames);

  // Ends the app (SIGTERM, then SIGKILL) and returns its exit code; -1 after a crash or a kill.
  int terminate();
  // What the app wrote so far.
  QString standardOutput() const;
  QString standardError() const;

 private:
  // xdotool arguments that move the pointer to a point of the window and wait until it got there.
  QStringList moveTo(QPoint position) const;
  QString xdotool(const QStringList& arguments) const;
  QStringList otherWindows() const;

  QTemporaryDir dataHome_;
  std::unique_ptr<QProcess> process_;
  QString window_;
};

}  // namespace vornakit::test
