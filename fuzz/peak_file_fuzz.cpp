// Peak files are host bytes: whatever arrives must read or fail with a PeakFileError, and what reads
// must hold only views inside the bytes, choose a mipmap by the rule, and convert into -1 ... 1. The
// first two bytes of an input give the width (1 to 4000), the rest is the file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "model/peak_file.h"

namespace vm = vornakit::model;

namespace {

[[noreturn]] void finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::abort();
}

void check(const std::shared_ptr<const std::string>& bytes, double width) {
  vm::PeakFile file;
  try {
    file = vm::readPeakFile(bytes);
  } catch (const vm::PeakFileError&) {
    return;
  }
  long long sum = 0;
  for (const auto& mipmap : file.mipmaps) {
    if (mipmap.values.size() != static_cast<std::size_t>(file.channelCount) * mipmap.peakCount * 2)
      finding("value count differs from the table");
    // Every value is read (the sanitizers see a read outside the bytes).
    for (std::size_t i = 0; i < mipmap.values.size(); ++i) sum += mipmap.values[i];
  }
  const auto chosen = vm::chooseMipmap(file, width);
  std::optional<vm::WaveformData> data;
  try {
    data = vm::pickMipmap(bytes, width);
  } catch (const vm::PeakFileError&) {
    finding("pickMipmap failed on bytes that read");
  }
  if (chosen.has_value() != data.has_value()) finding("pickMipmap and chooseMipmap disagree");
  if (!data) return;
  const auto& picked = file.mipmaps[*chosen];
  if (picked.peakCount == 0 || picked.divisionFactor == 0 || file.channelCount == 0)
    finding("an unusable mipmap was chosen");
  const bool fits = picked.peakCount <= 10 * width && picked.peakCount <= 10000;
  for (const auto& other : file.mipmaps) {
    if (other.peakCount == 0 || other.divisionFactor == 0) continue;
    const bool otherFits = other.peakCount <= 10 * width && other.peakCount <= 10000;
    if (fits && otherFits && other.peakCount > picked.peakCount) finding("a more detailed mipmap fits");
    if (!fits && otherFits) finding("a fitting mipmap was passed over");
    if (!fits && other.peakCount < picked.peakCount) finding("a smaller mipmap was passed over");
  }
  if (data->samples.size() != picked.values.size()) finding("converted count differs");
  for (double v : data->samples) {
    if (!(v >= -1.0 && v <= 1.0)) finding("a value outside -1 ... 1");
  }
  const auto index = vm::peakIndexAtSeconds(*data, static_cast<double>(sum));
  (void)vm::peakIndexAtFrame(*data, index);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const double width = 1 + (static_cast<unsigned>(data[0]) | static_cast<unsigned>(data[1]) << 8) % 4000;
  check(std::make_shared<const std::string>(reinterpret_cast<const char*>(data) + 2, size - 2), width);
  return 0;
}
