// Text from the host that tries to break the reader: it must fail with a read error (or read
// correctly), never crash or hang.

#include <gtest/gtest.h>

#include <string>

#include "model/documents/document_samples.h"
#include "model/matrix.h"

namespace vornakit::model {
namespace {

// Feeds the JSON readers and writers input that is too deep, too long, cut short or out of range,
// and pins the type of error that comes out. `nested` builds the deep cases: depth 2 with square
// brackets gives [[0]]. Depth is tried on both ways in, as text and as an already parsed tree
// handed to fromJson, and on both ways out, toJsonText and toJson.
std::string nested(std::size_t depth, char open, char close, const std::string& inner = "0") {
  return std::string(depth, open) + inner + std::string(depth, close);
}

TEST(HostileInput, DeepNestingIsRefusedBeforeParsing) {
  EXPECT_THROW(readJsonText<Matrix>(nested(100000, '[', ']')), JsonSyntaxError);
  std::string objects;
  for (int i = 0; i < 100000; ++i) objects += R"({"a":)";
  objects += "0" + std::string(100000, '}');
  EXPECT_THROW(readJsonText<Matrix>(objects), JsonSyntaxError);
  // Deep foreign data inside an otherwise valid matrix.
  auto deepForeign = samples::kMatrix;
  // The 7 is the length of the replaced member, "a":"x", so the document around it stays balanced
  // and depth is what gets it refused.
  deepForeign.replace(deepForeign.find(R"("a":"x")"), 7, R"("a":)" + nested(100000, '[', ']'));
  EXPECT_THROW(readJsonText<Matrix>(deepForeign), JsonSyntaxError);
  // Nesting up to the limit is fine.
  EXPECT_NO_THROW(parseHostJson(nested(kMaxJsonDepth, '[', ']')));
  EXPECT_THROW(parseHostJson(nested(kMaxJsonDepth + 1, '[', ']')), JsonSyntaxError);
}

TEST(HostileInput, BracketsInsideTextDoNotCountAsNesting) {
  const std::string name(100000, '[');
  // The escaped quote keeps the string open, so the bracket after it is still text. A depth
  // counter that ignored escapes would lose track here.
  const auto row = readJsonText<Row>(R"({"id":"r","name":")" + name + R"(\"]"})");
  EXPECT_EQ(*row.name, name + "\"]");
}

TEST(HostileInput, DeepForeignDataParsedElsewhereIsRefusedByTheReader) {
  // The JSON library parses deep text without a limit; the reader must not copy it recursively.
  auto json = AnyJson::parse(samples::kMatrix);
  json["unknown_props"] = AnyJson::parse(nested(100000, '[', ']'));
  EXPECT_THROW(fromJson<Matrix>(json), JsonSyntaxError);
  // The moving call comes last because `json` must not be relied on afterwards.
  EXPECT_THROW(fromJson<Matrix>(std::move(json)), JsonSyntaxError);
}

TEST(HostileInput, DeepForeignDataBuiltByTheProgramRefusesToBeWritten) {
  Matrix m = emptyMatrix();
  AnyJson deep = AnyJson::array();
  AnyJson* cursor = &deep;
  for (std::size_t i = 0; i < kMaxJsonDepth + 10; ++i) {
    cursor->push_back(AnyJson::array());
    // A level gets one element and is not appended to again, so the pointer into it stays valid.
    // The result is kMaxJsonDepth + 11 arrays deep.
    cursor = &(*cursor)[0];
  }
  m.unknownProps = std::move(deep);
  EXPECT_THROW(toJsonText(m), DocumentWriteError);
  EXPECT_THROW(toJson(m), DocumentWriteError);
}

TEST(HostileInput, HugeTextReadsOrFailsCleanly) {
  const std::string big(50 * 1024 * 1024, 'x');
  const auto row = readJsonText<Row>(R"({"id":")" + big + R"("})");
  EXPECT_EQ(row.id.size(), big.size());
  EXPECT_THROW(readJsonText<Row>(R"({"id":"r","tempo":")" + big + R"("})"), TypeMismatchError);
  EXPECT_THROW(readJsonText<ClipColor>(R"({"kind":")" + big + R"("})"), UnionKindError);
  EXPECT_THROW(readJsonText<Row>(R"({"id":")" + big), JsonSyntaxError);  // never terminated
}

TEST(HostileInput, NumbersOutOfRangeFail) {
  // The number is valid JSON, so the error comes from the integer field; 1e400 below already fails
  // as text.
  EXPECT_THROW(readJsonText<Slot>(R"({"id":"s","row":99999999999999999999,"ignited":false})"),
               TypeMismatchError);
  EXPECT_THROW(readJsonText<Slot>(R"({"id":"s","row":-99999999999999999999,"ignited":false})"),
               TypeMismatchError);
  EXPECT_THROW(readJsonText<Row>(R"({"id":"r","tempo":1e400})"), JsonSyntaxError);
  EXPECT_THROW(readJsonText<Row>(R"({"id":"r","tempo":NaN})"), JsonSyntaxError);
}

TEST(HostileInput, MalformedTextFails) {
  for (const std::string bad : {"", "{", R"({"id":)", R"({"id":"r",})", "[1,2", R"({"id":"\ud800"})",
                                "{\"id\":\"\xff\"}", "nul", R"({"id":"r"} trailing)"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(readJsonText<Row>(bad), JsonSyntaxError);
  }
}

TEST(HostileInput, TruncatedMatrixNeverYieldsAPartialDocument) {
  const std::string& text = samples::kMatrix;
  // `length` stays below the full size, so the complete document is not tried; the first round
  // reads empty text.
  for (std::size_t length = 0; length < text.size(); length += 97) {
    SCOPED_TRACE(length);
    EXPECT_THROW(readJsonText<Matrix>(text.substr(0, length)), DocumentReadError);
  }
}

}  // namespace
}  // namespace vornakit::model
