// The slot panel over either transport: its sections by the number of clips, picking a clip through
// the picker, a picked index that the clip list no longer reaches, the panel following its clips
// through new grids, a rename through the picked clip's inspector, and grabs in both themes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "inspectors/clip_inspector.h"
#include "inspectors/slot_inspector.h"
#include "inspectors/support/pane_grabs.h"
#include "matrix/slot_clip_picker.h"
#include "matrix/support/command_host_rig.h"
#include "model/matrix_settings.h"
#include "support/widget_test_support.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/tap_gesture.h"
#include "ui_kit/theme.h"

namespace vornakit::inspectors {
namespace {

using matrix::test::CommandHostRig;
using matrix::test::commandText;
using matrix::test::Transport;
using model::Clip;
using ::testing::ElementsAre;

// The id also names the source file, so clip "k0" plays /loops/k0.wav, and clips with different
// ids differ in their source too. The color index refers to the palette set by the fixture.
Clip clip(const std::string& id, const std::string& name, std::int64_t colorIndex = 0) {
  Clip c;
  c.id = id;
  c.name = name;
  c.source = {model::Source::File{{"/loops/" + id + ".wav"}}};
  c.color = {model::ClipColor::PaletteColor{{.index = colorIndex}}};
  return c;
}

// Ids count from zero and names from one: clips(3) gives k0 "Take 1", k1 "Take 2" and k2 "Take 3".
// An id therefore tells the clip's index directly.
std::vector<Clip> clips(int count) {
  std::vector<Clip> out;
  for (int i = 0; i < count; ++i)
    out.push_back(clip("k" + std::to_string(i), "Take " + std::to_string(i + 1), i));
  return out;
}

// Puts the color palette and an empty slot in place before a test begins. Tests then change the
// slot through setClips, before or after opening a panel, and use the manual clock of the
// environment to complete a tap.
class SlotInspectorTest : public ::testing::TestWithParam<Transport> {
 protected:
  SlotInspectorTest() {
    auto settings = model::defaultMatrixSettings();
    settings.colorPalette.entries = {{{230, 80, 60}}, {{60, 160, 90}}, {{70, 110, 220}}, {{240, 190, 40}}};
    rig.container().set(host_api::matrixSettingsProvider, settings);
    setClips({});
  }
  // The slot at column 0, row 0 holds these clips; the matrix has two columns and three rows.
  void setClips(const std::vector<Clip>& inSlot) {
    // Every call builds a complete new grid, so an open panel must find its slot and clips again
    // by address. The pump at the end gives it time to do so before the test looks.
    model::Matrix m = model::emptyMatrix();
    model::Column first;
    first.id = "c0";
    first.slots = std::vector<model::Slot>{{.id = "s0", .row = 0, .clips = inSlot}};
    model::Column second;
    // The second column gets no slots, which lets a test open an address where no slot exists.
    second.id = "c1";
    m.columns = std::vector<model::Column>{first, second};
    m.rows = std::vector<model::Row>{{.id = "r0"}, {.id = "r1"}, {.id = "r2"}};
    rig.container().set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(m));
    app::testing::pumpFor(std::chrono::milliseconds(20));
  }
  // The default address is the slot in column 0 and row 0, the one that setClips fills. The caller
  // owns the panel.
  std::unique_ptr<SlotInspector> open(model::SlotAddress address = {}) {
    auto view = std::make_unique<SlotInspector>(*env, rig.container(), address);
    view->resize(420, 1200);
    view->show();
    app::testing::pumpFor(std::chrono::milliseconds(10));
    return view;
  }
  // Taps the chip of that clip index and waits out the double-click interval.
  void pick(SlotInspector& view, std::int64_t clipIndex) {
    // A fatal assertion leaves only this helper, not the test that called it, so the test goes on
    // with nothing picked.
    ASSERT_NE(view.picker(), nullptr);
    for (auto* chip : view.picker()->chips()) {
      // Chips are matched by the clip's address, not by their position, because the picker orders
      // them by name after the first clip.
      if (chip->input().clip->address.clipIndex != clipIndex) continue;
      QTest::mouseClick(chip, Qt::LeftButton);
      // A single tap counts only once no second click can follow, and that wait is measured on the
      // environment's clock. It moves only by hand, so pumping events alone would never complete
      // the tap; 10 ms are added to get past the limit.
      static_cast<ui_kit::ManualClock&>(env->clock())
          .advance(std::chrono::milliseconds(QApplication::doubleClickInterval() + 10));
      app::testing::pumpFor(std::chrono::milliseconds(20));
      return;
    }
    FAIL() << "no chip for clip " << clipIndex;
  }

  CommandHostRig rig{GetParam()};
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
};

// No value covers both cases: the panel has no clip inspector, or it has one that shows no clip.
std::optional<std::string> shownClipId(const SlotInspector& view) {
  if (!view.clipInspector() || !view.clipInspector()->shownClip()) return std::nullopt;
  return view.clipInspector()->shownClip()->id;
}

// The marks come in chip order, and a panel without a picker gives an empty list.
std::vector<bool> pickedMarks(const SlotInspector& view) {
  std::vector<bool> out;
  if (view.picker()) {
    for (auto* chip : view.picker()->chips()) out.push_back(chip->input().picked);
  }
  return out;
}

// The arguments are the picked index and the number of clips. An index from 0 up to count - 1 is
// used as it is; with three clips, 3, 5 and -1 all fall back to 0. With no clips there is nothing
// to show, whatever the index.
TEST(ShownClipIndex, ThePickedClipElseTheFirstNoneWhenEmpty) {
  EXPECT_EQ(shownClipIndex(0, 0), std::nullopt);
  EXPECT_EQ(shownClipIndex(2, 3), 2);
  EXPECT_EQ(shownClipIndex(3, 3), 0);
  EXPECT_EQ(shownClipIndex(5, 3), 0);
  EXPECT_EQ(shownClipIndex(-1, 3), 0);
}

TEST_P(SlotInspectorTest, SectionsFollowTheNumberOfClips) {
  // Zero, one and three clips stand for the three layouts: title alone, the clip's inspector
  // alone, and picker plus inspector.
  struct Case {
    int clipCount;
    bool picker;
    std::optional<std::string> shown;
  };
  for (const Case& c : {Case{0, false, std::nullopt}, Case{1, false, "k0"}, Case{3, true, "k0"}}) {
    SCOPED_TRACE(c.clipCount);
    setClips(clips(c.clipCount));
    const auto view = open();
    EXPECT_EQ(view->title(), "Slot 1/1");
    EXPECT_EQ(view->kind(), InspectorPanelKind::none);
    EXPECT_EQ(shownClipId(*view), c.shown);
    EXPECT_EQ(view->pickerSection() != nullptr, c.picker);
    // Title only for an empty slot: nothing below it.
    EXPECT_EQ(view->body()->count(), (c.picker ? 1 : 0) + (c.shown ? 1 : 0));
    if (!c.picker) continue;
    // The picker has to come first, above the settings of the clip it selects.
    EXPECT_EQ(view->body()->itemAt(0)->widget(), view->pickerSection());
    EXPECT_EQ(view->pickerSection()->headingText(), "Select clip");
    ASSERT_EQ(view->pickerSection()->rows().size(), 1u);
    EXPECT_EQ(view->pickerSection()->rows().front()->row().label, std::nullopt);
    EXPECT_EQ(view->picker()->chips().size(), 3u);
    // Before any tap the first clip already counts as picked, so its chip is marked.
    EXPECT_EQ(pickedMarks(*view), (std::vector<bool>{true, false, false}));
    auto* help = ui_kit::HelpHover::of(view->picker());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->item().key->path, "inspector/slot/clip-picker");
    EXPECT_EQ(help->item().title, "Clip picker");
    EXPECT_TRUE(help->item().description->endsWith("\n\nClick on one of the clips to reveal its settings!"));
  }
  // The title comes from the address alone, each part plus one, so it is right even where the grid
  // has no slot.
  EXPECT_EQ(open({.columnIndex = 1, .rowIndex = 2})->title(), "Slot 2/3");
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

TEST_P(SlotInspectorTest, PickingShowsThatClipAndAnIndexBeyondTheListShowsTheFirst) {
  setClips(clips(6));
  const auto view = open();
  // Index 5 is the last of six, so cutting the list to three puts it out of reach.
  pick(*view, 5);
  EXPECT_EQ(view->pickedIndex(), 5);
  EXPECT_EQ(shownClipId(*view), "k5");
  EXPECT_EQ(view->clipInspector()->address().clipIndex, 5);
  EXPECT_EQ(pickedMarks(*view), (std::vector<bool>{false, false, false, false, false, true}));
  // The host removes clips: three are left, the first is shown and the index stays.
  setClips(clips(3));
  EXPECT_EQ(view->pickedIndex(), 5);
  EXPECT_EQ(shownClipId(*view), "k0");
  // No chip is marked although the first clip is shown: the mark follows the kept index 5, not the
  // clip that is shown in its place. That kept index is what brings k5 back later.
  EXPECT_EQ(pickedMarks(*view), (std::vector<bool>{false, false, false}));
  // Back to six: the picked clip again.
  setClips(clips(6));
  EXPECT_EQ(shownClipId(*view), "k5");
  // Picking 0 explicitly replaces the kept index, so the first clip is now shown by choice and no
  // longer as a fallback.
  pick(*view, 0);
  EXPECT_EQ(shownClipId(*view), "k0");
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

// The panel stays open throughout while its slot goes from one clip to none, to one, to another
// and to three.
TEST_P(SlotInspectorTest, FollowsItsClipsThroughNewGrids) {
  setClips(clips(1));
  const auto view = open();
  auto* inspector = view->clipInspector();
  setClips({});
  EXPECT_EQ(view->clipInspector(), nullptr);
  EXPECT_EQ(view->pickerSection(), nullptr);
  setClips({clip("n0", "New")});
  ASSERT_NE(view->clipInspector(), nullptr);
  EXPECT_EQ(shownClipId(*view), "n0");
  // A new grid with the same clip index keeps the inspector, which shows the new clip.
  inspector = view->clipInspector();
  setClips({clip("n1", "Newer")});
  EXPECT_EQ(view->clipInspector(), inspector);
  EXPECT_EQ(shownClipId(*view), "n1");
  // A second clip brings the picker; renaming a clip reorders its chips.
  setClips({clip("n1", "Newer"), clip("b", "b"), clip("a", "a")});
  // Reads the picker on each call, so it stays right if the chips were rebuilt in between.
  auto labels = [&] {
    std::vector<QString> out;
    for (auto* chip : view->picker()->chips()) out.push_back(chip->label());
    return out;
  };
  ASSERT_NE(view->picker(), nullptr);
  // The first clip of the slot leads with a star whatever its name; the others follow by name, so
  // "a" stands before "b" although the slot holds them the other way round.
  EXPECT_EQ(labels(), (std::vector<QString>{"\u2605 Newer", "a", "b"}));
  auto grid = rig.container().read(host_api::matrixGridProvider);
  // Index 2 is the position in the slot, where "a" is last, not its place among the chips. Only
  // that clip's value is set, the grid stays, and the new name "c" moves its chip behind "b".
  host_api::slotAtAddress(*grid, {0, 0})->clips.value().at(2)->clip.set(clip("a", "c"));
  app::testing::pumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(labels(), (std::vector<QString>{"\u2605 Newer", "b", "c"}));
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

TEST_P(SlotInspectorTest, RenamingThePickedClipSendsItsName) {
  setClips(clips(2));
  const auto view = open();
  // Picking the second clip makes the check meaningful: the command must address clip 1, which a
  // panel stuck on the first clip would get wrong.
  pick(*view, 1);
  ASSERT_EQ(shownClipId(*view), "k1");
  // The name row is found by its label in whichever section holds it; the check after the loop
  // stops the test if no such field turned up.
  QLineEdit* name = nullptr;
  for (auto* section : view->clipInspector()->sections()) {
    for (auto* row : section->rows()) {
      if (row->row().label == "Name") name = row->findChild<QLineEdit*>();
    }
  }
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "Take 2");
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, "Solo");
  QTest::keyClick(name, Qt::Key_Return);
  // Only the name is sent, with the full clip address, and exactly once although the text was
  // typed letter by letter.
  EXPECT_THAT(rig.takeCommands(1),
              ElementsAre(commandText("SetClipName",
                                      "clipAddress { matrixId: 9 clipAddress { slotAddress { columnIndex: 0 "
                                      "rowIndex: 0 } clipIndex: 1 } } name: \"Solo\"")));
}

TEST_P(SlotInspectorTest, GrabsInBothThemes) {
  if (GetParam() != Transport::grpc) GTEST_SKIP() << "one set of pictures";
  // Two clips are the fewest that bring up the picker, and different color indexes make their
  // chips distinct in the picture.
  setClips({clip("g", "Guitar", 0), clip("k", "Keys", 2)});
  test::grabOnPaneInBothThemes(
      *env, QStringLiteral("slot_inspector_two_clips"),
      [&] { return new SlotInspector(*env, rig.container(), {}); },
      [](QWidget* view) { EXPECT_NE(static_cast<SlotInspector*>(view)->picker(), nullptr); });
}

// Runs the fixture's tests once for each transport; the plain index test above takes no parameter
// and runs once.
INSTANTIATE_TEST_SUITE_P(BothTransports, SlotInspectorTest,
                         ::testing::Values(Transport::grpc, Transport::embedded),
                         matrix::test::transportTestName);

}  // namespace
}  // namespace vornakit::inspectors
