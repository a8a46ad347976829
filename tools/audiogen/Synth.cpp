/*
 * Renders one layer into a buffer, sample by sample. RenderLayer advances a phase by the current
 * frequency, has Oscillator turn it into a tone, mixes in noise, and scales the result by
 * EnvelopeAt and the volume. Samples are added to what the buffer holds, so layers mix by being
 * rendered one after another. Phase and noise state live within a single call.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audiogen {
namespace {

// xorshift32: tiny, fast and the same everywhere.
struct Noise {
  std::uint32_t state;
  // Zero must be replaced: shifts and xors of 0 stay 0, and Next would return -1 for ever.
  explicit Noise(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.f - 1.f;
  }
};

float Oscillator(Wave wave, double phase, float duty, Noise& noise) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
    case Wave::Square:
      return p < duty ? 1.f : -1.f;
    case Wave::Triangle:
      // Rises from -1 at p = 0 to 1 at p = 0.5, then falls back to -1.
      return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Saw:
      return static_cast<float>(2.0 * p - 1.0);
    case Wave::Noise:
      return noise.Next();
  }
  return 0.f;
}

// After `duration` the level fades from wherever it stood, not from the sustain level. With an
// attack of 0.1 s and a note of 0.05 s the release starts at 0.5, so short notes end without a
// jump.
float EnvelopeAt(const Envelope& env, float t, float duration) {
  auto held = [&](float at) {
    if (at < env.attack) return env.attack > 0.f ? at / env.attack : 1.f;
    at -= env.attack;
    if (at < env.decay) return 1.f - (1.f - env.sustain) * (env.decay > 0.f ? at / env.decay : 1.f);
    return env.sustain;
  };
  if (t < duration) return held(t);
  float level = held(duration);
  float r = t - duration;
  if (env.release <= 0.f || r >= env.release) return 0.f;
  return level * (1.f - r / env.release);
}

}  // namespace

Wave WaveFromName(const std::string& name, bool& ok) {
  ok = true;
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "triangle") return Wave::Triangle;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  ok = false;
  return Wave::Sine;
}

float LayerLength(const Layer& layer) { return layer.duration + std::max(0.f, layer.envelope.release); }

void RenderLayer(const Layer& layer, int sampleRate, std::vector<float>& out, bool wrap) {
  if (sampleRate <= 0 || layer.duration <= 0.f) return;
  const auto first = static_cast<std::size_t>(std::lround(std::max(0.f, layer.start) * sampleRate));
  const auto count = static_cast<std::size_t>(std::lround(LayerLength(layer) * sampleRate));
  if (!wrap && out.size() < first + count) out.resize(first + count, 0.f);
  if (out.empty()) return;
  Noise noise(layer.seed);
  // At least 1 Hz, since the sweep below divides by f0.
  const double f0 = std::max(1.f, layer.frequency);
  const double f1 = layer.frequencyEnd > 0.f ? layer.frequencyEnd : f0;
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    // Stops at 1, so the release tail keeps the end frequency. The sweep is even in pitch: from
    // 400 to 100 Hz it passes 200 halfway.
    double progress = std::min(1.0, static_cast<double>(t) / layer.duration);
    double frequency = f0 * std::pow(f1 / f0, progress);
    if (layer.vibratoDepth != 0.f) {
      frequency *= std::pow(2.0, layer.vibratoDepth / 12.0 *
                                     std::sin(2.0 * std::numbers::pi * layer.vibratoRate * static_cast<double>(t)));
    }
    // Adding up the phase keeps the wave continuous while the frequency changes; frequency times t
    // would jump with each change.
    phase += frequency / sampleRate;
    float tone = Oscillator(layer.wave, phase, layer.duty, noise);
    if (layer.noise > 0.f) tone = tone * (1.f - layer.noise) + noise.Next() * layer.noise;
    float sample = tone * EnvelopeAt(layer.envelope, t, layer.duration) * layer.volume;
    // Without `wrap` the buffer already reaches first + count and the modulo changes nothing. With
    // it, a tail past the end lands at the start.
    out[(first + i) % out.size()] += sample;
  }
}

}  // namespace audiogen
