/*
 * Checks how a controller layout is read from JSON, written back and searched, using plain values
 * and no user interface. JSON passes through readLayoutControl for a single control,
 * readControllerLayout for a layout, and readProjectionCompartmentDataText for the compartment
 * text around it. Two kinds of bad input are kept apart: numbers out of range are pulled to a
 * bound, while values of the wrong kind throw. The writing, compartment and lookup tests share
 * sampleLayout(), which builds a fresh copy per call, so no test depends on another.
 */
#include "controllers/projection/controller_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/document_errors.h"

namespace vornakit::controllers::projection {
namespace {

AnyJson json(std::string_view text) {
  return AnyJson::parse(text);
}

// A control can't be read without an id, so the helper supplies one and a case names just the
// member under test. Otherwise the cases that expect an error could fail on the missing id
// instead.
LayoutControl controlOf(const AnyJson& members) {
  AnyJson c = members;
  c["id"] = "c";
  return readLayoutControl(c);
}

// The grid size has a floor of 32; the division count has a ceiling of 8 but no floor. So 10
// becomes 32, 12 becomes 8 and -3 stays -3. Null counts as absent, and 99999999999, too big for an
// int, ends at the largest int instead of wrapping.
TEST(ControllerLayoutReading, DefaultsAndGridBounds) {
  struct Case {
    const char* text;
    int gridSize;
    int gridDivisionCount;
  };
  for (const Case& c :
       {Case{"{}", 32, 2}, Case{R"({"gridSize": 10})", 32, 2}, Case{R"({"gridSize": 96})", 96, 2},
        Case{R"({"gridDivisionCount": 12})", 32, 8}, Case{R"({"gridDivisionCount": -3})", 32, -3},
        Case{R"({"gridSize": null, "gridDivisionCount": null, "controls": null})", 32, 2},
        Case{R"({"gridSize": 99999999999})", std::numeric_limits<int>::max(), 2}}) {
    SCOPED_TRACE(c.text);
    const auto layout = readControllerLayout(json(c.text));
    EXPECT_EQ(layout.gridSize, c.gridSize);
    EXPECT_EQ(layout.gridDivisionCount, c.gridDivisionCount);
    EXPECT_TRUE(layout.controls.empty());
  }
}

TEST(ControllerLayoutReading, ControlWithOnlyAnIdIsTheDefaultCircle) {
  const auto c = readLayoutControl(json(R"({"id": "a"})"));
  EXPECT_EQ(c.id, "a");
  EXPECT_TRUE(c.mappings.empty());
  EXPECT_EQ(c.shape, ControlShape::circle);
  EXPECT_EQ(std::tuple(c.x, c.y, c.width, c.height), std::tuple(0, 0, 32, 32));
  EXPECT_EQ(c.labelOne, (ControlLabel{ControlLabelPosition::aboveTop, true, 0}));
  EXPECT_EQ(c.labelTwo, (ControlLabel{ControlLabelPosition::belowBottom, true, 0}));
  // A label object without a position takes the label's own default, whichever label it is.
  EXPECT_EQ(readLayoutControl(json(R"({"id": "a", "labelTwo": {"angle": 90}})")).labelTwo,
            (ControlLabel{ControlLabelPosition::aboveTop, true, 90}));
}

TEST(ControllerLayoutReading, PositionsAndSizesAreBoundedAndRounded) {
  struct Case {
    const char* key;
    AnyJson value;
    int expected;
  };
  const double huge = 1e300;
  for (const Case& c :
       {Case{"x", -20, 0}, Case{"y", -0.4, 0}, Case{"x", 2.5, 3}, Case{"x", 2.4999, 2}, Case{"y", 7.5, 8},
        Case{"width", 5, 16}, Case{"height", 15.5, 16}, Case{"width", 16.5, 17}, Case{"height", 40.49, 40},
        Case{"x", huge, std::numeric_limits<int>::max()}, Case{"width", -huge, 16},
        Case{"x", 9223372036854775807LL, std::numeric_limits<int>::max()},
        Case{"x", 18446744073709551615ULL, std::numeric_limits<int>::max()}}) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
    const auto control = controlOf({{c.key, c.value}});
    const std::string_view key = c.key;
    const int got = key == "x"       ? control.x
                    : key == "y"     ? control.y
                    : key == "width" ? control.width
                                     : control.height;
    EXPECT_EQ(got, c.expected);
  }
}

// JSON text can't express NaN or infinity, so the cases are built as values and not parsed.
// Infinity is refused although the finite 1e300 above is merely bounded, and an angle must be
// stored as an integer, so even 90.0 fails.
TEST(ControllerLayoutReading, WrongKindsFailTheWholeRead) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    AnyJson members;
    const char* path;
  };
  for (const Case& c :
       {Case{{{"x", nan}}, "x"}, Case{{{"y", inf}}, "y"}, Case{{{"width", -inf}}, "width"},
        Case{{{"height", "10"}}, "height"}, Case{{{"x", true}}, "x"},
        Case{{{"labelOne", {{"angle", 90.0}}}}, "angle"}, Case{{{"labelOne", {{"angle", 45.5}}}}, "angle"},
        Case{{{"labelTwo", {{"sizeConstrained", 1}}}}, "sizeConstrained"},
        Case{{{"mappings", {1}}}, "mappings"}, Case{{{"mappings", "m"}}, "mappings"},
        Case{{{"labelOne", 3}}, "labelOne"}}) {
    SCOPED_TRACE(c.members.dump());
    // EXPECT_THROW can't look at the path inside the error, hence the explicit try. Without
    // ADD_FAILURE a read that succeeds would skip the catch block and pass unnoticed.
    try {
      controlOf(c.members);
      ADD_FAILURE() << "read";
    } catch (const model::TypeMismatchError& e) {
      EXPECT_NE(e.path().find(c.path), std::string::npos) << e.path();
    }
  }
  EXPECT_THROW(readControllerLayout(json(R"({"gridSize": 32.0})")), model::TypeMismatchError);
  EXPECT_THROW(readControllerLayout(json(R"({"controls": [{"mappings": []}]})")), model::TypeMismatchError);
  EXPECT_THROW(readControllerLayout(json("[]")), model::TypeMismatchError);
}

// The messages are compared whole, so the order of the supported names is pinned too. Adding or
// reordering a shape or label position means changing the text here.
TEST(ControllerLayoutReading, UnknownEnumerationNamesFailWithTheSupportedValues) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c : {Case{R"({"controls": [{"id": "a", "shape": "triangle"}]})",
                             "`triangle` is not one of the supported values: rectangle, circle"},
                        Case{R"({"controls": [{"id": "a", "labelOne": {"position": "left"}}]})",
                             "`left` is not one of the supported values: aboveTop, belowTop, center, "
                             "aboveBottom, belowBottom, "
                             "leftOfLeft, rightOfLeft, leftOfRight, rightOfRight"}}) {
    try {
      readControllerLayout(json(c.text));
      ADD_FAILURE() << c.text;
    } catch (const model::EnumValueError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// Control a moves shape, position, size and both labels away from the defaults, so a member lost
// in a round trip shows up as a difference. Control b sets only id and mappings to show that
// defaults are written out, and the quotes in its id need escaping.
ControllerLayout sampleLayout() {
  ControllerLayout layout;
  layout.gridSize = 64;
  layout.gridDivisionCount = 4;
  LayoutControl a;
  a.id = "a";
  a.mappings = {"m1", "m2"};
  a.shape = ControlShape::rectangle;
  a.x = 64;
  a.y = 128;
  a.width = 48;
  a.height = 16;
  a.labelOne = {ControlLabelPosition::leftOfRight, false, 270};
  a.labelTwo = {ControlLabelPosition::center, true, 90};
  LayoutControl b;
  b.id = "b \"quoted\"";
  b.mappings = {"m3"};
  layout.controls = {a, b};
  return layout;
}

// The text is compared character by character, so key order and the absence of spaces count.
// Reading it back then shows that no field was lost.
TEST(ControllerLayoutWriting, KeysInStoredOrderAndReadsBackEqual) {
  const auto layout = sampleLayout();
  const auto text = controllerLayoutJsonText(layout);
  EXPECT_EQ(text,
            R"({"gridSize":64,"gridDivisionCount":4,"controls":[)"
            R"({"id":"a","mappings":["m1","m2"],"shape":"rectangle","x":64,"y":128,"width":48,"height":16,)"
            R"("labelOne":{"position":"leftOfRight","sizeConstrained":false,"angle":270},)"
            R"("labelTwo":{"position":"center","sizeConstrained":true,"angle":90}},)"
            R"({"id":"b \"quoted\"","mappings":["m3"],"shape":"circle","x":0,"y":0,"width":32,"height":32,)"
            R"("labelOne":{"position":"aboveTop","sizeConstrained":true,"angle":0},)"
            R"("labelTwo":{"position":"belowBottom","sizeConstrained":true,"angle":0}}]})");
  EXPECT_EQ(readControllerLayout(json(text)), layout);
  EXPECT_EQ(controllerLayoutJsonText(ControllerLayout{}),
            R"({"gridSize":32,"gridDivisionCount":2,"controls":[]})");
}

// A missing or null layout gives a default ControllerLayout, not an error, so the result doesn't
// tell a caller whether the document held a layout at all.
TEST(CompartmentData, LayoutLocationsAndMappingDefaults) {
  const std::string layoutText = controllerLayoutJsonText(sampleLayout());
  struct Case {
    std::string text;
    bool hasLayout;
  };
  for (const Case& c :
       {Case{"{}", false}, Case{R"({"custom_data": {}})", false}, Case{R"({"custom_data": null})", false},
        Case{R"({"custom_data": {"companion": )" + layoutText + "}}", true},
        Case{R"({"custom_data": {"other": 1, "companion": null}})", false},
        // Only when custom_data is absent does a top-level "companion" count.
        Case{R"({"companion": )" + layoutText + "}", true},
        Case{R"({"custom_data": {}, "companion": )" + layoutText + "}", false}}) {
    SCOPED_TRACE(c.text);
    const auto data = readProjectionCompartmentDataText(c.text);
    EXPECT_TRUE(data.mappings.empty());
    EXPECT_EQ(data.customData, c.hasLayout ? sampleLayout() : ControllerLayout{});
  }
  // A null name or target reads as no value, while a null flag reads as true, so m1 comes out
  // visible and enabled.
  const auto data = readProjectionCompartmentDataText((
      R"({"mappings": [{"id": "m1", "name": null, "target": null, "visible_in_projection": null, "enabled": null},)"
      R"( {"id": "m2", "name": "Fader", "target": {"id": 3, "character": "Button"},)"
      R"(  "visible_in_projection": false, "enabled": false}]})"));
  ASSERT_EQ(data.mappings.size(), 2u);
  EXPECT_EQ(data.mappings[0], (ProjectionMapping{"m1", std::nullopt, std::nullopt, true, true}));
  EXPECT_EQ(
      data.mappings[1],
      (ProjectionMapping{"m2", "Fader", VirtualControlElement{std::int64_t{3}, "Button"}, false, false}));
}

// Broken JSON, a wrong root, a mapping without an id and a faulty nested layout all surface as one
// error type, so a caller needs a single catch. EXPECT_THROW accepts derived types as well.
TEST(CompartmentData, BadDocumentsFail) {
  for (const char* text : {"", "[1", "[]", R"({"mappings": {}})", R"({"mappings": [{"name": "x"}]})",
                           R"({"mappings": [{"id": "m", "target": {"id": 1.5}}]})", R"({"custom_data": 3})",
                           R"({"custom_data": {"companion": {"gridSize": "x"}}})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(readProjectionCompartmentDataText(text), model::DocumentReadError);
  }
}

// An empty name counts as no name. A text id is then used as it is, even when empty, so the last
// case gives an empty label and not "X". A numeric id needs its character: 3 with "Button" gives
// "Button 3", 3 alone gives no label.
TEST(MappingLabel, NameThenTargetIdThenCharacterAndNumber) {
  struct Case {
    std::optional<std::string> name;
    std::optional<VirtualControlElement> target;
    std::optional<std::string> label;
  };
  const VirtualControlElement named{std::string("ch1/fader"), "Multi"};
  const VirtualControlElement numbered{std::int64_t{3}, "Button"};
  const VirtualControlElement bare{std::int64_t{3}, std::nullopt};
  for (const Case& c : {Case{"Volume", numbered, "Volume"}, Case{"", named, "ch1/fader"},
                        Case{std::nullopt, named, "ch1/fader"}, Case{std::nullopt, numbered, "Button 3"},
                        Case{"", bare, std::nullopt}, Case{std::nullopt, std::nullopt, std::nullopt},
                        Case{"", VirtualControlElement{std::string(""), "X"}, ""}}) {
    EXPECT_EQ(mappingLabel(ProjectionMapping{"id", c.name, c.target}), c.label);
  }
}

// Ids need not be unique here: the lookup returns the first match, but removal drops both controls
// called "a", leaving one of three.
TEST(LayoutLookups, ByIdInIdOrderAndRemoval) {
  auto layout = sampleLayout();
  LayoutControl twin;
  twin.id = "a";
  twin.x = 999;
  layout.controls.push_back(twin);
  ASSERT_NE(controlById(layout, "a"), nullptr);
  EXPECT_EQ(controlById(layout, "a")->x, 64);  // the first of two with one id
  EXPECT_EQ(controlById(layout, "zzz"), nullptr);
  // The result follows the order of the requested ids, not of the layout, and skips unknown ones.
  // Its pointers lead into layout.controls, so they must not be used after the removal below.
  const auto found = controlsByIds(layout, {"b \"quoted\"", "none", "a"});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->id, "b \"quoted\"");
  EXPECT_EQ(found[1], &layout.controls[0]);
  removeControlFromLayout(layout, "a");
  ASSERT_EQ(layout.controls.size(), 1u);
  EXPECT_EQ(layout.controls[0].id, "b \"quoted\"");
  removeControlFromLayout(layout, "none");
  EXPECT_EQ(layout.controls.size(), 1u);
}

}  // namespace
}  // namespace vornakit::controllers::projection
