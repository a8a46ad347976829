/*
 * Checks how command-line words become an AppOptions, and which words are refused. The first tests
 * hand the words straight to Parse and look at the returned fields; a refusal shows as a non-empty
 * error. The CommandLineTest cases go through FromCommandLine, which also fills the process's
 * GameSettings and sets the log's echo. Those two outlive a test, so the fixture puts them back
 * after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "engine/core/Log.h"
#include "platform/settings/GameSettings.h"

namespace {

TEST(AppOptionsTest, ReadsTheRunModesAndScriptedTaps) {
  AppOptions o = AppOptions::Parse({"--headless", "--seconds", "2.5", "--tap", "960,540@1", "--tap", "10.5,20@0"});
  EXPECT_EQ(o.error, "");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.seconds, 2.5);
  // The taps were given in the opposite order, so index 1 is the first one on the command line.
  ASSERT_EQ(o.taps.size(), 2u);  // by time: the one at 0 s first
  EXPECT_FLOAT_EQ(o.taps[1].x, 960.f);
  EXPECT_FLOAT_EQ(o.taps[1].y, 540.f);
  EXPECT_DOUBLE_EQ(o.taps[1].at, 1.0);
  EXPECT_FLOAT_EQ(o.taps[0].x, 10.5f);

  // The screenshot comes with a run length because it is refused without one, as the next test
  // shows.
  AppOptions shot = AppOptions::Parse({"--screenshot", "out.png", "--seconds", "1", "--verbose"});
  EXPECT_EQ(shot.error, "");
  EXPECT_EQ(shot.screenshot, "out.png");
  EXPECT_TRUE(shot.verbose);
  EXPECT_FALSE(o.verbose);
}

TEST(AppOptionsTest, RefusesWhatItCannotRead) {
  // Only the first row spells out its type; the braces of the others take it from there. A row
  // passes on any error, so everything in it but the one mistake should stay valid, or it no
  // longer tests what it is meant to. Several rows sit just past a limit whose last good value is
  // accepted elsewhere: battle 61 after 60, challenge 7 after 6, hero 31 after 30.
  for (std::vector<std::string> args : {std::vector<std::string>{"--seconds", "soon"},
                                        {"--seconds", "-1"},
                                        {"--seconds"},
                                        {"--tap", "1,2"},
                                        {"--tap", "1@2"},
                                        {"--tap", "a,b@1"},
                                        {"--tap", "1,2@-1"},
                                        {"--screenshot", "x.png"},
                                        {"--screenshot", "", "--seconds", "1"},
                                        {"--window"},
                                        // Numbers that are not finite, or too large for a canvas point.
                                        {"--seconds", "nan"},
                                        {"--seconds", "inf"},
                                        {"--seconds", "1e400"},
                                        {"--tap", "nan,1@1"},
                                        {"--tap", "1,1e300@1"},
                                        {"--tap", "1,1@inf"},
                                        {"--battle", "0"},
                                        {"--battle", "61"},
                                        {"--battle", "3x"},
                                        {"--battle", "-1"},
                                        {"--battle", "1", "--team", "1,2"},
                                        {"--battle", "1", "--team", "1,2,31"},
                                        {"--battle", "1", "--team", "1,,3"},
                                        {"--battle", "1", "--team", "1,2,3,4"},
                                        {"--battle", "1", "--seed", "-4"},
                                        {"--battle", "1", "--seed", "99999999999999999999"},
                                        {"--team", "4,5,6"},
                                        // Longer than ten days of game time.
                                        {"--seconds", "864001"},
                                        {"--seconds", "1e30"},
                                        {"--drag", "1,2@3"},
                                        {"--drag", "1,2:3@4"},
                                        {"--drag", "1,2:3,4"},
                                        {"--drag", "1,2@1:3,4@2"},
                                        {"--drag", "a,2:3,4@1"},
                                        {"--drag", "1,2:3,4@-1"},
                                        {"--drag", "1,nan:3,4@1"},
                                        {"--challenge", "0"},
                                        {"--challenge", "7"},
                                        {"--challenge", "2.5"},
                                        {"--challenge", "1", "--battle", "3"},
                                        {"--tutorial", "--battle", "3"},
                                        {"--tutorial", "--challenge", "3"},
                                        {"--tutorial", "--team", "4,5,6"}}) {
    // The first two words go into the message, since all rows share this one line and a failure
    // would not tell which row it was.
    EXPECT_NE(AppOptions::Parse(args).error, "") << args[0] << (args.size() > 1 ? " " + args[1] : "");
  }
}

TEST(AppOptionsTest, ReadsTheDeveloperBattleStart) {
  AppOptions plain = AppOptions::Parse({"--headless", "--battle", "60"});
  EXPECT_EQ(plain.error, "");
  EXPECT_EQ(plain.battle, 60);
  // The team has a default, while the seed stays unset unless it is given.
  EXPECT_EQ(plain.team, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(plain.seed);
  AppOptions full = AppOptions::Parse({"--battle", "1", "--team", "30,7,1", "--seed", "42"});
  EXPECT_EQ(full.error, "");
  EXPECT_EQ(full.team, (std::vector<int>{30, 7, 1}));
  EXPECT_EQ(full.seed, 42u);

  AppOptions challenge = AppOptions::Parse({"--challenge", "6", "--team", "4,5,6", "--seed", "9"});
  EXPECT_EQ(challenge.error, "");
  EXPECT_EQ(challenge.challenge, 6);
  // A challenge leaves the battle number at 0, so the two kinds of start can be told apart; giving
  // both is refused.
  EXPECT_EQ(challenge.battle, 0);
  EXPECT_EQ(challenge.team, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(challenge.seed, 9u);
  AppOptions tutorial = AppOptions::Parse({"--tutorial", "--seed", "1"});
  EXPECT_EQ(tutorial.error, "");
  EXPECT_TRUE(tutorial.tutorial);
  EXPECT_EQ(tutorial.seed, 1u);
  EXPECT_FALSE(AppOptions::Parse({"--battle", "2"}).tutorial);
}

TEST(AppOptionsTest, AnySeedsTheRunAndTenDaysIsTheLongestRun) {
  // Ten days are 10 * 86400 = 864000 seconds. This value must pass, and 864001 is among the
  // refused rows above.
  AppOptions hub = AppOptions::Parse({"--headless", "--seed", "7", "--seconds", "864000"});
  EXPECT_EQ(hub.error, "");
  EXPECT_EQ(hub.seed, 7u) << "a run through the hub plays the same every time too";
  EXPECT_EQ(hub.seconds, 864000.0);
  EXPECT_FALSE(AppOptions::Parse({"--headless"}).seed);
}

TEST(AppOptionsTest, ARefusedNameIsEchoedAtMostEightyCharacters) {
  const std::string longName(300, 'x');
  // Two-byte characters: a cut between the bytes of one would print a broken character.
  std::string accented;
  // Each round adds one character of two bytes in UTF-8, so the text has 100 characters in 200
  // bytes.
  for (int i = 0; i < 100; ++i) accented += "\xc3\xa9";
  const struct {
    std::vector<std::string> args;
    std::string echoed;
  } cases[] = {
      {{"--" + longName}, "'--" + longName.substr(0, 78) + "...'"},
      {{"--press", longName}, "'" + longName.substr(0, 80) + "...'"},
      {{"--press", accented}, "'" + accented.substr(0, 160) + "...'"},
      {{"--nope"}, "'--nope'"},
  };
  for (const auto& c : cases) {
    const std::string error = AppOptions::Parse(c.args).error;
    EXPECT_NE(error.find(c.echoed), std::string::npos) << error;
    // The long name alone has 300 characters, so an error that repeated it in full anywhere would
    // fail here.
    EXPECT_LT(error.size(), 300u) << error;
  }
}

TEST(AppOptionsTest, ADragGoesDownMovesEachFrameAndComesUpAfterThreeTenths) {
  // The drag lasts from 7 to 7.3 s in steps of 1/60 s: 0.3 * 60 = 18 intervals, so 19 entries with
  // both ends. The tap at 7.1 s falls in the middle of it, and the press shares the drag's first
  // moment, which tests the order of equal times.
  AppOptions o = AppOptions::Parse({"--drag", "480,780:480,300@7", "--tap", "1,1@7.1", "--press", "B@7"});
  ASSERT_EQ(o.error, "");
  ASSERT_EQ(o.taps.size(), 21u);  // the press, the 19 steps of the drag with the tap among them
  using Pointer = ScriptedTap::Pointer;
  EXPECT_EQ(o.taps[0].pointer, Pointer::Down) << "given first of those at 7 s";
  EXPECT_EQ(o.taps[1].button, "B");
  std::vector<ScriptedTap> steps;
  for (const ScriptedTap& t : o.taps) {
    // The tap and the button press both carry Pointer::Tap, so this leaves the drag's own entries.
    if (t.pointer != Pointer::Tap) steps.push_back(t);
  }
  ASSERT_EQ(steps.size(), 19u);
  EXPECT_FLOAT_EQ(steps.front().y, 780.f);
  EXPECT_EQ(steps.back().pointer, Pointer::Up);
  EXPECT_FLOAT_EQ(steps.back().y, 300.f);
  EXPECT_NEAR(steps.back().at, 7.3, 1e-9);
  // Starts at 1 because each step is compared with the one before it. The y values must fall
  // strictly, as the drag goes from 780 to 300, while x stays put.
  for (std::size_t i = 1; i < steps.size(); ++i) {
    EXPECT_NEAR(steps[i].at - steps[i - 1].at, 1.0 / 60, 1e-9);
    EXPECT_LT(steps[i].y, steps[i - 1].y);
    EXPECT_FLOAT_EQ(steps[i].x, 480.f);
    // The last step is the Up checked above, so only those between the ends must be moves.
    if (i + 1 < steps.size()) {
      EXPECT_EQ(steps[i].pointer, Pointer::Move);
    }
  }
}

TEST(AppOptionsTest, AnOptionWithoutItsValueSaysSo) {
  for (const char* option : {"--seconds", "--tap", "--drag", "--screenshot", "--prefs", "--battle", "--challenge",
                             "--team", "--seed"}) {
    // The option stands last, so no word is left to be its value. The error must name the option
    // as well as say what is missing.
    AppOptions o = AppOptions::Parse({"--headless", option});
    EXPECT_NE(o.error.find(option), std::string::npos) << o.error;
    EXPECT_NE(o.error.find("value"), std::string::npos) << o.error;
  }
}

TEST(AppOptionsTest, ScriptedTapsHappenInTimeOrderWhateverTheOrderGiven) {
  // The x values serve as labels. Taps 1 and 3 share the time 2 s, so a sort that did not keep
  // equal elements in order could swap them.
  AppOptions o = AppOptions::Parse({"--tap", "1,1@2", "--tap", "2,2@0.5", "--tap", "3,3@2", "--tap", "4,4@1"});
  ASSERT_EQ(o.error, "");
  std::vector<float> xs;
  for (const ScriptedTap& tap : o.taps) xs.push_back(tap.x);
  EXPECT_EQ(xs, (std::vector<float>{2.f, 4.f, 1.f, 3.f})) << "equal times keep the order given";
}

// The whole command line as the executable reads it at start: settings and its own options.
class CommandLineTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so one test's server address or verbose echo cannot reach
  // the next.
  void TearDown() override {
    engine::Log::SetEcho(false, false);  // the test binary's console
    platform::GameSettings::ResetToDefaults();
  }
  static AppOptions Read(std::vector<const char*> args) {
    // The first argument is the program's name and is not read as an option; without it the first
    // real word would be lost.
    args.insert(args.begin(), "cats");
    return AppOptions::FromCommandLine(static_cast<int>(args.size()), args.data());
  }
  // What a start with `args` and then one debug and one error line print on the console.
  static std::string Console(std::vector<const char*> args) {
    // The capture starts before the command line is read, so lines printed by the start itself are
    // part of the result. Reading the captured text also ends the capture.
    testing::internal::CaptureStderr();
    Read(std::move(args));
    engine::Log::Debug("a debug line");
    engine::Log::Error("an error line");
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(CommandLineTest, RefusesWhatASettingOrAnOptionCannotUse) {
  // The rows mix errors from the settings with errors from the app's own options, and both must
  // arrive in the same field. In the second row --headless follows --setting and must not be
  // swallowed as its value. In the last row the setting is good, so the error has to come from the
  // words left over.
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{"--headless", "--setting", "no_such=1"}, "unknown setting 'no_such'"},
      {{"--setting", "--headless", "--seconds", "1"}, "--setting needs a value"},
      {{"--screenshot", "", "--seconds", "1"}, "--screenshot needs a file name"},
      {{"--setting", "pvp_url=http://x", "--window"}, "unknown option '--window'"},
  };
  for (const auto& [args, says] : cases) {
    const AppOptions o = Read(args);
    EXPECT_NE(o.error.find(says), std::string::npos) << o.error;
  }
  // One good line shows both halves at work: the setting reaches GameSettings and the remaining
  // words reach the options.
  const AppOptions good = Read({"--setting", "pvp_url=http://pvp.test", "--headless", "--seconds", "1"});
  EXPECT_EQ(good.error, "");
  EXPECT_TRUE(good.headless);
  EXPECT_EQ(platform::GameSettings::Current().pvpServerUrl, "http://pvp.test");
  EXPECT_NE(AppOptions::Usage().find(platform::GameSettings::Names()), std::string::npos)
      << "the usage lists the setting names";
}

TEST_F(CommandLineTest, TheConsoleShowsErrorsAndDebugLinesOnlyWhenVerbose) {
  const std::string quiet = Console({"--headless", "--seconds", "1"});
  // Comparing the whole text also proves that neither the debug line nor the settings list was
  // printed.
  EXPECT_EQ(quiet, "error: an error line\n");
  EXPECT_TRUE(engine::Log::Contains("settings:")) << "the settings list is still logged";

  const std::string verbose = Console({"--headless", "--verbose", "--setting", "pvp_url=http://u:pw@pvp.test/?k=v"});
  // The address loses "u:pw@" and "?k=v"; the line break right after the slash shows that nothing
  // of the query follows.
  EXPECT_NE(verbose.find("pvp_url = http://pvp.test/\n"), std::string::npos) << verbose;
  EXPECT_NE(verbose.find("a debug line"), std::string::npos);
  EXPECT_NE(verbose.find("error: an error line"), std::string::npos);
  // Searches the whole output, so the password may not slip through in another line either.
  EXPECT_EQ(verbose.find("pw"), std::string::npos);
}

}  // namespace
