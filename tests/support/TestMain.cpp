#include <gtest/gtest.h>

#include "engine/core/Log.h"

// Every test binary: debug lines stay quiet (tests read them through engine::Log), errors show.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::Log::SetEcho(false, false);
  return RUN_ALL_TESTS();
}
