#pragma once
// FNV-1a, 64 bits: a quick digest of bytes for telling whether two runs, two files or two
// installs agree (not a defence against anyone who means to forge one).
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

class Fnv {
 public:
  static constexpr std::uint64_t kStart = 14695981039346656037ull;

  explicit Fnv(std::uint64_t start = kStart) : value_(start) {}

  void Add(std::string_view bytes) {
    for (const char c : bytes) value_ = (value_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  // A value's own bytes.
  template <class T>
  void AddValue(const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    Add({bytes, sizeof(T)});
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_;
};

}  // namespace engine
