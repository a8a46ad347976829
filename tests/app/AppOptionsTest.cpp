#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

TEST(AppOptionsTest, ReadsTheRunModesAndScriptedTaps) {
  AppOptions o = AppOptions::Parse({"--headless", "--seconds", "2.5", "--tap", "960,540@1", "--tap", "10.5,20@0"});
  EXPECT_EQ(o.error, "");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.seconds, 2.5);
  ASSERT_EQ(o.taps.size(), 2u);
  EXPECT_FLOAT_EQ(o.taps[0].x, 960.f);
  EXPECT_FLOAT_EQ(o.taps[0].y, 540.f);
  EXPECT_DOUBLE_EQ(o.taps[0].at, 1.0);
  EXPECT_FLOAT_EQ(o.taps[1].x, 10.5f);

  AppOptions shot = AppOptions::Parse({"--screenshot", "out.png", "--seconds", "1"});
  EXPECT_EQ(shot.error, "");
  EXPECT_EQ(shot.screenshot, "out.png");
}

TEST(AppOptionsTest, RefusesWhatItCannotRead) {
  for (std::vector<std::string> args : {std::vector<std::string>{"--seconds", "soon"},
                                        {"--seconds", "-1"},
                                        {"--seconds"},
                                        {"--tap", "1,2"},
                                        {"--tap", "1@2"},
                                        {"--tap", "a,b@1"},
                                        {"--tap", "1,2@-1"},
                                        {"--screenshot", "x.png"},
                                        {"--window"}}) {
    EXPECT_NE(AppOptions::Parse(args).error, "") << args[0] << (args.size() > 1 ? " " + args[1] : "");
  }
}

}  // namespace
