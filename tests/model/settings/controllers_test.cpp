/*
 * Checks controllers, their connections and the two kinds of presets as JSON documents, from
 * reading through canonical output to text form. Golden cases prove which keys may be left out and
 * how they come back, and the failure tables show which faults are type mismatches and which are
 * unknown union kinds. Further tests compare values built in code with values read from text,
 * using newConnection, copyWith and hashValue. Preset lists are read from parsed JSON through
 * their own functions, which throw on a bad entry instead of skipping it.
 */
#include <gtest/gtest.h>

#include "model/controller_config.h"
#include "model/presets.h"
#include "model/settings/document_tables.h"

namespace vornakit::model {
namespace {

using testing::ErrorKind;
using testing::expectGolden;
using testing::expectReadFailure;

// Expected output for a controller with only its required fields set. It is compared on its own
// for Controller and inside a list for ControllerConfig, so both must write the same text.
constexpr std::string_view kNullConnectionController =
    R"({"id":"c1","name":"Pad","enabled":true,"palette_color":null,"connection":null,)"
    R"("default_controller_preset":null,"default_main_preset":null})";

TEST(ControllerConfig, GoldenRoundTripsAndTextForms) {
  // Has to be a named string that outlives the table: Golden holds string views, and a temporary
  // built inside the initializer would be gone before the loop runs.
  const std::string oneOut = R"({"controllers":[)" + std::string(kNullConnectionController) + "]}";
  const testing::Golden cases[] = {
      {R"({"controllers":[]})", R"({"controllers":[]})", "ControllerConfig(controllers: [])"},
      {R"({"controllers":[{"enabled":true,"name":"Pad","id":"c1"}]})", oneOut,
       "ControllerConfig(controllers: [Controller(id: c1, name: Pad, enabled: true, paletteColor: null, "
       "connection: null, defaultControllerPreset: null, defaultMainPreset: null)])"},
  };
  for (const auto& c : cases) expectGolden<ControllerConfig>(c);
}

TEST(Controller, GoldenRoundTripsAndTextForms) {
  // Covers no connection, a Midi one and an Osc one. The second input lists its keys in reverse,
  // yet the output has the fixed order with "kind" last inside the connection. Optional keys that
  // are missing come out as null, not left out.
  const testing::Golden cases[] = {
      {R"({"id":"c1","name":"Pad","enabled":true,"connection":null})", kNullConnectionController,
       "Controller(id: c1, name: Pad, enabled: true, paletteColor: null, connection: null, "
       "defaultControllerPreset: null, defaultMainPreset: null)"},
      {R"({"default_main_preset":"m","default_controller_preset":"p","connection":{"kind":"Midi",)"
       R"("output_port":3,"input_port":2,"identity_response":"F0 7E"},"palette_color":5,"enabled":false,)"
       R"("name":"X-Touch","id":"c2"})",
       R"({"id":"c2","name":"X-Touch","enabled":false,"palette_color":5,"connection":{"identity_response":"F0 7E",)"
       R"("input_port":2,"output_port":3,"kind":"Midi"},"default_controller_preset":"p","default_main_preset":"m"})",
       "Controller(id: c2, name: X-Touch, enabled: false, paletteColor: 5, connection: "
       "ControllerConnection.midi(value: MidiControllerConnection(identityResponse: F0 7E, inputPort: 2, "
       "outputPort: 3)), defaultControllerPreset: p, defaultMainPreset: m)"},
      {R"({"id":"c3","name":"Phone","enabled":true,"connection":{"kind":"Osc","osc_device_id":"dev"}})",
       R"({"id":"c3","name":"Phone","enabled":true,"palette_color":null,"connection":{"osc_device_id":"dev",)"
       R"("kind":"Osc"},"default_controller_preset":null,"default_main_preset":null})",
       "Controller(id: c3, name: Phone, enabled: true, paletteColor: null, connection: "
       "ControllerConnection.osc(value: OscControllerConnection(oscDeviceId: dev)), defaultControllerPreset: "
       "null, "
       "defaultMainPreset: null)"},
  };
  for (const auto& c : cases) expectGolden<Controller>(c);
}

TEST(ControllerConnection, GoldenRoundTripsAndTextForms) {
  // The kind alone is enough for a connection; the other fields are optional and are written as
  // null.
  const testing::Golden cases[] = {
      {R"({"kind":"Osc"})", R"({"osc_device_id":null,"kind":"Osc"})",
       "ControllerConnection.osc(value: OscControllerConnection(oscDeviceId: null))"},
      {R"({"kind":"Midi"})",
       R"({"identity_response":null,"input_port":null,"output_port":null,"kind":"Midi"})",
       "ControllerConnection.midi(value: MidiControllerConnection(identityResponse: null, inputPort: null, "
       "outputPort: null))"},
  };
  for (const auto& c : cases) expectGolden<ControllerConnection>(c);
}

TEST(ControllerConfig, ReadFailures) {
  // The list is required, and null does not stand for an empty one. An optional field still has
  // its type checked when present, as with the color 1.0 or the port "1". A connection that is not
  // an object is a typeMismatch, whereas an object with an unknown kind is a unionKind error. With
  // no kind at all the message shows "null" as the kind.
  const testing::ReadFailure cases[] = {
      {R"({})", ErrorKind::typeMismatch},
      {R"({"controllers":null})", ErrorKind::typeMismatch},
      {R"({"controllers":{}})", ErrorKind::typeMismatch},
      {R"({"controllers":[null]})", ErrorKind::typeMismatch},
      {R"({"controllers":[{"id":"c","name":"n"}]})", ErrorKind::typeMismatch},
      {R"({"controllers":[{"id":1,"name":"n","enabled":true}]})", ErrorKind::typeMismatch},
      {R"({"controllers":[{"id":"c","name":"n","enabled":true,"palette_color":1.0}]})",
       ErrorKind::typeMismatch},
      {R"({"controllers":[{"id":"c","name":"n","enabled":true,"connection":"Midi"}]})",
       ErrorKind::typeMismatch},
      {R"({"controllers":[{"id":"c","name":"n","enabled":true,"connection":{"kind":"Midi","input_port":"1"}}]})",
       ErrorKind::typeMismatch},
      {R"({"controllers":[{"id":"c","name":"n","enabled":true,"connection":{"kind":"midi"}}]})",
       ErrorKind::unionKind, R"(Invalid union type "midi"!)", "ControllerConnection"},
      {R"({"controllers":[{"id":"c","name":"n","enabled":true,"connection":{}}]})", ErrorKind::unionKind,
       R"(Invalid union type "null"!)", "ControllerConnection"},
  };
  for (const auto& c : cases) expectReadFailure<ControllerConfig>(c);
}

TEST(Controller, KeyOrderDoesNotMatterKindTextDoesNot) {
  const auto a =
      readJsonText<Controller>(R"({"id":"c","name":"n","enabled":true,"connection":{"kind":"Osc"}})");
  // Same content as the first controller with the keys reversed; neither equality nor the hash may
  // depend on the order in the text.
  const auto b =
      readJsonText<Controller>(R"({"connection":{"kind":"Osc"},"enabled":true,"name":"n","id":"c"})");
  EXPECT_TRUE(a == b);
  EXPECT_EQ(hashValue(a), hashValue(b));
  // Built by the program: same value as read, and written with its own kind text.
  Controller built{"c", "n", true};
  // A new connection has its optional fields unset, which is what reading {"kind":"Osc"} gives, so
  // the two controllers can be equal.
  built.connection = newConnection(ControllerConnectionPrimitive::osc);
  EXPECT_TRUE(built == a);
  EXPECT_EQ(toJsonText(built), toJsonText(a));
  // Having no connection differs from having an Osc connection without a device id, although both
  // carry no further data.
  EXPECT_FALSE(copyWith(built, [](Controller& c) { c.connection = std::nullopt; }) == a);
}

TEST(ControllerConnection, PrimitiveOfAConnection) {
  // No connection is reported as midi, so a caller that must tell "none" from a Midi connection
  // has to test the optional itself.
  EXPECT_EQ(connectionPrimitiveOf(std::nullopt), ControllerConnectionPrimitive::midi);
  EXPECT_EQ(connectionPrimitiveOf(newConnection(ControllerConnectionPrimitive::midi)),
            ControllerConnectionPrimitive::midi);
  EXPECT_EQ(connectionPrimitiveOf(newConnection(ControllerConnectionPrimitive::osc)),
            ControllerConnectionPrimitive::osc);
  EXPECT_EQ(toString(ControllerConnectionPrimitive::midi), "ControllerConnectionPrimitive.midi");
  // Writing the new connection shows both that its fields start unset and that its kind text is
  // the "Midi" that the reader expects.
  EXPECT_EQ(toJsonText(newConnection(ControllerConnectionPrimitive::midi)),
            R"({"identity_response":null,"input_port":null,"output_port":null,"kind":"Midi"})");
}

// Expected common part of a preset of which only the name is given: the six other fields are
// optional and are written as null.
constexpr std::string_view kCommonOut =
    R"({"name":"Pad","knobwire_version":null,"author":null,"description":null,"setup_instructions":null,)"
    R"("device_manufacturer":null,"device_name":null})";

TEST(Presets, GoldenRoundTripsAndTextForms) {
  // Puts the shared common part between the id and the specific part. A missing identity pattern
  // becomes null, while the two lists stay empty arrays.
  const std::string controllerOut =
      R"({"id":"p1","common":)" + std::string(kCommonOut) +
      R"(,"specific":{"midi_identity_pattern":null,"midi_output_port_patterns":[],)"
      R"("provided_schemes":[]}})";
  expectGolden<ControllerPreset>(
      {R"({"id":"p1","common":{"name":"Pad"},"specific":{"midi_output_port_patterns":[],"provided_schemes":[]}})",
       controllerOut,
       "ControllerPreset(id: p1, common: CommonPresetMetaData(name: Pad, knobwireVersion: null, author: "
       "null, "
       "description: null, setupInstructions: null, deviceManufacturer: null, deviceName: null), specific: "
       "ControllerPresetMetaData(midiIdentityPattern: null, midiOutputPortPatterns: [], providedSchemes: "
       "[]))"});
  // Sets each common field, so a swapped or forgotten one would show up in the output. The schemes
  // "grid" and "daw" keep their given order, which shows that the list is not sorted.
  expectGolden<MainPreset>(
      {R"({"specific":{"required_features":["f"],"used_schemes":["grid","daw"]},"id":"m1","common":{"name":"Main",)"
       R"("knobwire_version":"2.16","author":"A","description":"D","setup_instructions":"S",)"
       R"("device_manufacturer":"Acme","device_name":"One"}})",
       R"({"id":"m1","common":{"name":"Main","knobwire_version":"2.16","author":"A","description":"D",)"
       R"("setup_instructions":"S","device_manufacturer":"Acme","device_name":"One"},"specific":)"
       R"({"used_schemes":["grid","daw"],"required_features":["f"]}})",
       "MainPreset(id: m1, common: CommonPresetMetaData(name: Main, knobwireVersion: 2.16, author: A, "
       "description: D, setupInstructions: S, deviceManufacturer: Acme, deviceName: One), specific: "
       "MainPresetMetaData(usedSchemes: [grid, daw], requiredFeatures: [f]))"});
}

TEST(Presets, ListsReadWholeOrNotAtAll) {
  EXPECT_TRUE(readControllerPresets(parseHostJson("[]")).empty());
  EXPECT_TRUE(readMainPresets(parseHostJson("[]")).empty());
  const auto list = readMainPresets(parseHostJson(
      R"([{"id":"b","common":{"name":"B"},"specific":{"used_schemes":[],"required_features":[]}},)"
      R"({"id":"a","common":{"name":"A"},"specific":{"used_schemes":["x"],"required_features":[]}}])"));
  // Stops the test on a wrong size, because the lines below index into the list and would
  // otherwise read past its end.
  ASSERT_EQ(list.size(), 2u);
  // The presets keep document order: "b" comes first in the input and stays before "a".
  EXPECT_EQ(list[0].id, "b");
  EXPECT_EQ(list[1].specific.usedSchemes, std::vector<std::string>{"x"});

  // The faults are a wrong outer type, a missing required list, list items that are not strings, a
  // missing name, a common part that is not an object, and a stray number. The last array begins
  // with a valid preset, so it shows that one bad entry fails the whole read and no partial list
  // is returned.
  const char* bad[] = {
      R"({})",
      R"([{"id":"a","common":{"name":"A"},"specific":{"used_schemes":[]}}])",
      R"([{"id":"a","common":{"name":"A"},"specific":{"used_schemes":[1],"required_features":[]}}])",
      R"([{"id":"a","common":{"name":"A"},"specific":{"used_schemes":[null],"required_features":[]}}])",
      R"([{"id":"a","common":{},"specific":{"used_schemes":[],"required_features":[]}}])",
      R"([{"id":"a","common":"A","specific":{"used_schemes":[],"required_features":[]}}])",
      R"([{"id":"a","common":{"name":"A"},"specific":{"used_schemes":[],"required_features":[]}}, 3])",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_THROW(readMainPresets(parseHostJson(text)), TypeMismatchError);
  }
  // The port pattern list may be empty but not missing; it is the only required key left out here.
  EXPECT_THROW(readControllerPresets(
                   parseHostJson(R"([{"id":"p","common":{"name":"P"},"specific":{"provided_schemes":[]}}])")),
               TypeMismatchError);
}

}  // namespace
}  // namespace vornakit::model
