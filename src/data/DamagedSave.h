#pragma once
// Keeping a saved value that cannot be read before a default or a mended value replaces it, so
// that a damaged save can still be looked at, or put right by hand, later.
//
// The value goes to a key of its own: the key's name, ".broken-" and the local time of the copy
// (for example "HeroInfo.broken-20270104-154300"), the form the settings store gives a file it
// moves aside; when that key is taken, "-2", "-3" and so on are added, so an earlier copy is never
// overwritten. The caller opens the write scope that holds the copy and its own write-back, so the
// two reach the file together.
#include <string>
#include <string_view>

class DamagedSave {
 public:
  // Copies the value under `key` (a text or an integer) to a key of its own and logs one line
  // saying what `key` held, what is wrong with it (`problem`, for example "not a record"), where it
  // is kept and how it reads now (`reading`, for example "reads 1"). Returns the copy's key; empty,
  // with nothing written, when `key` is absent.
  static std::string Keep(std::string_view key, std::string_view problem, std::string_view reading);
  // The copy's key for `key` at the current local time, before any "-2" is added.
  static std::string CopyKeyNow(std::string_view key);
};
