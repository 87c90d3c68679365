#pragma once
// FlightPredictor::NearestNode for many questions about one frame's nodes: the nodes in view
// sorted by height, so a question looks only at those whose height difference alone does not
// already put them farther than the best so far. It answers exactly as NearestNode does
// (the same distances, ties keep the earlier node), only sooner.
#include <limits>
#include <vector>

#include "engine/system/Math.h"

class NodeFinder {
 public:
  NodeFinder() { sorted_.reserve(64); }
  // The nodes to search: those at or above `viewBottom`.
  void Reset(const std::vector<engine::Vec2>& nodes, float viewBottom);
  // The index in `nodes` of the nearest to `from`, or -1 when there is none.
  int Nearest(engine::Vec2 from) const;
  // The same where the answer is only wanted when it lies within `reach` (the line's reach):
  // -1 also when the nearest is certainly farther, which is found sooner.
  int NearestWithin(engine::Vec2 from, float reach) const;
  // The highest node's height (minus infinity when there is none).
  float highest() const { return sorted_.empty() ? -std::numeric_limits<float>::infinity() : sorted_.back().at.y; }

 private:
  struct Entry {
    engine::Vec2 at;
    int index;
  };
  std::vector<Entry> sorted_;
};
