#pragma once
// REAPER peak files as the host sends them for a clip: a header, a table of mipmaps (each a
// resolution: samples per peak and number of peaks) and the peak values of each mipmap, little-endian.
// The bytes are host data: every offset is checked against their length in 64-bit arithmetic, and the
// values are read through views on the bytes, never copied; only the mipmap that is drawn is
// converted.
//
//   auto file = readPeakFile(bytes);                      // throws PeakFileError
//   if (auto index = chooseMipmap(file, 1200)) draw(waveformData(file, *index));
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/clip.h"

namespace vornakit::model {

enum class PeakFileVariant { rpkn, rpkl, rpkm };

// What a file that cannot be read gets; what() is the text the waveform panel shows.
class PeakFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Signed 16-bit little-endian values inside bytes that a PeakFile keeps alive.
class PeakValues {
 public:
  PeakValues() = default;
  PeakValues(const unsigned char* data, std::size_t count) : data_(data), count_(count) {}
  std::size_t size() const { return count_; }
  // i < size().
  std::int16_t operator[](std::size_t i) const {
    const auto low = static_cast<unsigned>(data_[2 * i]);
    const auto high = static_cast<unsigned>(data_[2 * i + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
  }

 private:
  const unsigned char* data_ = nullptr;
  std::size_t count_ = 0;
};

// One resolution: for every peak, per channel, a maximum and then a minimum.
struct PeakMipmap {
  std::uint32_t divisionFactor = 0;  // samples per peak
  std::uint32_t peakCount = 0;
  PeakValues values;  // channelCount * peakCount * 2
};

struct PeakFile {
  PeakFileVariant variant = PeakFileVariant::rpkn;
  int channelCount = 0;
  std::uint32_t sampleRate = 0;
  std::vector<PeakMipmap> mipmaps;           // in file order
  std::shared_ptr<const std::string> bytes;  // what the views point into
};

// Reads the header and the mipmap table and places each mipmap's values. Bytes past the last
// mipmap are ignored.
PeakFile readPeakFile(std::shared_ptr<const std::string> bytes);
inline PeakFile readPeakFile(std::string bytes) {
  return readPeakFile(std::make_shared<const std::string>(std::move(bytes)));
}

// What the waveform view draws: one value in -1 ... 1 per 16-bit value of the chosen mipmap, in the
// file's order (peak by peak, per channel maximum then minimum).
struct WaveformData {
  int channelCount = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t divisionFactor = 0;
  std::uint32_t peakCount = 0;
  std::vector<double> samples;
  friend bool operator==(const WaveformData&, const WaveformData&) = default;
};

// The mipmap that suits `width` logical pixels: among those of at most 10 peaks per pixel and at most
// 10000 peaks the first with the most peaks, else the first with the fewest. A mipmap without peaks
// or with a division factor of 0, and every mipmap of a file without channels, is never chosen; none
// when no mipmap is left.
std::optional<std::size_t> chooseMipmap(const PeakFile& file, double width);
// The values of mipmap `index` (< file.mipmaps.size()) as floating-point numbers.
WaveformData waveformData(const PeakFile& file, std::size_t index);

// The waveform of a clip's peak bytes for `width`: none without bytes or without a usable mipmap;
// throws PeakFileError for bytes that cannot be read.
std::optional<WaveformData> pickMipmap(const std::shared_ptr<const std::string>& bytes, double width);
// The log line of a choice: "Picked mipmap with sample count ...".
std::string pickedMipmapText(const WaveformData& data, double width);

// Peak indexes, rounded half away from zero: of a time in seconds, and of a position in frames
// (samples). Values beyond what an index can hold saturate.
std::int64_t peakIndexAtSeconds(const WaveformData& data, double seconds);
std::int64_t peakIndexAtFrame(const WaveformData& data, std::int64_t frame);

struct PeakRange {
  std::int64_t start = 0;
  std::int64_t end = 0;
  friend bool operator==(const PeakRange&, const PeakRange&) = default;
};
// The clip's source cut (full) and its section, in peaks. The section is clamped into the cut, so a
// section that the host places outside it draws at the cut's edge.
struct ClipEditorRanges {
  PeakRange full;
  PeakRange section;
  friend bool operator==(const ClipEditorRanges&, const ClipEditorRanges&) = default;
};
ClipEditorRanges clipEditorRanges(const Clip& clip, const WaveformData& data);

}  // namespace vornakit::model
