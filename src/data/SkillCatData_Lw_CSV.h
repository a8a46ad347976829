/*
 * Holds a parsed line until RuntimeTableBuilder::GetSkillHeroData_Lw turns it into a Skill_Lw_Get,
 * using id, group, name, strD, strF and L.
 */
#pragma once
// One data line of the special-skills table, its columns in file order (21 columns). Built by
// CSVReader.
#include <string>
#include <utility>

struct SkillCatData_Lw_CSV {
  int id = 0;        // 0
  int group = 0;     // 1
  std::string name;  // 2
  // Becomes the icon path once cut at its first dot.
  std::string strD;  // 3
  int E = 0;         // 4
  // Becomes the path of the name picture, cut the same way.
  std::string strF;  // 5
  std::string strG;  // 6
  std::string strH;  // 7
  int I = 0;         // 8
  std::string strJ;  // 9
  int K = 0;         // 10
  // Ends up as percentIndex in the runtime record.
  float L = 0.f;     // 11
  float M = 0.f;     // 12
  std::string strN;  // 13
  int O = 0;         // 14
  int P = 0;         // 15
  std::string strQ;  // 16
  int R = 0;         // 17
  std::string strS;  // 18
  std::string strT;  // 19
  int U = 0;         // 20

  // Position is the only link between a column and its field: strF_, strG_ and strH_ are all
  // strings, so exchanging them compiles but shifts the data. Keep this list, the fields and the
  // file's columns in step.
  SkillCatData_Lw_CSV(int id_, int group_, std::string name_, std::string strD_, int E_, std::string strF_,
                      std::string strG_, std::string strH_, int I_, std::string strJ_, int K_, float L_, float M_,
                      std::string strN_, int O_, int P_, std::string strQ_, int R_, std::string strS_,
                      std::string strT_, int U_)
      : id(id_),
        group(group_),
        name(std::move(name_)),
        strD(std::move(strD_)),
        E(E_),
        strF(std::move(strF_)),
        strG(std::move(strG_)),
        strH(std::move(strH_)),
        I(I_),
        strJ(std::move(strJ_)),
        K(K_),
        L(L_),
        M(M_),
        strN(std::move(strN_)),
        O(O_),
        P(P_),
        strQ(std::move(strQ_)),
        R(R_),
        strS(std::move(strS_)),
        strT(std::move(strT_)),
        U(U_) {}
};
