/*
 * Checks how the tempo latency setting is read from JSON, written back and edited. Golden rows
 * pair input JSON with the JSON written back and a debug text, while failure rows name the error
 * kind and, for unknown unions, the message and type name. The editor tests cover the way between
 * a stored latency and the single number shown on the settings page, where 0 doubles as automatic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/engine_settings.h"
#include "model/settings/document_tables.h"

namespace vornakit::model {
namespace {

using testing::ErrorKind;
using testing::expectGolden;
using testing::expectReadFailure;

// A missing key and an explicit null both read as no latency and are written as null. The writer
// puts millis before kind whatever the input order, so the texts differ for the manual row.
TEST(RondelaySettings, GoldenRoundTripsAndTextForms) {
  const testing::Golden cases[] = {
      {R"({})", R"({"tempo_latency":null})", "RondelaySettings(tempoLatency: null)"},
      {R"({"tempo_latency":null})", R"({"tempo_latency":null})", "RondelaySettings(tempoLatency: null)"},
      {R"({"tempo_latency":{"kind":"Auto"}})", R"({"tempo_latency":{"kind":"Auto"}})",
       "RondelaySettings(tempoLatency: TempoLatency.auto())"},
      {R"({"tempo_latency":{"kind":"Manual","millis":120}})",
       R"({"tempo_latency":{"millis":120,"kind":"Manual"}})",
       "RondelaySettings(tempoLatency: TempoLatency.manual(value: ManualTempoLatency(millis: 120)))"},
  };
  for (const auto& c : cases) expectGolden<RondelaySettings>(c);
}

// A known kind with a missing or fractional millis is a type mismatch. An unknown kind is a union
// error instead: kinds are case-sensitive, so "auto" fails, and an absent kind is reported as
// "null".
TEST(RondelaySettings, ReadFailures) {
  const testing::ReadFailure cases[] = {
      {R"({"tempo_latency":"Auto"})", ErrorKind::typeMismatch},
      {R"({"tempo_latency":{"kind":"Manual"}})", ErrorKind::typeMismatch},
      {R"({"tempo_latency":{"kind":"Manual","millis":12.5}})", ErrorKind::typeMismatch},
      {R"({"tempo_latency":{"kind":"auto"}})", ErrorKind::unionKind, R"(Invalid union type "auto"!)",
       "TempoLatency"},
      {R"({"tempo_latency":{}})", ErrorKind::unionKind, R"(Invalid union type "null"!)", "TempoLatency"},
  };
  for (const auto& c : cases) expectReadFailure<RondelaySettings>(c);
}

TEST(TempoLatencyEditor, ShowsMillisOrAutomatic) {
  // An unset latency and Auto both show as 0, so the editor cannot tell them apart.
  EXPECT_EQ(tempoLatencyEditorValue(std::nullopt), 0);
  EXPECT_EQ(tempoLatencyEditorValue(TempoLatency{TempoLatency::Auto{}}), 0);
  const auto manual = readJsonText<RondelaySettings>(R"({"tempo_latency":{"kind":"Manual","millis":120}})");
  EXPECT_EQ(tempoLatencyEditorValue(manual.tempoLatency), 120);
  EXPECT_EQ(tempoLatencyLabel(0), "Automatic");
  EXPECT_EQ(tempoLatencyLabel(120), "120ms");
}

TEST(TempoLatencyEditor, ChosenValueBecomesLatency) {
  struct Case {
    double chosen;
    std::string_view json;
  };
  // The choice of Auto is made on the raw number, before rounding: 0.4 rounds to 0 yet stays
  // Manual with 0 millis, while 0.0, -0.0, negatives and NaN give Auto. Halves round up, so 37.5
  // gives 38, and larger values, infinity included, are capped at 5000.
  const Case cases[] = {
      {0.0, R"({"kind":"Auto"})"},
      {37.6, R"({"millis":38,"kind":"Manual"})"},
      {37.5, R"({"millis":38,"kind":"Manual"})"},
      {37.4, R"({"millis":37,"kind":"Manual"})"},
      {0.4, R"({"millis":0,"kind":"Manual"})"},
      {0.3, R"({"millis":0,"kind":"Manual"})"},
      {-0.0, R"({"kind":"Auto"})"},
      {0.5, R"({"millis":1,"kind":"Manual"})"},
      {5000.0, R"({"millis":5000,"kind":"Manual"})"},
      {1e300, R"({"millis":5000,"kind":"Manual"})"},
      {-20.0, R"({"kind":"Auto"})"},
      {std::numeric_limits<double>::quiet_NaN(), R"({"kind":"Auto"})"},
      {std::numeric_limits<double>::infinity(), R"({"millis":5000,"kind":"Manual"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    EXPECT_EQ(toJsonText(tempoLatencyFromEditor(c.chosen)), c.json);
  }
  // What the settings page sends for 0.
  const RondelaySettings sent{tempoLatencyFromEditor(0)};
  EXPECT_EQ(toJsonText(sent), R"({"tempo_latency":{"kind":"Auto"}})");
}

}  // namespace
}  // namespace vornakit::model
