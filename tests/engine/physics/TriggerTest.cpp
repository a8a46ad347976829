#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/TriggerSystem.h"
#include "support/TestWorld.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Lines = std::vector<std::string>;

namespace {

// Writes "<object> enter|stay|exit <other object>/<other tag>" and may act on an enter.
class ContactLog : public engine::Behaviour {
 public:
  Lines* journal = nullptr;
  bool logStays = false;
  std::function<void(Collider2D* other)> onEnter;
  std::function<void(Collider2D* other)> onStay;

  void OnTriggerEnter2D(Collider2D* other) override {
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay2D(Collider2D* other) override {
    if (logStays) Note("stay", other);
    if (onStay) onStay(other);
  }
  void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider2D* other) {
    journal->push_back(GetGameObject()->Name() + " " + what + " " + other->GetGameObject()->Name() + "/" +
                       other->Tag());
  }
};

class TriggerTest : public TestWorld {
 protected:
  Lines journal;

  ContactLog* Watch(GameObject* object) {
    auto* log = object->AddComponent<ContactLog>();
    log->journal = &journal;
    return log;
  }
  BoxCollider2D* Box(const std::string& name, Vector3 position, Vector2 size = {1.f, 1.f}) {
    auto* object = GameObject::Create(name);
    object->SetTag("Tag" + name);
    object->GetTransform()->SetPosition(position);
    Watch(object);
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
  }
  CircleCollider2D* Circle(const std::string& name, Vector3 position, float radius) {
    auto* object = GameObject::Create(name);
    object->SetTag("Tag" + name);
    object->GetTransform()->SetPosition(position);
    Watch(object);
    auto* circle = object->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    return circle;
  }
  static void Move(Collider2D* c, Vector3 p) { c->GetTransform()->SetPosition(p); }
  Lines Take() {
    Lines out;
    out.swap(journal);
    return out;
  }
};

TEST_F(TriggerTest, ShapesOverlapWithScaleAndOffset) {
  struct Case {
    const char* label;
    std::function<void(GameObject*)> build;  // adds the collider under test at the origin
    Vector2 probe;                           // a 0.1 x 0.1 box here
    bool expected;
  };
  auto box = [](Vector2 size, Vector2 offset = {}) {
    return [=](GameObject* o) {
      auto* b = o->AddComponent<BoxCollider2D>();
      b->SetSize(size);
      b->SetOffset(offset);
    };
  };
  auto circle = [](float radius, Vector2 offset = {}) {
    return [=](GameObject* o) {
      auto* c = o->AddComponent<CircleCollider2D>();
      c->SetRadius(radius);
      c->SetOffset(offset);
    };
  };
  auto scaled = [](Vector3 scale, std::function<void(GameObject*)> inner) {
    return [=](GameObject* o) {
      o->GetTransform()->SetLocalScale(scale);
      inner(o);
    };
  };
  const Case cases[] = {
      {"box inside", box({2.f, 1.f}), {0.9f, 0.f}, true},
      {"box beyond its half width", box({2.f, 1.f}), {1.1f, 0.f}, false},
      {"edges that only touch", box({2.f, 1.f}), {1.05f, 0.f}, false},
      {"box offset", box({1.f, 1.f}, {3.f, 0.f}), {3.f, 0.f}, true},
      {"box scaled by 2", scaled({2.f, 2.f, 1.f}, box({1.f, 1.f})), {0.9f, 0.9f}, true},
      {"mirrored object mirrors the offset", scaled({-1.f, 1.f, 1.f}, box({1.f, 1.f}, {3.f, 0.f})), {-3.f, 0.f}, true},
      {"mirrored object: nothing on the unmirrored side", scaled({-1.f, 1.f, 1.f}, box({1.f, 1.f}, {3.f, 0.f})),
       {3.f, 0.f}, false},
      {"circle inside its radius", circle(1.f), {0.6f, 0.6f}, true},
      {"circle: a box corner outside the radius", circle(1.f), {0.8f, 0.8f}, false},
      {"circle takes the larger scale", scaled({1.f, 3.f, 1.f}, circle(1.f)), {0.f, 2.8f}, true},
      {"circle offset scaled", scaled({2.f, 2.f, 1.f}, circle(0.5f, {1.f, 0.f})), {2.9f, 0.f}, true},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    auto* object = GameObject::Create("shape");
    c.build(object);
    auto* probeObject = GameObject::Create("probe");
    probeObject->GetTransform()->SetPosition({c.probe.x, c.probe.y, 0.f});
    auto* probe = probeObject->AddComponent<BoxCollider2D>();
    probe->SetSize({0.1f, 0.1f});
    EXPECT_EQ(object->GetComponent<Collider2D>()->Overlaps(*probe), c.expected) << c.label;
    RunFrames(1);
    EXPECT_EQ(engine::Engine::Get().System<engine::TriggerSystem>().ContactCount(), c.expected ? 1u : 0u) << c.label;
  }
}

TEST_F(TriggerTest, EnterOnceThenStayThenExit) {
  BoxCollider2D* a = Box("a", {0.f, 0.f, 0.f});
  CircleCollider2D* b = Circle("b", {5.f, 0.f, 0.f}, 0.5f);
  a->GetGameObject()->GetComponent<ContactLog>()->logStays = true;
  RunFrames(2);
  EXPECT_TRUE(Take().empty());
  Move(b, {0.5f, 0.f, 0.f});
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a enter b/Tagb", "b enter a/Taga"})) << "both sides, with the other's object and tag";
  RunFrames(2);
  EXPECT_EQ(Take(), (Lines{"a stay b/Tagb", "a stay b/Tagb"}));
  Move(b, {0.9f, 0.f, 0.f});  // still inside
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a stay b/Tagb"}));
  Move(b, {3.f, 0.f, 0.f});
  RunFrames(2);
  EXPECT_EQ(Take(), (Lines{"a exit b/Tagb", "b exit a/Taga"}));
  Move(b, {0.f, 0.f, 0.f});
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a enter b/Tagb", "b enter a/Taga"})) << "a new entry is a new enter";
}

TEST_F(TriggerTest, ACollidersArrivalInsideAnOverlapIsAnEnter) {
  struct Case {
    const char* label;
    std::function<void()> arrive;
  };
  const Case cases[] = {
      {"created inside", [this] { Box("b", {0.2f, 0.f, 0.f}); }},
      {"collider enabled inside",
       [this] {
         auto* b = Box("b", {0.2f, 0.f, 0.f});
         b->SetEnabled(false);
         RunFrames(2);
         b->SetEnabled(true);
       }},
      {"object activated inside",
       [this] {
         auto* b = Box("b", {0.2f, 0.f, 0.f});
         b->GetGameObject()->SetActive(false);
         RunFrames(2);
         b->GetGameObject()->SetActive(true);
       }},
      {"made by a template inside",
       [this] {
         engine::CreationScope scope;
         Box("b", {0.2f, 0.f, 0.f});
       }},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    journal.clear();
    Box("a", {0.f, 0.f, 0.f});
    RunFrames(1);
    c.arrive();
    EXPECT_TRUE(journal.empty()) << c.label << ": reported in the next trigger step";
    RunFrames(1);
    EXPECT_EQ(Take(), (Lines{"a enter b/Tagb", "b enter a/Taga"})) << c.label;
    RunFrames(3);
    EXPECT_TRUE(journal.empty()) << c.label << ": once per entry";
  }
}

TEST_F(TriggerTest, LeavingWhileOverlappingTellsTheOtherSideAtOnce) {
  struct Case {
    const char* label;
    std::function<void(BoxCollider2D*)> leave;
    std::function<void(BoxCollider2D*)> comeBack;  // empty: it cannot
  };
  const Case cases[] = {
      {"collider disabled", [](BoxCollider2D* b) { b->SetEnabled(false); },
       [](BoxCollider2D* b) { b->SetEnabled(true); }},
      {"object deactivated", [](BoxCollider2D* b) { b->GetGameObject()->SetActive(false); },
       [](BoxCollider2D* b) { b->GetGameObject()->SetActive(true); }},
      {"object destroyed", [](BoxCollider2D* b) { engine::Destroy(b->GetGameObject()); }, nullptr},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    journal.clear();
    Box("a", {0.f, 0.f, 0.f});
    BoxCollider2D* b = Box("b", {0.5f, 0.f, 0.f});
    RunFrames(1);
    Take();
    c.leave(b);
    if (!c.comeBack) RunFrames(1);  // destruction happens at the end of the frame
    EXPECT_EQ(Take(), (Lines{"a exit b/Tagb"})) << c.label << ": the leaving side hears nothing";
    RunFrames(2);
    EXPECT_TRUE(journal.empty()) << c.label << ": no second exit";
    EXPECT_EQ(engine::Engine::Get().System<engine::TriggerSystem>().ContactCount(), 0u) << c.label;
    if (!c.comeBack) continue;
    c.comeBack(b);
    RunFrames(1);
    EXPECT_EQ(Take(), (Lines{"a enter b/Tagb", "b enter a/Taga"})) << c.label;
  }
}

TEST_F(TriggerTest, AHandlerThatDestroysDoesNotStopTheFramesContacts) {
  // A bullet that hits two targets at once and destroys itself on the first.
  BoxCollider2D* bullet = Box("bullet", {0.f, 0.f, 0.f});
  Box("dog1", {0.6f, 0.f, 0.f});
  Box("dog2", {-0.6f, 0.f, 0.f});
  int hits = 0;
  bullet->GetGameObject()->GetComponent<ContactLog>()->onEnter = [&](Collider2D* other) {
    ++hits;
    engine::Destroy(other->GetGameObject());
    engine::Destroy(bullet->GetGameObject());
  };
  RunFrames(1);
  EXPECT_EQ(hits, 2);
  // At the end of the frame they go in the order they were destroyed: dog1 first (the bullet,
  // still there, hears it leave), then the bullet (dog2 hears it), then dog2 (nobody is left).
  EXPECT_EQ(Take(), (Lines{"bullet enter dog1/Tagdog1", "dog1 enter bullet/Tagbullet", "bullet enter dog2/Tagdog2",
                           "dog2 enter bullet/Tagbullet", "bullet exit dog1/Tagdog1", "dog2 exit bullet/Tagbullet"}));
  RunFrames(3);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, AHandlerThatSwitchesAColliderOffEndsItsContactsOfTheFrame) {
  // a touches b and c; b and c do not touch each other. On its enter with b, a switches c off.
  struct Case {
    const char* label;
    std::function<void(Collider2D* c)> switchOff;
  };
  const Case cases[] = {
      {"disabled", [](Collider2D* c) { c->SetEnabled(false); }},
      {"deactivated", [](Collider2D* c) { c->GetGameObject()->SetActive(false); }},
  };
  for (const Case& k : cases) {
    engine::Engine::Reset();
    journal.clear();
    BoxCollider2D* a = Box("a", {0.f, 0.f, 0.f});
    Box("b", {0.6f, 0.f, 0.f});
    BoxCollider2D* c = Box("c", {-0.6f, 0.f, 0.f});
    a->GetGameObject()->GetComponent<ContactLog>()->onEnter = [&](Collider2D* other) {
      if (other->GetGameObject()->Name() == "b") k.switchOff(c);
    };
    RunFrames(1);
    EXPECT_EQ(Take(), (Lines{"a enter b/Tagb", "b enter a/Taga"})) << k.label << ": c's enter never comes";
    RunFrames(2);
    EXPECT_TRUE(Take().empty()) << k.label << ": nor an exit for an enter nobody heard";
  }
}

TEST_F(TriggerTest, AHandlerThatSwitchesItselfOffAfterHearingTellsTheOtherSide) {
  BoxCollider2D* a = Box("a", {0.f, 0.f, 0.f});
  BoxCollider2D* b = Box("b", {0.6f, 0.f, 0.f});
  b->GetGameObject()->GetComponent<ContactLog>()->onEnter = [&](Collider2D*) { b->SetEnabled(false); };
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a enter b/Tagb", "b enter a/Taga", "a exit b/Tagb"}));
  (void)a;
}

TEST_F(TriggerTest, AContactEndedByAnEarlierScriptOfTheObjectReachesNoLaterScriptAsAnEnterOrStay) {
  // a carries two scripts; the first sends b away on hearing of it. The exit goes to both at once,
  // and the second must not then hear the enter (or stay) of a contact that is already over: it
  // would keep b in its list of touching objects for good.
  struct Case {
    const char* label;
    bool onStay;
    void (*sendAway)(Collider2D* b);
    Lines expected;  // what a's two scripts hear in the frame b is sent away
  };
  const Case cases[] = {
      {"collider switched off on enter", false, [](Collider2D* b) { b->SetEnabled(false); },
       {"a enter b/Tagb", "a exit b/Tagb", "a exit b/Tagb"}},
      {"object deactivated on enter", false, [](Collider2D* b) { b->GetGameObject()->SetActive(false); },
       {"a enter b/Tagb", "a exit b/Tagb", "a exit b/Tagb"}},
      {"collider switched off on stay", true, [](Collider2D* b) { b->SetEnabled(false); },
       {"a stay b/Tagb", "a exit b/Tagb", "a exit b/Tagb"}},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    journal.clear();
    BoxCollider2D* a = Box("a", {0.f, 0.f, 0.f});
    auto* first = a->GetGameObject()->GetComponent<ContactLog>();
    auto* second = Watch(a->GetGameObject());
    first->logStays = second->logStays = true;
    BoxCollider2D* b = Box("b", {0.6f, 0.f, 0.f});
    if (c.onStay) RunFrames(1);  // both enter first
    journal.clear();
    (c.onStay ? first->onStay : first->onEnter) = [&](Collider2D*) { c.sendAway(b); };
    RunFrames(1);
    Lines heard;
    for (const std::string& line : Take()) {
      if (line.rfind("a ", 0) == 0) heard.push_back(line);
    }
    EXPECT_EQ(heard, c.expected) << c.label;
    RunFrames(2);
    EXPECT_TRUE(Take().empty()) << c.label;
  }
}

TEST_F(TriggerTest, APairIsTrackedWhenEitherSideReportsContacts) {
  // b comes into a and leaves again. b's object carries a second script, so that a silent side
  // is seen to tell every behaviour of its object all the same.
  struct Case {
    bool aReports;
    bool bReports;
    bool tracked;
  };
  const Case cases[] = {
      {true, true, true},
      {true, false, true},
      {false, true, true},
      {false, false, false},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    journal.clear();
    std::string label =
        std::string("a ") + (c.aReports ? "reports" : "silent") + ", b " + (c.bReports ? "reports" : "silent");
    BoxCollider2D* a = Box("a", {0.f, 0.f, 0.f});
    BoxCollider2D* b = Box("b", {5.f, 0.f, 0.f});
    Watch(b->GetGameObject());
    a->SetReportsContacts(c.aReports);
    b->SetReportsContacts(c.bReports);
    RunFrames(1);
    Move(b, {0.5f, 0.f, 0.f});
    RunFrames(1);
    auto& system = engine::Engine::Get().System<engine::TriggerSystem>();
    if (!c.tracked) {
      RunFrames(2);
      Move(b, {5.f, 0.f, 0.f});
      RunFrames(2);
      EXPECT_TRUE(Take().empty()) << label;
      EXPECT_EQ(system.ContactCount(), 0u) << label;
      continue;
    }
    EXPECT_EQ(Take(), (Lines{"a enter b/Tagb", "b enter a/Taga", "b enter a/Taga"})) << label;
    EXPECT_EQ(system.ContactCount(), 1u) << label;
    RunFrames(2);
    EXPECT_TRUE(Take().empty()) << label << ": once per entry";
    Move(b, {5.f, 0.f, 0.f});
    RunFrames(1);
    EXPECT_EQ(Take(), (Lines{"a exit b/Tagb", "b exit a/Taga", "b exit a/Taga"})) << label;
  }
}

TEST_F(TriggerTest, SilencingTheLastReportingSideOfAContactEndsItAtTheNextStep) {
  BoxCollider2D* a = Box("a", {0.f, 0.f, 0.f});
  BoxCollider2D* b = Box("b", {0.5f, 0.f, 0.f});
  b->SetReportsContacts(false);
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a enter b/Tagb", "b enter a/Taga"}));
  a->SetReportsContacts(false);
  EXPECT_TRUE(journal.empty()) << "nothing until the step";
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a exit b/Tagb", "b exit a/Taga"}));
  RunFrames(2);
  EXPECT_TRUE(Take().empty());
  b->SetReportsContacts(true);
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a enter b/Tagb", "b enter a/Taga"})) << "reporting again is a new entry";
}

TEST_F(TriggerTest, ContactsGoToEveryBehaviourOfTheObjectEvenDisabledOnes) {
  Box("a", {0.f, 0.f, 0.f});
  BoxCollider2D* b = Box("b", {0.5f, 0.f, 0.f});
  ContactLog* sleeping = Watch(b->GetGameObject());
  sleeping->SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a enter b/Tagb", "b enter a/Taga", "b enter a/Taga"}));
}

// Stay handlers in the shapes a script may give them: private, and inherited from a parent class.
class PrivateStays : public engine::Behaviour {
 public:
  int stays = 0;

 private:
  void OnTriggerStay2D(Collider2D*) override { ++stays; }
};
class InheritedStays : public PrivateStays {};
class NoStays : public engine::Behaviour {
 public:
  int enters = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++enters; }
};

TEST_F(TriggerTest, StaysReachEveryScriptWithAStayHandlerWhenAndWhereverItWasAdded) {
  // b's object starts with scripts that have no stay handler; handlers come and go while the
  // contact lasts, each hearing every step's stay from the step after it was added.
  Box("a", {0.f, 0.f, 0.f});
  auto* object = GameObject::Create("b");
  auto* quiet = object->AddComponent<NoStays>();
  object->AddComponent<BoxCollider2D>();
  RunFrames(3);
  EXPECT_EQ(quiet->enters, 1);
  auto* first = object->AddComponent<PrivateStays>();
  RunFrames(2);
  auto* second = object->AddComponent<InheritedStays>();
  RunFrames(2);
  EXPECT_EQ(first->stays, 4);
  EXPECT_EQ(second->stays, 2);
  engine::Destroy(first);
  RunFrames(2);  // the first goes at the end of the first of these
  EXPECT_EQ(second->stays, 4);
  auto* third = object->AddComponent<PrivateStays>();
  engine::Destroy(second);
  RunFrames(2);
  EXPECT_EQ(third->stays, 2) << "a handler removed does not take the others' stays with it";
}

TEST_F(TriggerTest, CollidersOfOneObjectDoNotTouchEachOther) {
  BoxCollider2D* a = Box("a", {0.f, 0.f, 0.f});
  a->GetGameObject()->AddComponent<CircleCollider2D>();
  RunFrames(2);
  EXPECT_TRUE(journal.empty());
  Box("b", {0.2f, 0.f, 0.f});
  RunFrames(1);
  // b touches both of a's colliders: a and b each hear of both contacts.
  EXPECT_EQ(Take(), (Lines{"a enter b/Tagb", "b enter a/Taga", "a enter b/Tagb", "b enter a/Taga"}));
}

TEST_F(TriggerTest, TheSweepFindsExactlyWhatAPairwiseCheckFinds) {
  // A battle's worth: 60 units and 100 projectiles moving about a strip.
  std::vector<Collider2D*> all;
  for (int i = 0; i < 160; ++i) {
    auto* object = GameObject::Create("o" + std::to_string(i));
    Collider2D* collider;
    if (i % 3 == 0) {
      auto* circle = object->AddComponent<CircleCollider2D>();
      circle->SetRadius(engine::Random::RangeFloat(0.1f, 0.8f));
      collider = circle;
    } else {
      auto* box = object->AddComponent<BoxCollider2D>();
      box->SetSize({engine::Random::RangeFloat(0.1f, 1.5f), engine::Random::RangeFloat(0.1f, 1.5f)});
      collider = box;
    }
    all.push_back(collider);
  }
  auto& system = engine::Engine::Get().System<engine::TriggerSystem>();
  for (int frame = 0; frame < 20; ++frame) {
    for (Collider2D* c : all) Move(c, {engine::Random::RangeFloat(-20.f, 20.f), engine::Random::RangeFloat(-3.f, 3.f), 0.f});
    RunFrames(1);
    std::size_t expected = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (std::size_t j = i + 1; j < all.size(); ++j) expected += all[i]->Overlaps(*all[j]) ? 1 : 0;
    }
    ASSERT_EQ(system.ContactCount(), expected) << "frame " << frame;
  }
  EXPECT_EQ(system.ColliderCount(), 160u);
}

TEST_F(TriggerTest, AMixedCrowdHearsWhatAPairwiseCheckFindsInRegistrationOrder) {
  // Two thirds silent bodies, a third reporting shapes, on a coarse grid so that many left edges
  // are equal and many shapes only touch; each frame they move and a few switch their reporting.
  // The enters and exits of a frame are exactly the pairs with a reporting side that a pairwise
  // check finds arriving and leaving, in the order of the older side's registration, then the
  // newer's (the colliders register in creation order here).
  constexpr std::size_t kCount = 150;
  std::vector<BoxCollider2D*> all;
  auto grid = [](int lo, int hi) { return static_cast<float>(engine::Random::RangeInt(lo, hi)) * 0.25f; };
  for (std::size_t i = 0; i < kCount; ++i) {
    all.push_back(Box("o" + std::to_string(i), {0.f, 0.f, 0.f}, {grid(1, 8), grid(1, 6)}));
    all.back()->SetReportsContacts(i % 3 == 0);
  }
  std::vector<std::pair<std::size_t, std::size_t>> before;
  for (int frame = 0; frame < 25; ++frame) {
    for (BoxCollider2D* c : all) Move(c, {grid(-40, 40), grid(-6, 6), 0.f});
    for (int flips = 0; flips < 5; ++flips) {
      BoxCollider2D* c = all[static_cast<std::size_t>(engine::Random::RangeInt(0, static_cast<int>(kCount)))];
      c->SetReportsContacts(!c->ReportsContacts());
    }
    std::vector<std::pair<std::size_t, std::size_t>> now;
    for (std::size_t i = 0; i < kCount; ++i) {
      for (std::size_t j = i + 1; j < kCount; ++j) {
        bool tracked = all[i]->ReportsContacts() || all[j]->ReportsContacts();
        if (tracked && all[i]->Overlaps(*all[j])) now.emplace_back(i, j);
      }
    }
    Lines expected;
    auto note = [&](std::pair<std::size_t, std::size_t> pair, const char* what) {
      const std::string a = "o" + std::to_string(pair.first);
      const std::string b = "o" + std::to_string(pair.second);
      expected.push_back(a + " " + what + " " + b + "/Tag" + b);
      expected.push_back(b + " " + what + " " + a + "/Tag" + a);
    };
    for (std::size_t i = 0, j = 0; i < before.size() || j < now.size();) {
      if (j == now.size() || (i < before.size() && before[i] < now[j])) {
        note(before[i++], "exit");
      } else if (i == before.size() || now[j] < before[i]) {
        note(now[j++], "enter");
      } else {
        ++i;
        ++j;
      }
    }
    RunFrames(1);
    ASSERT_EQ(Take(), expected) << "frame " << frame;
    ASSERT_EQ(engine::Engine::Get().System<engine::TriggerSystem>().ContactCount(), now.size()) << "frame " << frame;
    before = std::move(now);
  }
}

TEST_F(TriggerTest, HalfACrowdLeavingInOneFrameTellsEachPartnerStillThereOnce) {
  // 120 colliders scattered over a small field; half of them leave in a shuffled order, some come
  // back in the same frame and leave again. Every one still there hears exactly one exit for each
  // partner that left, whichever of the two registered first, and no leaver hears anything. The
  // frame before, one of them switched itself off in the middle of the step.
  std::vector<BoxCollider2D*> all;
  for (int i = 0; i < 120; ++i) {
    all.push_back(Box("o" + std::to_string(i),
                      {engine::Random::RangeFloat(-4.f, 4.f), engine::Random::RangeFloat(-1.f, 1.f), 0.f}));
  }
  all[0]->GetGameObject()->GetComponent<ContactLog>()->onEnter = [&](Collider2D*) { all[0]->SetEnabled(false); };
  RunFrames(1);
  ASSERT_FALSE(Take().empty());
  std::vector<bool> gone(all.size(), false);
  std::vector<bool> leaves(all.size(), false);
  gone[0] = leaves[0] = true;
  std::vector<std::size_t> order;
  for (std::size_t i = 1; i < all.size(); ++i) order.push_back(i);
  for (std::size_t i = order.size() - 1; i > 0; --i) {
    std::swap(order[i], order[static_cast<std::size_t>(engine::Random::RangeInt(0, static_cast<int>(i) + 1))]);
  }
  order.resize(all.size() / 2);
  for (std::size_t leaver : order) leaves[leaver] = true;
  Lines expected;
  for (std::size_t n = 0; n < order.size(); ++n) {
    BoxCollider2D* leaver = all[order[n]];
    gone[order[n]] = true;
    for (std::size_t k = 0; k < all.size(); ++k) {
      if (gone[k] || !leaver->Overlaps(*all[k])) continue;
      expected.push_back(all[k]->GetGameObject()->Name() + " exit " + leaver->GetGameObject()->Name() + "/" +
                         leaver->Tag());
    }
    if (n % 5 == 0) {
      // Back under a new registration, still overlapping, and gone again before the next step:
      // nobody had heard of it the second time.
      leaver->SetEnabled(false);
      leaver->SetEnabled(true);
    }
    leaver->GetGameObject()->SetActive(false);
  }
  Lines heard = Take();
  std::sort(heard.begin(), heard.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(heard, expected);
  RunFrames(1);
  EXPECT_TRUE(Take().empty()) << "the next step has nothing more to say";
  std::size_t staying = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) staying += !leaves[i] && !leaves[j] && all[i]->Overlaps(*all[j]);
  }
  EXPECT_EQ(engine::Engine::Get().System<engine::TriggerSystem>().ContactCount(), staying);
}

// Counts what it hears, cheaply, so that the crowd below measures the trigger step itself.
class ContactCounter : public engine::Behaviour {
 public:
  int heard = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++heard; }
  void OnTriggerStay2D(Collider2D*) override { ++heard; }
  void OnTriggerExit2D(Collider2D*) override { ++heard; }
};

TEST_F(TriggerTest, ACrowdInOneSpotThatLeavesAtOnceCostsAboutAFrameOfItsContacts) {
  // 400 colliders on one spot touch each other pairwise (some 80 000 contacts). A frame of them
  // is what it is; destroying them all together must cost about that much again, not a full
  // search of every contact for each one that leaves.
  // Timings are the best of three rounds, so a busy machine's pauses don't decide the outcome.
  using Clock = std::chrono::steady_clock;
  constexpr int kCrowd = 400;
  double frame = 1e9;
  double leave = 1e9;
  auto& system = engine::Engine::Get().System<engine::TriggerSystem>();
  for (int round = 0; round < 3; ++round) {
    std::vector<GameObject*> crowd;
    for (int i = 0; i < kCrowd; ++i) {
      auto* object = GameObject::Create("c");
      object->AddComponent<ContactCounter>();
      if (i % 2 == 0) {
        object->AddComponent<BoxCollider2D>();
      } else {
        object->AddComponent<CircleCollider2D>();
      }
      crowd.push_back(object);
    }
    RunFrames(1);  // the enters
    for (int i = 0; i < 2; ++i) {
      auto start = Clock::now();
      RunFrames(1);
      frame = std::min(frame, std::chrono::duration<double>(Clock::now() - start).count());
    }
    EXPECT_EQ(system.ContactCount(), static_cast<std::size_t>(kCrowd * (kCrowd - 1) / 2));
    for (GameObject* object : crowd) engine::Destroy(object);
    auto start = Clock::now();
    RunFrames(1);
    leave = std::min(leave, std::chrono::duration<double>(Clock::now() - start).count());
    EXPECT_EQ(system.ColliderCount(), 0u);
    EXPECT_EQ(system.ContactCount(), 0u);
  }
  EXPECT_LT(leave, 2.5 * frame) << "a frame of the crowd " << frame * 1e3 << " ms, its leaving " << leave * 1e3
                                << " ms";
}

}  // namespace
