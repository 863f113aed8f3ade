/*
 * Renders a widget to an image, fails the test if that image is null, and writes it as a PNG only
 * when an output directory is set in the environment.
 */
#pragma once
// Screenshots of the small views for a person to look at: <VORNAKIT_TEST_OUTPUT>/matrix/<name>_<theme>.png.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>

#include "ui_kit/theme.h"

namespace vornakit::matrix::testing {

inline void saveShot(QWidget* widget, const QString& name, ui_kit::Brightness brightness) {
  const QImage image = widget->grab().toImage();
  EXPECT_FALSE(image.isNull()) << name.toStdString();
  const QByteArray root = qgetenv("VORNAKIT_TEST_OUTPUT");
  if (root.isEmpty()) return;
  const QString dir = QString::fromLocal8Bit(root) + QStringLiteral("/matrix");
  // Saving an image creates no directories, so the path has to exist first.
  QDir().mkpath(dir);
  const QString theme =
      brightness == ui_kit::Brightness::dark ? QStringLiteral("dark") : QStringLiteral("light");
  EXPECT_TRUE(image.save(dir + "/" + name + "_" + theme + ".png")) << name.toStdString();
}

}  // namespace vornakit::matrix::testing
