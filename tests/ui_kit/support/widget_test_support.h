/*
 * Drives widgets without a real pointer and turns what they paint into images that can be
 * compared. Events are built by hand and passed to sendEvent, which runs the handlers before it
 * returns, so a test can check the effect on its next line. Painted results go through one pixel
 * format, to be compared by channel or saved as PNG. A QApplication must exist before any of the
 * widget helpers is used.
 */
#pragma once
// Helpers of the kit's widget tests: a fresh environment per test, synthetic hovering and clicking, and
// the PNG output folder, a text button.
#include <functional>
#include <memory>
#include <optional>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScrollArea>
#include <QWidget>

#include "ui_kit/help_item.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit::testing {

// Each instance makes its own environment, so no settings or theme carry over between tests. The
// casts are unchecked and rely on forTests() supplying exactly these clock and launcher types.
struct TestEnv {
  std::unique_ptr<UiEnvironment> env = UiEnvironment::forTests();
  ManualClock& clock() { return static_cast<ManualClock&>(env->clock()); }
  RecordingUrlLauncher& launcher() { return static_cast<RecordingUrlLauncher&>(env->urlLauncher()); }
};

inline void hover(QWidget* w) {
  QEnterEvent enter(QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), w->mapToGlobal(QPointF(1, 1)));
  QApplication::sendEvent(w, &enter);
}

inline void unhover(QWidget* w) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w, &leave);
}

inline void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton, QPointF at = QPointF(-1, -1)) {
  // A negative x stands for the middle of the widget: 200 by 100 gives (100, 50).
  if (at.x() < 0) at = QPointF(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  // The held buttons are already empty in a release event, as Qt reports them after the change.
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// `$VORNAKIT_TEST_OUTPUT/ui_kit/<name>.png`, kept for people to look at.
inline QString saveShot(const QImage& image, const QString& name) {
  QString root = qEnvironmentVariable("VORNAKIT_TEST_OUTPUT");
  if (root.isEmpty()) root = QDir::tempPath() + "/vornakit-test-output";
  QDir dir(root + "/ui_kit");
  dir.mkpath(".");
  const QString path = dir.filePath(name + ".png");
  image.save(path);
  return path;
}

// A shown scroll area over blank content of `content` size.
inline std::unique_ptr<QScrollArea> scrollAreaOver(QSize content, QSize viewport) {
  auto area = std::make_unique<QScrollArea>();
  auto* inner = new QWidget();
  inner->setFixedSize(content);
  // The scroll area takes ownership of the inner widget.
  area->setWidget(inner);
  area->resize(viewport);
  area->show();
  // Lets the layout run, so that the scroll ranges are valid when the caller gets the area.
  QApplication::processEvents();
  return area;
}

inline QImage grabImage(QWidget* w) {
  return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Colour distance per channel, 0 ... 255.
inline int colorDistance(const QColor& a, const QColor& b) {
  // The largest difference counts and alpha is ignored: (10, 20, 30) against (15, 20, 10) gives
  // 20.
  return std::max(
      {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// A text button with the given help and action.
inline IconTextButton* textButton(UiEnvironment& env, const QString& text,
                                  std::optional<HelpItem> help = std::nullopt,
                                  std::function<void()> onPressed = {}) {
  IconTextButtonConfig config;
  config.text = text;
  config.helpItem = std::move(help);
  config.onPressed = std::move(onPressed);
  // Created without a parent, so the caller must own it or put it into a layout.
  return new IconTextButton(env, std::move(config));
}

}  // namespace vornakit::ui_kit::testing
