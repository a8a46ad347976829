// write_full_save FILE: writes the full test save into the settings file FILE, for
// `cats --prefs FILE`. Times are the system clock's.
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/save/FullSave.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_full_save FILE\n");
    return 2;
  }
  engine::Clock::UseSystem();
  engine::PlayerPrefs::Open(argv[1]);
  full_save::Write();
  engine::PlayerPrefs::Close();
  std::printf("full save written to %s\n", argv[1]);
  return 0;
}
