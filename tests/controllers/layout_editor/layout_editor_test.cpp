/*
 * Exercises the editing rules of the projection layout without any widgets. LayoutEditorState
 * carries the mode and the selection, ControllerLayoutHolder carries the data being edited, and
 * the editing functions work on one or both of them. A session begins with enterEditMode, which
 * fills the holder, and ends with leaveEditMode, which hands the edited data to a save callback.
 * Both objects notify listeners, so many tests count the notes as well as the results. The rest
 * covers control ids, canvas coordinates and the long press.
 */
#include "controllers/projection/layout_editor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <regex>
#include <set>

namespace vornakit::controllers::projection {
namespace {

LayoutControl control(std::string id, std::vector<std::string> mappings, int x = 0, int y = 0) {
  LayoutControl c;
  c.id = std::move(id);
  c.mappings = std::move(mappings);
  c.x = x;
  c.y = y;
  return c;
}

// The subscriptions capture this and count into the fields above them. Declared last, they are
// destroyed first, before the counters and the objects they listen to.
struct Editor : ::testing::Test {
  LayoutEditorState state;
  ControllerLayoutHolder holder;
  int stateNotes = 0;
  int holderNotes = 0;
  platform::Subscription s1 = state.listen([this] { ++stateNotes; });
  platform::Subscription s2 = holder.listen([this] { ++holderNotes; });

  void edit(std::vector<LayoutControl> controls, int gridSize = 32) {
    ProjectionUnitData data;
    data.unitId = 7;
    data.compartmentData.customData.gridSize = gridSize;
    data.compartmentData.customData.controls = std::move(controls);
    // Entering edit mode notifies both objects itself, so the counters are cleared afterwards and
    // a test sees only the notes its own steps cause.
    enterEditMode(state, holder, data);
    stateNotes = holderNotes = 0;
  }
  LayoutControl& at(std::size_t i) { return holder.layout()->controls.at(i); }
  std::vector<std::string> ids() {
    std::vector<std::string> out;
    for (const auto& c : holder.layout()->controls) out.push_back(c.id);
    return out;
  }
};

TEST_F(Editor, EnterAndLeaveEditMode) {
  ProjectionUnitData data;
  data.unitId = 3;
  data.compartmentData.customData.controls = {control("a", {"m"})};
  enterEditMode(state, holder, data);
  EXPECT_EQ(state.mode(), PageMode::edit);
  EXPECT_EQ(holder.content(), data);
  EXPECT_EQ(std::pair(stateNotes, holderNotes), std::pair(1, 1));
  // Going through editMulti gives leaveEditMode a selection to clear. Mode and selection then
  // change under a single note, as checked below.
  longPressControl(state, holder.layout()->controls[0]);
  ASSERT_EQ(state.mode(), PageMode::editMulti);
  std::vector<ProjectionUnitData> saved;
  const int notesBefore = stateNotes;
  leaveEditMode(state, holder, [&](const ProjectionUnitData& d) {
    EXPECT_EQ(stateNotes, notesBefore);  // saved before anyone hears of view mode
    saved.push_back(d);
  });
  EXPECT_EQ(state.mode(), PageMode::view);
  EXPECT_TRUE(state.selectedControlIds().empty());
  EXPECT_EQ(saved, std::vector{data});
  EXPECT_EQ(stateNotes, notesBefore + 1);
  // Entering while the data is loading or failed leaves nothing to save.
  enterEditMode(state, holder, std::nullopt);
  leaveEditMode(state, holder, [&](const ProjectionUnitData& d) { saved.push_back(d); });
  EXPECT_EQ(saved.size(), 1u);
  EXPECT_EQ(state.mode(), PageMode::view);
}

TEST_F(Editor, TapAndLongPressRules) {
  edit({control("a", {"m1"}), control("b", {"m2"}), control("c", {"m3"})});
  // edit: a tap edits the one control, a long press enters editMulti with it selected.
  EXPECT_EQ(tapControl(state, at(0), "Fader"), (ControlEditorRequest{"Fader", {"a"}, false}));
  // In edit mode a tap only returns a request; neither mode nor selection changes, so there is
  // nothing to announce.
  EXPECT_EQ(stateNotes, 0);
  EXPECT_EQ(longPressControl(state, at(1)), std::nullopt);
  EXPECT_EQ(state.mode(), PageMode::editMulti);
  EXPECT_EQ(state.selectedControlIds(), std::vector<std::string>{"b"});
  // editMulti: taps toggle, the selection keeps insertion order.
  EXPECT_EQ(tapControl(state, at(2), "x"), std::nullopt);
  EXPECT_EQ(tapControl(state, at(0), "x"), std::nullopt);
  EXPECT_EQ(state.selectedControlIds(), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(longPressControl(state, at(2)), (ControlEditorRequest{"3 controls", {"b", "c", "a"}, true}));
  tapControl(state, at(2), "x");
  EXPECT_EQ(state.selectedControlIds(), (std::vector<std::string>{"b", "a"}));
  // Long press on an unselected control in editMulti does nothing.
  const int before = stateNotes;
  EXPECT_EQ(longPressControl(state, at(2)), std::nullopt);
  EXPECT_EQ(state.selectedControlIds(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(stateNotes, before);
  // Deselecting the last selected control returns to edit.
  tapControl(state, at(1), "x");
  tapControl(state, at(0), "x");
  EXPECT_EQ(state.mode(), PageMode::edit);
  EXPECT_TRUE(state.selectedControlIds().empty());
  // Two taps give two notes, even though the second one changes both the selection and the mode.
  EXPECT_EQ(stateNotes, before + 2);
}

// A drop is cut to a whole number, held at 0 or above and moved to the nearest grid line, with
// halves going up. On a grid of 32, 47.9 becomes 47, which is 1.47 steps and lands on 32; 48 is
// 1.5 steps and lands on 64. For 1e30 the result stays at the largest int, since the next grid
// line, 2147483648, no longer fits.
TEST_F(Editor, MoveTruncatesClampsAndSnaps) {
  struct Case {
    double dropX;
    int x;
  };
  for (const Case& c : {Case{47, 32}, Case{48, 64}, Case{47.9, 32}, Case{16, 32}, Case{15.99, 0},
                        Case{-20, 0}, Case{-0.5, 0}, Case{1e30, std::numeric_limits<int>::max()}}) {
    SCOPED_TRACE(c.dropX);
    edit({control("a", {"m"}, 64, 64)});
    EXPECT_TRUE(moveControls(state, holder, "a", {c.dropX, 64}));
    EXPECT_EQ(at(0).x, c.x);
    EXPECT_EQ(at(0).y, 64);
    EXPECT_EQ(holderNotes, 1);
  }
  edit({control("a", {"m"}, 0, 0)}, 100);
  moveControls(state, holder, "a", {150, 149.9});
  EXPECT_EQ(std::pair(at(0).x, at(0).y), std::pair(200, 100));
  // An unknown id moves nothing and notifies nothing.
  EXPECT_FALSE(moveControls(state, holder, "zzz", {300, 300}));
  EXPECT_EQ(holderNotes, 1);
}

// The dragged control is snapped first, 128.7 to 128, and the distance it really moved is applied
// to the others. The offset survives only until a bound is hit: b would land at y = 32 - 64 = -32
// and is held at 0.
TEST_F(Editor, MultiMoveKeepsOffsetsAndIgnoresUnselectedDrags) {
  edit({control("a", {"m1"}, 64, 64), control("b", {"m2"}, 160, 32), control("c", {"m3"}, 320, 320)});
  longPressControl(state, at(0));
  tapControl(state, at(1), "");
  // a moves by (+64, -64): b follows by the same offset, its y clamps at 0; c is not selected.
  EXPECT_TRUE(moveControls(state, holder, "a", {128.7, 0}));
  EXPECT_EQ(std::pair(at(0).x, at(0).y), std::pair(128, 0));
  EXPECT_EQ(std::pair(at(1).x, at(1).y), std::pair(224, 0));
  EXPECT_EQ(std::pair(at(2).x, at(2).y), std::pair(320, 320));
  EXPECT_FALSE(moveControls(state, holder, "c", {0, 0}));
  EXPECT_EQ(std::pair(at(2).x, at(2).y), std::pair(320, 320));
}

// The drop point is cut and snapped as in a move: 95 on a grid of 64 is 1.48 steps and gives 64,
// 31 gives 0. The new control is one grid cell in size, so its sides are 64 and not the default
// 32. Passing the id source in makes the id predictable.
TEST_F(Editor, NewControlForADroppedMapping) {
  edit({control("a", {"m1"})}, 64);
  int n = 0;
  const auto id =
      addControlForMapping(holder, "m2", {95.9, 31.9}, [&] { return "id" + std::to_string(++n); });
  EXPECT_EQ(id, "id1");
  ASSERT_EQ(holder.layout()->controls.size(), 2u);
  LayoutControl expected = control("id1", {"m2"}, 64, 0);
  expected.width = expected.height = 64;
  EXPECT_EQ(at(1), expected);
  EXPECT_EQ(holderNotes, 1);
  ControllerLayoutHolder empty;
  EXPECT_EQ(addControlForMapping(empty, "m", {0, 0}), std::nullopt);
}

// Version and variant bits are forced whatever the input, which all ones and all zeros make
// visible: the seventh byte turns from ff to 4f and from 00 to 40, the ninth from ff to bf and
// from 00 to 80.
TEST(ControlIds, VersionFourUuids) {
  std::array<std::uint8_t, 16> ones;
  ones.fill(0xff);
  EXPECT_EQ(uuidV4Text(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  EXPECT_EQ(uuidV4Text({}), "00000000-0000-4000-8000-000000000000");
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const auto id = newControlId();
    EXPECT_TRUE(std::regex_match(id, form)) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
}

// Combining needs exactly one mapping on each side and is refused in editMulti. canCombineControls
// and combineControls must agree in each case, and a refusal leaves the layout untouched and sends
// no note.
TEST_F(Editor, CombineAcceptRules) {
  struct Case {
    std::vector<std::string> dragged;
    std::vector<std::string> target;
    bool multi;
    bool accepted;
  };
  for (const Case& c : {Case{{"m1"}, {"m2"}, false, true}, Case{{"m1", "m3"}, {"m2"}, false, false},
                        Case{{"m1"}, {"m2", "m3"}, false, false}, Case{{}, {"m2"}, false, false},
                        Case{{"m1"}, {"m2"}, true, false}}) {
    edit({control("t", c.target), control("d", c.dragged)});
    if (c.multi) longPressControl(state, at(0));
    EXPECT_EQ(canCombineControls(state, at(1), at(0)), c.accepted);
    EXPECT_EQ(combineControls(state, holder, "d", "t"), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(ids(), std::vector<std::string>{"t"});
      // The target survives and keeps its own mapping in front.
      EXPECT_EQ(at(0).mappings, (std::vector<std::string>{"m2", "m1"}));
      EXPECT_EQ(holderNotes, 1);
    } else {
      EXPECT_EQ(ids(), (std::vector<std::string>{"t", "d"}));
      EXPECT_EQ(holderNotes, 0);
    }
  }
  // Dropped onto itself, a control is not lost.
  edit({control("a", {"m1"})});
  EXPECT_FALSE(combineControls(state, holder, "a", "a"));
  EXPECT_EQ(ids(), std::vector<std::string>{"a"});
}

// The palette offers mappings that no control uses and that are both visible and enabled, in the
// order of the compartment. "hidden" and "off" each fail one of the two flags, so they stay out
// although no control has them.
TEST_F(Editor, PaletteRemovalAndOffer) {
  edit({control("a", {"m1", "m2"}), control("b", {"m3"})});
  auto data = *holder.content();
  data.compartmentData.mappings = {
      {"m1"}, {"m2"}, {"m3"}, {"m4"}, {"hidden", {}, {}, false, true}, {"off", {}, {}, true, false}, {"m5"}};
  holder.setContent(data);
  // The list is computed afresh from the holder on each call, so it reflects the removal below
  // without any refresh step.
  const auto offered = [&] {
    std::vector<std::string> out;
    for (const auto* m : paletteMappings(*holder.content())) out.push_back(m->id);
    return out;
  };
  EXPECT_EQ(offered(), (std::vector<std::string>{"m4", "m5"}));
  longPressControl(state, at(1));
  EXPECT_FALSE(removeControlByPalette(state, holder, "a"));
  EXPECT_EQ(ids(), (std::vector<std::string>{"a", "b"}));
  tapControl(state, at(1), "");  // back to edit
  EXPECT_TRUE(removeControlByPalette(state, holder, "a"));
  EXPECT_EQ(ids(), std::vector<std::string>{"b"});
  EXPECT_EQ(offered(), (std::vector<std::string>{"m1", "m2", "m4", "m5"}));
  EXPECT_EQ(holderNotes, 1);
}

// The first step would reach 0 and is held at 32. It still sends a note, which is why three calls
// give three notes.
TEST_F(Editor, GridSizeSteps) {
  edit({});
  changeGridSize(holder, -32);
  EXPECT_EQ(holder.layout()->gridSize, 32);
  changeGridSize(holder, 32);
  changeGridSize(holder, 32);
  EXPECT_EQ(holder.layout()->gridSize, 96);
  EXPECT_EQ(holderNotes, 3);
}

TEST(CanvasPoints, ScaleMustDivide) {
  EXPECT_EQ(layoutPointFromCanvas(100, 50, 2)->x, 50);
  EXPECT_EQ(layoutPointFromCanvas(100, 50, 2)->y, 25);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (auto [x, y, s] : {std::tuple{1.0, 1.0, 0.0}, std::tuple{1.0, 1.0, -1.0}, std::tuple{1.0, 1.0, nan},
                         std::tuple{1.0, 1.0, inf}, std::tuple{nan, 1.0, 1.0}, std::tuple{1.0, inf, 1.0}})
    EXPECT_EQ(layoutPointFromCanvas(x, y, s), std::nullopt);
  // Snapping by itself has no lower bound; holding positions at 0 is done elsewhere, when controls
  // are moved.
  EXPECT_EQ(snapToGrid(-16, 32), -32);  // halves away from zero on both sides
  EXPECT_EQ(snapToGrid(16, 32), 32);
  EXPECT_EQ(snapToGrid(-15, 32), 0);
}

// The distance is the sum of both axes: (5, 4) is 9 and stays within 10, (6, 5) is 11 and cancels,
// though the straight line is under 8. move() tells whether the press is still pending, expire()
// whether it becomes a long press, and release() whether one has happened. A new press starts
// over.
TEST(LongPress, FiresUnlessMovedPastTheDragDistanceOrReleased) {
  LongPressRule rule(10);
  rule.press(100, 100);
  EXPECT_TRUE(rule.move(105, 104));  // 9 away: still pending
  EXPECT_TRUE(rule.expire());
  EXPECT_TRUE(rule.release());  // the release after a long press is no tap
  rule.press(100, 100);
  EXPECT_FALSE(rule.move(106, 105));
  EXPECT_FALSE(rule.expire());
  EXPECT_FALSE(rule.release());
  rule.press(0, 0);
  EXPECT_FALSE(rule.release());
  EXPECT_FALSE(rule.expire());
}

TEST(LongPress, TimerFiresOnceAfterTheInterval) {
  int argc = 0;
  // Timers need an application object and a running event loop. Qt keeps a reference to argc, so
  // argc must outlive app.
  QCoreApplication app(argc, nullptr);
  int fired = 0;
  LongPressTimer timer(
      10, [&] { ++fired; }, std::chrono::milliseconds(30));
  // Runs the event loop by hand. 100 ms leaves a wide margin over the 30 ms interval, so a timer
  // that was not cancelled would have fired.
  const auto pump = [&](int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  };
  timer.press(0, 0);
  pump(100);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(timer.release());
  timer.press(0, 0);
  timer.move(20, 0);
  pump(100);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer.release());
  timer.press(0, 0);
  EXPECT_FALSE(timer.release());
  pump(100);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace vornakit::controllers::projection
