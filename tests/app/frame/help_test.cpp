// F1 and documentation addresses, the help menu and the About dialog.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/dialogs/about_dialog.h"
#include "app/dialogs/licence_text.h"
#include "app/frame/help_menu.h"
#include "support/widget_test_support.h"
#include "ui_kit/documentation_link.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/screen_area_view.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::app {
namespace {

using ui_kit::HelpItem;

// The cast is unchecked. It holds because the environments passed in here come from forTests(),
// whose launcher records addresses instead of opening them. The reference points into the
// environment, so it must not be used after env is gone.
const ui_kit::RecordingUrlLauncher& launcherOf(ui_kit::UiEnvironment& env) {
  return static_cast<const ui_kit::RecordingUrlLauncher&>(env.urlLauncher());
}

TEST(Help, F1OpensTheHoveredItemsDocumentation) {
  auto env = ui_kit::UiEnvironment::forTests();
  // The result tells whether a page was opened, so it must be false while nothing has been hovered
  // yet.
  EXPECT_FALSE(openHoveredHelp(*env));
  // The scope becomes the page and the path becomes the anchor, with its slash turned into a dash:
  // "rondelay" and "settings/cell-height" give "rondelay/goto#settings-cell-height".
  env->publishHoveredHelp(HelpItem::of("rondelay", "settings/cell-height").titled("Cell height"), true);
  EXPECT_TRUE(openHoveredHelp(*env));
  // This has to be an ASSERT, since front() on an empty list is undefined.
  ASSERT_EQ(launcherOf(*env).opened().size(), 1u);
  const QString url = launcherOf(*env).opened().front().toString();
  EXPECT_TRUE(url.endsWith("rondelay/goto#settings-cell-height")) << url.toStdString();
  EXPECT_EQ(url.toStdString(), *ui_kit::documentationLink("rondelay", "settings/cell-height"));
  // Left again, or an item without a key: nothing opens.
  env->publishHoveredHelp(HelpItem::of("rondelay", "settings/cell-height"), false);
  EXPECT_FALSE(openHoveredHelp(*env));
  env->publishHoveredHelp(HelpItem::titledOnly("No topic"), true);
  EXPECT_FALSE(openHoveredHelp(*env));
  // The count is still 1, so neither of the two refused calls reached the launcher; a false result
  // alone would not show that.
  EXPECT_EQ(launcherOf(*env).opened().size(), 1u);
}

TEST(Help, MenuHasItsFourEntriesInOrder) {
  auto env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  int aboutOpened = 0;
  // The menu does not create the dialog itself. It calls the function handed in here, which lets
  // the test count the calls without building a dialog.
  auto entries = helpMenuEntries(*env, container, [&] { ++aboutOpened; });
  std::vector<QString> labels;
  std::vector<QString> keys;
  for (const auto& e : entries) {
    labels.push_back(e.label);
    // Each entry needs a help item with a key, because both are dereferenced without a check.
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
  // The two entries must have been recorded in the order in which they were triggered, as the
  // checks below go by index.
  ASSERT_EQ(launcherOf(*env).opened().size(), 2u);
  // The reference is the base address with the scope name appended, without the "goto" part that
  // the link to a single topic has.
  EXPECT_EQ(launcherOf(*env).opened()[0].toString().toStdString(),
            ui_kit::documentationBaseUrl() + "vornakit");
  EXPECT_EQ(launcherOf(*env).opened()[1].toString().toStdString(), ui_kit::productWebsiteUrl());
  // The check mark shows only between two choices of the highlight entry.
  EXPECT_EQ(entries[2].checked, std::optional<bool>(false));
  entries[2].action();
  EXPECT_TRUE(container.read(ui_kit::highlightScreenAreasProvider));
  // The check mark is worked out when the entries are built, so a fresh list is needed to see the
  // new state. The empty callback is enough because About is not triggered from this list.
  EXPECT_EQ(helpMenuEntries(*env, container, {})[2].checked, std::optional<bool>(true));
  // This is still the action of the first list, built while highlighting was off. It must flip the
  // state in force now, not set the opposite of what it saw then, or the second call would leave
  // highlighting on.
  entries[2].action();
  EXPECT_FALSE(container.read(ui_kit::highlightScreenAreasProvider));
  EXPECT_EQ(helpMenuEntries(*env, container, {})[2].checked, std::optional<bool>(false));
  entries[3].action();
  EXPECT_EQ(aboutOpened, 1);
}

TEST(About, NameVersionNoticeAndReadableLicences) {
  auto env = ui_kit::UiEnvironment::forTests();
  QWidget parent;
  ui_kit::DialogFrame* about = createAboutDialog(*env, &parent);
  // The object names are the contract between the dialog and this test. If one is renamed,
  // findChild() returns null, which is dereferenced at once here.
  EXPECT_EQ(about->findChild<QLabel*>("aboutName")->text(), "Vornakit App");
  EXPECT_EQ(about->findChild<QLabel*>("aboutVersion")->text(), "Version 0.22.0");
  EXPECT_EQ(about->findChild<QLabel*>("aboutNotice")->text(), kLegalNotice);
  auto* licences = about->findChild<QPushButton*>("licencesButton");
  ASSERT_NE(licences, nullptr);
  EXPECT_EQ(licences->text(), "Licences");
  // About has to be visible before the click, as the check that it stays open would otherwise say
  // nothing.
  about->show();
  licences->click();
  auto* list = about->findChild<ui_kit::DialogFrame*>("licencesDialog");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(about->isVisible()) << "the list opens over About, which stays";
  EXPECT_EQ(list->findChild<QLabel*>("licencesHeader")->text(),
            QString("Vornakit App 0.22.0\n") + kLegalNotice);
  auto* packages = list->findChild<QListWidget*>("licencePackages");
  ASSERT_EQ(packages->count(), static_cast<int>(bundledLicences().size()));
  // No package has been selected, so the list must open with the text of its first package already
  // shown.
  const QString shown = list->findChild<QPlainTextEdit*>("licenceText")->toPlainText();
  EXPECT_TRUE(shown.startsWith("qtbase")) << shown.left(200).toStdString();
  EXPECT_TRUE(shown.contains("Licence: LGPL-3 or GPL-2\n    © 2016-2022 The Qt Company Ltd."));
  // Each bundled file goes through the conversion, so a newly added one that ends up empty or
  // keeps its field names fails here with its package name.
  for (const auto& licence : bundledLicences()) {
    const QString readable = readableLicenceText(bundledLicenceText(licence));
    EXPECT_FALSE(readable.trimmed().isEmpty()) << licence.package.toStdString();
    // The copyright file's own structure is gone.
    EXPECT_FALSE(readable.contains("Format: ")) << licence.package.toStdString();
    EXPECT_FALSE(readable.contains("Files: ")) << licence.package.toStdString();
  }
  about->close();
}

TEST(Licences, CopyrightFileReadsAsHoldersByLicenceThenTexts) {
  const QString file =
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
      "Upstream-Name: tinylib\n"
      "Source: https://example.org/tinylib\n"
      "\n"
      "Files: *\n"
      "Copyright: 2001 Ann\n"
      "           Copyright (c) 2002 Bob\n"
      "License: MIT\n"
      "\n"
      "Files: src/third/*\n"
      "Copyright: 1999 Carl\n"
      "License: Zlib\n"
      " Use it freely.\n"
      " .\n"
      " Keep this notice.\n"
      "\n"
      "Files: extra/*\n"
      "Copyright: 2001 Ann\n"
      "License: MIT\n"
      "\n"
      "Files: debian/*\n"
      "Copyright: 2020 Packager\n"
      "License: GPL-2+\n"
      "\n"
      "License: MIT\n"
      " Permission is granted.\n"
      "\n"
      "License: GPL-2+\n"
      " Only the packaging.\n";
  EXPECT_EQ(readableLicenceText(file).toStdString(),
            "tinylib\n"
            "Source: https://example.org/tinylib\n"
            "\n"
            "Licence: MIT\n"
            "    © 2001 Ann\n"
            "    © 2002 Bob\n"
            "\n"
            "Licence: Zlib\n"
            "    © 1999 Carl\n"
            "\n"
            "\n"
            "Licence text: Zlib\n"
            "\n"
            "Use it freely.\n"
            "\n"
            "Keep this notice.\n"
            "\n"
            "\n"
            "Licence text: MIT\n"
            "\n"
            "Permission is granted.\n");
  // A plain licence text stays as it is.
  EXPECT_EQ(readableLicenceText("Apache License\nVersion 2.0\n"), "Apache License\nVersion 2.0\n");
}

}  // namespace
}  // namespace vornakit::app
