#pragma once
// Writes REAPER peak files in the layout that readPeakFile reads: for the demo asset and for tests.
//
//   PeakFileContent content{.channelCount = 2, .sampleRate = 44100};
//   content.mipmaps.push_back(peakMipmapOf(samples, 2, 441));
//   std::string bytes = writePeakFile(content);
#include <cstdint>
#include <string>
#include <vector>

namespace vornakit::model {

struct PeakMipmapContent {
  std::uint32_t divisionFactor = 0;
  std::uint32_t peakCount = 0;
  std::vector<std::int16_t> values;  // per peak, per channel: maximum, minimum
};

struct PeakFileContent {
  std::string magic = "RPKN";  // written as its first four characters, padded with spaces
  std::uint8_t channelCount = 1;
  std::uint32_t sampleRate = 44100;
  std::vector<PeakMipmapContent> mipmaps;
};

// The header, the mipmap table (counts as given, even when they do not match the values) and the
// values of each mipmap.
std::string writePeakFile(const PeakFileContent& content);

// The peaks of interleaved samples in -1 ... 1: every `divisionFactor` frames one maximum and one
// minimum per channel.
PeakMipmapContent peakMipmapOf(const std::vector<float>& interleaved, int channelCount,
                               std::uint32_t divisionFactor);

}  // namespace vornakit::model
