#pragma once
// The runtime special-skills table: special skill n is row n - 1.
#include <string>
#include <utility>
#include <vector>

struct Skill_Lw_Get {
  int id = 0;
  int group = 0;
  std::string name;
  std::string strSkillImage;      // resource path of the icon
  std::string strNameSkillImage;  // resource path of the name picture
  float percentIndex = 0.f;       // the skill's strength

  Skill_Lw_Get(int id_, int group_, std::string name_, std::string strSkillImage_, std::string strNameSkillImage_,
               float percentIndex_)
      : id(id_),
        group(group_),
        name(std::move(name_)),
        strSkillImage(std::move(strSkillImage_)),
        strNameSkillImage(std::move(strNameSkillImage_)),
        percentIndex(percentIndex_) {}
};

struct SkillHeroData_Lw_Get {
  std::vector<Skill_Lw_Get> lstSkill_Lw_Get;

  SkillHeroData_Lw_Get() = default;
  explicit SkillHeroData_Lw_Get(std::vector<Skill_Lw_Get> lstSkill_Lw_Get_)
      : lstSkill_Lw_Get(std::move(lstSkill_Lw_Get_)) {}
};
