#pragma once
// Helpers of the shell tests: waiting on the event loop, screenshots, the host's recorded commands.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "host_api/connection/connection_test_support.h"
#include "host_api/connection_providers.h"
#include "host_api/update_appliers.h"
#include "platform/state_container.h"
#include "support/test_host.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace vornakit::app::testing {

using host_api::testing::pumpFor;
using host_api::testing::waitUntil;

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

}  // namespace vornakit::app::testing
