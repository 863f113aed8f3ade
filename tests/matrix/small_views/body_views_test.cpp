// The empty-matrix template panel and the create prompt over both transports (texts and the exact
// commands), the key-value table, the trigger-learn badge and the small containers, with screenshots.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "host_api/matrix_state.h"
#include "matrix/context_tint.h"
#include "matrix/matrix_page.h"
#include "matrix/midi_trigger_label.h"
#include "matrix/missing_matrix_view.h"
#include "matrix/small_containers.h"
#include "matrix/support/command_host_rig.h"
#include "matrix/trigger_learn_badge.h"
#include "shots.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {
namespace {

using test::CommandHostRig;
using test::commandText;
using test::Transport;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The search goes through the whole subtree, so labels in nested containers count too, but root's
// own text would not even if root were a label.
QStringList labelTexts(QWidget* root) {
  QStringList texts;
  for (auto* label : root->findChildren<QLabel*>()) texts << label->text();
  return texts;
}

// Each test in this fixture runs once per transport, because the rig is built from the test
// parameter. Views are locals of the test bodies, so they are gone before env and rig are
// destroyed.
class EmptyMatrixCommands : public ::testing::TestWithParam<Transport> {
 protected:
  CommandHostRig rig{GetParam()};
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
};

// Gives the expected text of one insert into matrix 9, the same id that the create prompt's
// command must carry. insert(4, 4, "COLUMN_KIND_MIDI") yields a column address with columnIndex 4,
// then count 4 and that kind. The field order matters because commands are compared as text.
std::string insert(int column, int count, const char* kind) {
  return commandText("InsertColumns", "columnAddress { matrixId: 9 columnIndex: " + std::to_string(column) +
                                          " } count: " + std::to_string(count) + " kind: " + kind);
}

TEST_P(EmptyMatrixCommands, EachTemplateSendsItsInsertsInOrderAndNothingElse) {
  // The panel has no parent widget, so the unique_ptr is what deletes it.
  std::unique_ptr<QWidget> panel(buildTemplatePanel(*env, rig.container()));
  struct Case {
    const char* button;
    std::vector<std::string> commands;
  };
  const Case cases[] = {
      {"Audio", {insert(0, 8, "COLUMN_KIND_AUDIO")}},
      {"MIDI", {insert(0, 8, "COLUMN_KIND_MIDI")}},
      // The MIDI columns start after the audio ones: the second insert waits for the first.
      {"Mixed", {insert(0, 4, "COLUMN_KIND_AUDIO"), insert(4, 4, "COLUMN_KIND_MIDI")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // findChild matches the object name, not the caption, so a template button must keep its
    // object name even if its visible text changes.
    auto* button = panel->findChild<QPushButton*>(QString::fromUtf8(c.button));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    // ElementsAreArray checks length and order together: for "Mixed", the MIDI insert at column 4
    // must come second, after the audio insert has made columns 0 to 3.
    EXPECT_THAT(rig.takeCommands(c.commands.size()), ElementsAreArray(c.commands));
  }
}

TEST_P(EmptyMatrixCommands, TheCreatePromptAsksTheHostForAMatrix) {
  MissingMatrixView prompt(*env, rig.container());
  const auto texts = labelTexts(&prompt);
  // contains() on a string list compares whole entries, so each sentence must be the complete text
  // of one label. On failure the joined list shows what the prompt really said.
  EXPECT_TRUE(texts.contains("This Vornakit instance doesn't have a Rondelay Matrix yet."))
      << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains("Press the following button to create one!")) << texts.join('|').toStdString();
  QTest::mouseClick(prompt.createButton(), Qt::LeftButton);
  EXPECT_THAT(
      rig.takeCommands(1),
      ElementsAre(commandText("TriggerMatrix", "matrixId: 9 action: TRIGGER_MATRIX_ACTION_CREATE_MATRIX")));
}

INSTANTIATE_TEST_SUITE_P(BothTransports, EmptyMatrixCommands,
                         ::testing::Values(Transport::grpc, Transport::embedded), test::transportTestName);

// The last constructor argument picks the layout: 1 gives a grid with values in a column of fixed
// width, 0 gives a list without a grid.
TEST(KeyValueTable, ATableKeepsValuesTwoHundredWideAndAListPutsEachValueAfterItsLabel) {
  auto env = ui_kit::UiEnvironment::forTests();
  // A lambda rather than a shared vector, since a widget can sit in only one parent: each table
  // needs value labels of its own.
  const auto entries = [] {
    return std::vector<KeyValueEntry>{{"Tempo", new QLabel("120")},
                                      {"A much longer label", new QLabel("4/4")}};
  };
  KeyValueTable table(*env, entries(), 1);
  // Showing the table makes Qt run its layout. Before that the widths and positions read below
  // would not be settled.
  table.show();
  ASSERT_EQ(table.labels().size(), 2u);
  auto* grid = qobject_cast<QGridLayout*>(table.layout());
  ASSERT_NE(grid, nullptr);
  // Grid column 0 holds the labels and column 1 the values, one entry per row.
  for (int row = 0; row < 2; ++row) {
    auto* value = grid->itemAtPosition(row, 1)->widget();
    EXPECT_EQ(value->width(), KeyValueTable::kValueColumnWidth);
    // Values line up after the widest label.
    EXPECT_GE(value->x(), table.labels()[1]->geometry().right());
    // A minimum, not an exact height: the row may grow with its content. The scaled 30 is rounded
    // to whole pixels before it is compared.
    EXPECT_GE(grid->cellRect(row, 0).height(), std::lround(env->scaled(30)));
  }
  EXPECT_EQ(table.labels()[0]->font().weight(), QFont::Bold);
  // Plain text keeps Qt from guessing rich text, so a label containing markup characters is shown
  // literally.
  EXPECT_EQ(table.labels()[0]->textFormat(), Qt::PlainText);

  KeyValueTable list(*env, entries(), 0);
  list.show();
  EXPECT_EQ(qobject_cast<QGridLayout*>(list.layout()), nullptr);
  auto* first = list.labels()[0];
  // Index 1 relies on the label being the first QLabel under its parent and the value the second.
  // The text check that follows proves the right widget was picked before its position is used.
  auto* firstValue = first->parentWidget()->findChildren<QLabel*>().at(1);
  EXPECT_EQ(firstValue->text(), "120");
  EXPECT_GT(firstValue->x(), first->x());
  // The two labels may have different parents, so their own y values need not be comparable. Both
  // are mapped into the list's coordinates first.
  EXPECT_LT(list.labels()[0]->mapTo(&list, QPoint()).y(), list.labels()[1]->mapTo(&list, QPoint()).y());
}

TEST(TriggerLearnBadge, TurnsRedWhileItsOwnTargetIsLearned) {
  auto env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  using T = model::SimpleMappingTarget;
  // Targets are compared by value: this one is column 3, and learning column 4 below must leave
  // the badge unchanged.
  const T mine{T::TriggerColumn{{3}, {}}};
  int toggles = 0;
  auto* button = new QPushButton("Learn");
  TriggerLearnBadge badge(*env, container, mine, {[&] { ++toggles; }, [] {}}, button);
  // Reads the palette anew on each call, so every check sees the colour after the latest provider
  // change.
  const auto shown = [&] { return button->palette().color(QPalette::ButtonText); };
  EXPECT_FALSE(badge.isLearning());
  EXPECT_EQ(shown(), env->currentTheme().icon);
  container.set(host_api::learnTargetProvider, std::optional<T>(T{T::TriggerColumn{{4}, {}}}));
  EXPECT_FALSE(badge.isLearning());
  container.set(host_api::learnTargetProvider, std::optional<T>(mine));
  EXPECT_TRUE(badge.isLearning());
  // QColor compares 16-bit channels, so the expected red is built from the same fractions. 0.3216
  // becomes 21076, while the 8-bit value 0x52 would widen to 21074 and not compare equal.
  EXPECT_EQ(shown(), QColor::fromRgbF(1.0f, 0.3216f, 0.3216f));
  // An empty optional means that nothing is being learned, and the icon colour must come back.
  container.set(host_api::learnTargetProvider, std::optional<T>());
  EXPECT_EQ(shown(), env->currentTheme().icon);
  // The learn control beside it carries the target's label, which runs the toggle action.
  ASSERT_NE(badge.learnControl(), nullptr);
  EXPECT_EQ(badge.learnControl()->control(), button);
  QTest::mouseClick(badge.learnControl()->label(), Qt::LeftButton);
  EXPECT_EQ(toggles, 1);
}

TEST(SmallContainers, BadgeAndToggleIconFollowTheirColours) {
  auto env = ui_kit::UiEnvironment::forTests();
  LetterBadge badge(*env, "A", QColor(Qt::darkRed));
  EXPECT_EQ(badge.size(), QSize(std::lround(env->scaled(25)), std::lround(env->scaled(25))));
  const QImage image = badge.grab().toImage();
  // Sampled near the corner so that the background is read and not the letter drawn on it.
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::darkRed));

  int taps = 0;
  ToggleIconButton button(*env, ui_kit::Icon::record, false, QColor(Qt::yellow), [&] { ++taps; });
  EXPECT_EQ(button.iconColor(), env->currentTheme().icon);
  button.setOn(true);
  // When on, the icon takes the contrast colour for yellow, not yellow itself, so that it stays
  // readable on that fill.
  EXPECT_EQ(button.iconColor(), ui_kit::contrastOverlayColor(QColor(Qt::yellow)));
  button.resize(24, 24);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(taps, 1);

  // The toolbar group's help is its title without tooltip unless the group's own item says more.
  EXPECT_EQ(ToolbarGroup::helpFor("View", std::nullopt).tooltip, false);
  auto own = ui_kit::HelpItem::of("rondelay", "toolbar/view");
  own.tooltip = true;
  // The merged item keeps the group's title and takes the tooltip flag from the group's own item.
  const auto merged = ToolbarGroup::helpFor("View", own);
  EXPECT_EQ(merged.title, "View");
  EXPECT_EQ(merged.tooltip, true);
}

TEST(SmallViews, TemplatePanelCreatePromptAndContainersScreenshots) {
  for (const auto brightness : {ui_kit::Brightness::dark, ui_kit::Brightness::light}) {
    auto env = ui_kit::UiEnvironment::forTests();
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    platform::ProviderContainer container;
    // Adding the content to the layout makes frame its parent, so each call also deletes the
    // widget it was given. Callers therefore pass fresh widgets without a parent and must not use
    // them afterwards.
    const auto shoot = [&](QWidget* content, const QString& name, QSize size) {
      QWidget frame;
      ui_kit::applyThemePalette(&frame, env->currentTheme());
      auto* layout = new QVBoxLayout(&frame);
      layout->addWidget(content);
      frame.resize(size);
      frame.show();
      testing::saveShot(&frame, name, brightness);
    };
    shoot(buildTemplatePanel(*env, container), "template_panel", {900, 400});
    shoot(new MissingMatrixView(*env, container), "create_prompt", {900, 400});

    // Has no parent until shoot() takes it over at the end of the loop body.
    auto* containers = new QWidget;
    auto* column = new QVBoxLayout(containers);
    auto* badges = new QHBoxLayout;
    badges->addWidget(new LetterBadge(*env, "A", QColor(0x8B, 0xC3, 0x4A), QColor(Qt::black)));
    badges->addWidget(new LetterBadge(*env, "MIDI", QColor(0xFF, 0x52, 0x52)));
    badges->addWidget(new ToggleIconButton(*env, ui_kit::Icon::record, true, QColor(0xFF, 0x52, 0x52), {}));
    badges->addWidget(new ToggleIconButton(*env, ui_kit::Icon::record, false, QColor(0xFF, 0x52, 0x52), {}));
    badges->addStretch(1);
    column->addLayout(badges);
    column->addWidget(new ToolbarGroup(*env, "View", {new QPushButton("Scenes"), new QPushButton("Tracks")}));
    column->addWidget(new FramedValueField(*env, ui_kit::plainDecimalFieldConfig(120, [](double) {})));
    column->addWidget(new SideTabPanel(*env, new QLabel("Side tab"), 2));
    column->addWidget(
        new KeyValueTable(*env, {{"Tempo", new QLabel("120.00")}, {"Signature", new QLabel("4/4")}}, 1));
    for (int index : {0, 1, 2}) {
      // The builder copies index because ContextTint may call it again after this loop step has
      // ended. Its widgets must use the environment passed in, not env, or they would miss the
      // tint.
      column->addWidget(new ContextTint(
          *env, container,
          [index](ui_kit::UiEnvironment& tinted) -> QWidget* {
            auto* field = new FramedValueField(tinted, ui_kit::plainDecimalFieldConfig(index, [](double) {}));
            return new ToolbarGroup(tinted, QStringLiteral("Context %1").arg(index), {field});
          },
          index));
    }
    shoot(containers, "small_containers", {420, 520});
  }
}

}  // namespace
}  // namespace vornakit::matrix
