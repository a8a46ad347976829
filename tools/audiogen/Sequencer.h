#pragma once
// The sound generator's two kinds of content, read from JSON parameter files:
// - an effect: layers (Synth.h) mixed into one short sound;
// - a song: instruments (a layer used as a template) playing note patterns over a fixed number of
//   steps; the notes sounding past the end wrap to the start, so the rendered loop is seamless.
// A pattern is whitespace-separated tokens, one a step: a note ("C4", "F#3", "Bb2") starts a note,
// "-" holds the previous one a step longer, "." is a rest, "|" (a bar line) is ignored. For a drum
// (an instrument with a fixed frequency) any other token ("x") strikes it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Synth.h"

namespace audiogen {

// 0 when `name` is not a note.
float NoteFrequency(const std::string& name);

struct Rendered {
  std::string name;  // the file's name below the output folder, without ".wav"
  int sampleRate = 22050;
  std::vector<float> samples;
};

// Renders one effect or song object; errors (a bad wave, note or field) are appended to `errors`.
Rendered RenderEffect(const nlohmann::json& effect, std::vector<std::string>& errors);
Rendered RenderSong(const nlohmann::json& song, std::vector<std::string>& errors);

// Scales `samples` so that the loudest is `peak` (nothing when silent).
void Normalise(std::vector<float>& samples, float peak);

}  // namespace audiogen
