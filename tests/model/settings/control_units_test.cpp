/*
 * Checks reading, writing and text forms of control units, simple mappings and controller routes,
 * along with the two lookups built on them, covers and routeLabel. Documents for units and
 * mappings run through expectGolden and expectReadFailure, so each golden input is read, written
 * in canonical form and read again. Controller routes are only read here, so their tests call
 * readControllerRouting on parsed JSON and inspect the result or the thrown error directly.
 */
#include <gtest/gtest.h>

#include <limits>
#include <unordered_set>

#include "model/control_units.h"
#include "model/settings/document_tables.h"

namespace vornakit::model {
namespace {

using testing::ErrorKind;
using testing::expectGolden;
using testing::expectReadFailure;

TEST(ControlUnitConfig, GoldenRoundTripsAndTextForms) {
  // The second case gives its keys in another order and leaves out palette_color. The writer
  // restores a fixed order, column_index before row_index included, and writes the missing color
  // as null.
  const testing::Golden cases[] = {
      {R"({"control_units":[]})", R"({"control_units":[]})", "ControlUnitConfig(controlUnits: [])"},
      {R"({"control_units":[{"row_count":2,"column_count":4,"top_left_corner":{"row_index":0,"column_index":2},)"
       R"("name":"Grid","id":7}]})",
       R"({"control_units":[{"id":7,"name":"Grid","palette_color":null,"top_left_corner":{"column_index":2,)"
       R"("row_index":0},"column_count":4,"row_count":2}]})",
       "ControlUnitConfig(controlUnits: [ControlUnit(id: 7, name: Grid, paletteColor: null, topLeftCorner: "
       "SlotAddress(columnIndex: 2, rowIndex: 0), columnCount: 4, rowCount: 2)])"},
  };
  for (const auto& c : cases) expectGolden<ControlUnitConfig>(c);
}

TEST(ControlUnitConfig, ReadFailures) {
  // The list itself, the corner and both of the corner's indexes are required, and an id of 1.0 is
  // refused because an integer is expected. An error deep inside one unit fails the read of the
  // whole config.
  const testing::ReadFailure cases[] = {
      {R"({})", ErrorKind::typeMismatch},
      {R"({"control_units":[{"id":1,"name":"u","column_count":1,"row_count":1}]})", ErrorKind::typeMismatch},
      {R"({"control_units":[{"id":1.0,"name":"u","top_left_corner":{"column_index":0,"row_index":0},)"
       R"("column_count":1,"row_count":1}]})",
       ErrorKind::typeMismatch},
      {R"({"control_units":[{"id":1,"name":"u","top_left_corner":{"column_index":0},"column_count":1,)"
       R"("row_count":1}]})",
       ErrorKind::typeMismatch},
  };
  for (const auto& c : cases) expectReadFailure<ControlUnitConfig>(c);
}

TEST(ControlUnit, Covers) {
  // Starts at column 2, row 0 and spans 4 columns and 2 rows, so it covers columns 2 to 5 and rows
  // 0 to 1.
  const ControlUnit unit{1, "u", std::nullopt, SlotAddress{2, 0}, 4, 2};
  struct Cell {
    std::int64_t column, row;
    bool covered;
  };
  // Both ends of each range are probed: column 5 is the last one inside and 6 the first one
  // outside, and row 2 is just past the end. Negative indexes are valid arguments that are simply
  // not covered.
  const Cell cells[] = {
      {2, 0, true},  {5, 1, true},  {3, 1, true},   {1, 0, false},
      {6, 0, false}, {2, 2, false}, {2, -1, false}, {-1, 0, false},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(std::to_string(c.column) + "/" + std::to_string(c.row));
    EXPECT_EQ(covers(unit, c.column, c.row), c.covered);
  }
}

TEST(ControlUnit, CoversNothingWhenEmptyAndNeverOverflows) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // A zero or negative count makes the unit empty, so not even its own top left cell is covered,
  // although the row count of 5 would allow it.
  EXPECT_FALSE(covers(ControlUnit{1, "u", std::nullopt, SlotAddress{0, 0}, 0, 5}, 0, 0));
  EXPECT_FALSE(covers(ControlUnit{1, "u", std::nullopt, SlotAddress{0, 0}, -3, 5}, 0, 0));
  // A start near the top with a huge count must not wrap around to cover small indexes.
  const ControlUnit huge{1, "u", std::nullopt, SlotAddress{kMax - 1, kMax - 1}, kMax, kMax};
  // The sum of start and count does not fit in 64 bits here, and signed overflow is undefined in
  // C++. The comparison must hold without forming that sum.
  EXPECT_FALSE(covers(huge, 0, 0));
  // The distance from the start is only 1, well below the count, so the largest possible index is
  // covered.
  EXPECT_TRUE(covers(huge, kMax, kMax));
  // The range starts at kMin and holds kMax cells. As kMin + kMax is -1, the last covered index is
  // -2.
  const ControlUnit fromMin{1, "u", std::nullopt, SlotAddress{kMin, kMin}, kMax, kMax};
  EXPECT_TRUE(covers(fromMin, -2, -2));
  // The distance from kMin to kMax does not fit in a signed 64-bit integer either; a wrapped
  // difference would be -1 and must not count as being inside.
  EXPECT_FALSE(covers(fromMin, kMax, 0));
}

TEST(SimpleMappingContainer, GoldenRoundTripsAndTextForms) {
  // Keys that a variant does not use are dropped: the "number" given with MoreComplicated is gone
  // from the output. The kind is written after the fields of the variant, wherever it stood in the
  // input.
  const testing::Golden cases[] = {
      {R"({"mappings":[]})", R"({"mappings":[]})", "SimpleMappingContainer(mappings: [])"},
      {R"({"mappings":[{"target":{"index":3,"kind":"TriggerColumn"},"source":{"number":60,"kind":"Note","channel":0}},)"
       R"({"source":{"kind":"MoreComplicated","number":1},"target":{"kind":"TapTempo"}}]})",
       R"({"mappings":[{"source":{"channel":0,"number":60,"kind":"Note"},"target":{"index":3,"kind":"TriggerColumn"}},)"
       R"({"source":{"kind":"MoreComplicated"},"target":{"kind":"TapTempo"}}]})",
       "SimpleMappingContainer(mappings: [SimpleMapping(source: SimpleSource.note(value: NoteSource(channel: "
       "0, "
       "number: 60)), target: SimpleMappingTarget.triggerColumn(value: ColumnAddress(index: 3))), "
       "SimpleMapping(source: SimpleSource.moreComplicated(), target: SimpleMappingTarget.tapTempo())])"},
  };
  for (const auto& c : cases) expectGolden<SimpleMappingContainer>(c);
}

TEST(SimpleMappingTarget, EveryVariant) {
  // Fields of a variant lie beside "kind" in the same object, not in a nested one, while the text
  // form shows them as a wrapped value. The last case carries an index that TapTempo has no use
  // for, and it is ignored.
  const testing::Golden cases[] = {
      {R"({"kind":"TriggerMatrix"})", R"({"kind":"TriggerMatrix"})", "SimpleMappingTarget.triggerMatrix()"},
      {R"({"kind":"TriggerColumn","index":0})", R"({"index":0,"kind":"TriggerColumn"})",
       "SimpleMappingTarget.triggerColumn(value: ColumnAddress(index: 0))"},
      {R"({"kind":"TriggerRow","index":5})", R"({"index":5,"kind":"TriggerRow"})",
       "SimpleMappingTarget.triggerRow(value: RowAddress(index: 5))"},
      {R"({"kind":"TriggerSlot","row_index":1,"column_index":2})",
       R"({"column_index":2,"row_index":1,"kind":"TriggerSlot"})",
       "SimpleMappingTarget.triggerSlot(value: SlotAddress(columnIndex: 2, rowIndex: 1))"},
      {R"({"kind":"SmartRecord"})", R"({"kind":"SmartRecord"})", "SimpleMappingTarget.smartRecord()"},
      {R"({"kind":"EnterSilenceModeOrPlayIgnited"})", R"({"kind":"EnterSilenceModeOrPlayIgnited"})",
       "SimpleMappingTarget.enterSilenceModeOrPlayIgnited()"},
      {R"({"kind":"SequencerRecordOnOffState"})", R"({"kind":"SequencerRecordOnOffState"})",
       "SimpleMappingTarget.sequencerRecordOnOffState()"},
      {R"({"kind":"SequencerPlayOnOffState"})", R"({"kind":"SequencerPlayOnOffState"})",
       "SimpleMappingTarget.sequencerPlayOnOffState()"},
      {R"({"kind":"TapTempo","index":9})", R"({"kind":"TapTempo"})", "SimpleMappingTarget.tapTempo()"},
  };
  for (const auto& c : cases) expectGolden<SimpleMappingTarget>(c);
}

TEST(SimpleMappingTarget, ReadFailures) {
  // A known kind with a missing field is a typeMismatch; an unknown kind is a unionKind error.
  // Kinds are matched with case, so "tapTempo" is unknown, and a kind that is not a string is
  // reported by its JSON text, here 3.
  const testing::ReadFailure cases[] = {
      {R"({"kind":"TriggerColumn"})", ErrorKind::typeMismatch},
      {R"({"kind":"TriggerSlot","column_index":1})", ErrorKind::typeMismatch},
      {R"({"kind":"tapTempo"})", ErrorKind::unionKind, R"(Invalid union type "tapTempo"!)",
       "SimpleMappingTarget"},
      {R"({"kind":3})", ErrorKind::unionKind, R"(Invalid union type "3"!)", "SimpleMappingTarget"},
  };
  for (const auto& c : cases) expectReadFailure<SimpleMappingTarget>(c);
  // The error names the union that failed, SimpleSource, even though the read started at the
  // container.
  expectReadFailure<SimpleMappingContainer>(
      {R"({"mappings":[{"source":{"kind":"Cc"},"target":{"kind":"TapTempo"}}]})", ErrorKind::unionKind,
       R"(Invalid union type "Cc"!)", "SimpleSource"});
  // A mapping without its source fails as a typeMismatch, since there is no object in which a kind
  // could be looked up.
  expectReadFailure<SimpleMappingContainer>(
      {R"({"mappings":[{"target":{"kind":"TapTempo"}}]})", ErrorKind::typeMismatch});
  expectReadFailure<SimpleMappingContainer>({R"({"mappings":null})", ErrorKind::typeMismatch});
}

TEST(SimpleMappingTarget, UsableAsAMapKey) {
  std::unordered_set<SimpleMappingTarget> targets;
  targets.insert(readJsonText<SimpleMappingTarget>(R"({"kind":"TriggerColumn","index":1})"));
  // Equal to the target read from JSON just before, so this insert adds nothing; it needs equal
  // hashes as well as equality.
  targets.insert(SimpleMappingTarget{SimpleMappingTarget::TriggerColumn{ColumnAddress{1}}});
  // Holds the same index 1 as the column target but is another variant, so it counts as a separate
  // key.
  targets.insert(SimpleMappingTarget{SimpleMappingTarget::TriggerRow{RowAddress{1}}});
  targets.insert(SimpleMappingTarget{SimpleMappingTarget::TapTempo{}});
  // Four inserts with one duplicate leave three targets.
  EXPECT_EQ(targets.size(), 3u);
  EXPECT_TRUE(targets.contains(readJsonText<SimpleMappingTarget>(R"({"kind":"TapTempo"})")));
}

TEST(ControllerRouting, ReadsRoutesOrNone) {
  // Missing and null routes both mean that there are none; an empty array in their place is an
  // error, as the failure test shows.
  EXPECT_TRUE(readControllerRouting(parseHostJson("{}")).routes.empty());
  EXPECT_TRUE(readControllerRouting(parseHostJson(R"({"routes":null})")).routes.empty());
  const auto routing = readControllerRouting(parseHostJson(
      R"({"routes":{"m1":[{"label":"Volume"}],"m2":[],"m3":[{"label":"A","x":1},{"label":"B"}]}})"));
  // The empty list of "m2" is kept as an entry, which makes three, and the unknown key "x" is
  // ignored.
  ASSERT_EQ(routing.routes.size(), 3u);
  EXPECT_EQ(routing.routes.at("m3"), (std::vector<ControllerRoute>{{"A"}, {"B"}}));
  EXPECT_EQ(toString(routing.routes.at("m1").front()), "ControllerRoute(label: Volume)");
}

TEST(ControllerRouting, ReadFailures) {
  // From the second entry on, the fault moves one level inward each time or changes form: the
  // routes value, the list of one mapping, the label's type, a missing label and a null route.
  const char* bad[] = {
      R"([])",
      R"({"routes":[]})",
      R"({"routes":{"m1":{"label":"x"}}})",
      R"({"routes":{"m1":[{"label":3}]}})",
      R"({"routes":{"m1":[{}]}})",
      R"({"routes":{"m1":[null]}})",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_THROW(readControllerRouting(parseHostJson(text)), TypeMismatchError);
  }
  // EXPECT_THROW cannot look into the error, so the path is checked in a catch block.
  try {
    readControllerRouting(parseHostJson(R"({"routes":{"ok":[],"m/1":[{"label":"a"},{}]}})"));
    ADD_FAILURE() << "no error";
  } catch (const TypeMismatchError& e) {
    // The path is a JSON Pointer, in which a slash inside a key is written as ~1. The key "m/1"
    // therefore becomes "m~11", and the following 1 is the index of the second route, the one
    // without a label.
    EXPECT_EQ(e.path(), "/routes/m~11/1/label");
  }
}

TEST(ControllerRouting, RouteLabels) {
  const auto routing = readControllerRouting(parseHostJson(
      R"({"routes":{"none":[],"one":[{"label":"Volume"}],"two":[{"label":"Pan"},{"label":"Mute"}],)"
      R"("three":[{"label":"Send"},{"label":"x"},{"label":"y"}]}})"));
  struct Case {
    std::string_view mappingId;
    std::string_view label;
  };
  // The label is that of the first route in document order, followed by the number of further
  // routes: two routes give "+1" and three give "+2". A mapping with an empty list and an unknown
  // mapping both give empty text.
  const Case cases[] = {
      {"none", ""}, {"one", "Volume"}, {"two", "Pan +1"}, {"three", "Send +2"}, {"missing", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mappingId));
    EXPECT_EQ(routeLabel(routing, c.mappingId), c.label);
  }
  EXPECT_EQ(routeLabel(ControllerRouting{}, "one"), "");
}

}  // namespace
}  // namespace vornakit::model
