#pragma once
// The sound generator's voice: one note or effect layer rendered from a few parameters (wave
// shape, pitch sweep, envelope, noise, vibrato). Rendering is deterministic: the same parameters
// give the same samples on every machine (the noise is our own generator, seeded per layer).
#include <cstdint>
#include <string>
#include <vector>

namespace audiogen {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Parses "sine", "square", "triangle", "saw" or "noise"; anything else is Sine with ok = false.
Wave WaveFromName(const std::string& name, bool& ok);

struct Envelope {
  float attack = 0.005f;   // seconds from 0 to full
  float decay = 0.05f;     // seconds from full down to sustain
  float sustain = 0.7f;    // level held until the note's end
  float release = 0.05f;   // seconds from the note's end down to 0
};

struct Layer {
  Wave wave = Wave::Square;
  float start = 0.f;       // seconds from the sound's start
  float duration = 0.1f;   // seconds until release begins
  float frequency = 440.f; // Hz at the start
  float frequencyEnd = 0.f;// Hz at the end of `duration` (exponential sweep); 0 keeps `frequency`
  float duty = 0.5f;       // square waves: the high part of a period
  float noise = 0.f;       // 0..1: how much white noise is mixed into the tone
  float vibratoRate = 0.f; // Hz
  float vibratoDepth = 0.f;// semitones
  float volume = 0.5f;
  Envelope envelope{};
  std::uint32_t seed = 1;  // the noise's seed
};

// Seconds from the layer's start until it is silent.
float LayerLength(const Layer& layer);

// Adds `layer` into `out` (mono floats at `sampleRate`), growing `out` when it is too short.
// With `wrap`, samples past the end wrap to the start instead (seamless music loops).
void RenderLayer(const Layer& layer, int sampleRate, std::vector<float>& out, bool wrap = false);

}  // namespace audiogen
