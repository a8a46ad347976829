// write_full_save FILE [LEVEL]: writes the full test save into the settings file FILE, for
// `cats --prefs FILE`, with "LevelGamePlay" LEVEL (1 to 61) when given. Times are the system
// clock's. `--help` prints the usage; any other FILE that starts with '-' is taken for a mistyped
// option and refused, rather than becoming a save file of that name.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/save/FullSave.h"

namespace {

constexpr const char* kUsage = "usage: write_full_save FILE [LEVEL 1 to 61]\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  full_save::Options options;
  if (argc == 3) options.levelGamePlay = std::atoi(argv[2]);
  if ((argc != 2 && argc != 3) || argv[1][0] == '-' || argv[1][0] == '\0' || options.levelGamePlay < 1 ||
      options.levelGamePlay > 61) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  engine::Clock::UseSystem();
  engine::PlayerPrefs::Open(argv[1]);
  full_save::Write(options);
  engine::PlayerPrefs::Close();
  std::printf("full save written to %s\n", argv[1]);
  return 0;
}
