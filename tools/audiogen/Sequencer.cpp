/*
 * Turns JSON descriptions into mono sample buffers. Both renderers read layer parameters over
 * defaults, let RenderLayer mix each layer or note into one buffer, and scale the result to a peak
 * at the end. An effect's buffer grows with its layers, while a song's is sized first and its
 * notes wrap inside it. Unknown waves, notes and instruments are added to the caller's error list
 * and rendering goes on, so the caller must check that list before using the samples.
 */
#include "Sequencer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace audiogen {
namespace {

using nlohmann::json;

// A missing key and a value of another type both give the fallback without an error: "duration":
// "0.2" in quotes is ignored.
float Number(const json& object, const char* key, float fallback) {
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

// A layer's fields from `object`, over `base`.
Layer ReadLayer(const json& object, Layer base, std::vector<std::string>& errors) {
  if (auto it = object.find("wave"); it != object.end() && it->is_string()) {
    bool ok = false;
    base.wave = WaveFromName(it->get<std::string>(), ok);
    if (!ok) errors.push_back("unknown wave '" + it->get<std::string>() + "'");
  }
  if (auto it = object.find("note"); it != object.end() && it->is_string()) {
    float f = NoteFrequency(it->get<std::string>());
    if (f <= 0.f) errors.push_back("unknown note '" + it->get<std::string>() + "'");
    else base.frequency = f;
  }
  if (auto it = object.find("noteEnd"); it != object.end() && it->is_string()) {
    float f = NoteFrequency(it->get<std::string>());
    if (f <= 0.f) errors.push_back("unknown note '" + it->get<std::string>() + "'");
    else base.frequencyEnd = f;
  }
  base.start = Number(object, "start", base.start);
  base.duration = Number(object, "duration", base.duration);
  // Read after the notes, so a plain number wins: "note": "A4" with "frequency": 300 gives 300 Hz.
  // The same holds for frequencyEnd over noteEnd.
  base.frequency = Number(object, "frequency", base.frequency);
  base.frequencyEnd = Number(object, "frequencyEnd", base.frequencyEnd);
  base.duty = Number(object, "duty", base.duty);
  base.noise = Number(object, "noise", base.noise);
  base.vibratoRate = Number(object, "vibratoRate", base.vibratoRate);
  base.vibratoDepth = Number(object, "vibratoDepth", base.vibratoDepth);
  base.volume = Number(object, "volume", base.volume);
  // A negative or fractional seed is ignored, and the one set by the renderer stays.
  if (auto it = object.find("seed"); it != object.end() && it->is_number_unsigned()) base.seed = it->get<std::uint32_t>();
  // Merged field by field: an envelope with only "attack" keeps the other three values of `base`.
  if (auto it = object.find("envelope"); it != object.end() && it->is_object()) {
    base.envelope.attack = Number(*it, "attack", base.envelope.attack);
    base.envelope.decay = Number(*it, "decay", base.envelope.decay);
    base.envelope.sustain = Number(*it, "sustain", base.envelope.sustain);
    base.envelope.release = Number(*it, "release", base.envelope.release);
  }
  return base;
}

// Bar lines are dropped here so that they take no step: "C4 - | E4" is three tokens.
std::vector<std::string> Tokens(const std::string& pattern) {
  std::vector<std::string> tokens;
  std::istringstream in(pattern);
  for (std::string token; in >> token;) {
    if (token != "|") tokens.push_back(token);
  }
  return tokens;
}

}  // namespace

float NoteFrequency(const std::string& name) {
  static const std::map<char, int> kSemitone{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
  if (name.size() < 2) return 0.f;
  auto letter = kSemitone.find(name[0]);
  if (letter == kSemitone.end()) return 0.f;
  int semitone = letter->second;
  std::size_t at = 1;
  if (name[at] == '#') semitone += 1, ++at;
  else if (name[at] == 'b') semitone -= 1, ++at;
  // Exactly one digit from 0 to 8 must be left. The length is tested first, so "C#" is refused
  // before a digit is looked for.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return 0.f;
  int octave = name[at] - '0';
  semitone += (octave - 4) * 12;
  return static_cast<float>(440.0 * std::pow(2.0, semitone / 12.0));
}

Rendered RenderEffect(const json& effect, std::vector<std::string>& errors) {
  Rendered out;
  out.name = effect.value("name", std::string());
  out.sampleRate = effect.value("sampleRate", 22050);
  if (auto layers = effect.find("layers"); layers != effect.end() && layers->is_array()) {
    std::uint32_t seed = 1;
    for (const json& object : *layers) {
      Layer base;
      // Seeds follow the position in the list, so moving a noisy layer changes its sound unless it
      // names a seed itself.
      base.seed = seed++;
      RenderLayer(ReadLayer(object, base, errors), out.sampleRate, out.samples);
    }
  }
  if (out.samples.empty()) errors.push_back("effect '" + out.name + "' has no sound");
  Normalise(out.samples, Number(effect, "peak", 0.8f));
  return out;
}

Rendered RenderSong(const json& song, std::vector<std::string>& errors) {
  Rendered out;
  out.name = song.value("name", std::string());
  out.sampleRate = song.value("sampleRate", 16000);
  const float bpm = Number(song, "bpm", 120.f);
  const int stepsPerBeat = std::max(1, song.value("stepsPerBeat", 4));
  const int steps = std::max(1, song.value("steps", 64));
  // Seconds in one step: 120 bpm with 4 steps a beat gives 60 / 120 / 4 = 0.125.
  const float step = 60.f / bpm / static_cast<float>(stepsPerBeat);
  // The length must be final before the first note, because a wrapped RenderLayer never grows the
  // buffer and takes its size as the loop. With the defaults that is 64 * 0.125 * 16000 = 128000
  // samples.
  out.samples.assign(static_cast<std::size_t>(std::lround(steps * step * out.sampleRate)), 0.f);

  std::map<std::string, json> instruments;
  if (auto it = song.find("instruments"); it != song.end() && it->is_object()) {
    for (auto& [name, def] : it->items()) instruments[name] = def;
  }
  std::uint32_t seed = 1;
  for (const json& track : song.value("tracks", json::array())) {
    std::string name = track.value("instrument", std::string());
    auto instrument = instruments.find(name);
    if (instrument == instruments.end()) {
      errors.push_back("song '" + out.name + "': unknown instrument '" + name + "'");
      continue;
    }
    const json& def = instrument->second;
    Layer base;
    base.seed = seed++;
    base = ReadLayer(def, base, errors);
    // The key "frequency" alone makes a drum; an instrument with only a "note" is still played by
    // its pattern.
    const bool drum = def.contains("frequency");
    const float fixedDuration = Number(def, "duration", 0.f);
    const float sweep = Number(def, "sweep", 1.f);
    std::vector<std::string> tokens = Tokens(track.value("pattern", std::string()));
    // Rounds up, so the pattern fills the song: 24 tokens over 64 steps give (64 + 23) / 24 = 3
    // passes, the last cut off at step 64. The inner max avoids a division by zero for an empty
    // pattern.
    const int repeat = std::max(1, static_cast<int>((steps + static_cast<int>(tokens.size()) - 1) /
                                                    std::max<std::size_t>(1, tokens.size())));
    for (int r = 0; r < repeat; ++r) {
      for (std::size_t i = 0; i < tokens.size(); ++i) {
        int at = r * static_cast<int>(tokens.size()) + static_cast<int>(i);
        const std::string& token = tokens[i];
        if (at >= steps || token == "." || token == "-") continue;
        // Counts the note's own step and the "-" tokens after it, so "C4 - - ." holds for 3. The
        // count ends with the pattern: a "-" at its start does not lengthen the last note of the
        // pass before.
        int held = 1;
        while (i + held < tokens.size() && tokens[i + held] == "-") ++held;
        Layer note = base;
        note.start = at * step;
        // Mixes the step into the seed, so that repeated strikes of a noisy instrument differ yet
        // come out the same on each run.
        note.seed = base.seed * 7919u + static_cast<std::uint32_t>(at);
        if (drum) {
          note.duration = fixedDuration > 0.f ? fixedDuration : step;
        } else {
          float f = NoteFrequency(token);
          if (f <= 0.f) {
            errors.push_back("song '" + out.name + "': unknown note '" + token + "'");
            continue;
          }
          note.frequency = f;
          // `sweep` is the ratio of end to start: 0.5 takes 440 Hz down to 220. At 1 the end is
          // left at 0, which means a steady pitch.
          note.frequencyEnd = sweep != 1.f ? f * sweep : 0.f;
          // The release begins at nine tenths of the held time, which sets repeated notes apart:
          // two steps of 0.125 s sound for 0.225 s before it.
          note.duration = held * step * 0.9f;
        }
        RenderLayer(note, out.sampleRate, out.samples, true);
      }
    }
  }
  Normalise(out.samples, Number(song, "peak", 0.7f));
  return out;
}

// Works in both directions: a loudest sample of 0.25 with a peak of 0.8 gives a gain of 3.2.
// Silence returns early, as the gain would divide by zero.
void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0.f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0.f) return;
  float gain = peak / loudest;
  for (float& s : samples) s *= gain;
}

}  // namespace audiogen
