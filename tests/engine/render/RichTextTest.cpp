/*
 * Feeds marked-up strings to the rich text parser and checks the styled runs that come back. A
 * table of cases pins down text, colour and bold run by run, for paired tags as well as for broken
 * ones that must stay visible as text. A timing test then repeats unclosed tags tens of thousands
 * of times. The last test wraps a hostile-looking name as a literal and checks that neither its
 * text nor the style around it is disturbed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/render/RichText.h"

using engine::Color;
using engine::RichText;
using engine::TextRun;

namespace {

// The defaults describe an unstyled run, so a case spells out only what differs: {"120", true,
// kRed} is coloured but not bold, and {" cat"} is plain.
struct Expected {
  std::string text;
  bool hasColor = false;
  Color color{};
  bool bold = false;
};

// An empty run list means the source must yield no runs at all, not one run of empty text.
struct ParseCase {
  const char* source;
  std::vector<Expected> runs;
};

constexpr Color kRed{1.f, 0.f, 0.f, 1.f};

class RichTextCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextCases, SplitsIntoStyledRuns) {
  const ParseCase& c = GetParam();
  std::vector<TextRun> runs = RichText::Parse(c.source);
  // This must stop the test on a mismatch, because the loop below indexes the expected list with
  // positions from the parsed one.
  ASSERT_EQ(runs.size(), c.runs.size()) << c.source;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(std::string(runs[i].text), c.runs[i].text) << c.source << " run " << i;
    EXPECT_EQ(runs[i].hasColor, c.runs[i].hasColor) << c.source << " run " << i;
    // The colour is compared only where one is expected, so the parser may leave any value in a
    // run whose hasColor is false.
    if (c.runs[i].hasColor) {
      EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-3f);
      EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-3f);
      EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-3f);
      EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-3f);
    }
    EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.source << " run " << i;
  }
}

// A tag takes effect only when it is paired. In <b><b>x</b> the single closing tag pairs with the
// inner opening one, so the outer stays as text and only x is bold. Pairs may also overlap: in
// <color=#FF0000><b>a</color>b</b> the colour ends after a while bold runs on over b. Eight hex
// digits carry alpha last, so 80 gives 128 / 255, and six digits mean fully opaque.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextCases,
    ::testing::Values(ParseCase{"plain", {{"plain"}}}, ParseCase{"", {}},
                      ParseCase{"Gold: <color=#FF0000>120</color>!", {{"Gold: "}, {"120", true, kRed}, {"!"}}},
                      ParseCase{"<color=#00ff0080>half</color>", {{"half", true, {0.f, 1.f, 0.f, 128.f / 255.f}}}},
                      ParseCase{"<b>Lv <color=#FF0000>3</color></b> cat",
                                {{"Lv ", false, {}, true}, {"3", true, kRed, true}, {" cat"}}},
                      ParseCase{"<color=#FF0000>a<color=#0000FF>b</color>c</color>",
                                {{"a", true, kRed}, {"b", true, {0.f, 0.f, 1.f, 1.f}}, {"c", true, kRed}}},
                      // Names and stray markup are shown as they are.
                      ParseCase{"<3 Tom", {{"<3 Tom"}}}, ParseCase{"a < b > c", {{"a < b > c"}}},
                      ParseCase{"<color=#FF0000>never closed", {{"<color=#FF0000>never closed"}}},
                      ParseCase{"closed</color> twice</b>", {{"closed</color> twice</b>"}}},
                      ParseCase{"<color=red>x</color>", {{"<color=red>x</color>"}}},
                      ParseCase{"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>"}}},
                      ParseCase{"<color=#FF00>x</color>", {{"<color=#FF00>x</color>"}}},
                      ParseCase{"<i>x</i> <size=40>y</size>", {{"<i>x</i> <size=40>y</size>"}}},
                      ParseCase{"<color=#FF0000", {{"<color=#FF0000"}}}, ParseCase{"<b>", {{"<b>"}}},
                      // An opening tag needs a closing one of its own after the nested pairs.
                      ParseCase{"<b><b>x</b>", {{"<b>"}, {"x", false, {}, true}}},
                      ParseCase{"<b>x</b></b>", {{"x", false, {}, true}, {"</b>"}}},
                      ParseCase{"<color=#FF0000><b>a</color>b</b>", {{"a", true, kRed, true}, {"b", false, {}, true}}},
                      ParseCase{"<color=\"#FF0000\">q</color><color=#FF0000 >r</color>",
                                {{"q", true, kRed}, {"<color=#FF0000 >r</color>"}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(RichTextTest, LongRunsOfStrayTagsParseQuicklyAsPlainText) {
  // A name from a broken server answer: thousands of tags that never close.
  for (const char* unit : {"<b>x", "<color=#FF0000>x", "<color=<color=", "</color><b>"}) {
    SCOPED_TRACE(unit);
    std::string source;
    // The 16-character colour unit grows to 480,000 characters here. A parser that searched the
    // rest of the string for a closing tag at each opening one would do quadratic work and miss
    // the one-second limit.
    for (int i = 0; i < 30000; ++i) source += unit;
    auto start = std::chrono::steady_clock::now();
    std::vector<TextRun> runs = RichText::Parse(source);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 1.0);
    // Lengths are added over the runs, so the check does not depend on how many pieces the plain
    // text comes back in.
    std::size_t shown = 0;
    for (const TextRun& run : runs) shown += run.text.size();
    EXPECT_GE(shown, source.size() - 8);  // all of it but a few tags that did pair up
  }
}

}  // namespace

// A name from outside shows exactly its characters inside the game's own tags and cannot close
// them; a literal that claims more bytes than follow is no tag.
TEST(RichTextTest, ALiteralShowsItsTagsAsTextAndKeepsTheStyleAroundIt) {
  // The first closing tag could pair with the name's own opening one, but the second would end the
  // red around it if the name were parsed, and the trailing <b> is left open.
  const std::string name = "<color=#00FF00>x</color></color><b>";
  const std::string source = "<color=#FF0000>" + RichText::Literal(name) + "!</color> rest";
  std::vector<TextRun> runs = RichText::Parse(source);
  // The literal and the "!" after it share one style and come back as a single run, which leaves
  // only the unstyled rest as the second.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(std::string(runs[0].text), name + "!");
  EXPECT_TRUE(runs[0].hasColor);
  EXPECT_NEAR(runs[0].color.r, 1.f, 1e-3f);
  EXPECT_NEAR(runs[0].color.g, 0.f, 1e-3f);
  EXPECT_EQ(std::string(runs[1].text), " rest");
  EXPECT_FALSE(runs[1].hasColor);

  EXPECT_EQ(std::string(RichText::Parse(RichText::Literal("")).empty() ? "" : "x"), "");
  // In turn: a count of 9 with three bytes left, no count, a count with a letter in it, and a
  // count too large for 32 bits. The whole string must survive as one run, prefix included.
  for (const char* broken : {"<lit=9>abc", "<lit=>abc", "<lit=2x>abc", "<lit=99999999999>a"}) {
    std::vector<TextRun> plain = RichText::Parse(broken);
    ASSERT_EQ(plain.size(), 1u) << broken;
    EXPECT_EQ(std::string(plain[0].text), broken);
  }
}
