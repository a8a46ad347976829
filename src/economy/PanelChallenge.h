#pragma once
// The boss challenges "Bot/PanelChallenge", a hub overlay: one of six boss battles at a time with
// its boss, description, win reward and turns left today; it refreshes a spent challenge for
// diamonds and starts one by handing its fields to the team selection, shown over this screen.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

class PanelChallenge : public engine::Behaviour {
 public:
  static constexpr int kChallenges = 6;
  static constexpr int kTurnsPerDay = 2;
  static constexpr int kRefreshPrice = 10;  // diamonds
  static constexpr int kFirstBoss = 15;
  static constexpr const char* kOutOfTurnKey = "Notification/notifi_out_of_turn";
  static constexpr const char* kRequestKeyPrefix = "Challenge/challenge_request_";
  static constexpr const char* kNotEnoughDiamondKey = "Notification/notifi_not_enough_diamond";
  static constexpr const char* kFullTurnKey = "Notification/notifi_full_turn";
  static constexpr const char* kDescriptionKeyPrefix = "Challenge/challenge_des_";

  int count = 0;  // the challenge shown, 0 to 5
  std::array<std::string, kChallenges> strEnemyAsset = {
      "Enemy/npc_15/npc_15_SkeletonData", "Enemy/npc_16/npc_16_SkeletonData", "Enemy/npc_17/npc_17_SkeletonData",
      "Enemy/npc_18/npc_18_SkeletonData", "Enemy/npc_19/npc_19_SkeletonData", "Enemy/npc_20/npc_20_SkeletonData"};
  // Two gem ids, then 2 (gold), for each challenge.
  std::array<std::array<int, 3>, kChallenges> itemReward = {
      {{8, 8, 2}, {11, 11, 2}, {14, 14, 2}, {9, 9, 2}, {12, 12, 2}, {15, 15, 2}}};
  std::array<int, kChallenges> numberGoldReward = {1000, 2000, 3000, 4000, 5000, 6000};

  engine::Ref<engine::SkeletonGraphic> animHero;
  engine::Ref<engine::Text> desText;
  std::array<engine::Ref<engine::Image>, 3> itemImage;
  engine::Ref<engine::Text> startNumberText;
  engine::Ref<engine::Transform> bgChallenge;

  void Start() override;

  void ButtonLeft();
  void ButtonRight();
  void ButtonStart();
  void ButtonRefresh();
  void ButtonClose();

  void ShowUI();
  // The level gate that blocks the shown challenge, 0 when none.
  int ReturnResult() const;
  // Turns left today of the shown challenge: 2 - used, held to 0 to 2 whatever the record holds.
  int TurnsLeft() const;

 private:
  int Used() const;
  void ShowTurns();
};
