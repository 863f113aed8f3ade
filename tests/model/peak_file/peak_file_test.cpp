/*
 * Checks the reading of peak files, the choice of a mipmap for a given width, and the conversion
 * from seconds, frames and clip sections to peak indexes. Most inputs are built as
 * PeakFileContent, turned into bytes by writePeakFile and read back by readPeakFile, so the reader
 * and the writer must agree on the layout. Damaged inputs are made by cutting or changing such
 * bytes, or written by hand, and failureOf turns the resulting error into text. The index and
 * range tests need no file and fill a WaveformData directly.
 */
#include "model/peak_file.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/peak_file_writer.h"

namespace vornakit::model {
namespace {

// A mipmap of `peaks` peaks whose values count up from `first`.
PeakMipmapContent countingMipmap(std::uint32_t division, std::uint32_t peaks, int channels, int first = 0) {
  PeakMipmapContent mipmap{division, peaks, {}};
  // There are two values for each channel of each peak, so 3 peaks of 2 channels give 12 values, 0
  // to 11. The cast wraps beyond 32767, which the mipmaps of 40000 peaks reach; the tests using
  // those look at peak counts and not at values.
  for (std::uint32_t i = 0; i < peaks * static_cast<std::uint32_t>(channels) * 2; ++i)
    mipmap.values.push_back(static_cast<std::int16_t>(first + static_cast<int>(i)));
  return mipmap;
}

// Two channels at 48 kHz with mipmaps of 3 and 2 peaks.
PeakFileContent smallStereo(std::string magic = "RPKN") {
  PeakFileContent content{std::move(magic), 2, 48000, {}};
  content.mipmaps.push_back(countingMipmap(100, 3, 2));
  // Counting from 100 keeps these values apart from the 0 to 11 of the first mipmap, so reading
  // from a wrong offset shows up.
  content.mipmaps.push_back(countingMipmap(1000, 2, 2, 100));
  return content;
}

// A file whose mipmaps have these (division factor, peak count) and one channel.
PeakFile fileOf(std::vector<std::pair<std::uint32_t, std::uint32_t>> mipmaps, std::uint8_t channels = 1) {
  PeakFileContent content{"RPKN", channels, 44100, {}};
  for (auto [division, peaks] : mipmaps) content.mipmaps.push_back(countingMipmap(division, peaks, channels));
  return readPeakFile(writePeakFile(content));
}

// Gives the error's message, or "(read)" when reading succeeds, so an unexpected success also
// fails a comparison with a message. Exceptions of other types are not caught and fail the test.
std::string failureOf(const std::string& bytes) {
  try {
    readPeakFile(bytes);
  } catch (const PeakFileError& e) {
    return e.what();
  }
  return "(read)";
}

TEST(PeakFile, ReadsHeaderTableAndValuesOfBothVariants) {
  for (const char* magic : {"RPKN", "RPKL"}) {
    SCOPED_TRACE(magic);
    const PeakFile file = readPeakFile(writePeakFile(smallStereo(magic)));
    EXPECT_EQ(file.variant, std::string(magic) == "RPKN" ? PeakFileVariant::rpkn : PeakFileVariant::rpkl);
    EXPECT_EQ(file.channelCount, 2);
    EXPECT_EQ(file.sampleRate, 48000u);
    // ASSERT stops the test here, because the lines below index into the mipmaps and would run
    // past the end of a shorter vector.
    ASSERT_EQ(file.mipmaps.size(), 2u);
    EXPECT_EQ(file.mipmaps[0].divisionFactor, 100u);
    EXPECT_EQ(file.mipmaps[0].peakCount, 3u);
    ASSERT_EQ(file.mipmaps[0].values.size(), 12u);
    EXPECT_EQ(file.mipmaps[0].values[11], 11);
    // The second block starts where the first ends.
    ASSERT_EQ(file.mipmaps[1].values.size(), 8u);
    EXPECT_EQ(file.mipmaps[1].values[0], 100);
    EXPECT_EQ(file.mipmaps[1].values[7], 107);
  }
}

TEST(PeakFile, ValuesAreSignedLittleEndianAndConvertIntoMinusOneToOne) {
  // The extremes of 16 bits show the sign and the scale. Dividing by 32768 maps -32768 to exactly
  // -1.0, while 32767 stays just below 1.0.
  PeakFileContent content{"RPKN", 1, 44100, {{10, 2, {-32768, 32767, 0, -1}}}};
  const PeakFile file = readPeakFile(writePeakFile(content));
  EXPECT_EQ(file.mipmaps[0].values[0], -32768);
  EXPECT_EQ(file.mipmaps[0].values[1], 32767);
  const WaveformData data = waveformData(file, 0);
  ASSERT_EQ(data.samples.size(), 4u);
  EXPECT_EQ(data.samples[0], -1.0);
  EXPECT_DOUBLE_EQ(data.samples[1], 32767.0 / 32768.0);
  EXPECT_EQ(data.samples[2], 0.0);
  EXPECT_DOUBLE_EQ(data.samples[3], -1.0 / 32768.0);
  EXPECT_EQ(data.channelCount, 1);
  EXPECT_EQ(data.divisionFactor, 10u);
  EXPECT_EQ(data.peakCount, 2u);
  EXPECT_EQ(data.sampleRate, 44100u);
}

TEST(PeakFile, MagicDecidesFirst) {
  struct Case {
    std::string bytes;
    const char* failure;
  };
  // Padding after the magic makes sure that these failures come from the first four bytes and not
  // from a file that is too short.
  const std::string rest(40, '\0');
  // Fewer than four bytes count as a wrong magic. RPKM is recognised and gets a message of its
  // own, and the lower-case rpkn shows that case matters.
  for (const auto& c : std::vector<Case>{
           {"", "unexpected ReaPeaks file content"},
           {"RPK", "unexpected ReaPeaks file content"},
           {"RPKM" + rest, "v1.0 ReaPeaks not supported, please rebuild peaks in REAPER"},
           {"rpkn" + rest, "unexpected ReaPeaks file content"},
           {"RIFF" + rest, "unexpected ReaPeaks file content"},
       }) {
    SCOPED_TRACE(c.bytes.substr(0, 4));
    EXPECT_EQ(failureOf(c.bytes), c.failure);
  }
}

TEST(PeakFile, EveryPrefixOfAValidFileFailsCleanlyAndTrailingBytesAreIgnored) {
  const std::string bytes = writePeakFile(smallStereo());
  // The loop stops one byte short of the whole file. Below 4 bytes the magic is incomplete; from 4
  // on it is valid, so the message must change to the one about an early end.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    SCOPED_TRACE(n);
    const std::string failure = failureOf(bytes.substr(0, n));
    if (n < 4) {
      EXPECT_EQ(failure, "unexpected ReaPeaks file content");
    } else {
      EXPECT_NE(failure.find("ReaPeaks file ends early"), std::string::npos) << failure;
    }
  }
  EXPECT_EQ(readPeakFile(bytes + "trailing").mipmaps.size(), 2u);
}

TEST(PeakFile, CountsBeyondTheBytesFailWithoutAllocatingForThem) {
  // Largest channel and peak counts: 255 x (2^32 - 1) x 4 bytes claimed, a few present.
  PeakFileContent content{"RPKN", 255, 44100, {{1, 0xffffffffu, {1, 2, 3, 4}}}};
  // The claimed size is over four terabytes, so the reader has to compare the counts with the
  // bytes present before it reserves memory. The message names the mipmap by its index.
  EXPECT_NE(failureOf(writePeakFile(content)).find("mipmap 0"), std::string::npos);
  // 255 mipmaps in the table, none of their entries present.
  std::string bytes = writePeakFile(PeakFileContent{"RPKN", 1, 44100, {}});
  // Byte 5 holds the number of mipmaps, which the writer set to 0 for the empty list.
  bytes[5] = static_cast<char>(255);
  EXPECT_NE(failureOf(bytes).find("the table of 255 mipmaps"), std::string::npos);
}

TEST(PeakFile, NoMipmapsAndZeroCountsReadButAreNeverChosen) {
  // The result is an index into the file's full list, so skipped mipmaps still count: in the next
  // case the usable one is third and the answer is 2.
  EXPECT_EQ(chooseMipmap(fileOf({}), 500), std::nullopt);
  // A division factor of 0 or no peaks: skipped.
  EXPECT_EQ(chooseMipmap(fileOf({{0, 50}, {10, 0}, {10, 60}}), 500), 2u);
  EXPECT_EQ(chooseMipmap(fileOf({{0, 50}, {10, 0}}), 500), std::nullopt);
  // Without channels nothing is drawable.
  EXPECT_EQ(chooseMipmap(fileOf({{10, 50}}, 0), 500), std::nullopt);
}

TEST(PeakFile, ChoosesTheMostDetailedMipmapThatFitsTheWidthElseTheSmallest) {
  struct Case {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> mipmaps;
    double width;
    std::size_t chosen;
  };
  // A mipmap fits when its peak count is at most 10000 and at most 10 times the width, both
  // inclusive. At width 500 the limit is 5000, so 4000 peaks win over 400; at width 4000 the limit
  // is 10000 and not 40000, so 4000 win again. The order in the file matters just for ties.
  for (const auto& c : std::vector<Case>{
           {{{100, 400}, {10, 4000}, {1, 40000}}, 300, 0},   // 4000 exceeds 10 x 300
           {{{100, 400}, {10, 4000}, {1, 40000}}, 500, 1},   // at most 5000 and 10000
           {{{100, 400}, {10, 4000}, {1, 40000}}, 4000, 1},  // 40000 exceeds 10000
           {{{1, 40000}, {10, 4000}, {100, 400}}, 1, 2},     // none fits: the smallest
           {{{1, 50000}}, 1, 0},                             // only one
           {{{1, 50000}}, 100000, 0},                        //
           {{{10, 3000}, {20, 3000}, {5, 100}}, 1000, 0},    // equal fitting counts: the first
           {{{10, 3000}, {20, 3000}}, 10, 0},                // equal smallest counts: the first
           {{{10, 10000}, {1, 10001}}, 2000, 0},             // 10000 itself fits
           {{{10, 3000}, {1, 3001}}, 300, 0},                // 10 x width itself fits
       }) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << ", chosen " << c.chosen);
    EXPECT_EQ(chooseMipmap(fileOf(c.mipmaps), c.width), c.chosen);
  }
}

TEST(PeakFile, PickMipmapConvertsTheChosenOne) {
  // No bytes give no result, whereas bytes that cannot be read throw, as the last line of this
  // test checks.
  EXPECT_EQ(pickMipmap(nullptr, 500), std::nullopt);
  auto bytes = std::make_shared<const std::string>(writePeakFile(smallStereo()));
  const auto data = pickMipmap(bytes, 0.1);  // nothing fits: the 2 peaks
  ASSERT_TRUE(data);
  EXPECT_EQ(data->peakCount, 2u);
  EXPECT_EQ(data->divisionFactor, 1000u);
  EXPECT_DOUBLE_EQ(data->samples[0], 100 / 32768.0);
  // The width in the text is the argument given here, not the 0.1 used for picking, and it is
  // printed with a decimal even when whole.
  EXPECT_EQ(pickedMipmapText(*data, 1200),
            "Picked mipmap with sample count 2 (division factor 1000). Available width = 1200.0, "
            "Channel count = 2, Sample rate = 48000");
  EXPECT_THROW(pickMipmap(std::make_shared<const std::string>("RPKM"), 500), PeakFileError);
}

TEST(PeakFile, PeakIndexesRoundHalfAwayFromZero) {
  WaveformData data;
  data.sampleRate = 1000;
  data.divisionFactor = 10;  // 100 peaks a second
  struct SecondsCase {
    double seconds;
    std::int64_t index;
  };
  // At 100 peaks a second, 0.005 s is half a peak and rounds to 1, and -0.005 s to -1. Values too
  // large for an index are clamped to 2^61 on either side, and NaN gives 0.
  for (const auto& c : std::vector<SecondsCase>{{0.0, 0},
                                                {1.0, 100},
                                                {0.004, 0},
                                                {0.005, 1},
                                                {-0.005, -1},
                                                {-0.004, 0},
                                                {1e300, std::int64_t{1} << 61},
                                                {-1e300, -(std::int64_t{1} << 61)},
                                                {std::numeric_limits<double>::quiet_NaN(), 0}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(peakIndexAtSeconds(data, c.seconds), c.index);
  }
  struct FrameCase {
    std::int64_t frame;
    std::int64_t index;
  };
  // One peak covers 10 frames, so frame 14 is 1.4 peaks and gives 1, and frame 15 gives 2. The
  // largest frame needs exact integer arithmetic: adding half of 10 before dividing would
  // overflow, and a double could not hold the result exactly.
  for (const auto& c :
       std::vector<FrameCase>{{0, 0},
                              {4, 0},
                              {5, 1},
                              {14, 1},
                              {15, 2},
                              {-5, -1},
                              {-4, 0},
                              {std::numeric_limits<std::int64_t>::max(), 922337203685477581}}) {
    SCOPED_TRACE(c.frame);
    EXPECT_EQ(peakIndexAtFrame(data, c.frame), c.index);
  }
}

TEST(PeakFile, ClipRangesFollowTheSourceCutAndTheSection) {
  WaveformData data;
  data.sampleRate = 100;
  data.divisionFactor = 10;  // 10 peaks a second
  data.peakCount = 500;
  struct Case {
    const char* name;
    Section fixed;
    Section dynamic;
    ClipEditorRanges ranges;
  };
  // The section's start counts from the start of the cut: a cut at 2 s and a section at 1 s begin
  // at peaks 20 and 30. The section is clamped to the cut, but the cut is not clamped to the
  // source, so 60 s give 600 although there are 500 peaks. Without a length the cut ends with the
  // source.
  for (const auto& c : std::vector<Case>{
           {"whole source", {0, {}}, {0, {}}, {{0, 500}, {0, 500}}},
           {"cut and section", {2, 30.0}, {1, 10.0}, {{20, 320}, {30, 130}}},
           {"section without length ends with the cut", {2, 30.0}, {1, {}}, {{20, 320}, {30, 320}}},
           {"cut beyond the source", {0, 60.0}, {0, {}}, {{0, 600}, {0, 600}}},
           {"section past the cut is clamped", {0, 10.0}, {5, 20.0}, {{0, 100}, {50, 100}}},
           {"section before the cut is clamped", {10, 10.0}, {-20, 5.0}, {{100, 200}, {100, 100}}},
           {"cut of negative length is empty", {10, -5.0}, {0, {}}, {{100, 100}, {100, 100}}},
       }) {
    SCOPED_TRACE(c.name);
    Clip clip;
    clip.fixedSection = c.fixed;
    clip.dynamicSection = c.dynamic;
    EXPECT_EQ(clipEditorRanges(clip, data), c.ranges);
  }
}

TEST(PeakFileWriter, PeaksOfSamplesKeepEachStretchsExtremes) {
  // Two channels, three frames per peak, the last peak short.
  const std::vector<float> samples{0.5f, -0.25f, -1.0f, 0.0f, 0.25f, 1.0f, 0.1f, -0.1f};
  // The samples are interleaved, so 8 of them are 4 frames, and at 3 frames per peak the second
  // peak has a single frame.
  const auto mipmap = peakMipmapOf(samples, 2, 3);
  EXPECT_EQ(mipmap.peakCount, 2u);
  // Each channel gives its maximum, then its minimum. The first channel's 0.5, -1.0 and 0.25
  // become 16384 and -32767, so the writer scales by 32767 and rounds, while reading divides by
  // 32768. The single frame of the last peak is both maximum and minimum, hence the repeated
  // values.
  EXPECT_EQ(mipmap.values,
            (std::vector<std::int16_t>{16384, -32767, 32767, -8192, 3277, 3277, -3277, -3277}));
}

}  // namespace
}  // namespace vornakit::model
