#pragma once
// Helpers of the shell tests: waiting on the event loop, screenshots, the host's recorded commands, the
// open dialogs and the children of a class.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host_api/connection/connection_test_support.h"
#include "host_api/connection_providers.h"
#include "host_api/update_appliers.h"
#include "platform/runtime/runtime_test_support.h"
#include "platform/state_container.h"
#include "support/test_host.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace vornakit::app::testing {

using host_api::testing::pumpFor;
using host_api::testing::waitUntil;
using platform::testing::ErrorCapture;

// Saves a grab of `widget` as <VORNAKIT_TEST_OUTPUT>/app/<name>.png; returns the path (empty when
// the output folder is not set).
inline QString saveScreenshot(QWidget* widget, const QString& name) {
  const QByteArray root = qgetenv("VORNAKIT_TEST_OUTPUT");
  if (root.isEmpty()) return {};
  const QString dir = QString::fromLocal8Bit(root) + QStringLiteral("/app");
  QDir().mkpath(dir);
  const QString path = dir + QStringLiteral("/") + name + QStringLiteral(".png");
  widget->grab().save(path);
  return path;
}

// The app's overrides for a gRPC connection to `host`: its target and the update appliers.
inline std::vector<platform::Override> grpcTo(const test::TestHost& host) {
  auto overrides = host_api::updateApplierOverrides();
  overrides.push_back(host_api::connectionTargetProvider.overrideWithValue(
      host_api::ConnectionTarget{host_api::GrpcConnection{"127.0.0.1", host.port()}}));
  return overrides;
}

// Collects the regions a widget is asked to paint.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* target) { target->installEventFilter(this); }
  QRegion painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// The visible dialogs of type D (the newest last).
template <class D>
std::vector<D*> openDialogs() {
  std::vector<D*> out;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = dynamic_cast<D*>(widget); dialog && dialog->isVisible()) out.push_back(dialog);
  }
  return out;
}

// The descendants of `root` of class T, in creation order (findChildren does not tell apart the kit's
// classes, which have no meta-object of their own).
template <class T>
std::vector<T*> childrenOf(const QObject* root) {
  std::vector<T*> out;
  if (!root) return out;
  for (QWidget* child : root->findChildren<QWidget*>()) {
    if (auto* typed = dynamic_cast<T*>(child)) out.push_back(typed);
  }
  return out;
}
template <class T>
T* firstChild(const QObject* root) {
  const auto all = childrenOf<T>(root);
  return all.empty() ? nullptr : all.front();
}

}  // namespace vornakit::app::testing
