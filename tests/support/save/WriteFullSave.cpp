// write_full_save FILE [LEVEL]: writes the full test save into the settings file FILE, for
// `cats --prefs FILE`, with "LevelGamePlay" LEVEL (1 to 61) when given. Times are the system
// clock's.
#include <cstdio>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/save/FullSave.h"

int main(int argc, char** argv) {
  full_save::Options options;
  if (argc == 3) options.levelGamePlay = std::atoi(argv[2]);
  if ((argc != 2 && argc != 3) || options.levelGamePlay < 1 || options.levelGamePlay > 61) {
    std::fprintf(stderr, "usage: write_full_save FILE [LEVEL 1 to 61]\n");
    return 2;
  }
  engine::Clock::UseSystem();
  engine::PlayerPrefs::Open(argv[1]);
  full_save::Write(options);
  engine::PlayerPrefs::Close();
  std::printf("full save written to %s\n", argv[1]);
  return 0;
}
