#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Sequencer.h"
#include "WavFile.h"
#include "engine/core/Assets.h"

namespace {

using nlohmann::json;

json ReadParams(const char* file) {
  std::ifstream in(engine::Assets::Root().parent_path() / "tools" / "audiogen" / file);
  return json::parse(in, nullptr, false);
}

TEST(AudioGenTest, TheSameParametersGiveTheSameSamples) {
  // Every committed effect and song, rendered twice: bit for bit the same, never silent, and the
  // loudest sample at the file's peak.
  for (const char* file : {"effects.json", "music.json"}) {
    json list = ReadParams(file);
    ASSERT_TRUE(list.is_array()) << file;
    for (const json& item : list) {
      std::vector<std::string> errors;
      bool song = std::string(file) == "music.json";
      auto first = song ? audiogen::RenderSong(item, errors) : audiogen::RenderEffect(item, errors);
      auto second = song ? audiogen::RenderSong(item, errors) : audiogen::RenderEffect(item, errors);
      EXPECT_TRUE(errors.empty()) << first.name << ": " << (errors.empty() ? "" : errors.front());
      EXPECT_EQ(audiogen::ToPcm16(first.samples), audiogen::ToPcm16(second.samples)) << first.name;
      float peak = 0.f;
      for (float s : first.samples) peak = std::max(peak, std::abs(s));
      EXPECT_NEAR(peak, item.value("peak", song ? 0.7f : 0.8f), 1e-4f) << first.name;
    }
  }
}

TEST(AudioGenTest, NotesAndSongLength) {
  EXPECT_NEAR(audiogen::NoteFrequency("A4"), 440.f, 1e-3f);
  EXPECT_NEAR(audiogen::NoteFrequency("C4"), 261.626f, 1e-2f);
  EXPECT_NEAR(audiogen::NoteFrequency("F#3"), 184.997f, 1e-2f);
  EXPECT_NEAR(audiogen::NoteFrequency("Bb2"), 116.541f, 1e-2f);
  for (const char* bad : {"", "H4", "C", "C#", "C9", "Cb#4"}) EXPECT_EQ(audiogen::NoteFrequency(bad), 0.f) << bad;

  // A loop is exactly its steps long, whatever rings past the end (it wraps to the start).
  json song = {{"name", "t"}, {"sampleRate", 8000}, {"bpm", 120}, {"stepsPerBeat", 2}, {"steps", 8},
               {"instruments", {{"lead", {{"wave", "square"}, {"envelope", {{"release", 1.0}}}}}}},
               {"tracks", json::array({{{"instrument", "lead"}, {"pattern", ". . . . . . . G4"}}})}};
  std::vector<std::string> errors;
  auto loop = audiogen::RenderSong(song, errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(loop.samples.size(), 8000u * 2u);  // 8 eighths at 120 bpm: 2 s
  EXPECT_GT(std::abs(loop.samples[10]), 0.f);  // the last note's release wrapped to the start

  song["steps"] = 2;
  song["tracks"][0]["pattern"] = "C4 Q9";
  song["instruments"]["lead"]["wave"] = "bell";
  errors.clear();
  audiogen::RenderSong(song, errors);
  EXPECT_EQ(errors.size(), 2u);  // the unknown wave and the unknown note are both named
}

}  // namespace
