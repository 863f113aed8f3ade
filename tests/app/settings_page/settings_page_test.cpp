// The settings page as the user sees it: the tree selects sections and folds groups, the rows edit
// the settings state and show its new value, the tempo latency goes to the host.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "app/pages/settings_page.h"
#include "support/widget_test_support.h"
#include "generated/commands.pb.h"
#include "host_api/global_state.h"
#include "host_api/matrix_state.h"
#include "host_api/service_providers.h"
#include "model/json_io.h"
#include "support/demo_host.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/number_field.h"
#include "ui_kit/palette_picker.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/rotary_knob.h"
#include "ui_kit/settings_row.h"
#include "ui_kit/switch_control.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::app::testing {
namespace {

using S = SettingsSectionId;

// Fixture shared by all tests here. Members are destroyed in reverse order of declaration, so the
// page goes before the environment it was built with; keep env declared first. Each test makes its
// own container, so settings and selection start from the defaults every time.
class SettingsPageTest : public ::testing::Test {
 protected:
  // Builds a fresh page on the given container and pumps events for 20 ms, so that showing and
  // layout have run before a test asks for item rectangles or clicks. A second call replaces the
  // page: pointers into the previous one are dead afterwards, while state kept in the container
  // carries over.
  void open(platform::ProviderContainer& container) {
    page = std::make_unique<SettingsPage>(*env, container);
    page->resize(800, 560);
    page->show();
    pumpFor(std::chrono::milliseconds(20));
  }
  // The cast gives null when the content for the id is of another type. row() uses the result
  // unchecked, so pass it only ids whose content is a SettingsSectionView.
  SettingsSectionView* section(S id) { return dynamic_cast<SettingsSectionView*>(page->content(id)); }
  // Clicks the middle of an item as a user would. The item has to be laid out and visible, so its
  // group must be unfolded first.
  void clickItem(QTreeWidgetItem* item) {
    // Two clicks in a row would be a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    // visualItemRect() is in viewport coordinates, so the click must go to the viewport and not to
    // the tree widget itself.
    auto* tree = page->tree();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
  }
  // The row, once its deferred rebuild has run.
  QWidget* row(S id, const char* label) {
    // The pump comes before the lookup, so a change made just before the call has already reached
    // the rows. Fetch a row again after changing state rather than reusing an older pointer,
    // unless the test is about the row staying the same.
    pumpFor(std::chrono::milliseconds(20));
    return section(id)->rowView(QString::fromUtf8(label));
  }

  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  std::unique_ptr<SettingsPage> page;
};

TEST_F(SettingsPageTest, OpensWithEveryGroupExpandedAndGeneralAppearanceSelected) {
  platform::ProviderContainer container;
  open(container);
  auto* tree = page->tree();
  // A hard assertion, because topLevelItem() returns null past the end and the loop below
  // dereferences it.
  ASSERT_EQ(tree->topLevelItemCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(tree->topLevelItem(i)->isExpanded());
  EXPECT_TRUE(tree->isHighlighted(tree->sectionItem(S::generalAppearance)));
  EXPECT_FALSE(tree->isHighlighted(tree->sectionItem(S::rondelayAppearance)));
  EXPECT_EQ(page->currentContent(), page->content(S::generalAppearance));
  EXPECT_EQ(page->description()->text(),
            "Here you can fine-tune the general appearance of the Vornakit app.");
  EXPECT_EQ(tree->visualItemRect(tree->sectionItem(S::generalTitleBar)).height(), 30);
}

TEST_F(SettingsPageTest, GroupRowsFoldWithoutChangingTheSelectionAndSectionRowsSelect) {
  platform::ProviderContainer container;
  open(container);
  auto* tree = page->tree();
  auto* general = tree->groupItem("General");
  // The first click folds the group and the second unfolds it. The selection is read from the
  // container after both, since a group row must never become the selected section.
  clickItem(general);
  EXPECT_FALSE(general->isExpanded());
  EXPECT_EQ(container.read(selectedSettingsSectionProvider), S::generalAppearance);
  clickItem(general);
  EXPECT_TRUE(general->isExpanded());
  EXPECT_EQ(container.read(selectedSettingsSectionProvider), S::generalAppearance);

  clickItem(tree->sectionItem(S::rondelayEngine));
  // The click changes the provider; the pump gives the page time to follow before its content and
  // description are compared.
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(container.read(selectedSettingsSectionProvider), S::rondelayEngine);
  EXPECT_TRUE(tree->isHighlighted(tree->sectionItem(S::rondelayEngine)));
  EXPECT_FALSE(tree->isHighlighted(tree->sectionItem(S::generalAppearance)));
  EXPECT_EQ(page->currentContent(), page->content(S::rondelayEngine));
  EXPECT_EQ(page->description()->text(), "Here you can influence how Rondelay works under the hood.");

  // Keyboard activation of a group row folds it as well.
  tree->setCurrentItem(tree->groupItem("Rondelay"));
  // The key acts on the tree's current item, which is why the group is made current first.
  QTest::keyClick(tree, Qt::Key_Return);
  EXPECT_FALSE(tree->groupItem("Rondelay")->isExpanded());
  // A page opened again shows the same content objects' sections and the same folding.
  open(container);
  // The tree is fetched anew because open() replaced the page. Both pages share one container, and
  // that is how the folded Rondelay group and the selected engine section come back; General was
  // folded and unfolded again, so it is open.
  EXPECT_FALSE(page->tree()->groupItem("Rondelay")->isExpanded());
  EXPECT_TRUE(page->tree()->groupItem("General")->isExpanded());
  EXPECT_EQ(page->currentContent(), page->content(S::rondelayEngine));
}

TEST_F(SettingsPageTest, ToggleRowsFlipTheirFieldEachTime) {
  platform::ProviderContainer container;
  open(container);
  // Tidy appearance starts as true. Each pass checks that the switch still shows the old value,
  // clicks, and expects the opposite in the state: true to false, false to true, true to false.
  // Three passes show that the row flips the current value and does not just write a fixed one.
  for (const bool expected : {false, true, false}) {
    auto* tidy = dynamic_cast<ui_kit::ToggleRow*>(row(S::generalAppearance, "Prefer tidy appearance"));
    ASSERT_NE(tidy, nullptr);
    EXPECT_EQ(tidy->switchControl()->value(), !expected);
    // The click lands near the left edge, so the row as a whole has to react and not only its
    // switch.
    QTest::mouseClick(tidy, Qt::LeftButton, {}, QPoint(20, tidy->height() / 2));
    EXPECT_EQ(container.read(ui_kit::settingsStateProvider).main.tidyAppearance, expected);
  }
  EXPECT_FALSE(dynamic_cast<ui_kit::ToggleRow*>(row(S::generalAppearance, "Prefer tidy appearance"))
                   ->switchControl()
                   ->value());
}

TEST_F(SettingsPageTest, ChoiceRowsMarkTheCurrentOptionAndStoreThePickedOne) {
  platform::ProviderContainer container;
  open(container);
  // Looks the row up again on every call, so the tiles returned belong to the row as it is after
  // the last change.
  auto tiles = [&](const char* label) {
    return childrenOf<ui_kit::SelectableTile>(row(S::rondelayAppearance, label));
  };
  auto heights = tiles("Cell height");
  // The count is asserted before tiles 1 and 7 are indexed; a shorter list would be read out of
  // bounds.
  ASSERT_EQ(heights.size(), 8u);
  EXPECT_TRUE(heights[1]->isSelected());  // "XS", 30
  QTest::mouseClick(heights[7], Qt::LeftButton, {}, heights[7]->rect().center());
  EXPECT_EQ(container.read(ui_kit::settingsStateProvider).rondelay.cellBaseHeight, 70.0);
  // The tiles are collected again after the click: selection must have moved from tile 1 to tile
  // 7, with the old one cleared.
  heights = tiles("Cell height");
  EXPECT_TRUE(heights[7]->isSelected());
  EXPECT_FALSE(heights[1]->isSelected());
  auto progress = tiles("Cell progress position");
  ASSERT_EQ(progress.size(), 3u);
  QTest::mouseClick(progress[2], Qt::LeftButton, {}, progress[2]->rect().center());
  EXPECT_EQ(container.read(ui_kit::settingsStateProvider).rondelay.cellProgressPosition,
            model::CellProgressPosition::cursor);
}

TEST_F(SettingsPageTest, OptionsWithoutADescriptionShowNoTooltipButTheirRowsHelp) {
  platform::ProviderContainer container;
  open(container);
  QWidget* contrastRow = row(S::generalAppearance, "Contrast");
  const auto contrast = childrenOf<ui_kit::SelectableTile>(contrastRow);
  ASSERT_EQ(contrast.size(), 4u);
  // The tiles carry no help of their own, not even an empty one.
  for (auto* tile : contrast) EXPECT_EQ(ui_kit::HelpHover::of(tile), nullptr);
  // The row's own help stays what the pointer shows over its options.
  ASSERT_NE(ui_kit::HelpHover::of(contrastRow), nullptr);
  EXPECT_EQ(ui_kit::HelpHover::of(contrastRow)->item().title, QString("Contrast"));
  // Options with a description keep theirs.
  const auto progress =
      childrenOf<ui_kit::SelectableTile>(row(S::rondelayAppearance, "Cell progress position"));
  ASSERT_EQ(progress.size(), 3u);
  ASSERT_NE(ui_kit::HelpHover::of(progress[2]), nullptr);
  EXPECT_EQ(ui_kit::HelpHover::of(progress[2])->item().description, QString("Shows a vertical cursor."));
  EXPECT_FALSE(ui_kit::saysMoreThanItsTitle(ui_kit::HelpItem::titledOnly("M")));
  EXPECT_TRUE(ui_kit::saysMoreThanItsTitle(ui_kit::HelpItem::titledOnly("M").described("Medium")));
  // A description made only of blanks counts as no description.
  EXPECT_FALSE(ui_kit::saysMoreThanItsTitle(ui_kit::HelpItem::titledOnly("M").described(" ")));
}

TEST_F(SettingsPageTest, PaletteAndKnobSetTheirNumbers) {
  platform::ProviderContainer container;
  open(container);
  auto* picker = firstChild<ui_kit::PalettePicker>(row(S::generalAppearance, "Color scheme"));
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->selected(), 0);
  // The test clicks swatch 2, so at least three swatches must exist.
  ASSERT_GT(picker->swatchCount(), 2);
  QTest::mouseClick(picker, Qt::LeftButton, {}, picker->swatchRect(2).center());
  EXPECT_EQ(container.read(ui_kit::settingsStateProvider).main.colorScheme, 2);
  EXPECT_EQ(firstChild<ui_kit::PalettePicker>(row(S::generalAppearance, "Color scheme"))->selected(), 2);

  auto* knob = firstChild<ui_kit::RotaryKnob>(row(S::generalTitleBar, "Dim opacity"));
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(knob->knobConfig().value, 0.5);
  EXPECT_EQ(knob->knobConfig().resetValue, 0.5);
  EXPECT_EQ(knob->knobConfig().formatLabel(0.5), "50%");
  EXPECT_EQ(knob->height(), 27);  // 30 x the default size factor 0.9
  // Calls the knob's callback directly instead of simulating a drag, which keeps the stored number
  // exact.
  knob->knobConfig().onChanged(0.25);
  EXPECT_EQ(container.read(ui_kit::settingsStateProvider).main.dimOpacity, 0.25);
  // The knob under the pointer stays (a drag goes on) and shows the new value.
  EXPECT_EQ(firstChild<ui_kit::RotaryKnob>(row(S::generalTitleBar, "Dim opacity")), knob);
  EXPECT_EQ(knob->knobConfig().value, 0.25);
}

TEST_F(SettingsPageTest, TempoLatencyShowsTheHostsValueOnlyAfterItsEngineUpdate) {
  // The host is declared before the container, so it is still there when the container and its
  // connection are torn down.
  test::TestHost host;
  platform::ProviderContainer container(grpcTo(host));
  auto backbone = container.listen(host_api::backboneServiceProvider, [](const auto&) {});
  open(container);
  // Every call goes through row() and so pumps events first. A value read through it is what the
  // field shows after pending updates have run.
  auto field = [&] { return firstChild<ui_kit::NumberField>(row(S::rondelayEngine, "Tempo latency")); };
  ASSERT_NE(field(), nullptr);
  EXPECT_EQ(field()->fieldConfig().value, 0.0);  // automatic
  field()->fieldConfig().onChanged(120);
  ASSERT_TRUE(host.waitForCalls("SetRondelayEngineSettings", 1));
  const auto sent =
      host.calls("SetRondelayEngineSettings")[0].as<generated::SetRondelayEngineSettingsRequest>();
  // The request carries the settings as JSON text, so they are parsed back into the model before
  // being compared.
  const auto settings = model::readJsonText<model::RondelaySettings>(sent.settings());
  ASSERT_TRUE(settings.tempoLatency.has_value());
  const auto* manual = std::get_if<model::TempoLatency::Manual>(&settings.tempoLatency->variant);
  ASSERT_NE(manual, nullptr);
  EXPECT_EQ(manual->value.millis, 120);
  // The edit has been sent, yet the field still shows 0: it follows engineSettingsProvider, not
  // what the user entered. Setting that provider below stands for the host's update, and only then
  // does 120 appear.
  EXPECT_EQ(field()->fieldConfig().value, 0.0);
  container.set(host_api::engineSettingsProvider, settings);
  EXPECT_EQ(field()->fieldConfig().value, 120.0);
}

TEST_F(SettingsPageTest, AHostUpdateWhileTypingKeepsTheFocusTheCaretAndTheTextAndSendsNothing) {
  test::TestHost host;
  platform::ProviderContainer container(grpcTo(host));
  auto matrix = container.listen(host_api::matrixServiceProvider, [](const auto&) {});
  // The update pushed later needs an open stream to travel on, so the test waits for it before
  // going on.
  ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalRondelayEngineUpdates", 1));
  // Selected before the page opens, so the engine section is the visible one and its field can
  // take the focus.
  container.set(selectedSettingsSectionProvider, S::rondelayEngine);
  open(container);
  // Qt reports a focus widget only while a window of the application is active.
  QApplication::setActiveWindow(page.get());
  QWidget* latencyRow = row(S::rondelayEngine, "Tempo latency");
  auto* field = firstChild<ui_kit::NumberField>(latencyRow);
  ASSERT_NE(field, nullptr);
  field->setFocus();
  // Return on the focused field opens its text editor, which does not have to exist before.
  QTest::keyClick(field, Qt::Key_Return);
  auto* editor = qobject_cast<QLineEdit*>(field->editor());
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == editor; }));
  QTest::keyClicks(editor, "250");
  // Moves the caret from 3 to 2, away from the end, so that a rewritten text would show up as a
  // changed caret position.
  QTest::keyClick(editor, Qt::Key_Left);
  // Clears the record so that the count of zero further down covers just the time of the host
  // update and the theme change.
  host.clearCalls();
  const model::Settings settingsBefore = container.read(ui_kit::settingsStateProvider);

  // The host's engine settings, and REAPER's colours changing the look, while the user types.
  generated::GetOccasionalRondelayEngineUpdatesReply update;
  update.add_updates()->set_enginesettings(R"({"tempo_latency":{"kind":"Manual","millis":120}})");
  host.push("GetOccasionalRondelayEngineUpdates", update);
  // Waits until the update has reached the container; otherwise the checks below could pass merely
  // because nothing had arrived yet.
  ASSERT_TRUE(
      waitUntil([&] { return container.read(host_api::engineSettingsProvider).tempoLatency.has_value(); }));
  auto theme = env->currentTheme();
  theme.colors.onSurface = QColor(0x12, 0x34, 0x56);
  env->theme.set(theme);
  pumpFor(std::chrono::milliseconds(50));

  // Compares pointers: the row and the editor must be the same objects, not equal looking
  // replacements, or focus and caret would be lost.
  EXPECT_EQ(row(S::rondelayEngine, "Tempo latency"), latencyRow);
  EXPECT_EQ(field->editor(), editor);
  EXPECT_EQ(QApplication::focusWidget(), editor);
  EXPECT_EQ(editor->text(), "250");
  EXPECT_EQ(editor->cursorPosition(), 2);
  EXPECT_EQ(field->fieldConfig().value, 120.0) << "the control holds the host's value";
  EXPECT_EQ(host.callCount("SetRondelayEngineSettings"), 0u);
  EXPECT_EQ(container.read(ui_kit::settingsStateProvider), settingsBefore);
  // What was typed is what goes out.
  QTest::keyClick(editor, Qt::Key_Return);
  // The host's 120 arrived in the meantime, but Return commits the text in the editor, so 250 is
  // sent.
  ASSERT_TRUE(host.waitForCalls("SetRondelayEngineSettings", 1));
  const auto sent =
      model::readJsonText<model::RondelaySettings>(host.calls("SetRondelayEngineSettings")[0]
                                                       .as<generated::SetRondelayEngineSettingsRequest>()
                                                       .settings());
  EXPECT_EQ(std::get<model::TempoLatency::Manual>(sent.tempoLatency->variant).value.millis, 250);
}

TEST_F(SettingsPageTest, ARowHeldByThePointerStaysThroughChangesOfTheLookAndOfOtherRows) {
  platform::ProviderContainer container;
  open(container);
  // A QPointer becomes null when its widget is deleted, so the test can tell whether the switch
  // survived without touching a dead object.
  QPointer<ui_kit::Switch> control =
      dynamic_cast<ui_kit::ToggleRow*>(row(S::generalAppearance, "Use context coloring"))->switchControl();
  ASSERT_NE(control, nullptr);
  auto* sizeLabel = firstChild<ui_kit::FadingLabel>(row(S::generalAppearance, "Overall size"));
  const int sizeBefore = sizeLabel->font().pixelSize();
  // Press without release: the pointer holds the switch while the size factor and another row's
  // setting change.
  QTest::mousePress(control, Qt::LeftButton, {}, control->rect().center());
  auto ui = env->uiSettings();
  ui.globalSizeFactor = 1.2;
  env->settings.set(ui);
  auto settings = container.read(ui_kit::settingsStateProvider);
  // Goes from the default true to false, which is the value the other row must show while this one
  // is still held.
  settings.main.tidyAppearance = !settings.main.tidyAppearance;
  container.set(ui_kit::settingsStateProvider, settings);
  pumpFor(std::chrono::milliseconds(50));
  ASSERT_FALSE(control.isNull());
  EXPECT_FALSE(dynamic_cast<ui_kit::ToggleRow*>(row(S::generalAppearance, "Prefer tidy appearance"))
                   ->switchControl()
                   ->value());
  EXPECT_GT(sizeLabel->font().pixelSize(), sizeBefore) << "the rows take the new look in place";
  // The release completes the click begun before the changes, so the setting flips from true to
  // false. Had the switch been replaced in between, the press would have been lost.
  QTest::mouseRelease(control, Qt::LeftButton, {}, control->rect().center());
  EXPECT_FALSE(container.read(ui_kit::settingsStateProvider).main.useContextColoring);
}

TEST_F(SettingsPageTest, TheSettingsDialogHoldsThePage) {
  platform::ProviderContainer container;
  QWidget window;
  window.show();
  // The dialog makes its own page, so this test does not use open() and the fixture's page stays
  // empty.
  auto* dialog = dynamic_cast<ui_kit::DialogPanel*>(openSettingsDialog(*env, container, &window));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), "Settings");
  EXPECT_EQ(dialog->width(), 800);
  EXPECT_NE(dynamic_cast<SettingsPage*>(dialog->content()), nullptr);
  dialog->close();
}

TEST_F(SettingsPageTest, ScreenshotAgainstTheDemoHost) {
  test::TestHost host;
  test::DemoHost demo(host);
  platform::ProviderContainer container(grpcTo(host));
  auto matrix = container.listen(host_api::matrixServiceProvider, [](const auto&) {});
  auto backbone = container.listen(host_api::backboneServiceProvider, [](const auto&) {});
  ASSERT_TRUE(waitUntil([&] { return host.callCount("GetOccasionalRondelayEngineUpdates") > 0; }));
  // The engine settings must have arrived before the page is captured, or the picture would depend
  // on timing.
  ASSERT_TRUE(
      waitUntil([&] { return container.read(host_api::engineSettingsProvider).tempoLatency.has_value(); }));
  open(container);
  saveScreenshot(page.get(), QStringLiteral("settings_page"));
  // Sets the selection through the provider instead of a tree click; the page follows it after the
  // pump.
  container.set(selectedSettingsSectionProvider, S::rondelayAppearance);
  pumpFor(std::chrono::milliseconds(20));
  saveScreenshot(page.get(), QStringLiteral("settings_page_rondelay"));
  container.set(selectedSettingsSectionProvider, S::rondelayEngine);
  pumpFor(std::chrono::milliseconds(20));
  // The latency setting is present by now, as waited for above, and the field still reads
  // "Automatic": a present setting need not be a manual number.
  EXPECT_EQ(firstChild<ui_kit::NumberField>(row(S::rondelayEngine, "Tempo latency"))->shownText(),
            "Automatic");
  saveScreenshot(page.get(), QStringLiteral("settings_page_engine"));
}

}  // namespace
}  // namespace vornakit::app::testing
