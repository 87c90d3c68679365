#pragma once
// A component names the members that point at objects once, and both the copy and the
// redirection after Instantiate read that one list:
//   static constexpr auto kReferences = engine::References(&Hud::Title, &Hud::Buttons);
//   void Hud::RemapReferences(const CloneMap& map) { RemapReferencesOf(map, *this); }
// A copy constructor written on purpose takes them over with engine::CopyReferences(*this,
// other). RemapReferences stays in the .cpp, where the classes pointed at are complete.
// A member may be a pointer, a vector or array of pointers, a struct with a kReferences list
// of its own (or a vector or array of such structs), or anything with Remap(const CloneMap&).
#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/scene/CloneMap.h"

namespace engine {

template <class... Members>
constexpr auto References(Members... members) {
  return std::tuple<Members...>{members...};
}

template <class T>
concept DeclaresReferences = requires {
  T::kReferences;
};

template <class T>
void RemapReferencesOf(const CloneMap& map, T& object);

namespace references {

template <class T>
struct IsSequence : std::false_type {};
template <class T, class A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, std::size_t N>
struct IsSequence<std::array<T, N>> : std::true_type {};
template <class T, std::size_t N>
struct IsSequence<T[N]> : std::true_type {};

template <class F>
void Remap(const CloneMap& map, F& field) {
  if constexpr (std::is_pointer_v<F>) {
    map.Remap(field);
  } else if constexpr (IsSequence<F>::value) {
    for (auto& item : field) Remap(map, item);
  } else if constexpr (DeclaresReferences<F>) {
    RemapReferencesOf(map, field);
  } else {
    static_assert(
        requires { field.Remap(map); }, "a reference is a pointer, a list of them or a struct that lists its own");
    field.Remap(map);
  }
}

}  // namespace references

// Redirects every listed member of `object` into the copied hierarchy.
template <class T>
void RemapReferencesOf(const CloneMap& map, T& object) {
  std::apply([&](auto... members) { (references::Remap(map, object.*members), ...); }, T::kReferences);
}

// For a copy constructor that starts everything else afresh: the listed members of `from`.
template <class T>
void CopyReferences(T& to, const T& from) {
  std::apply([&](auto... members) { ((to.*members = from.*members), ...); }, T::kReferences);
}

}  // namespace engine
