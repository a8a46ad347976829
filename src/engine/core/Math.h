/*
 * Plain value types for positions, colours and rectangles, with helpers for clamping,
 * interpolating and stepping floats. Everything is passed and returned by value and no state is
 * shared, so the results depend on the arguments alone.
 */
#pragma once
// Small value types shared by every engine module: vectors, colours, rectangles.
#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0.f;
  float y = 0.f;
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  // Compares components exactly, with no tolerance, so results of float arithmetic may differ by a
  // rounding step.
  friend bool operator==(Vector2 a, Vector2 b) = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Unit vector, or zero for a zero vector.
  Vector2 Normalized() const {
    float m = Magnitude();
    // Lengths up to 1e-5 also give zero, which avoids dividing by a tiny or zero magnitude. For
    // example (3, 4) has length 5 and becomes (0.6, 0.8).
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
};

struct Vector3 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vector3 a, Vector3 b) = default;
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
};

// Colour with components 0..1.
struct Color {
  float r = 1.f;
  float g = 1.f;
  float b = 1.f;
  float a = 1.f;
  friend bool operator==(Color, Color) = default;
  static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
};

// Axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;
  // All four edges count as inside, so a point on the border shared by two touching rectangles is
  // in both.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

namespace Mathf {
// The upper bound is applied last and wins if the bounds are swapped: Clamp(5, 8, 3) gives 3.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float MoveTowards(float current, float target, float maxDelta) {
  // Landing exactly on the target prevents overshoot. From 2 towards 5 with maxDelta 2, the first
  // call gives 4 and the second gives 5.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace Mathf

}  // namespace engine
