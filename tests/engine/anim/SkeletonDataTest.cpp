/*
 * Checks the skeleton data itself, first how a SkeletonData corrects bad values it is built from,
 * then what the library returns for a path. The last test is a contract between the authored data
 * and the game: tables list the animations, events, durations and skins needed per family of
 * skeletons, with {N} standing for a number. Each path is built from its family, loaded and
 * compared with those needs. The number of paths checked must also match the library's index, so a
 * new skeleton needs a row here.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataLibrary.h"
#include "engine/core/Log.h"
#include "support/TestWorld.h"

using engine::AnimationData;
using engine::SkeletonData;
using engine::SkeletonDataDef;
using engine::SkeletonDataLibrary;

namespace {

class SkeletonDataTest : public TestWorld {};

// An event has to lie strictly between 0 and the duration, so one that sits exactly on either end
// is dropped like one outside.
TEST_F(SkeletonDataTest, BadAuthoredValuesAreCorrectedWithALogLine) {
  struct Case {
    const char* label;
    AnimationData animation;
    float expectedDuration;
    std::vector<std::string> expectedEvents;
  };
  const Case cases[] = {
      {"events at 0 and at the end are dropped", {"a", 1.f, {{"start", 0.f}, {"mid", 0.5f}, {"end", 1.f}}}, 1.f,
       {"mid"}},
      {"events outside are dropped", {"b", 1.f, {{"before", -0.1f}, {"after", 1.5f}}}, 1.f, {}},
      {"events are put in time order", {"c", 1.f, {{"late", 0.9f}, {"early", 0.1f}}}, 1.f, {"early", "late"}},
      {"a zero duration is raised", {.name = "d", .duration = 0.f}, SkeletonData::kMinDuration, {}},
  };
  for (const Case& c : cases) {
    // Every case uses the same skeleton name, so a line left by an earlier case would pass for
    // this one's.
    engine::Log::Clear();
    SkeletonData data(SkeletonDataDef{.name = "Test/bad", .animations = {c.animation}});
    const AnimationData* animation = data.FindAnimation(c.animation.name);
    ASSERT_NE(animation, nullptr) << c.label;
    EXPECT_FLOAT_EQ(animation->duration, c.expectedDuration) << c.label;
    std::vector<std::string> names;
    for (const auto& e : animation->events) names.push_back(e.name);
    EXPECT_EQ(names, c.expectedEvents) << c.label;
    // Worked out from the input: a dropped event or a changed duration must be logged. Putting
    // events in time order changes neither, so the "c" case must stay silent.
    bool corrected = c.expectedEvents.size() != c.animation.events.size() || c.expectedDuration != c.animation.duration;
    EXPECT_EQ(engine::Log::Contains("anim: skeleton 'Test/bad'"), corrected) << c.label;
  }
}

TEST_F(SkeletonDataTest, AnUnknownStartingAnimationMeansNoneAndDefaultSkinIsAlwaysThere) {
  // "fly" is not among the animations and "default" is not among the skins, so the data has to
  // clear the one and add the other.
  SkeletonData data(SkeletonDataDef{.name = "Test/start", .skins = {"red"}, .startingAnimation = "fly",
                                    .animations = {{"walk", 1.f, {}}}});
  EXPECT_EQ(data.StartingAnimation(), "");
  EXPECT_TRUE(data.HasSkin("default"));
  EXPECT_TRUE(data.HasSkin("red"));
  EXPECT_TRUE(engine::Log::Contains("unknown animation 'fly'"));
}

TEST_F(SkeletonDataTest, TheLibraryLooksUpExactPathsAndSharesWhatItBuilt) {
  auto first = SkeletonDataLibrary::Load("Hero/hero_3/hero_3_SkeletonData");
  ASSERT_NE(first, nullptr);
  // Compares the pointers, so the second Load must return the very same object and not an equal
  // copy.
  EXPECT_EQ(first, SkeletonDataLibrary::Load("Hero/hero_3/hero_3_SkeletonData"));
  EXPECT_EQ(first->Name(), "Hero/hero_3/hero_3_SkeletonData");
  EXPECT_NE(first->FindAnimation("hero3_skill_1"), nullptr);
  EXPECT_EQ(first->FindAnimation("hero4_skill_1"), nullptr);

  // One number past the last hero, one wrong capital, one path cut short and one number below the
  // first enemy. None may be matched loosely. Each is loaded twice to show that a path is logged
  // once.
  for (const char* wrong : {"Hero/hero_31/hero_31_SkeletonData", "hero/hero_3/hero_3_SkeletonData",
                            "Hero/hero_3/hero_3", "Enemy/npc_0/npc_0_SkeletonData"}) {
    EXPECT_EQ(SkeletonDataLibrary::Load(wrong), nullptr) << wrong;
    EXPECT_EQ(SkeletonDataLibrary::Load(wrong), nullptr) << wrong;
    EXPECT_EQ(engine::Log::CountContaining(std::string("no skeleton data at '") + wrong + "'"), 1u) << wrong;
  }
}

// What the game plays on each skeleton family. {N} is the family's number.
struct Need {
  // Animation and event names may hold {N}. A need that gives no durations accepts 0 to 100 s, in
  // effect any length.
  std::string animation;
  std::vector<std::string> events;
  float minDuration = 0.f;
  float maxDuration = 100.f;
};
struct Family {
  // A path without {N} leaves first and last at 0, so the loop runs once with n = 0. An empty
  // start means that the starting animation isn't checked, while "-" demands that there is none.
  std::string path;
  int first = 0;
  int last = 0;
  std::string start;  // expected starting animation; "-" for none
  std::vector<Need> needs;
  std::vector<std::string> skins;
};

// Replaces every {N}, so with n = 3 "Hero/hero_{N}/hero_{N}_SkeletonData" becomes
// "Hero/hero_3/hero_3_SkeletonData". The search starts over each time and comes to an end because
// digits never form a new {N}.
std::string Number(std::string text, int n) {
  for (auto at = text.find("{N}"); at != std::string::npos; at = text.find("{N}")) text.replace(at, 3, std::to_string(n));
  return text;
}

// Used for both the "Hero" and the "HeroUI" skeletons, so a name added here must exist in all
// sixty. The skill's event has the same name as its animation.
const std::vector<Need> kHeroNeeds = {
    {"hero_daiji", {}},
    {"hero_paobu", {}},
    {"hero_gongji1", {"attack"}, 0.6f, 0.8f},
    {"hero_gongji2", {"attack"}, 0.6f, 0.8f},
    {"hero_shouji", {}, 0.f, 1.f},
    {"hero_siwang", {}, 0.8f, 1.2f},
    {"hero_tuichang", {}},
    {"hero{N}_skill_1", {"hero{N}_skill_1"}, 1.f, 1.4f},
};
const std::vector<Need> kDogNeeds = {
    {"npc_daiji", {}},
    {"npc_paobu", {}},
    {"npc_shouji", {}, 0.f, 0.5f},
    {"npc_siwang", {}, 0.8f, 1.2f},
    {"npc_gongji", {"attack"}, 0.6f, 0.8f},
};
// Copies the dogs' needs and adds two more attacks, so whatever is added for dogs is asked of
// npc_16 to npc_20 as well.
std::vector<Need> BossNeeds() {
  std::vector<Need> needs = kDogNeeds;
  needs.push_back({"npc_gongji2", {"attack"}, 0.6f, 0.8f});
  needs.push_back({"npc_gongji3", {"attack"}, 0.6f, 0.8f});
  return needs;
}

TEST_F(SkeletonDataTest, EverySkeletonHasTheNamesItsUsersPlay) {
  const std::vector<Family> families = {
      {"Hero/hero_{N}/hero_{N}_SkeletonData", 1, 30, "hero_daiji", kHeroNeeds, {}},
      {"HeroUI/hero_{N}_lh/hero_{N}_lh_SkeletonData", 1, 30, "hero_daiji", kHeroNeeds, {}},
      {"CatSpineSkeletonData/hero_{N}", 1, 30, "hero_paobu", {{"hero_paobu", {}}}, {}},
      {"Hero/hero_13/trooper_13_SkeletonData", 0, 0, "",
       {{"hero_paobu", {}}, {"hero_gongji", {"attack"}, 0.6f, 0.8f}, {"hero_siwang", {}, 0.8f, 1.2f}}, {}},
      {"Hero/hero_30/striker_30_SkeletonData", 0, 0, "",
       {{"hero_gongji1", {"attack"}, 0.6f, 0.8f}, {"hero_daiji", {}}}, {}},
      {"Skill/TX_hero_{N}/TX_hero_{N}_SkeletonData", 1, 30, "TX_hero_{N}", {{"TX_hero_{N}", {}}}, {}},
      {"Skill/TX_hero_17/TX_hero_17_SkeletonData", 17, 17, "TX_hero_17", {{"TX_hero_17", {}, 0.61f}}, {}},
      {"Effect/rotateRGB/rotateRGB_SkeletonData", 0, 0, "", {}, {"default", "red", "green", "blue"}},
      {"Enemy/npc_{N}/npc_{N}_SkeletonData", 1, 15, "", kDogNeeds, {}},
      {"Enemy/npc_{N}/npc_{N}_SkeletonData", 16, 20, "", BossNeeds(), {}},
      {"Dial/dial_figure_SkeletonData", 0, 0, "idle", {{"idle", {}}, {"animation", {}}}, {}},
      {"Dial/dial_effect_SkeletonData", 0, 0, "-", {{"animation", {}}}, {}},
      {"Effect/level_up/level_up_SkeletonData", 0, 0, "animation", {{"animation", {}, 0.6f, 0.6f}}, {}},
  };
  std::size_t checked = 0;
  for (const Family& family : families) {
    // Both ends are included, so a range of 17 to 17 checks a single skeleton.
    for (int n = family.first; n <= family.last; ++n) {
      std::string path = Number(family.path, n);
      auto data = SkeletonDataLibrary::Load(path);
      // Fatal, so "checked" counts only paths that did load.
      ASSERT_NE(data, nullptr) << path;
      ++checked;
      if (family.start == "-") {
        EXPECT_EQ(data->StartingAnimation(), "") << path;
      } else if (!family.start.empty()) {
        EXPECT_EQ(data->StartingAnimation(), Number(family.start, n)) << path;
      }
      for (const Need& need : family.needs) {
        std::string name = Number(need.animation, n);
        const engine::AnimationData* animation = data->FindAnimation(name);
        ASSERT_NE(animation, nullptr) << path << " lacks " << name;
        EXPECT_GE(animation->duration, need.minDuration) << path << " " << name;
        EXPECT_LE(animation->duration, need.maxDuration) << path << " " << name;
        for (const std::string& rawEvent : need.events) {
          std::string event = Number(rawEvent, n);
          // The needs name the events that must be there; further events on the animation are
          // allowed.
          auto found = std::find_if(animation->events.begin(), animation->events.end(),
                                    [&](const engine::AnimationEvent& e) { return e.name == event; });
          ASSERT_NE(found, animation->events.end()) << path << " " << name << " lacks event " << event;
          // Blows and releases sit near the middle, never at an end.
          EXPECT_GT(found->time, animation->duration * 0.3f) << path << " " << name;
          // With the bound above, a 0.6 s attack must have its event after 0.18 s and before 0.42
          // s.
          EXPECT_LT(found->time, animation->duration * 0.7f) << path << " " << name;
        }
      }
      for (const std::string& skin : family.skins) EXPECT_TRUE(data->HasSkin(skin)) << path << " skin " << skin;
    }
  }
  EXPECT_FALSE(engine::Log::Contains("anim:")) << "the authored data needed correcting";
  // Every path of the index is one the game uses.
  std::vector<std::string> paths = SkeletonDataLibrary::Paths();
  // The ranges add up to 147 loads. TX_hero_17 is loaded by the family of 30 and again by the row
  // that asks for at least 0.61 s, which leaves 146 different paths. As each of them loaded, an
  // equal count means that the index holds no others.
  EXPECT_EQ(paths.size(), checked - 1) << "TX_hero_17 is listed in two families";
}

}  // namespace
