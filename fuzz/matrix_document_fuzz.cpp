// Whatever reads as a document must write, read back equal, hash alike and write the same text.
// Reading may fail only with a read error; writing a document that was read must not fail. The
// reader and an independent parse of the same text (tests/model/documents/reference_reader.h) must
// give equal documents or equal errors.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/documents/reference_reader.h"
#include "model/matrix.h"

namespace vm = vornakit::model;

namespace {

[[noreturn]] void finding(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "finding: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

template <class T>
void roundTrip(std::string_view text) {
  T value;
  try {
    value = vm::readJsonText<T>(text);
  } catch (const vm::DocumentReadError&) {
    return;
  }
  std::string written;
  try {
    written = vm::toJsonText(value);
  } catch (const vm::DocumentWriteError& e) {
    finding("a document that was read cannot be written:", e.what());
  }
  if (vm::toJson(value).dump() != written) finding("the two writers disagree:", written);
  T again;
  try {
    again = vm::readJsonText<T>(written);
  } catch (const vm::DocumentReadError& e) {
    finding("written text does not read back:", e.what());
  }
  if (!(again == value)) finding("read back unequal:", written);
  if (vm::hashValue(again) != vm::hashValue(value)) finding("equal documents hash differently:", written);
  if (vm::toJsonText(again) != written) finding("written text changed on a second round:", written);
  (void)vm::toString(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto found = vm::reference::differences(text); !found.empty())
    finding("the reader and the reference disagree:", found.front());
  roundTrip<vm::Matrix>(text);
  // Smaller documents of the matrix let the fuzzer reach deep variants sooner.
  roundTrip<vm::Clip>(text);
  roundTrip<vm::MatrixSettings>(text);
  roundTrip<vm::ColumnSettings>(text);
  roundTrip<vm::MatrixSequencer>(text);
  return 0;
}
