#pragma once
// The engine's log: debug and error lines. Lines are echoed to stderr (unless turned off) and the
// most recent ones are kept so tests can read what was logged. Main thread and any other thread.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Debug(std::string_view text);
  static void Error(std::string_view text);

  // Recent lines, oldest first; at most kKeptLines are kept.
  static std::vector<LogLine> Lines();
  // True when any kept line contains `fragment`.
  static bool Contains(std::string_view fragment);
  static std::size_t CountContaining(std::string_view fragment);
  static void Clear();
  // Echo to stderr; on by default, the test world turns it off for debug lines.
  static void SetEcho(bool debugLines, bool errorLines);

  static constexpr std::size_t kKeptLines = 2000;
};

}  // namespace engine
