#pragma once
// Test support: several simulated screens for the offscreen platform. Call before the
// QApplication is made; the first screen is the primary one.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRect>
#include <QString>
#include <cstdlib>
#include <string>
#include <vector>

namespace vornakit::testing {

inline void useOffscreenScreens(const std::vector<QRect>& screens) {
  QString json = QStringLiteral("{\"windowFrameMargins\": false, \"screens\": [");
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const QRect& r = screens[i];
    json += QStringLiteral("%1{\"name\": \"screen%2\", \"x\": %3, \"y\": %4, \"width\": %5, \"height\": %6}")
                .arg(i ? "," : "")
                .arg(i)
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
  }
  json += QStringLiteral("]}");
  const QString path = QDir::temp().filePath(
      QStringLiteral("vornakit-screens-%1.json").arg(QCoreApplication::applicationPid()));
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(json.toUtf8());
  file.close();
  const std::string platform = "offscreen:configfile=" + path.toStdString();
  ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

}  // namespace vornakit::testing
