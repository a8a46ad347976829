#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace {

TEST(AppOptionsTest, ReadsTheRunModesAndScriptedTaps) {
  AppOptions o = AppOptions::Parse({"--headless", "--seconds", "2.5", "--tap", "960,540@1", "--tap", "10.5,20@0"});
  EXPECT_EQ(o.error, "");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.seconds, 2.5);
  ASSERT_EQ(o.taps.size(), 2u);  // by time: the one at 0 s first
  EXPECT_FLOAT_EQ(o.taps[1].x, 960.f);
  EXPECT_FLOAT_EQ(o.taps[1].y, 540.f);
  EXPECT_DOUBLE_EQ(o.taps[1].at, 1.0);
  EXPECT_FLOAT_EQ(o.taps[0].x, 10.5f);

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
                                        {"--window"},
                                        // Numbers that are not finite, or too large for a canvas point.
                                        {"--seconds", "nan"},
                                        {"--seconds", "inf"},
                                        {"--seconds", "1e400"},
                                        {"--tap", "nan,1@1"},
                                        {"--tap", "1,1e300@1"},
                                        {"--tap", "1,1@inf"}}) {
    EXPECT_NE(AppOptions::Parse(args).error, "") << args[0] << (args.size() > 1 ? " " + args[1] : "");
  }
}

TEST(AppOptionsTest, AnOptionWithoutItsValueSaysSo) {
  for (const char* option : {"--seconds", "--tap", "--screenshot", "--prefs"}) {
    AppOptions o = AppOptions::Parse({"--headless", option});
    EXPECT_NE(o.error.find(option), std::string::npos) << o.error;
    EXPECT_NE(o.error.find("value"), std::string::npos) << o.error;
  }
}

TEST(AppOptionsTest, ScriptedTapsHappenInTimeOrderWhateverTheOrderGiven) {
  AppOptions o = AppOptions::Parse({"--tap", "1,1@2", "--tap", "2,2@0.5", "--tap", "3,3@2", "--tap", "4,4@1"});
  ASSERT_EQ(o.error, "");
  std::vector<float> xs;
  for (const ScriptedTap& tap : o.taps) xs.push_back(tap.x);
  EXPECT_EQ(xs, (std::vector<float>{2.f, 4.f, 1.f, 3.f})) << "equal times keep the order given";
}

}  // namespace
