// A 64-column by 256-row matrix, every fourth slot holding one clip. Each benchmark times its own
// operation and the library's bare operation on the same text alternately, and reports the ratio.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <string>

#include "model/matrix.h"
#include "support/large_matrix.h"

namespace vornakit::model {
namespace {

using samples::largeMatrixText;

using Clock = std::chrono::steady_clock;

template <class F>
double secondsOf(F&& f) {
  const auto start = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void report(benchmark::State& state, double own, double bare, const char* bareName) {
  const auto n = static_cast<double>(state.iterations());
  state.counters["ms_per_doc"] = own / n * 1e3;
  state.counters[bareName] = bare / n * 1e3;
  state.counters["ratio"] = own / bare;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largeMatrixText().size()));
}

// Text to values: the parse with its depth check and the reading into values, against the fast
// parser's bare parse of the same text (a fresh parser each time, as the reader uses).
void BM_ReadMatrix(benchmark::State& state) {
  const std::string& text = largeMatrixText();
  double own = 0, bare = 0;
  for (auto _ : state) {
    own += secondsOf([&] { benchmark::DoNotOptimize(readJsonText<Matrix>(text)); });
    bare += secondsOf([&] {
      simdjson::dom::parser parser;
      const simdjson::padded_string padded(text);
      benchmark::DoNotOptimize(parser.parse(padded).error());
    });
  }
  report(state, own, bare, "bare_parse_ms");
}

// The JSON library's own parse into an ordered JSON value: what reading a matrix cost before the
// fast parser.
void BM_ParseMatrixAsJsonValue(benchmark::State& state) {
  const std::string& text = largeMatrixText();
  for (auto _ : state) benchmark::DoNotOptimize(AnyJson::parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Times writing `matrix` one way against the bare dump of the same document.
template <class Write>
void compareWithDump(benchmark::State& state, Write&& write) {
  const Matrix matrix = readJsonText<Matrix>(largeMatrixText());
  const AnyJson json = AnyJson::parse(largeMatrixText());
  double own = 0, bare = 0;
  for (auto _ : state) {
    own += secondsOf([&] { benchmark::DoNotOptimize(write(matrix)); });
    bare += secondsOf([&] { benchmark::DoNotOptimize(json.dump()); });
  }
  report(state, own, bare, "bare_dump_ms");
}

// Values to text.
void BM_WriteMatrix(benchmark::State& state) {
  compareWithDump(state, [](const Matrix& m) { return toJsonText(m); });
}

// Values to a JSON value and then to text, for comparison with the direct writer.
void BM_WriteMatrixThroughJsonValue(benchmark::State& state) {
  compareWithDump(state, [](const Matrix& m) { return toJson(m).dump(); });
}

void BM_CompareAndHashMatrix(benchmark::State& state) {
  const Matrix a = readJsonText<Matrix>(largeMatrixText());
  const Matrix b = readJsonText<Matrix>(largeMatrixText());
  for (auto _ : state) {
    benchmark::DoNotOptimize(a == b);
    benchmark::DoNotOptimize(hashValue(a));
  }
}

BENCHMARK(BM_ReadMatrix)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_ParseMatrixAsJsonValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMatrixThroughJsonValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareAndHashMatrix)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornakit::model
