/*
 * Serializes peak file content and computes mipmaps from interleaved float samples. The byte
 * layout mirrors what readPeakFile parses: header, table, then the value blocks in table order.
 */
#include "model/peak_file_writer.h"

#include <algorithm>
#include <cmath>

namespace vornakit::model {
namespace {

void putU32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

std::int16_t toPeakValue(float sample) {
  // Scales by 32767, so 1 becomes 32767 and -1 becomes -32767; the clamp keeps the cast within 16
  // bits.
  const double scaled = std::round(static_cast<double>(std::clamp(sample, -1.0f, 1.0f)) * 32767.0);
  return static_cast<std::int16_t>(scaled);
}

}  // namespace

std::string writePeakFile(const PeakFileContent& content) {
  std::string out = content.magic.substr(0, 4);
  // A shorter magic is padded, which keeps the later fields at their fixed offsets.
  out.resize(4, ' ');
  out.push_back(static_cast<char>(content.channelCount));
  out.push_back(static_cast<char>(content.mipmaps.size() & 0xff));
  putU32(out, content.sampleRate);
  // Fills the header up to its 18 bytes.
  out.append(8, '\0');
  for (const auto& mipmap : content.mipmaps) {
    putU32(out, mipmap.divisionFactor);
    // Must match the values written below, since the reader derives each block's size and the next
    // block's offset from it.
    putU32(out, mipmap.peakCount);
  }
  for (const auto& mipmap : content.mipmaps) {
    for (const std::int16_t value : mipmap.values) {
      const auto bits = static_cast<std::uint16_t>(value);
      out.push_back(static_cast<char>(bits & 0xff));
      out.push_back(static_cast<char>(bits >> 8));
    }
  }
  return out;
}

PeakMipmapContent peakMipmapOf(const std::vector<float>& interleaved, int channelCount,
                               std::uint32_t divisionFactor) {
  PeakMipmapContent mipmap;
  mipmap.divisionFactor = divisionFactor;
  if (channelCount <= 0 || divisionFactor == 0) return mipmap;
  const std::size_t channels = static_cast<std::size_t>(channelCount);
  // Samples of an incomplete last frame are dropped.
  const std::size_t frames = interleaved.size() / channels;
  for (std::size_t first = 0; first < frames; first += divisionFactor) {
    // The last peak may cover fewer frames: 1000 frames at factor 400 give peaks over 400, 400 and
    // 200.
    const std::size_t last = std::min(frames, first + divisionFactor);
    for (std::size_t c = 0; c < channels; ++c) {
      // Starting from the opposite limits lets samples within -1 to 1 set both values.
      float high = -1.0f;
      float low = 1.0f;
      for (std::size_t f = first; f < last; ++f) {
        high = std::max(high, interleaved[f * channels + c]);
        low = std::min(low, interleaved[f * channels + c]);
      }
      mipmap.values.push_back(toPeakValue(high));
      mipmap.values.push_back(toPeakValue(low));
    }
    ++mipmap.peakCount;
  }
  return mipmap;
}

}  // namespace vornakit::model
