/*
 * Runs the app as a child process and works it from outside through the xdotool command, which
 * acts on the same X display. The constructor prepares the environment and starts the process;
 * waitForWindow then stores the window id that pressKey, click, doubleClick and drag need, and
 * these throw std::logic_error while it is empty. Everything waits by blocking the calling thread,
 * with no Qt event loop. The app's output goes to files in the temporary data folder, so it can be
 * read while the app runs and after it has ended.
 */
#include "support/app_driver.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <stdexcept>
#include <thread>

namespace vornakit::test {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(20);

// A file that can't be opened reads as an empty string, the same as a file with nothing in it.
QString readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

// The condition is tested before the clock, so it runs at least once even with a zero timeout, and
// once more after the last sleep. With 50 ms and a quick condition the tests fall at about 0, 20,
// 40 and 60 ms, and the last one returns false. A slow condition stretches the wait, since it is
// never interrupted.
bool pollUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

AppDriver::AppDriver(const QString& executable, const QStringList& arguments,
                     const QMap<QString, QString>& environment)
    : process_(std::make_unique<QProcess>()) {
  auto env = QProcessEnvironment::systemEnvironment();
  // Checked in the test's own environment, not in `environment`: the xdotool processes inherit the
  // former, so a DISPLAY passed only to the app would not reach them.
  if (!env.contains(QStringLiteral("DISPLAY")))
    throw std::runtime_error("AppDriver needs an X server (DISPLAY)");
  env.remove(QStringLiteral("VORNAKIT_LOG"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome_.path());
  // Inserted last, so the caller's values win over the removals and the XDG_DATA_HOME above.
  for (auto it = environment.begin(); it != environment.end(); ++it) env.insert(it.key(), it.value());
  process_->setProcessEnvironment(env);
  // Files, not pipes: nobody reads while the test waits, and a full pipe would stall the app.
  process_->setStandardOutputFile(dataHome_.filePath(QStringLiteral("stdout.txt")));
  process_->setStandardErrorFile(dataHome_.filePath(QStringLiteral("stderr.txt")));
  process_->start(executable, arguments);
  if (!process_->waitForStarted())
    throw std::runtime_error("the app did not start: " + executable.toStdString());
}

AppDriver::~AppDriver() {
  // Must happen before the members go: dataHome_ deletes its folder on destruction, and the app
  // may still be writing there.
  if (isRunning()) terminate();
}

bool AppDriver::isRunning() const {
  // Without an event loop QProcess only notices the end when asked to wait for it.
  return process_->state() != QProcess::NotRunning && !process_->waitForFinished(0);
}

// Runs one xdotool command to its end and returns what it printed. The exit code is not looked at,
// so callers judge by the text: a search without a match is simply an empty string.
QString AppDriver::xdotool(const QStringList& arguments) const {
  QProcess tool;
  tool.start(QStringLiteral("xdotool"), arguments);
  if (!tool.waitForStarted()) throw std::runtime_error("xdotool is not installed");
  // The limit matters for the --sync commands, which wait for an effect that may never come.
  if (!tool.waitForFinished(10000)) {
    tool.kill();
    tool.waitForFinished();
    throw std::runtime_error("xdotool did not finish: " + arguments.join(' ').toStdString());
  }
  return QString::fromUtf8(tool.readAllStandardOutput());
}

bool AppDriver::waitForWindow(std::chrono::milliseconds timeout) {
  const QString pid = QString::number(process_->processId());
  const bool found = pollUntil(
      [&] {
        // Ends the polling early when the app has exited, instead of using up the timeout; the
        // check after the poll turns this into false.
        if (!isRunning()) return true;
        // The largest visible window of the process: a tooltip or a popup could be visible too.
        int bestArea = 0;
        for (const QString& id : xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--pid"), pid})
                                     .split('\n', Qt::SkipEmptyParts)) {
          window_ = id.trimmed();
          const QSize size = windowSize();
          if (size.width() * size.height() <= bestArea) continue;
          bestArea = size.width() * size.height();
        }
        if (bestArea == 0) window_.clear();
        return bestArea > 0;
      },
      timeout);
  if (!found || !isRunning() || window_.isEmpty()) return false;
  xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window_});
  return true;
}

// Until waitForWindow has stored an id, nothing is filtered out and the main window counts as
// another one.
QStringList AppDriver::otherWindows() const {
  QStringList out;
  for (const QString& id : xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--pid"), QString::number(process_->processId())})
                               .split('\n', Qt::SkipEmptyParts)) {
    if (id.trimmed() != window_) out << id.trimmed();
  }
  return out;
}

bool AppDriver::waitForOtherWindow(std::chrono::milliseconds timeout) const {
  return pollUntil([&] { return !otherWindows().isEmpty(); }, timeout);
}

QStringList AppDriver::otherWindowTitles() const {
  QStringList out;
  for (const QString& id : otherWindows()) out << xdotool({QStringLiteral("getwindowname"), id}).trimmed();
  return out;
}

// Reads the shell form of the geometry, where the lines WIDTH=1280 and HEIGHT=720 give QSize(1280,
// 720). Without a known window, or with either number absent, the result is an invalid QSize.
QSize AppDriver::windowSize() const {
  if (window_.isEmpty()) return {};
  const QString shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window_});
  static const QRegularExpression width(QStringLiteral("WIDTH=(\\d+)"));
  static const QRegularExpression height(QStringLiteral("HEIGHT=(\\d+)"));
  const auto w = width.match(shell);
  const auto h = height.match(shell);
  if (!w.hasMatch() || !h.hasMatch()) return {};
  return QSize(w.captured(1).toInt(), h.captured(1).toInt());
}

void AppDriver::pressKey(const QString& keyName) {
  if (window_.isEmpty()) throw std::logic_error("pressKey before waitForWindow");
  // The focus again first: a popup of the app may have taken it.
  xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window_});
  xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keyName});
}

QStringList AppDriver::moveTo(QPoint position) const {
  // A synced move waits until the pointer moved, forever when it already stands there (the last
  // test's last click may have left it on the same spot): step beside the target first.
  const auto move = [&](QPoint at, bool sync) {
    QStringList args{QStringLiteral("mousemove"), QStringLiteral("--window"), window_};
    if (sync) args << QStringLiteral("--sync");
    return args << QString::number(at.x()) << QString::number(at.y());
  };
  // Both moves form one argument list, to which callers can append a click. For (10, 20) the
  // pointer goes to (11, 21) unsynced, then to (10, 20) synced, so what follows starts only once
  // it has arrived.
  return move(position + QPoint(1, 1), false) + move(position, true);
}

void AppDriver::click(QPoint position, int button) {
  if (window_.isEmpty()) throw std::logic_error("click before waitForWindow");
  xdotool(moveTo(position) + QStringList{QStringLiteral("click"), QString::number(button)});
}

void AppDriver::doubleClick(QPoint position) {
  if (window_.isEmpty()) throw std::logic_error("doubleClick before waitForWindow");
  // One xdotool run for both clicks keeps them 60 ms apart; two runs would add a process start and
  // the pointer moves between them.
  xdotool(moveTo(position) + QStringList{QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                         QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")});
}

void AppDriver::drag(QPoint from, QPoint to, const QString& heldKey) {
  if (window_.isEmpty()) throw std::logic_error("drag before waitForWindow");
  const auto moveTo = [&](QPoint at) { xdotool(this->moveTo(at)); };
  // Key and button state live in the X server, so what one xdotool run presses stays down through
  // the following runs until it is released.
  if (!heldKey.isEmpty()) xdotool({QStringLiteral("keydown"), heldKey});
  moveTo(from);
  xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    // Each point is computed from `from`, so rounding doesn't add up and step 12 lands exactly on
    // `to`. From (100, 100) to (220, 160) the first step is (110, 105).
    moveTo(from + (to - from) * i / kSteps);
    // Each step its own event turn: the drag starts past the drag distance and follows the pointer.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  // Wiggle on the target: the drop site answers the last move before the release.
  moveTo(to + QPoint(1, 0));
  moveTo(to);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
  if (!heldKey.isEmpty()) xdotool({QStringLiteral("keyup"), heldKey});
}

void AppDriver::typeKeys(const QStringList& keyNames) {
  // xdotool's key command needs at least one key name.
  if (keyNames.isEmpty()) return;
  xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + keyNames);
}

// Can also be called after the app has ended by itself, and then just reports how. An app that
// doesn't handle SIGTERM is ended by the signal, which Qt counts as a crash, so that gives -1 too.
int AppDriver::terminate() {
  if (isRunning()) {
    process_->terminate();
    if (!process_->waitForFinished(5000)) {
      process_->kill();
      process_->waitForFinished(5000);
    }
  }
  return process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1;
}

QString AppDriver::standardOutput() const {
  return readText(dataHome_.filePath(QStringLiteral("stdout.txt")));
}

QString AppDriver::standardError() const {
  return readText(dataHome_.filePath(QStringLiteral("stderr.txt")));
}

}  // namespace vornakit::test
