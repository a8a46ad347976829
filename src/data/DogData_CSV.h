/*
 * Holds one table row as plain values, without checking or converting them. The constructor takes
 * all columns at once, in file order, and moves the texts into their members.
 */
#pragma once
// One data line of the enemies table, its columns in file order (20 columns). Built by CSVReader.
#include <string>
#include <utility>

// There is no default constructor, so a row cannot be made without giving a value for every
// column.
struct DogData_CSV {
  int id = 0;        // 0
  int typeBoss = 0;  // 1
  std::string name;  // 2
  std::string strD;  // 3
  std::string strE;  // 4
  std::string strF;  // 5
  std::string strG;  // 6
  int H = 0;         // 7
  std::string strI;  // 8
  std::string strJ;  // 9
  std::string strK;  // 10
  int L = 0;         // 11
  float M = 0.f;     // 12
  float N = 0.f;     // 13
  float O = 0.f;     // 14
  std::string strP;  // 15
  std::string strQ;  // 16
  float R = 0.f;     // 17
  float S = 0.f;     // 18
  std::string strT;  // 19

  // Many neighbouring parameters share a type, so two swapped arguments would still compile; keep
  // parameters, members and column numbers in the same order.
  DogData_CSV(int id_, int typeBoss_, std::string name_, std::string strD_, std::string strE_, std::string strF_,
              std::string strG_, int H_, std::string strI_, std::string strJ_, std::string strK_, int L_, float M_,
              float N_, float O_, std::string strP_, std::string strQ_, float R_, float S_, std::string strT_)
      : id(id_),
        typeBoss(typeBoss_),
        name(std::move(name_)),
        strD(std::move(strD_)),
        strE(std::move(strE_)),
        strF(std::move(strF_)),
        strG(std::move(strG_)),
        H(H_),
        strI(std::move(strI_)),
        strJ(std::move(strJ_)),
        strK(std::move(strK_)),
        L(L_),
        M(M_),
        N(N_),
        O(O_),
        strP(std::move(strP_)),
        strQ(std::move(strQ_)),
        R(R_),
        S(S_),
        strT(std::move(strT_)) {}
};
