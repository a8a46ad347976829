/*
 * Writes log lines to stderr and to a bounded queue that the query functions search. One mutex
 * guards the queue and the echo flags, so each function takes it before touching either.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::deque<LogLine> lines;
  bool echoDebug = true;
  bool echoError = true;
};

LogState& State() {
  static LogState state;
  return state;
}

void Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (level == LogLevel::Debug ? s.echoDebug : s.echoError) {
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(text.size()),
                 text.data());
  }
  s.lines.push_back(LogLine{level, std::string(text)});
  // Dropping the oldest line after each append holds the queue at kKeptLines.
  if (s.lines.size() > Log::kKeptLines) s.lines.pop_front();
}

}  // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

std::vector<LogLine> Log::Lines() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return {s.lines.begin(), s.lines.end()};
}

// Takes no lock here: CountContaining locks the same mutex, which is not recursive.
bool Log::Contains(std::string_view fragment) { return CountContaining(fragment) > 0; }

std::size_t Log::CountContaining(std::string_view fragment) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::size_t n = 0;
  for (const LogLine& line : s.lines) {
    // An empty fragment is found in any text, so it counts all kept lines.
    if (line.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

void Log::Clear() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.lines.clear();
}

void Log::SetEcho(bool debugLines, bool errorLines) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echoDebug = debugLines;
  s.echoError = errorLines;
}

}  // namespace engine
