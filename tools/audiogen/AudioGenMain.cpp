// The game's sound generator: renders tools/audiogen/effects.json and music.json into WAV files
// under the game's assets/audio/ (sounds/<group>/<variation>.wav, music/<clip>.wav). The files are
// committed, so a build needs neither this program nor its parameters.
//   cats_audiogen PARAMS_DIR AUDIO_DIR
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Sequencer.h"
#include "WavFile.h"

namespace {

// The last argument of parse turns exceptions off, so malformed text gives a discarded value. A
// file that cannot be opened, bad JSON and a top level that is not an array all end as false.
bool ReadJson(const std::filesystem::path& path, nlohmann::json& out) {
  std::ifstream in(path);
  if (!in) return false;
  out = nlohmann::json::parse(in, nullptr, false);
  return !out.is_discarded() && out.is_array();
}

}  // namespace

int main(int argc, char** argv) {
  // The exit code is 2 for wrong usage, 1 when something was not rendered or written, and 0
  // otherwise. An option such as "--help" in first place also prints the usage.
  if (argc != 3 || std::string(argv[1]).starts_with("-")) {
    std::fprintf(stderr, "usage: cats_audiogen PARAMS_DIR AUDIO_DIR\n");
    return 2;
  }
  const std::filesystem::path params = argv[1], audio = argv[2];
  int failures = 0;
  struct Kind {
    const char* file;
    const char* folder;
    // Effects and songs share this signature, so one loop serves both lists.
    audiogen::Rendered (*render)(const nlohmann::json&, std::vector<std::string>&);
  };
  for (const Kind& kind : {Kind{"effects.json", "sounds", audiogen::RenderEffect},
                           Kind{"music.json", "music", audiogen::RenderSong}}) {
    nlohmann::json list;
    if (!ReadJson(params / kind.file, list)) {
      std::fprintf(stderr, "cats_audiogen: %s is missing or not a JSON array\n", (params / kind.file).c_str());
      // An unreadable list ends the run at once, while a bad item is only counted. The effects are
      // already on disk when music.json turns out to be missing.
      return 1;
    }
    for (const nlohmann::json& item : list) {
      std::vector<std::string> errors;
      audiogen::Rendered sound = kind.render(item, errors);
      for (const std::string& e : errors) std::fprintf(stderr, "cats_audiogen: %s\n", e.c_str());
      // One error is enough to keep the item from being written, even if it has samples, so an
      // existing WAV file of that name stays as it was. The name is needed to build the path.
      if (sound.name.empty() || !errors.empty()) {
        ++failures;
        continue;
      }
      std::string error;
      auto path = audio / kind.folder / (sound.name + ".wav");
      if (!audiogen::WriteWav(path, sound.sampleRate, sound.samples, error)) {
        std::fprintf(stderr, "cats_audiogen: %s\n", error.c_str());
        ++failures;
        continue;
      }
      std::printf("%s: %.2f s\n", path.c_str(), static_cast<double>(sound.samples.size()) / sound.sampleRate);
    }
  }
  return failures == 0 ? 0 : 1;
}
