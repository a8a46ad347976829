#pragma once
// One row of the PvP ranking: its place (a medal for 1 to 3, the number otherwise) on one of two
// alternating backgrounds, then, when the ladder reaches that place, the player's name, flag, team
// and team power. The flag downloads on the row and is dropped with it.
#include <array>
#include <memory>
#include <string>

#include "data/TopRank_Get.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

class PanelRanking;
struct Hero_Get;
namespace engine {
class Image;
class Text;
}  // namespace engine

class FrameRankPvP : public engine::Behaviour {
 public:
  static constexpr int kTeamSlots = 3;

  engine::Ref<PanelRanking> _PanelRanking;
  std::shared_ptr<const TopRank_Get> topRankGet;  // the ladder, shared by the rows
  engine::Ref<engine::Image> bgImage;
  std::array<std::string, 2> bgSprite;  // odd places, even places
  engine::Ref<engine::Image> topImage;
  engine::Ref<engine::Text> topText;
  engine::Ref<engine::Image> flagImage;
  engine::Ref<engine::Text> playerNameText;
  std::array<engine::Ref<engine::Image>, kTeamSlots> borderImage;
  std::array<engine::Ref<engine::Image>, kTeamSlots> avatarImage;
  engine::Ref<engine::Text> powerText;
  int top = 0;  // the place, 1 to 20

  void GetObject(PanelRanking* panel, int top_, std::shared_ptr<const TopRank_Get> list);
  void ShowUI();
  // The flag download into `flag`, a sequence of this row.
  engine::Coroutine SetFlag(std::string countryCode, engine::Ref<engine::Image> flag);

  // Hero `id`'s row of the hero table, or nullptr when `id` is no hero of 1-30 (or no store).
  static const Hero_Get* HeroRow(int id);
};
