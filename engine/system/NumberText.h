#pragma once
// Decimal numbers read from and written to text (tables, map properties, saved values, traces)
// with the same results on every build. The library's std::from_chars / std::to_chars are used
// where the standard library has their floating-point forms; the browser build's library does
// not, and there the C library does the same job (C-locale strtod, shortest printf that reads
// back exactly). Both follow one set of rules:
// - reading takes the whole text: no spaces, no "+", no hexadecimal; "nan", "inf" and values
//   beyond the type's range are not numbers;
// - writing gives the shortest text that reads back to the same value, fixed or scientific,
//   whichever is shorter, as std::to_chars does ("0.1", "1e+20", "-0").
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class NumberText {
 public:
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  static std::string Format(float value);
  static std::string Format(double value);

  // The C library's forms, which the build without the library's uses; public so that tests
  // hold them to the library's results where both exist.
  static std::optional<float> PortableParseFloat(std::string_view text);
  static std::optional<double> PortableParseDouble(std::string_view text);
  static std::string PortableFormat(float value);
  static std::string PortableFormat(double value);
};

}  // namespace engine
