#pragma once
// Special skill 9's burst: stays where it was made.
#include "battle/skills/Skill_Lw_Control.h"

class Skill_Lw_09 : public Skill_Lw_Control {};
