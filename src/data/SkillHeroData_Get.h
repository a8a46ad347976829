#pragma once
// The runtime normal-skills table: hero n's skill is row n - 1.
#include <string>
#include <utility>
#include <vector>

struct Skill_Get {
  int id = 0;
  int group = 0;
  std::string name;
  std::string strSkillImage;      // resource path of the icon
  std::string strNameSkillImage;  // resource path of the name picture
  int hurt = 0;                   // 1: the skill's hits make dogs flinch more often

  Skill_Get(int id_, int group_, std::string name_, std::string strSkillImage_, std::string strNameSkillImage_,
            int hurt_)
      : id(id_),
        group(group_),
        name(std::move(name_)),
        strSkillImage(std::move(strSkillImage_)),
        strNameSkillImage(std::move(strNameSkillImage_)),
        hurt(hurt_) {}
};

struct SkillHeroData_Get {
  std::vector<Skill_Get> lstSkillGet;

  SkillHeroData_Get() = default;
  explicit SkillHeroData_Get(std::vector<Skill_Get> lstSkillGet_) : lstSkillGet(std::move(lstSkillGet_)) {}
};
