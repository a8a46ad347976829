#pragma once
// The summon dial's odds: for each hero 1 to 30 the upper end of its slice of 0 to 1, ascending,
// each a whole number of 180ths as the nearest float except hero 18's 0.54 (so hero 18 has 2.2 and
// hero 19 9.8 of 180). The last value (1) is never compared: hero 30 takes every draw above the
// 29th.
#include <array>

using DialRate = std::array<float, 30>;

inline constexpr DialRate kDialRate = {0.016666668f, 0.044444446f, 0.083333336f, 0.12222222f, 0.16111112f, 0.17777778f,
                                       0.20555556f,  0.23333333f,  0.27222222f,  0.2888889f,  0.32777777f, 0.36666667f,
                                       0.39444444f,  0.42222223f,  0.46111113f,  0.4888889f,  0.5277778f,  0.54f,
                                       0.59444445f,  0.6333333f,   0.6722222f,   0.7111111f,  0.75f,       0.7888889f,
                                       0.81666666f,  0.85555553f,  0.89444447f,  0.93333334f, 0.9722222f,  1.f};

// The hero (1 to 30) of the draw `rd` (0 to 1) under `rate`.
constexpr int HeroForDraw(const DialRate& rate, float rd) {
  if (rd <= rate[0]) return 1;
  for (int k = 1; k <= 28; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (rd > rate[i - 1] && rd <= rate[i]) return k + 1;
  }
  return 30;
}
