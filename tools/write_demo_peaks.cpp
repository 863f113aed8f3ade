// Writes the demo clip's peak file: eight seconds of a stereo guitar figure, plucked notes that ring
// and fade, with the three resolutions a peak file usually carries.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

#include "model/peak_file_writer.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr double kSeconds = 8.0;

struct Note {
  double start;      // seconds
  double frequency;  // Hz
  double level;
};

std::vector<float> guitarFigure() {
  // Two bars at 120 BPM: a figure of eighths with an accent on each beat, played twice.
  const double roots[] = {146.83, 220.0, 196.0, 164.81, 146.83, 246.94, 220.0, 185.0};
  std::vector<Note> notes;
  for (int bar = 0; bar < 4; ++bar) {
    for (int eighth = 0; eighth < 8; ++eighth) {
      const double start = bar * 2.0 + eighth * 0.25;
      const double level = eighth % 2 == 0 ? 0.85 : 0.45;
      notes.push_back({start, roots[(eighth + bar * 3) % 8], level});
    }
  }
  const auto frames = static_cast<std::size_t>(kSeconds * kSampleRate);
  std::vector<float> samples(frames * 2, 0.0f);
  for (const Note& note : notes) {
    const auto first = static_cast<std::size_t>(note.start * kSampleRate);
    const std::size_t ring = std::min(frames - first, static_cast<std::size_t>(1.2 * kSampleRate));
    for (std::size_t i = 0; i < ring; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double envelope = note.level * std::exp(-4.0 * t) * std::min(1.0, t * 400.0);
      const double phase = 2 * std::numbers::pi * note.frequency * t;
      const double tone = std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase);
      const double value = 0.5 * envelope * tone;
      // A little wider on the right.
      samples[(first + i) * 2] += static_cast<float>(value * 0.9);
      samples[(first + i) * 2 + 1] += static_cast<float>(value * (0.8 + 0.2 * std::cos(phase * 0.01)));
    }
  }
  for (float& s : samples) s = std::tanh(s);
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vornakit_write_demo_peaks <output file>\n";
    return 64;
  }
  const auto samples = guitarFigure();
  vornakit::model::PeakFileContent content{.magic = "RPKN", .channelCount = 2, .sampleRate = kSampleRate};
  for (std::uint32_t division : {44u, 441u, 4410u}) {
    content.mipmaps.push_back(vornakit::model::peakMipmapOf(samples, 2, division));
  }
  const std::string bytes = vornakit::model::writePeakFile(content);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << "could not write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
