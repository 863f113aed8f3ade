// F1 and documentation addresses, the help menu, screen-area highlighting and the About dialog.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/about_dialog.h"
#include "app/documentation_link.h"
#include "app/help_menu.h"
#include "shell_test_support.h"
#include "ui_kit/help_hover.h"

namespace vornakit::app {
namespace {

using ui_kit::HelpItem;

// The cast is unchecked, so pass only an environment whose launcher is a RecordingUrlLauncher, as
// these tests do with the one from forTests(). With another launcher type the behaviour would be
// undefined.
const ui_kit::RecordingUrlLauncher& launcherOf(ui_kit::UiEnvironment& env) {
  return static_cast<const ui_kit::RecordingUrlLauncher&>(env.urlLauncher());
}

TEST(Help, F1OpensTheHoveredItemsDocumentation) {
  auto env = ui_kit::UiEnvironment::forTests();
  EXPECT_FALSE(openHoveredHelp(*env));
  // The slash in the topic path becomes a hyphen in the address: settings/cell-height ends up as
  // the fragment #settings-cell-height.
  env->publishHoveredHelp(HelpItem::of("rondelay", "settings/cell-height").titled("Cell height"), true);
  EXPECT_TRUE(openHoveredHelp(*env));
  ASSERT_EQ(launcherOf(*env).opened().size(), 1u);
  const QString url = launcherOf(*env).opened().front().toString();
  EXPECT_TRUE(url.endsWith("rondelay/goto#settings-cell-height")) << url.toStdString();
  EXPECT_EQ(url.toStdString(), *documentationLink("rondelay", "settings/cell-height"));
  // Left again, or an item without a key: nothing opens.
  env->publishHoveredHelp(HelpItem::of("rondelay", "settings/cell-height"), false);
  EXPECT_FALSE(openHoveredHelp(*env));
  env->publishHoveredHelp(HelpItem::titledOnly("No topic"), true);
  EXPECT_FALSE(openHoveredHelp(*env));
  // The count is still the 1 from the first call, so the two refused calls launched nothing as
  // well as returning false.
  EXPECT_EQ(launcherOf(*env).opened().size(), 1u);
}

TEST(Help, MenuHasItsFourEntriesInOrder) {
  auto env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  int aboutOpened = 0;
  // The callback refers to the local counter, so the entries must not be run after this test body
  // ends.
  auto entries = helpMenuEntries(*env, container, [&] { ++aboutOpened; });
  std::vector<QString> labels;
  std::vector<QString> keys;
  for (const auto& e : entries) {
    labels.push_back(e.label);
    // The loop dereferences both the help item and its key unchecked, so each entry of the menu
    // needs both, the plain link entries included.
    keys.push_back(e.helpItem->key->path);
    EXPECT_EQ(e.helpItem->key->scope, "vornakit");
  }
  EXPECT_EQ(labels, (std::vector<QString>{"Open Vornakit reference", "Open Vornakit website",
                                          "Highlight screen areas", "About..."}));
  EXPECT_EQ(keys,
            (std::vector<QString>{"title-bar/open-vornakit-reference", "title-bar/open-vornakit-website",
                                  "title-bar/highlight-screen-areas", "title-bar/about"}));
  EXPECT_EQ(entries[2].helpItem->description, "Highlights the most important areas of the main screen.");
  entries[0].action();
  entries[1].action();
  ASSERT_EQ(launcherOf(*env).opened().size(), 2u);
  EXPECT_EQ(launcherOf(*env).opened()[0].toString().toStdString(), documentationBaseUrl() + "vornakit");
  EXPECT_EQ(launcherOf(*env).opened()[1].toString().toStdString(), productWebsiteUrl());
  // The check mark shows only between two choices of the highlight entry.
  EXPECT_EQ(entries[2].checked, std::optional<bool>(false));
  // The action flips the shared provider instead of setting a fixed value: the first run takes it
  // from false to true, the second back to false.
  entries[2].action();
  EXPECT_TRUE(container.read(highlightScreenAreasProvider));
  // The check mark is read from a newly built menu, so the test does not expect entries built
  // before the flip to follow it. The About callback may be empty here because only the check mark
  // is read.
  EXPECT_EQ(helpMenuEntries(*env, container, {})[2].checked, std::optional<bool>(true));
  entries[2].action();
  EXPECT_FALSE(container.read(highlightScreenAreasProvider));
  EXPECT_EQ(helpMenuEntries(*env, container, {})[2].checked, std::optional<bool>(false));
  entries[3].action();
  EXPECT_EQ(aboutOpened, 1);
}

TEST(Help, ScreenAreasHighlightWithLabelsOrCarryTheirHelp) {
  auto env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  QWidget page;
  page.resize(600, 300);
  auto* row = new QHBoxLayout(&page);
  auto* trackChild = new QLabel("tracks");
  auto* matrixChild = new QLabel("matrix");
  // The topic path comes from the area's name and the index after the braces: trackPane with 2
  // gives area/track-pane-2. The leading 1 is the number shown in the label "1. Track area".
  auto* tracks = new ScreenAreaView(
      *env, container, {1, "trackPane", "Track area", "rondelay", QColor(Qt::blue), Qt::Vertical}, 2, true,
      trackChild);
  // An empty name is accepted and leaves just the hyphen and the index, area/-0.
  auto* matrix = new ScreenAreaView(*env, container,
                                    {3, "", "Matrix", "rondelay", QColor(Qt::darkGreen), Qt::Horizontal}, 0,
                                    false, matrixChild);
  row->addWidget(tracks, 1);
  row->addWidget(matrix, 3);
  page.show();
  ASSERT_NE(ui_kit::HelpHover::of(trackChild), nullptr);
  EXPECT_EQ(ui_kit::HelpHover::of(trackChild)->item().key->path, "area/track-pane-2");
  EXPECT_EQ(ui_kit::HelpHover::of(trackChild)->item().title, QString("Track area"));
  EXPECT_EQ(ui_kit::HelpHover::of(matrixChild)->item().key->path, "area/-0");
  EXPECT_FALSE(tracks->overlay()->isVisible());

  container.set(highlightScreenAreasProvider, true);
  // The overlay and the hover help are checked only after pending events have run, so an update
  // that is queued by the provider change still counts.
  QCoreApplication::processEvents();
  EXPECT_TRUE(tracks->isHighlighted());
  EXPECT_TRUE(tracks->overlay()->isVisible());
  EXPECT_EQ(tracks->overlay()->geometry(), tracks->rect());
  // The overlay covers the whole area, so without this attribute it would take the clicks meant
  // for the content under it.
  EXPECT_TRUE(tracks->overlay()->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(tracks->overlay()->property("label").toString(), "1. Track area");
  EXPECT_EQ(matrix->overlay()->property("label").toString(), "");
  // Hover help and highlighting exclude each other: the hover object is gone while the overlay
  // shows, and the end of the test expects one again once highlighting is off.
  EXPECT_EQ(ui_kit::HelpHover::of(trackChild), nullptr);
  // The overlay is the area colour at half opacity.
  const QImage image = matrix->grab().toImage();
  // The sample lies three pixels above the bottom edge, away from the vertically centred label
  // text. Dark green has no red, so blending it over a neutral background leaves green above red.
  const QColor centre = image.pixelColor(image.width() / 2, image.height() - 3);
  EXPECT_GT(centre.green(), centre.red());
  testing::saveScreenshot(&page, "screen_areas_highlighted");

  container.set(highlightScreenAreasProvider, false);
  QCoreApplication::processEvents();
  EXPECT_FALSE(tracks->overlay()->isVisible());
  EXPECT_NE(ui_kit::HelpHover::of(trackChild), nullptr);
}

TEST(About, NameVersionNoticeAndLicences) {
  QWidget parent;
  QMessageBox* about = createAboutDialog(&parent);
  EXPECT_EQ(about->text(), "Vornakit App");
  EXPECT_TRUE(about->informativeText().contains("0.22.0"));
  EXPECT_TRUE(about->informativeText().contains(kLegalNotice));
  auto* licences = about->findChild<QPushButton*>("licencesButton");
  ASSERT_NE(licences, nullptr);
  EXPECT_EQ(licences->text(), "Licences");
  about->show();
  licences->click();
  auto* list = about->findChild<QDialog*>();
  ASSERT_NE(list, nullptr);
  // A QMessageBox normally closes when one of its buttons is clicked. The licences button must not
  // do that, because the list opens as a child of this box.
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(list->findChild<QLabel*>("licencesHeader")->text(),
            QString("Vornakit App 0.22.0\n") + kLegalNotice);
  auto* packages = list->findChild<QListWidget*>("licencePackages");
  // QListWidget counts in int while the container size is unsigned, hence the cast.
  ASSERT_EQ(packages->count(), static_cast<int>(bundledLicences().size()));
  EXPECT_TRUE(list->findChild<QPlainTextEdit*>("licenceText")->toPlainText().contains("Qt"));
  // An entry whose text cannot be loaded would show an empty page, so each text is read here and a
  // failure names its package.
  for (const auto& licence : bundledLicences())
    EXPECT_FALSE(bundledLicenceText(licence).isEmpty()) << licence.package.toStdString();
  about->close();
}

}  // namespace
}  // namespace vornakit::app
