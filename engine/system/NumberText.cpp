/*
 * Converts float and double to and from text by one of two routes, picked at compile time by
 * whether the library announces floating-point charconv. Reading passes the Acceptable filter on
 * both routes, then converts and insists that the whole text was used and the result is finite.
 * The portable writer finds the fewest digits that read back exactly, lays them out both as fixed
 * and as scientific, and keeps the shorter text. The Portable entry points reach the second route
 * on any build.
 */
#include "engine/system/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// What both readers refuse before any conversion: what std::from_chars would not read whole.
bool Acceptable(std::string_view text) {
  if (text.empty()) return false;
  std::string_view body = text.front() == '-' ? text.substr(1) : text;
  if (body.empty()) return false;
  const char first = body.front();
  if (!(first >= '0' && first <= '9') && first != '.') return false;  // space, '+', "nan", "inf"
  // strtod would read "0x10" as 16, while from_chars stops at the x. The test looks at the body,
  // so "-0x10" is refused as well.
  return !(body.size() > 1 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X'));
}

template <class T>
std::optional<T> PortableParse(std::string_view text) {
  if (!Acceptable(text)) return std::nullopt;
  const std::string copy(text);  // strtod needs the terminating zero
  char* end = nullptr;
  // The C library sets errno on failure but doesn't clear it on success, so an old ERANGE would
  // otherwise be taken for this call's.
  errno = 0;
  T value;
  if constexpr (std::is_same_v<T, float>) {
    value = std::strtof(copy.c_str(), &end);
  } else {
    value = std::strtod(copy.c_str(), &end);
  }
  // ERANGE on underflow too; only a value that overflowed is out of range (as from_chars).
  const bool overflow = errno == ERANGE && std::isinf(value);
  // Conversion that stops early means trailing characters, as in "1.5x", or a zero byte inside the
  // text; either refuses the whole text.
  if (end != copy.c_str() + copy.size() || overflow || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
#if defined(__cpp_lib_to_chars)
  if (!Acceptable(text)) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
#else
  return PortableParse<T>(text);
#endif
}

// Reads with the function of the type itself: going through double and then narrowing would round
// twice and could miss the float that a reader gets.
template <class T>
T ReadBack(const char* text) {
  if constexpr (std::is_same_v<T, float>) {
    return std::strtof(text, nullptr);
  } else {
    return std::strtod(text, nullptr);
  }
}

// The shortest digits that read back exactly, and the decimal exponent of the first digit.
template <class T>
void ShortestDigits(T value, std::string& digits, int& exponent) {
  char text[48];
  // max_digits10 (9 for float, 17 for double) always suffices to read back, so the loop ends with
  // usable text even when no shorter try matched. The value must be finite and above zero, since a
  // sign would land among the digits, and digits must come in empty because they are appended.
  for (int precision = 1; precision <= std::numeric_limits<T>::max_digits10; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    if (ReadBack<T>(text) == value) break;
  }
  // text is "d.ddde[+-]xx" (or "de[+-]xx").
  const std::string_view all(text);
  const auto e = all.find('e');
  for (char c : all.substr(0, e)) {
    if (c != '.') digits += c;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // atoi takes the sign along: "e-05" gives -5.
  exponent = std::atoi(text + e + 1);
}

// A whole number too large for its digits is written exactly (as std::to_chars does): the
// same length as the digits padded with zeros, and the value itself.
std::string Fixed(double magnitude, const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  // Digits "15" with exponent -3 become "0." + "00" + "15", which is 0.0015.
  if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  if (exponent >= count - 1) {
    // The largest double has 309 digits before the point, so 400 characters hold any finite value.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", magnitude);
    return whole;
  }
  // Digits "1234" with exponent 1 split after two digits, giving "12.34".
  const std::size_t point = static_cast<std::size_t>(exponent) + 1;
  return digits.substr(0, point) + "." + digits.substr(point);
}

std::string Scientific(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + tail;
}

template <class T>
std::string PortableFormatOf(T value) {
  if (std::isnan(value)) return "nan";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  std::string digits;
  int exponent = 0;
  ShortestDigits(std::fabs(value), digits, exponent);
  const std::string fixed = Fixed(static_cast<double>(std::fabs(value)), digits, exponent);
  const std::string scientific = Scientific(digits, exponent);
  // A tie goes to fixed: 10000 and 1e+04 both take five characters, so "10000" is written, while
  // 100000 becomes "1e+05".
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

template <class T>
std::string FormatOf(T value) {
#if defined(__cpp_lib_to_chars)
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating zero, so the end pointer sets the length.
  return std::string(text, result.ptr);
#else
  return PortableFormatOf(value);
#endif
}

}  // namespace

std::optional<float> NumberText::ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> NumberText::ParseDouble(std::string_view text) { return Parse<double>(text); }
std::string NumberText::Format(float value) { return FormatOf(value); }
std::string NumberText::Format(double value) { return FormatOf(value); }

std::optional<float> NumberText::PortableParseFloat(std::string_view text) { return PortableParse<float>(text); }
std::optional<double> NumberText::PortableParseDouble(std::string_view text) { return PortableParse<double>(text); }
std::string NumberText::PortableFormat(float value) { return PortableFormatOf(value); }
std::string NumberText::PortableFormat(double value) { return PortableFormatOf(value); }

}  // namespace engine
