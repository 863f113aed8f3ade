// The important areas of a page: highlighted under their overlay with a label, or carrying their help.
#include "ui_kit/screen_area_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>

#include "ui_kit/help_hover.h"

namespace vornakit::ui_kit {
namespace {

// Kept under $VORNAKIT_TEST_OUTPUT/ui_kit/ for people to look at.
void saveShot(QWidget& widget, const QString& name) {
  const QString root = qEnvironmentVariable("VORNAKIT_TEST_OUTPUT");
  // Without the variable nothing is written, so the picture is an extra for people and no check
  // depends on it.
  if (root.isEmpty()) return;
  QDir().mkpath(root + QStringLiteral("/ui_kit"));
  widget.grab().save(root + QStringLiteral("/ui_kit/") + name + QStringLiteral(".png"));
}

TEST(Help, ScreenAreasHighlightWithLabelsOrCarryTheirHelp) {
  auto env = UiEnvironment::forTests();
  platform::ProviderContainer container;
  QWidget page;
  page.resize(600, 300);
  auto* row = new QHBoxLayout(&page);
  // The raw pointers are kept because the help is attached to the child and not to the area view
  // around it. The page ends up owning both views through its layout. It is declared after the
  // environment and the container, so the views go before either of them.
  auto* trackChild = new QLabel("tracks");
  auto* matrixChild = new QLabel("matrix");
  auto* tracks = new ScreenAreaView(
      *env, container, {1, "trackPane", "Track area", "rondelay", QColor(Qt::blue), Qt::Vertical}, 2, true,
      trackChild);
  auto* matrix = new ScreenAreaView(*env, container,
                                    {3, "", "Matrix", "rondelay", QColor(Qt::darkGreen), Qt::Horizontal}, 0,
                                    false, matrixChild);
  row->addWidget(tracks, 1);
  row->addWidget(matrix, 3);
  page.show();
  ASSERT_NE(HelpHover::of(trackChild), nullptr);
  // The path is built from the area's name in kebab case and the index: "trackPane" with 2 gives
  // "track-pane-2". An empty name leaves just the dash and the index, as in "area/-0" below.
  EXPECT_EQ(HelpHover::of(trackChild)->item().key->path, "area/track-pane-2");
  EXPECT_EQ(HelpHover::of(trackChild)->item().title, QString("Track area"));
  EXPECT_EQ(HelpHover::of(matrixChild)->item().key->path, "area/-0");
  EXPECT_FALSE(tracks->overlay()->isVisible());

  container.set(highlightScreenAreasProvider, true);
  QCoreApplication::processEvents();
  EXPECT_TRUE(tracks->isHighlighted());
  EXPECT_TRUE(tracks->overlay()->isVisible());
  EXPECT_EQ(tracks->overlay()->geometry(), tracks->rect());
  // The overlay covers the whole area, so it has to let the mouse through to the content below.
  EXPECT_TRUE(tracks->overlay()->testAttribute(Qt::WA_TransparentForMouseEvents));
  // The leading number is the area's own 1, not the index 2 that ends the help path.
  EXPECT_EQ(tracks->overlay()->property("label").toString(), "1. Track area");
  EXPECT_EQ(matrix->overlay()->property("label").toString(), "");
  EXPECT_EQ(HelpHover::of(trackChild), nullptr);
  // The overlay is the area colour at half opacity.
  const QImage image = matrix->grab().toImage();
  // The point lies near the bottom edge, away from the label's text. A grey background has equal
  // channels, so only the tint can lift green above red: dark green (0, 128, 0) at half opacity
  // over grey 240 gives about (120, 184, 120).
  const QColor centre = image.pixelColor(image.width() / 2, image.height() - 3);
  EXPECT_GT(centre.green(), centre.red());
  saveShot(page, "screen_areas_highlighted");

  container.set(highlightScreenAreasProvider, false);
  QCoreApplication::processEvents();
  EXPECT_FALSE(tracks->overlay()->isVisible());
  EXPECT_NE(HelpHover::of(trackChild), nullptr);
}

}  // namespace
}  // namespace vornakit::ui_kit
