#include "battle/Hero_27.h"

void Hero_27::SetDamageSkill() {
  // The area strike is still to be written.
}
