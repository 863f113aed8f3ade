// The preset field's texts, the browser's order, search and subtitles by table, the details pane (and
// that its host Markdown loads nothing and opens only web links), the dialog, and grabs in both themes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "controllers/preset_browser.h"
#include "support/widget_test_support.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/markdown_text.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/status_chip.h"
#include "ui_kit/styling.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::controllers {
namespace {

PresetEntry preset(const char* id, const char* name, const char* manufacturer = nullptr,
                   const char* device = nullptr) {
  PresetEntry p;
  p.id = id;
  p.common.name = name;
  if (manufacturer) p.common.deviceManufacturer = manufacturer;
  if (device) p.common.deviceName = device;
  return p;
}

const std::vector<PresetEntry> kPresets{
    preset("user/keys", "Keys"),
    preset("factory/drum-pad", "Drum Pad", "Acme", "DP-16"),
    preset("user/drumkit-x", "Kit X", "Acme"),
};

std::vector<std::string> ids(const std::vector<PresetEntry>& presets) {
  std::vector<std::string> out;
  for (const auto& p : presets) out.push_back(p.id);
  return out;
}

TEST(PresetField, Texts) {
  EXPECT_EQ(presetFieldText(kPresets, std::nullopt), QStringLiteral("<Not set>"));
  EXPECT_EQ(presetFieldText(kPresets, "user/keys"), QStringLiteral("Keys"));
  EXPECT_EQ(presetFieldText(kPresets, "user/gone"), QStringLiteral("<Unknown preset>"));
  EXPECT_EQ(presetFieldText({}, "user/keys"), QStringLiteral("<Unknown preset>"));
}

TEST(PresetBrowser, OrderSearchAndSubtitles) {
  EXPECT_EQ(ids(sortedByName(kPresets)),
            (std::vector<std::string>{"factory/drum-pad", "user/keys", "user/drumkit-x"}));
  const std::pair<const char*, std::vector<std::string>> searches[] = {
      {"", {"user/keys", "factory/drum-pad", "user/drumkit-x"}},
      // By name, and by id where the name does not have it.
      {"drum", {"factory/drum-pad", "user/drumkit-x"}},
      {"DRUM", {"factory/drum-pad", "user/drumkit-x"}},
      {"kit x", {"user/drumkit-x"}},
      {"factory/", {"factory/drum-pad"}},
      {"zzz", {}},
  };
  for (const auto& [filter, expected] : searches) {
    std::vector<std::string> found;
    for (const auto& p : kPresets) {
      if (presetMatches(p, QString::fromUtf8(filter))) found.push_back(p.id);
    }
    EXPECT_EQ(found, expected) << filter;
  }
  EXPECT_EQ(presetSubtitle(kPresets[1]), QString::fromUtf8("Acme — DP-16"));
  EXPECT_EQ(presetSubtitle(kPresets[2]), QStringLiteral("user/drumkit-x"));
  EXPECT_TRUE(isFactoryPreset("factory/drum-pad"));
  EXPECT_FALSE(isFactoryPreset("user/factory/x"));
}

TEST(PresetBrowser, DetailsMarkdownHasASectionPerText) {
  auto p = kPresets[0];
  EXPECT_EQ(presetDetailsMarkdown(p), QString());
  p.common.setupInstructions = "Plug it in.";
  EXPECT_EQ(presetDetailsMarkdown(p), QStringLiteral("\n\n## Setup instructions\nPlug it in."));
  p.common.description = "Drums.";
  EXPECT_EQ(presetDetailsMarkdown(p),
            QStringLiteral("\n\n## Description\nDrums.\n\n## Setup instructions\nPlug it in."));
}

class PresetBrowserView : public ::testing::Test {
 protected:
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
};

TEST_F(PresetBrowserView, ListsByNameWithChipsAndShowsTheHighlightedPreset) {
  std::vector<std::string> chosen;
  auto presets = kPresets;
  presets[1].common.author = "Ann";
  presets[1].schemes = {"grid", "mixer"};
  presets[1].common.description =
      "Hit <b>pads</b>. ![logo](/etc/hostname) [site](https://example.org) [file](file:///etc/passwd)";
  std::unique_ptr<ui_kit::SelectionListView> browser(presetBrowser(
      *env, presets, std::string("user/keys"), [&](const std::string& id) { chosen.push_back(id); }));
  browser->resize(900, 600);
  browser->show();
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_DOUBLE_EQ(browser->entryExtent(), 75 * env->sizeFactor());
  ASSERT_EQ(browser->entries().size(), 3u);
  EXPECT_EQ(browser->entries()[0]->key(), QStringLiteral("factory/drum-pad"));
  EXPECT_EQ(app::testing::childrenOf<ui_kit::StatusChip>(browser->entries()[0]).size(), 1u);
  EXPECT_TRUE(app::testing::childrenOf<ui_kit::StatusChip>(browser->entries()[1]).empty());
  // The current preset is highlighted: its details show.
  auto* id = browser->findChild<QLabel*>(QStringLiteral("presetId"));
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->text(), QStringLiteral("user/keys"));
  EXPECT_EQ(browser->findChild<ui_kit::MarkdownText*>(QStringLiteral("presetMarkdown"))->markdown(),
            QString());

  QTest::keyClick(browser->searchField(), Qt::Key_Up);
  app::testing::pumpFor(std::chrono::milliseconds(10));
  ASSERT_EQ(browser->findChild<QLabel*>(QStringLiteral("presetId"))->text(),
            QStringLiteral("factory/drum-pad"));
  auto* markdown = browser->findChild<ui_kit::MarkdownText*>(QStringLiteral("presetMarkdown"));
  EXPECT_FALSE(markdown->text().contains(QStringLiteral("<img")));
  EXPECT_FALSE(markdown->text().contains(QStringLiteral("<b>pads")));
  EXPECT_TRUE(markdown->text().contains(QStringLiteral("Description")));
  EXPECT_EQ(markdown->activateLink(QStringLiteral("file:///etc/passwd")), ui_kit::LinkOutcome::refused);
  EXPECT_EQ(markdown->activateLink(QStringLiteral("https://example.org")), ui_kit::LinkOutcome::opened);
  auto* details = browser->findChild<QWidget*>(QStringLiteral("presetProperties"));
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(app::testing::childrenOf<ui_kit::StatusChip>(details).size(), 2u);  // one per scheme

  QTest::keyClicks(browser->searchField(), QStringLiteral("nothing like it"));
  EXPECT_TRUE(browser->showsEmptyText());
  browser->searchField()->clear();
  QTest::keyClicks(browser->searchField(), QStringLiteral("kit"));
  QTest::keyClick(browser->searchField(), Qt::Key_Return);
  EXPECT_EQ(chosen, std::vector<std::string>{"user/drumkit-x"});
}

TEST_F(PresetBrowserView, TheFieldOpensTheDialogAndTakesThePick) {
  QWidget window;
  window.resize(1200, 1000);
  std::vector<std::string> chosen;
  auto* field = presetField(
      *env, kPresets, std::string("user/gone"), [&](const std::string& id) { chosen.push_back(id); },
      &window);
  window.show();
  app::testing::pumpFor(std::chrono::milliseconds(10));
  auto* label = app::testing::firstChild<ui_kit::FadingLabel>(field);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("<Unknown preset>"));
  QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
  app::testing::pumpFor(std::chrono::milliseconds(10));
  const auto dialogs = app::testing::openDialogs<ui_kit::DialogFrame>();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0]->windowTitle(), QStringLiteral("Compartment presets"));
  EXPECT_NE(dialogs[0]->actionButton(QStringLiteral("Dismiss")), nullptr);
  auto* browser = app::testing::firstChild<ui_kit::SelectionListView>(dialogs[0]);
  ASSERT_NE(browser, nullptr);
  auto* box = dialogs[0]->findChild<QWidget*>(QStringLiteral("titledDialogContent"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), QSize(900, 750));
  QTest::mouseClick(browser->entries()[1], Qt::LeftButton, {}, browser->entries()[1]->rect().center());
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_EQ(chosen, std::vector<std::string>{"user/keys"});
  EXPECT_TRUE(app::testing::openDialogs<ui_kit::DialogFrame>().empty());
}

TEST_F(PresetBrowserView, GrabsInBothThemes) {
  auto presets = kPresets;
  presets[1].common.author = "Ann";
  presets[1].schemes = {"grid", "mixer"};
  presets[1].common.description = "A 16-pad **drum** controller.\n\nEach pad lights up.";
  presets[1].common.setupInstructions = "Connect via USB.";
  for (const auto& [brightness, suffix] :
       {std::pair{ui_kit::Brightness::light, "light"}, std::pair{ui_kit::Brightness::dark, "dark"}}) {
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    std::unique_ptr<ui_kit::SelectionListView> browser(
        presetBrowser(*env, presets, std::string("factory/drum-pad"), {}));
    // On the dialog's surface, as the app shows it.
    ui_kit::applyThemePalette(browser.get(), env->currentTheme());
    browser->setAutoFillBackground(true);
    browser->resize(900, 500);
    browser->show();
    app::testing::pumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(browser->findChild<QLabel*>(QStringLiteral("presetId"))->text(),
              QStringLiteral("factory/drum-pad"));
    app::testing::saveScreenshot(browser.get(), QStringLiteral("preset_browser_%1").arg(suffix));
  }
}

}  // namespace
}  // namespace vornakit::controllers
