// The rules every host document follows: how values read and write, how reading fails, and value
// equality, hash and copies.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "model/documents/document_samples.h"
#include "model/matrix.h"

namespace vornakit::model {
namespace {

// Which of the three exception types a case must throw; each catch clause of the test compares it
// with its own type.
enum class ErrorKind { typeMismatch, enumValue, unionKind };

// One bad document and the error it must give. `read` runs later, inside the test's try block.
// `path` is a JSON pointer from the root of the document being read, and an empty one means the
// root itself.
struct ErrorCase {
  std::string what;
  std::function<void()> read;
  ErrorKind kind;
  std::string message;
  std::string path;
  std::string unionName;  // for union kind errors
};

// Returns a closure that reads `text` as a T and throws the result away. The text is captured by
// value, because the case table keeps the closure after the argument is gone.
template <class T>
std::function<void()> reading(std::string text) {
  return [text] { (void)readJsonText<T>(text); };
}

// A JSON sample with one member replaced (or removed when `value` is empty).
std::string changed(const std::string& json, const std::string& pointer, const std::string& value) {
  auto j = AnyJson::parse(json);
  const AnyJson::json_pointer p(pointer);
  // An empty `value` asks for removal, so JSON null has to be passed as the text null. For
  // /transport_sync_mode the parent is the root, and the key transport_sync_mode is erased from
  // it. Erasing by key needs an object as the parent, so this removes members, not list elements.
  if (value.empty())
    j[p.parent_pointer()].erase(p.back());
  else
    j[p] = AnyJson::parse(value);
  return j.dump();
}

// The supported values as two of the expected messages list them. The order counts, because the
// whole message is compared.
const std::string kSequenceMessages =
    "PanicMatrix, StopMatrix, PanicColumn, StopColumn, StartScene, PanicSlot, StartSlot, StopSlot";

// Small documents are written out here; errors deep in a larger one come from a sample with one
// place changed. The colour kind "Red" shows how paths grow: read in a clip it is reported at
// /color/kind, read in a matrix at /columns/0/slots/0/clips/0/color/kind, with ClipColor as the
// union name both times. Moving things in the samples therefore moves the paths expected here.
std::vector<ErrorCase> errorCases() {
  using namespace samples;
  // Missing and null give the same error in these cases: an absent kind is reported as "null", an
  // absent enum asks for a value, and other types say that the value is missing. Integers are
  // judged by how they are written, so 4.0 and 1e0 count as real numbers although their values are
  // whole.
  return {
      // Union kinds: exact, case-sensitive, per union.
      {"wrong case", reading<ClipPlayStartTiming>(R"({"kind":"quantized"})"), ErrorKind::unionKind,
       R"(Invalid union type "quantized"!)", "/kind", "ClipPlayStartTiming"},
      {"missing kind", reading<ClipPlayStartTiming>(R"({"numerator":1,"denominator":4})"),
       ErrorKind::unionKind, R"(Invalid union type "null"!)", "/kind", "ClipPlayStartTiming"},
      {"null kind", reading<ClipPlayStopTiming>(R"({"kind":null})"), ErrorKind::unionKind,
       R"(Invalid union type "null"!)", "/kind", "ClipPlayStopTiming"},
      {"number kind", reading<ClipRecordTimeBase>(R"({"kind":5})"), ErrorKind::unionKind,
       R"(Invalid union type "5"!)", "/kind", "ClipRecordTimeBase"},
      {"stop-only variant in a start timing",
       reading<ClipPlayStartTiming>(R"({"kind":"LikeClipStartTiming"})"), ErrorKind::unionKind,
       R"(Invalid union type "LikeClipStartTiming"!)", "/kind", "ClipPlayStartTiming"},
      {"source", reading<Source>(R"({"kind":"Url","path":"x"})"), ErrorKind::unionKind,
       R"(Invalid union type "Url"!)", "/kind", "Source"},
      {"colour in a clip", reading<Clip>(changed(kClip, "/color", R"({"kind":"Red"})")), ErrorKind::unionKind,
       R"(Invalid union type "Red"!)", "/color/kind", "ClipColor"},
      {"time base in a clip", reading<Clip>(changed(kClip, "/time_base/kind", R"("Bar")")),
       ErrorKind::unionKind, R"(Invalid union type "Bar"!)", "/time_base/kind", "ClipTimeBase"},
      {"record origin", reading<ColumnClipRecordSettings>(R"({"origin":{"kind":"Input"}})"),
       ErrorKind::unionKind, R"(Invalid union type "Input"!)", "/origin/kind", "RecordOrigin"},
      {"deep in a matrix",
       reading<Matrix>(changed(kMatrix, "/columns/0/slots/0/clips/0/color/kind", R"("Red")")),
       ErrorKind::unionKind, R"(Invalid union type "Red"!)", "/columns/0/slots/0/clips/0/color/kind",
       "ClipColor"},
      // Enums: every JSON text listed, in declaration order.
      {"missing sync mode", reading<Matrix>(changed(kMatrix, "/transport_sync_mode", "")),
       ErrorKind::enumValue, "A value must be provided. Supported values: Partial, Full",
       "/transport_sync_mode"},
      {"null sync mode",
       reading<MatrixSettings>(changed(kDefaultMatrixSettings, "/transport_sync_mode", "null")),
       ErrorKind::enumValue, "A value must be provided. Supported values: Partial, Full",
       "/transport_sync_mode"},
      {"unknown sync mode",
       reading<MatrixSettings>(changed(kDefaultMatrixSettings, "/transport_sync_mode", R"("partial")")),
       ErrorKind::enumValue, "`partial` is not one of the supported values: Partial, Full",
       "/transport_sync_mode"},
      {"unknown active source", reading<Clip>(changed(kClip, "/active_source", R"("normal")")),
       ErrorKind::enumValue, "`normal` is not one of the supported values: Normal, Frozen", "/active_source"},
      {"missing active source", reading<Clip>(changed(kClip, "/active_source", "")), ErrorKind::enumValue,
       "A value must be provided. Supported values: Normal, Frozen", "/active_source"},
      {"non-text active source", reading<Clip>(changed(kClip, "/active_source", "1")), ErrorKind::enumValue,
       "`1` is not one of the supported values: Normal, Frozen", "/active_source"},
      {"unknown length mode",
       reading<MatrixClipRecordSettings>(changed(kDefaultRecordSettings, "/length_mode", R"("Open")")),
       ErrorKind::enumValue, "`Open` is not one of the supported values: OpenEnd, CustomLength",
       "/length_mode"},
      {"unknown sequence message",
       reading<MatrixSequencer>(changed(kSequencer, "/sequences/0/data/events/1/message", R"("StopAll")")),
       ErrorKind::enumValue, "`StopAll` is not one of the supported values: " + kSequenceMessages,
       "/sequences/0/data/events/1/message"},
      {"missing sequence message", reading<MatrixSequenceEvent>(R"({"pulse_diff":3})"), ErrorKind::enumValue,
       "A value must be provided. Supported values: " + kSequenceMessages, "/message"},
      // Type mismatches.
      {"integer as 4.0", reading<EvenQuantization>(R"({"numerator":4.0,"denominator":4})"),
       ErrorKind::typeMismatch, "Type mismatch: expected an integer but got a real number", "/numerator"},
      {"integer with exponent", reading<EvenQuantization>(R"({"numerator":1e0,"denominator":4})"),
       ErrorKind::typeMismatch, "Type mismatch: expected an integer but got a real number", "/numerator"},
      {"quantized without denominator", reading<ClipPlayStopTiming>(R"({"kind":"Quantized","numerator":1})"),
       ErrorKind::typeMismatch, "Type mismatch: expected an integer but the value is missing",
       "/denominator"},
      {"override without value", reading<ClipPlayStartTimingOverrideAfterRecording>(R"({"kind":"Override"})"),
       ErrorKind::typeMismatch, "Type mismatch: expected an object but the value is missing", "/value"},
      {"colour component as text", reading<ClipColor>(R"({"kind":"CustomColor","value":[1,"2",3]})"),
       ErrorKind::typeMismatch, "Type mismatch: expected an integer but got a string", "/value/1"},
      {"null list element", reading<ColorPaletteEntry>(R"({"color":[1,null,3]})"), ErrorKind::typeMismatch,
       "Type mismatch: expected an integer but the value is missing", "/color/1"},
      {"fx input without channel count",
       reading<RecordOrigin>(R"({"kind":"FxAudioInput","first_channel_index":0})"), ErrorKind::typeMismatch,
       "Type mismatch: expected an integer but the value is missing", "/channel_count"},
      {"string as number", reading<Row>(R"({"id":7})"), ErrorKind::typeMismatch,
       "Type mismatch: expected a string but got an integer", "/id"},
      {"boolean as number", reading<Slot>(R"({"id":"s","row":0,"ignited":0})"), ErrorKind::typeMismatch,
       "Type mismatch: expected a boolean but got an integer", "/ignited"},
      {"real as text", reading<Row>(R"({"id":"r","tempo":"120"})"), ErrorKind::typeMismatch,
       "Type mismatch: expected a number but got a string", "/tempo"},
      {"list as object", reading<MatrixSequencer>(R"({"sequences":{}})"), ErrorKind::typeMismatch,
       "Type mismatch: expected a list but got an object", "/sequences"},
      {"document as list", reading<Slot>(R"({"id":"s","row":0,"clip_old":[],"ignited":true})"),
       ErrorKind::typeMismatch, "Type mismatch: expected an object but got a list", "/clip_old"},
      {"missing sequences", reading<MatrixSequencer>(R"({"active_sequence":"a"})"), ErrorKind::typeMismatch,
       "Type mismatch: expected a list but the value is missing", "/sequences"},
      {"missing events", reading<MatrixSequencer>(changed(kSequencer, "/sequences/0/data/events", "")),
       ErrorKind::typeMismatch, "Type mismatch: expected a list but the value is missing",
       "/sequences/0/data/events"},
      {"missing info", reading<MatrixSequence>(R"({"id":"s","data":{"ppq":1,"count_in":0,"events":[]}})"),
       ErrorKind::typeMismatch, "Type mismatch: expected an object but the value is missing", "/info"},
      {"missing sequencer", reading<Matrix>(changed(kMatrix, "/sequencer", "")), ErrorKind::typeMismatch,
       "Type mismatch: expected an object but the value is missing", "/sequencer"},
      {"missing quantization settings",
       reading<Matrix>(changed(kMatrix, "/content_quantization_settings", "")), ErrorKind::typeMismatch,
       "Type mismatch: expected an object but the value is missing", "/content_quantization_settings"},
      {"missing play settings", reading<Matrix>(changed(kMatrix, "/clip_play_settings", "")),
       ErrorKind::typeMismatch, "Type mismatch: expected an object but the value is missing",
       "/clip_play_settings"},
      {"null record settings", reading<Matrix>(changed(kMatrix, "/clip_record_settings", "null")),
       ErrorKind::typeMismatch, "Type mismatch: expected an object but the value is missing",
       "/clip_record_settings"},
      {"missing activate flag", reading<Matrix>(changed(kMatrix, "/activate_slot_on_trigger", "")),
       ErrorKind::typeMismatch, "Type mismatch: expected a boolean but the value is missing",
       "/activate_slot_on_trigger"},
      {"document given as text", reading<Matrix>(R"("a matrix")"), ErrorKind::typeMismatch,
       "Type mismatch: expected an object but got a string", ""},
      {"union given as text", reading<Clip>(changed(kClip, "/source", R"("File")")), ErrorKind::typeMismatch,
       "Type mismatch: expected an object but got a string", "/source"},
  };
}

TEST(DocumentRules, ReadErrorsCarryKindMessageAndPath) {
  for (const auto& c : errorCases()) {
    SCOPED_TRACE(c.what);
    try {
      c.read();
      ADD_FAILURE() << "read without error";
    } catch (const UnionKindError& e) {
      // The catch clause shows what was thrown, and this line checks it against what was expected.
      // An exception of none of the three types leaves the loop and ends the test, so later cases
      // would not run.
      EXPECT_EQ(c.kind, ErrorKind::unionKind);
      EXPECT_EQ(e.what(), c.message);
      EXPECT_EQ(e.path(), c.path);
      EXPECT_EQ(e.unionName(), c.unionName);
      EXPECT_EQ(e.key(), "kind");
    } catch (const EnumValueError& e) {
      EXPECT_EQ(c.kind, ErrorKind::enumValue);
      EXPECT_EQ(e.what(), c.message);
      EXPECT_EQ(e.path(), c.path);
    } catch (const TypeMismatchError& e) {
      EXPECT_EQ(c.kind, ErrorKind::typeMismatch);
      EXPECT_EQ(e.what(), c.message);
      EXPECT_EQ(e.path(), c.path);
    }
  }
}

TEST(DocumentRules, EveryTimingUnionNamesItselfInItsKindError) {
  // An empty object has no kind, so each read must fail with the same message and only the union
  // name tells the types apart. A union is covered once it has a row here. The names are written
  // out by hand, so a type that reports another type's name is found.
  const std::vector<std::pair<std::string, std::function<void()>>> unions = {
      {"ClipPlayStartTiming", reading<ClipPlayStartTiming>("{}")},
      {"ClipPlayStopTiming", reading<ClipPlayStopTiming>("{}")},
      {"ClipRecordStartTiming", reading<ClipRecordStartTiming>("{}")},
      {"ClipRecordStopTiming", reading<ClipRecordStopTiming>("{}")},
      {"ClipPlayStartTimingOverrideAfterRecording", reading<ClipPlayStartTimingOverrideAfterRecording>("{}")},
      {"ClipPlayStopTimingOverrideAfterRecording", reading<ClipPlayStopTimingOverrideAfterRecording>("{}")},
      {"ClipRecordTimeBase", reading<ClipRecordTimeBase>("{}")},
      {"TriggerSlotBehavior", reading<TriggerSlotBehavior>("{}")},
      {"MidiClipRecordMode", reading<MidiClipRecordMode>("{}")},
      {"AudioTimeStretchMode", reading<AudioTimeStretchMode>("{}")},
      {"VirtualTimeStretchMode", reading<VirtualTimeStretchMode>("{}")},
      {"VirtualResampleMode", reading<VirtualResampleMode>("{}")},
      {"AudioCacheBehavior", reading<AudioCacheBehavior>("{}")},
      {"ClipTimeBase", reading<ClipTimeBase>("{}")},
      {"ClipColor", reading<ClipColor>("{}")},
      {"RecordOrigin", reading<RecordOrigin>("{}")},
  };
  for (const auto& [name, read] : unions) {
    try {
      read();
      ADD_FAILURE() << name << " read without a kind";
    } catch (const UnionKindError& e) {
      EXPECT_EQ(e.unionName(), name);
      // Both sides are character pointers here, so EXPECT_EQ would compare addresses instead of
      // text.
      EXPECT_STREQ(e.what(), R"(Invalid union type "null"!)");
    }
  }
}

TEST(DocumentRules, IntegersTakeOnlyIntegerLiteralsInRange) {
  // Puts the literal into the JSON as it is, without quotes, so the reader sees the exact
  // spelling.
  const auto numerator = [](const std::string& literal) {
    return readJsonText<EvenQuantization>(R"({"numerator":)" + literal + R"(,"denominator":1})").numerator;
  };
  EXPECT_EQ(numerator("-3"), -3);
  EXPECT_EQ(numerator("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(numerator("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  // Whole values in real spelling (4.0, 1e2) fail just as 4.5 does. 9223372036854775808 is one
  // above the largest signed 64-bit value and 18446744073709551615 is the largest unsigned one, so
  // fitting into 64 unsigned bits is not enough. The longest literal fits no 64-bit type, and the
  // last entry is a JSON string that holds a digit.
  for (const char* bad : {"4.0", "4.5", "1e2", "9223372036854775808", "18446744073709551615",
                          "123456789012345678901234567890", "-9223372036854775809", "true", "\"4\""}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(numerator(bad), TypeMismatchError);
  }
}

TEST(DocumentRules, RealsTakeAnyNumberAndAlwaysWriteAFraction) {
  // Both forms are taken: 60 is written as an integer and 2.5e2 has an exponent. They come back
  // out as 60.0 and 250.0.
  const auto range = readJsonText<TempoRange>(R"({"min":60,"max":2.5e2})");
  EXPECT_EQ(range.min, 60.0);
  EXPECT_EQ(toJsonText(range), R"({"min":60.0,"max":250.0})");
  // Very large values use an exponent, and 1e+21 gets no .0 after it. The text still reads as a
  // real number, since an exponent alone already rules out an integer.
  EXPECT_EQ(toJsonText(TempoRange{0.1, 1e21}), R"({"min":0.1,"max":1e+21})");
  EXPECT_EQ(toString(TempoRange{-0.0, 123.456}), "TempoRange(min: -0.0, max: 123.456)");
  // A double holds 53 significant bits, so 18446744073709551615 (2^64 - 1) becomes 2^64 on
  // reading. The check is therefore that writing and reading again loses nothing more, not that
  // the same digits come back.
  const auto big = readJsonText<TempoRange>(R"({"min":18446744073709551615,"max":-1})");
  EXPECT_EQ(readJsonText<TempoRange>(toJsonText(big)), big);
}

TEST(DocumentRules, NonFiniteRealsRefuseToBeWritten) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {nan, inf, -inf}) {
    // JSON has no number for these values, so both ways of writing must throw instead of giving
    // text that could not be read back. The row below checks the same for an optional field.
    const TempoRange r{bad, 1.0};
    EXPECT_THROW(toJsonText(r), DocumentWriteError);
    EXPECT_THROW(toJson(r), DocumentWriteError);
    const Row row{.id = "r", .tempo = bad};
    EXPECT_THROW(toJsonText(row), DocumentWriteError);
  }
  // A NaN still compares equal to itself and prints.
  EXPECT_EQ((TempoRange{nan, 1.0}), (TempoRange{nan, 1.0}));
  // Equal values must have equal hashes. The built-in == says that a NaN differs from itself, so
  // documents need their own rule for it, and the hash has to follow that rule.
  EXPECT_EQ(hashValue(TempoRange{nan, 1.0}), hashValue(TempoRange{nan, 1.0}));
  EXPECT_EQ(toString(TempoRange{nan, -inf}), "TempoRange(min: NaN, max: -Infinity)");
  // Here the trap is the other way round: 0.0 and -0.0 are equal but differ in their sign bit, so
  // a hash over the raw bytes would separate them.
  EXPECT_EQ((TempoRange{0.0, 1.0}), (TempoRange{-0.0, 1.0}));
  EXPECT_EQ(hashValue(TempoRange{0.0, 1.0}), hashValue(TempoRange{-0.0, 1.0}));
}

TEST(DocumentRules, ExtraKeysAreIgnoredAndDropped) {
  // The unknown keys stand before and between the known ones, and one has nested content, so the
  // reader must skip a whole value and still find the next key.
  const auto row = readJsonText<Row>(R"({"colour":"red","id":"r","extra":{"deep":[1]},"name":"A"})");
  EXPECT_EQ(row, (Row{.id = "r", .name = "A"}));
  EXPECT_EQ(toJsonText(row), R"({"id":"r","name":"A","tempo":null,"time_signature":null})");
}

TEST(DocumentRules, MissingAndNullOptionalFieldsReadAlike) {
  // A field left out and a field given as null both become an empty optional, which is written
  // back as null; the difference in the input is lost.
  const auto missing = readJsonText<Section>(R"({"start_pos":2})");
  const auto null = readJsonText<Section>(R"({"length":null,"start_pos":2})");
  EXPECT_EQ(missing, null);
  EXPECT_EQ(toJsonText(missing), R"({"start_pos":2.0,"length":null})");
  EXPECT_EQ(toJsonText(null), toJsonText(missing));
}

TEST(DocumentRules, KeysAreWrittenInDeclarationOrderWithKindLast) {
  // The input has its keys in exactly the reverse of the order expected on writing, so output that
  // simply repeated the input would fail.
  const auto origin =
      readJsonText<RecordOrigin>(R"({"kind":"FxAudioInput","channel_count":2,"first_channel_index":4})");
  EXPECT_EQ(toJsonText(origin), R"({"first_channel_index":4,"channel_count":2,"kind":"FxAudioInput"})");
  std::vector<std::string> keys;
  // Kept in a variable because items() only refers to the object. Called on a temporary in the
  // loop header, it would be left pointing at a destroyed object before C++23.
  const AnyJson written = toJson(origin);
  for (const auto& [k, v] : written.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"first_channel_index", "channel_count", "kind"}));
}

TEST(DocumentRules, StoredKindTextTakesNoPartInEqualityOrHash) {
  // Reading stores the text of the kind, while a value built in code leaves it empty. The two must
  // still be equal and hash alike, and the built one must write its kind, so the written text
  // cannot depend on the stored one.
  const auto read = readJsonText<ClipPlayStopTiming>(R"({"kind":"UntilEndOfClip"})");
  const ClipPlayStopTiming made{ClipPlayStopTiming::UntilEndOfClip{}};
  EXPECT_EQ(std::get<ClipPlayStopTiming::UntilEndOfClip>(read.variant).kind.text, "UntilEndOfClip");
  EXPECT_TRUE(std::get<ClipPlayStopTiming::UntilEndOfClip>(made.variant).kind.text.empty());
  EXPECT_EQ(read, made);
  EXPECT_EQ(hashValue(read), hashValue(made));
  EXPECT_EQ(toJsonText(made), R"({"kind":"UntilEndOfClip"})");
  EXPECT_EQ(std::get<ClipPlayStopTiming::UntilEndOfClip>(read.variant),
            std::get<ClipPlayStopTiming::UntilEndOfClip>(made.variant));
}

TEST(DocumentRules, AnyJsonComparesDeeplyWithoutKeyOrder) {
  const auto a = AnyJson::parse(R"({"x":{"p":1,"q":[1,2,{"r":null}]},"y":"t"})");
  const auto b = AnyJson::parse(R"({"y":"t","x":{"q":[1,2,{"r":null}],"p":1}})");
  EXPECT_NE(a, b);  // the JSON library's own comparison depends on key order
  EXPECT_TRUE(jsonEqual(a, b));
  EXPECT_EQ(jsonHash(a), jsonHash(b));
  // Swapping two list elements makes a difference, unlike swapping keys. The next line adds a key,
  // so it is not enough that the second object has everything the first one has.
  EXPECT_FALSE(jsonEqual(a, AnyJson::parse(R"({"y":"t","x":{"q":[2,1,{"r":null}],"p":1}})")));
  EXPECT_FALSE(jsonEqual(a, AnyJson::parse(R"({"y":"t","x":{"q":[1,2,{"r":null}],"p":1},"z":0})")));
  // Numbers compare by value, whatever their representation.
  EXPECT_TRUE(jsonEqual(AnyJson::parse("[1, -2, 3.5]"), AnyJson::parse("[1.0, -2.0, 3.5]")));
  // 1 and 1.0 compare equal, so the hash may not depend on how a number is stored. The lines below
  // treat signed and unsigned alike, but keep true apart from 1 and the text "1" apart from the
  // number.
  EXPECT_EQ(jsonHash(AnyJson::parse("[1, -2]")), jsonHash(AnyJson::parse("[1.0, -2.0]")));
  EXPECT_TRUE(jsonEqual(AnyJson(std::int64_t{5}), AnyJson(std::uint64_t{5})));
  EXPECT_FALSE(jsonEqual(AnyJson(1), AnyJson(true)));
  EXPECT_FALSE(jsonEqual(AnyJson("1"), AnyJson(1)));

  // Wide objects take another path of the comparison.
  AnyJson wide = AnyJson::object(), wideReversed = AnyJson::object();
  for (int i = 0; i < 40; ++i) wide["k" + std::to_string(i)] = i;
  for (int i = 39; i >= 0; --i) wideReversed["k" + std::to_string(i)] = i;
  EXPECT_TRUE(jsonEqual(wide, wideReversed));
  EXPECT_EQ(jsonHash(wide), jsonHash(wideReversed));
  // The keys and their count stay the same and only k7 goes from 7 to 8, so the comparison has to
  // look at the values too.
  wideReversed["k7"] = 8;
  EXPECT_FALSE(jsonEqual(wide, wideReversed));
}

TEST(DocumentRules, CopyWithChangesOnlyTheGivenFields) {
  const Row row = readJsonText<Row>(samples::kRow);
  const Row renamed = copyWith(row, [](Row& r) { r.name = "Verse"; });
  // Clearing a field is an ordinary assignment on the copy, so setting it to null cannot be
  // confused with leaving it alone.
  const Row untimed = copyWith(row, [](Row& r) { r.timeSignature = std::nullopt; });
  EXPECT_EQ(row.name, "Intro");
  EXPECT_EQ(renamed.name, "Verse");
  EXPECT_EQ(renamed.tempo, row.tempo);
  EXPECT_EQ(renamed.timeSignature, row.timeSignature);
  EXPECT_FALSE(untimed.timeSignature.has_value());
  EXPECT_EQ(untimed.name, row.name);
  EXPECT_EQ(copyWith(row, [](Row&) {}), row);
}

TEST(DocumentRules, TextIsEscapedLikeTheJsonLibrary) {
  // The blanks after the hex escapes matter: such an escape takes in every hex digit that follows,
  // so without the blank the one for the bell would swallow the d and e of "del". The text ends
  // with a two-byte and a four-byte UTF-8 character.
  const std::string name =
      "quote \" backslash \\ tab \t newline \n bell \x07 del \x7f umlaut \xc3\xa4 emoji \xf0\x9f\x8e\xb9";
  const Row row{.id = "r", .name = name};
  const std::string text = toJsonText(row);
  // toJsonText and the library's dump() are two ways to the same text and must agree byte for
  // byte.
  EXPECT_EQ(text, toJson(row).dump());
  EXPECT_EQ(readJsonText<Row>(text), row);
  EXPECT_EQ(toString(Row{.id = "a b"}), "Row(id: a b, name: null, tempo: null, timeSignature: null)");
}

TEST(DocumentRules, TextThatIsNotUtf8RefusesToBeWritten) {
  // In turn: a byte that never occurs in UTF-8, a two-byte sequence cut off after its first byte,
  // a slash in an overlong form, the surrogate U+D800, and U+110000, one past the last code point.
  for (const char* bad : {"\xff", "a\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(bad)));
    EXPECT_THROW(toJsonText(Row{.id = bad}), DocumentWriteError);
  }
}

TEST(DocumentRules, ReadingTakesAParsedObjectAndMovesOutOfATemporary) {
  const auto json = AnyJson::parse(samples::kMatrix);
  const Matrix copied = fromJson<Matrix>(json);
  // This holds only while the sample is compact and spells its numbers as the library does. A
  // change to the sample's layout breaks the test even if the data stays equal.
  EXPECT_EQ(json.dump(), samples::kMatrix);  // a const object is left as it was
  // A temporary may have its strings and lists moved out, and the result must still equal the
  // copied one.
  EXPECT_EQ(fromJson<Matrix>(AnyJson::parse(samples::kMatrix)), copied);
}

}  // namespace
}  // namespace vornakit::model
