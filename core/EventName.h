#pragma once
// An event name. The catalogue's names remember their registry entry after the first use, so
// publishing a catalogue name costs no lookup; any other text works too (looked up each time).
#include <string>
#include <string_view>

struct EventEntry;

class EventName {
 public:
  constexpr EventName(const char* text) : text_(text) {}       // NOLINT: names convert implicitly
  constexpr EventName(std::string_view text) : text_(text) {}  // NOLINT
  EventName(const std::string& text) : text_(text) {}          // NOLINT

  constexpr std::string_view str() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT
  bool operator==(std::string_view other) const { return text_ == other; }

 private:
  friend class EventManager;
  std::string_view text_;
  mutable EventEntry* entry_ = nullptr;
};
