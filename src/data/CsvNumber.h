#pragma once
// Number cells of the tables: decimal text, '.' as the decimal point, whatever the locale.
#include <string_view>

class CsvNumber {
 public:
  // True and the value when the whole text (blanks around it allowed, an optional sign) is a
  // 32-bit integer; false otherwise, leaving value untouched.
  static bool TryParseInt(std::string_view text, int& value);
  // The same for a finite 32-bit float ("1.5", "-2", "3e2").
  static bool TryParseFloat(std::string_view text, float& value);
};
