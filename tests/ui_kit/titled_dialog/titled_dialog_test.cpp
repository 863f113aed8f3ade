// The titled dialog: its title, the content box sized from the window and centred, and Dismiss.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ui_kit/support/widget_test_support.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/titled_dialog.h"

namespace vornakit::ui_kit {
namespace {

using testing::click;
using testing::TestEnv;

// Opens one dialog over a shown window and follows it through its life: first the title and box as
// laid out, then the geometry after the dialog grows, and last its deletion through the button.
// The steps share that dialog, so their order matters.
TEST(TitledDialog, TitleOverABoxOfTheWidthAndThreeQuartersOfTheWindowThenDismiss) {
  TestEnv t;
  QWidget window;
  // The odd height exposes the rounding: 0.75 * 801 = 600.75, which gives 601, where truncation
  // would give 600.
  window.resize(1000, 801);
  window.show();
  auto* content = new QLabel("Devices");
  QPointer<QDialog> dialog = showTitledDialog(*t.env, &window, "MIDI input devices", content, 500);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), QString("MIDI input devices"));
  EXPECT_NE(qobject_cast<DialogFrame*>(dialog.data()), nullptr);

  auto* title = dialog->findChild<QLabel*>("titledDialogTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), QString("MIDI input devices"));
  EXPECT_EQ(title->alignment(), Qt::AlignCenter);
  EXPECT_EQ(title->contentsMargins(), QMargins(8, 8, 8, 8));

  auto* box = dialog->findChild<QWidget*>("titledDialogContent");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), QSize(500, 601));  // 0.75 of 801, rounded
  EXPECT_TRUE(box->isAncestorOf(content));

  // Extra height goes equally above and below the box.
  dialog->resize(dialog->width(), dialog->height() + 200);
  // Lets the layout react to the resize before positions are read.
  QApplication::processEvents();
  const QRect boxInDialog(box->mapTo(dialog.data(), QPoint(0, 0)), box->size());
  const int above = boxInDialog.top() - (title->mapTo(dialog.data(), QPoint(0, 0)).y() + title->height());
  auto* dismiss = static_cast<DialogFrame*>(dialog.data())->actionButton("Dismiss");
  ASSERT_NE(dismiss, nullptr);
  // QRect::bottom() is top + height - 1, so a box at y 100 ends at 700, and a button at 760 leaves
  // 760 - 700 - 1 = 59 free pixels.
  const int below = dismiss->mapTo(dialog.data(), QPoint(0, 0)).y() - boxInDialog.bottom() - 1;
  EXPECT_GT(above, 50);
  EXPECT_LE(std::abs(above - below), 16);

  // Only one action, and it closes (and frees) the dialog.
  EXPECT_EQ(dialog->findChildren<QPushButton*>().size(), 1);
  click(dismiss);
  QApplication::processEvents();
  // processEvents() does not deliver deferred deletes here, so they are sent explicitly before the
  // QPointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialog.isNull());
}

}  // namespace
}  // namespace vornakit::ui_kit
