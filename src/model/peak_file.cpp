/*
 * Parses peak bytes into views, picks the mipmap to draw for a width, converts that one to doubles
 * and maps clip times to peak indexes. pickMipmap chains the first three steps: readPeakFile
 * checks and places the mipmaps, chooseMipmap returns an index and waveformData converts its
 * values. The result carries the sample rate and division factor, so the index functions and
 * clipEditorRanges work without the file.
 */
#include "model/peak_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace vornakit::model {
namespace {

// Magic (4 bytes), channel count (1), mipmap count (1), sample rate (4), then 8 bytes that the
// reader skips.
constexpr std::uint64_t kHeaderSize = 18;
// Two 32-bit integers: the division factor, then the peak count.
constexpr std::uint64_t kTableEntrySize = 8;
constexpr std::uint64_t kMaxDrawnPeaks = 10000;
constexpr double kPeaksPerPixel = 10;

// Reads little-endian integers at checked offsets.
class ByteReader {
 public:
  // Keeps only a pointer and a size, so the string must outlive the reader.
  explicit ByteReader(const std::string& bytes)
      : data_(reinterpret_cast<const unsigned char*>(bytes.data())), size_(bytes.size()) {}

  std::uint64_t size() const { return size_; }
  const unsigned char* at(std::uint64_t offset) const { return data_ + offset; }

  // Must come before at, u8 and u32, which check nothing themselves. The test subtracts instead of
  // adding offset and length, so a huge length cannot wrap around; the first comparison keeps the
  // subtraction from going below zero. With 20 bytes, offset 18 and length 8 fail because 8 > 2.
  void require(std::uint64_t offset, std::uint64_t length, const std::string& what) const {
    if (offset > size_ || length > size_ - offset) {
      throw PeakFileError("ReaPeaks file ends early: " + what + " needs " + std::to_string(length) +
                          " bytes at offset " + std::to_string(offset) + ", the file has " +
                          std::to_string(size_) + " bytes");
    }
  }
  std::uint8_t u8(std::uint64_t offset) const { return data_[offset]; }
  std::uint32_t u32(std::uint64_t offset) const {
    // Each byte is widened before its shift: as a plain int, a high byte of 128 or more would be
    // shifted into the sign bit.
    return static_cast<std::uint32_t>(data_[offset]) | static_cast<std::uint32_t>(data_[offset + 1]) << 8 |
           static_cast<std::uint32_t>(data_[offset + 2]) << 16 |
           static_cast<std::uint32_t>(data_[offset + 3]) << 24;
  }

 private:
  const unsigned char* data_;
  std::uint64_t size_;
};

PeakFileVariant magicOf(const std::string& bytes) {
  if (bytes.size() < 4) throw PeakFileError("unexpected ReaPeaks file content");
  const std::string_view magic(bytes.data(), 4);
  if (magic == "RPKN") return PeakFileVariant::rpkn;
  if (magic == "RPKL") return PeakFileVariant::rpkl;
  if (magic == "RPKM") throw PeakFileError("v1.0 ReaPeaks not supported, please rebuild peaks in REAPER");
  throw PeakFileError("unexpected ReaPeaks file content");
}

bool usable(const PeakFile& file, const PeakMipmap& mipmap) {
  return file.channelCount > 0 && mipmap.divisionFactor > 0 && mipmap.peakCount > 0;
}

std::int64_t saturatingRound(double value) {
  // 2^61: the sum of two indexes still fits.
  constexpr double kLimit = 2305843009213693952.0;
  // NaN has to go first, as clamping does not remove it. The clamp then keeps llround within the
  // range where its result is defined.
  if (std::isnan(value)) return 0;
  return std::llround(std::clamp(value, -kLimit, kLimit));
}

// "1200.0" for whole numbers, the shortest exact text otherwise.
std::string widthText(double width) {
  std::ostringstream out;
  out.precision(17);
  // The bound keeps the cast to long long in range; fractional, larger and non-finite widths go
  // through the stream.
  if (std::isfinite(width) && width == std::floor(width) && std::fabs(width) < 1e15) {
    out << static_cast<long long>(width) << ".0";
  } else {
    out << width;
  }
  return out.str();
}

}  // namespace

PeakFile readPeakFile(std::shared_ptr<const std::string> bytes) {
  if (!bytes) throw PeakFileError("unexpected ReaPeaks file content");
  PeakFile file;
  file.variant = magicOf(*bytes);
  const ByteReader reader(*bytes);
  reader.require(0, kHeaderSize, "the header");
  file.channelCount = reader.u8(4);
  const std::uint64_t mipmapCount = reader.u8(5);
  file.sampleRate = reader.u32(6);
  reader.require(kHeaderSize, mipmapCount * kTableEntrySize,
                 "the table of " + std::to_string(mipmapCount) + " mipmaps");
  file.mipmaps.reserve(mipmapCount);
  // The value blocks follow the table back to back, in table order. With 2 mipmaps the first block
  // starts at 18 + 16 = 34; if it has 1 channel and 3 peaks, it takes 6 values or 12 bytes, and
  // the second starts at 46.
  std::uint64_t offset = kHeaderSize + mipmapCount * kTableEntrySize;
  for (std::uint64_t i = 0; i < mipmapCount; ++i) {
    const std::uint64_t entry = kHeaderSize + i * kTableEntrySize;
    PeakMipmap mipmap;
    mipmap.divisionFactor = reader.u32(entry);
    mipmap.peakCount = reader.u32(entry + 4);
    // At most 255 * (2^32 - 1) * 2 values: far inside 64 bits.
    const std::uint64_t valueCount = static_cast<std::uint64_t>(file.channelCount) * mipmap.peakCount * 2;
    if (offset % 2 != 0) {
      throw PeakFileError("ReaPeaks file damaged: mipmap " + std::to_string(i) +
                          " starts at the odd offset " + std::to_string(offset));
    }
    // The view made next does no bounds checks of its own, so the whole block is checked here.
    reader.require(offset, valueCount * 2, "mipmap " + std::to_string(i));
    mipmap.values = PeakValues(reader.at(offset), static_cast<std::size_t>(valueCount));
    file.mipmaps.push_back(mipmap);
    offset += valueCount * 2;
  }
  // Moves only the pointer: the string stays in place, so the views made above remain valid for as
  // long as the file holds it.
  file.bytes = std::move(bytes);
  return file;
}

std::optional<std::size_t> chooseMipmap(const PeakFile& file, double width) {
  std::optional<std::size_t> smallest;
  std::optional<std::size_t> fitting;
  // Width 300 gives a limit of 3000 peaks, width 1200 is capped at 10000 instead of 12000.
  const double limit = std::min(kPeaksPerPixel * width, static_cast<double>(kMaxDrawnPeaks));
  for (std::size_t i = 0; i < file.mipmaps.size(); ++i) {
    const auto& mipmap = file.mipmaps[i];
    if (!usable(file, mipmap)) continue;
    // The strict comparisons keep the earlier mipmap on a tie. With 48000, 6000 and 750 peaks,
    // width 300 picks 750 as the largest within 3000; width 50 allows 500, nothing fits, and the
    // smallest, again 750, is used. A negative width also ends at the smallest.
    if (!smallest || mipmap.peakCount < file.mipmaps[*smallest].peakCount) smallest = i;
    if (mipmap.peakCount <= limit && (!fitting || mipmap.peakCount > file.mipmaps[*fitting].peakCount)) {
      fitting = i;
    }
  }
  return fitting ? fitting : smallest;
}

WaveformData waveformData(const PeakFile& file, std::size_t index) {
  // Throws std::out_of_range for an index past the last mipmap.
  const auto& mipmap = file.mipmaps.at(index);
  WaveformData data;
  data.channelCount = file.channelCount;
  data.sampleRate = file.sampleRate;
  data.divisionFactor = mipmap.divisionFactor;
  data.peakCount = mipmap.peakCount;
  const std::size_t count = mipmap.values.size();
  data.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Dividing by 32768 maps -32768 to exactly -1, while 32767 lands just below 1.
    data.samples[i] = std::clamp(mipmap.values[i] / 32768.0, -1.0, 1.0);
  }
  return data;
}

std::optional<WaveformData> pickMipmap(const std::shared_ptr<const std::string>& bytes, double width) {
  // Tested here because readPeakFile throws on a null pointer, whereas here missing bytes are an
  // ordinary empty result.
  if (!bytes) return std::nullopt;
  const PeakFile file = readPeakFile(bytes);
  const auto index = chooseMipmap(file, width);
  if (!index) return std::nullopt;
  return waveformData(file, *index);
}

std::string pickedMipmapText(const WaveformData& data, double width) {
  return "Picked mipmap with sample count " + std::to_string(data.peakCount) + " (division factor " +
         std::to_string(data.divisionFactor) + "). Available width = " + widthText(width) +
         ", Channel count = " + std::to_string(data.channelCount) +
         ", Sample rate = " + std::to_string(data.sampleRate);
}

std::int64_t peakIndexAtSeconds(const WaveformData& data, double seconds) {
  if (data.divisionFactor == 0) return 0;
  // At 48000 Hz and 480 samples per peak, 2 seconds give index 200.
  return saturatingRound(seconds * data.sampleRate / data.divisionFactor);
}

std::int64_t peakIndexAtFrame(const WaveformData& data, std::int64_t frame) {
  if (data.divisionFactor == 0) return 0;
  const std::int64_t d = data.divisionFactor;
  // Division truncates toward zero, and the remainder then decides whether to step one further
  // away from it. With d = 400, frame -600 gives q = -1 and r = -200, and as 400 >= 400 the result
  // is -2. The step takes its sign from the frame because q may be 0: frame -300 gives -1.
  std::int64_t q = frame / d;
  const std::int64_t r = frame % d;
  // |r| < d <= 2^32: doubling it cannot overflow.
  if (2 * (r < 0 ? -r : r) >= d) q += frame < 0 ? -1 : 1;
  return q;
}

ClipEditorRanges clipEditorRanges(const Clip& clip, const WaveformData& data) {
  const auto index = [&](double seconds) { return peakIndexAtSeconds(data, seconds); };
  ClipEditorRanges ranges;
  ranges.full.start = index(clip.fixedSection.startPos);
  // The length is rounded by itself and added to the rounded start, so the width in peaks does not
  // depend on the position. A start and a length of 1.4 peaks each end at 1 + 1 = 2, not at 2.8
  // rounded to 3.
  ranges.full.end = clip.fixedSection.length ? index(*clip.fixedSection.length) + ranges.full.start
                                             : static_cast<std::int64_t>(data.peakCount);
  // The section's start is relative to the cut, so both are added as seconds and rounded once.
  ranges.section.start = index(clip.fixedSection.startPos + clip.dynamicSection.startPos);
  ranges.section.end = clip.dynamicSection.length ? index(*clip.dynamicSection.length) + ranges.section.start
                                                  : ranges.full.end;
  // Host values: a cut of negative length shows nothing, a section outside the cut sits at its edge.
  ranges.full.end = std::max(ranges.full.end, ranges.full.start);
  // The order matters: clamp needs its lower bound not above its upper one, so the cut's end is
  // corrected first and the section's start comes before its end. For a cut of 100 to 200, a
  // section of 250 to 300 becomes 200 to 200.
  ranges.section.start = std::clamp(ranges.section.start, ranges.full.start, ranges.full.end);
  ranges.section.end = std::clamp(ranges.section.end, ranges.section.start, ranges.full.end);
  return ranges;
}

}  // namespace vornakit::model
