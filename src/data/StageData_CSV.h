/*
 * Carries a level from the CSV reader to RuntimeTableBuilder::GetStageData, which picks out the
 * columns the runtime level needs and unpacks two of them, the wave text and the cookie text.
 */
#pragma once
// One data line of the levels table, its columns in file order (33 columns). Built by CSVReader.
#include <string>
#include <utility>

struct StageData_CSV {
  // Also names the level in the builder's log lines.
  int ID = 0;                     // 0
  std::string nameStage;          // 1
  int idMap = 0;                  // 2
  int level = 0;                  // 3
  std::string strMap;             // 4
  std::string strNameImage;       // 5
  std::string speedScreen;        // 6
  std::string groundImage;        // 7
  std::string i;                  // 8
  float speedMap = 0.f;           // 9
  float k = 0.f;                  // 10
  float l = 0.f;                  // 11
  float m = 0.f;                  // 12
  float n = 0.f;                  // 13
  // Packed wave text, still unparsed here; RuntimeTableBuilder::ReadWaves defines its format.
  std::string strDataSpawnEnemy;  // 14
  float p = 0.f;                  // 15
  float q = 0.f;                  // 16
  std::string strR;               // 17
  std::string s;                  // 18
  // Feeds two runtime fields, lvEnemy and t, so a change to this cell moves both.
  float t = 0.f;                  // 19
  int u = 0;                      // 20
  // Becomes golds in the runtime level.
  int v = 0;                      // 21
  float w = 0.f;                  // 22
  float x = 0.f;                  // 23
  int y = 0;                      // 24
  int z = 0;                      // 25
  int aa = 0;                     // 26
  std::string ab;                 // 27
  // Two numbers joined by '|', read into materials; text without a '|' leaves both at 0.
  std::string ac;                 // 28
  int ad = 0;                     // 29
  int ae = 0;                     // 30
  // Becomes fishs in the runtime level.
  int af = 0;                     // 31
  std::string ag;                 // 32

  // Arguments go by position in file order. Runs of one type, such as the five floats from
  // speedMap_ to n_, hide a swap from the compiler, so an inserted or moved column must change the
  // fields, this list and the initialisers together. There is no default constructor, so a row
  // can't be made without supplying every column.
  StageData_CSV(int ID_, std::string nameStage_, int idMap_, int level_, std::string strMap_, std::string strNameImage_,
                std::string speedScreen_, std::string groundImage_, std::string i_, float speedMap_, float k_, float l_,
                float m_, float n_, std::string strDataSpawnEnemy_, float p_, float q_, std::string strR_,
                std::string s_, float t_, int u_, int v_, float w_, float x_, int y_, int z_, int aa_, std::string ab_,
                std::string ac_, int ad_, int ae_, int af_, std::string ag_)
      : ID(ID_),
        nameStage(std::move(nameStage_)),
        idMap(idMap_),
        level(level_),
        strMap(std::move(strMap_)),
        strNameImage(std::move(strNameImage_)),
        speedScreen(std::move(speedScreen_)),
        groundImage(std::move(groundImage_)),
        i(std::move(i_)),
        speedMap(speedMap_),
        k(k_),
        l(l_),
        m(m_),
        n(n_),
        strDataSpawnEnemy(std::move(strDataSpawnEnemy_)),
        p(p_),
        q(q_),
        strR(std::move(strR_)),
        s(std::move(s_)),
        t(t_),
        u(u_),
        v(v_),
        w(w_),
        x(x_),
        y(y_),
        z(z_),
        aa(aa_),
        ab(std::move(ab_)),
        ac(std::move(ac_)),
        ad(ad_),
        ae(ae_),
        af(af_),
        ag(std::move(ag_)) {}
};
