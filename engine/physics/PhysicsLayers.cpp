/*
 * Keeps one process-wide table of 16 layer slots, holding a name and a 16-bit collision mask per
 * slot, plus a version counter. The static methods look up names, edit pairs of mask bits and turn
 * an index into filter bits. Registering a new name, IgnoreLayerCollision and Reset raise the
 * version, so a caller can compare one remembered number instead of the table. An empty name marks
 * a free slot.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>

#include "engine/system/Log.h"

namespace engine {
namespace {

struct Registry {
  std::array<std::string, PhysicsLayers::kMaxLayers> names{"Default"};
  std::array<std::uint16_t, PhysicsLayers::kMaxLayers> masks;
  std::uint64_t version = 1;
  // Full masks: at the start a layer collides with the other fifteen and with itself.
  Registry() { masks.fill(0xFFFF); }
};

Registry& R() {
  static Registry registry;
  return registry;
}

bool InRange(int layer) { return layer >= 0 && layer < PhysicsLayers::kMaxLayers; }

std::size_t Index(int layer) { return static_cast<std::size_t>(layer); }

}  // namespace

int PhysicsLayers::Register(std::string_view name) {
  if (name.empty()) {
    log::Error("PhysicsLayers::Register: a layer needs a name");
    return -1;
  }
  if (const int existing = NameToLayer(name); existing >= 0) return existing;
  for (int i = 0; i < kMaxLayers; ++i) {
    if (R().names[Index(i)].empty()) {
      R().names[Index(i)] = std::string(name);
      ++R().version;
      return i;
    }
  }
  log::Error("PhysicsLayers::Register: no free layer for \"" + std::string(name) + "\" (all " +
             std::to_string(kMaxLayers) + " are taken)");
  return -1;
}

int PhysicsLayers::NameToLayer(std::string_view name) {
  // Free slots hold empty names, so without this test a lookup of "" would return the first free
  // slot.
  if (name.empty()) return -1;
  for (int i = 0; i < kMaxLayers; ++i) {
    if (R().names[Index(i)] == name) return i;
  }
  return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) {
  static const std::string none;
  return InRange(layer) ? R().names[Index(layer)] : none;
}

std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      log::Warn("PhysicsLayers::GetMask: no layer is named \"" + std::string(name) + "\"");
      continue;
    }
    mask |= 1u << layer;
  }
  return mask;
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!InRange(a) || !InRange(b)) {
    log::Error("PhysicsLayers::IgnoreLayerCollision: layers " + std::to_string(a) + " and " + std::to_string(b) +
               " must lie in 0.." + std::to_string(kMaxLayers - 1));
    return;
  }
  auto& masks = R().masks;
  const auto bitA = static_cast<std::uint16_t>(1u << a);
  const auto bitB = static_cast<std::uint16_t>(1u << b);
  // For a = 3 and b = 0 from full masks, layer 3 goes to 0xFFFE and layer 0 to 0xFFF7. With a == b
  // both lines touch the same bit, so a layer can ignore itself.
  if (ignore) {
    masks[Index(a)] = static_cast<std::uint16_t>(masks[Index(a)] & ~bitB);
    masks[Index(b)] = static_cast<std::uint16_t>(masks[Index(b)] & ~bitA);
  } else {
    masks[Index(a)] = static_cast<std::uint16_t>(masks[Index(a)] | bitB);
    masks[Index(b)] = static_cast<std::uint16_t>(masks[Index(b)] | bitA);
  }
  ++R().version;
}

bool PhysicsLayers::GetIgnoreLayerCollision(int a, int b) {
  if (!InRange(a) || !InRange(b)) return false;
  // One side is enough, since IgnoreLayerCollision edits both masks.
  return (R().masks[Index(a)] & (1u << b)) == 0;
}

std::uint16_t PhysicsLayers::CollisionMask(int layer) { return R().masks[Index(InRange(layer) ? layer : kDefault)]; }

std::uint16_t PhysicsLayers::CategoryBit(int layer) {
  return static_cast<std::uint16_t>(1u << (InRange(layer) ? layer : kDefault));
}

std::uint64_t PhysicsLayers::version() { return R().version; }

void PhysicsLayers::Reset() {
  // Read before the registry is replaced: a fresh one restarts at 1, a number a caller may already
  // have seen. From 7 this goes to 8.
  const std::uint64_t next = R().version + 1;
  R() = Registry{};
  R().version = next;
}

}  // namespace engine
