// The hero's rage gauge and its queue of normal-skill casts.
#include "battle/HeroControl.h"

// The queue and the gauge are still to be written with the skill bar: no cast is ever accepted
// yet, and rage stays where it is.
void HeroControl::AddSkill(int /*levelSkill*/, engine::GameObject* /*skillObject*/) {}
void HeroControl::SetRage(int /*levelSkill*/) {}
void HeroControl::SpawnButtonSkill_Lw() {}
bool HeroControl::AcceptSetSkill() { return false; }
void HeroControl::MakeTextSkill(int /*typeSkill*/, const std::string& /*labelText*/) {}
