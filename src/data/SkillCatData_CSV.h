/*
 * A plain carrier between the CSV reader and the runtime table: cells arrive through the
 * constructor, and RuntimeTableBuilder::GetSkillHeroData copies six of them into a Skill_Get.
 */
#pragma once
// One data line of the normal-skills table, its columns in file order (24 columns). Built by
// CSVReader.
#include <string>
#include <utility>

struct SkillCatData_CSV {
  int id = 0;                     // 0
  int group = 0;                  // 1
  std::string name;               // 2
  // A file name with its extension; the builder cuts it at the first dot to get the resource path.
  std::string strSkillImage;      // 3
  std::string strSkillNameImage;  // 4
  int idAction = 0;               // 5
  std::string strAssetSkill;      // 6
  std::string nameAction;         // 7
  int farSkill = 0;               // 8
  std::string buildPosSkill;      // 9
  int typeAction = 0;             // 10
  int buffID = 0;                 // 11
  // Held as text despite the name, so any reader has to parse it.
  std::string strNumber;          // 12
  float delay = 0.f;              // 13
  float timeSpawn = 0.f;          // 14
  float timeEffectSkill = 0.f;    // 15
  float skillSpeed = 0.f;         // 16
  std::string strAction;          // 17
  std::string strPercent;         // 18
  std::string valueAttribute;     // 19
  // Compared as text with "1" to set the runtime skill's hurt flag, so turning it into a number
  // would also let spellings such as "01" match.
  std::string aaa;                // 20
  std::string strDescription;     // 21
  std::string strInfoSkillImage;  // 22
  int effectScreen = 0;           // 23

  // Arguments are matched by position alone. Neighbours often share a type, such as the four
  // floats from delay_ to skillSpeed_, so two swapped columns would still compile and silently
  // fill the wrong fields. A column added to the table needs its field, parameter and initialiser
  // at the same place. Text is taken by value and moved, so a caller passing temporaries avoids a
  // copy.
  SkillCatData_CSV(int id_, int group_, std::string name_, std::string strSkillImage_, std::string strSkillNameImage_,
                   int idAction_, std::string strAssetSkill_, std::string nameAction_, int farSkill_,
                   std::string buildPosSkill_, int typeAction_, int buffID_, std::string strNumber_, float delay_,
                   float timeSpawn_, float timeEffectSkill_, float skillSpeed_, std::string strAction_,
                   std::string strPercent_, std::string valueAttribute_, std::string aaa_, std::string strDescription_,
                   std::string strInfoSkillImage_, int effectScreen_)
      : id(id_),
        group(group_),
        name(std::move(name_)),
        strSkillImage(std::move(strSkillImage_)),
        strSkillNameImage(std::move(strSkillNameImage_)),
        idAction(idAction_),
        strAssetSkill(std::move(strAssetSkill_)),
        nameAction(std::move(nameAction_)),
        farSkill(farSkill_),
        buildPosSkill(std::move(buildPosSkill_)),
        typeAction(typeAction_),
        buffID(buffID_),
        strNumber(std::move(strNumber_)),
        delay(delay_),
        timeSpawn(timeSpawn_),
        timeEffectSkill(timeEffectSkill_),
        skillSpeed(skillSpeed_),
        strAction(std::move(strAction_)),
        strPercent(std::move(strPercent_)),
        valueAttribute(std::move(valueAttribute_)),
        aaa(std::move(aaa_)),
        strDescription(std::move(strDescription_)),
        strInfoSkillImage(std::move(strInfoSkillImage_)),
        effectScreen(effectScreen_) {}
};
