/*
 * Checks the geometry of a loaded part and the references of its bosses, adding a problem to the
 * report for each breach and changing nothing in the part. Check runs the checks of single objects
 * in file order and then the one that compares bosses. Inside and Moving both measure with Extent,
 * so a turned shape counts with the room it really takes up.
 */
#include "level/map/MapPartRules.h"

#include <cmath>
#include <map>

#include "level/map/MapPartCatalog.h"

namespace {

// Rounds to three decimals for messages, so 1.23456 is shown as 1.235; the checks themselves use
// the unrounded values.
std::string Num(float value) { return MapPartCatalog::ValueText(std::round(value * 1000.0f) / 1000.0f); }

std::string Span(float low, float high) { return Num(low) + ".." + Num(high); }

}  // namespace

void MapPartRules::Check(const MapPartFile& part, MapPartReport& report) {
  for (const MapPartObject& object : part.Objects) {
    Inside(part, object, report);
    Round(object, report);
    Moving(part, object, report);
  }
  Bosses(part, report);
}

MapPartRules::Bounds MapPartRules::Extent(const MapPartObject& object) {
  const float radians = object.Rotation * engine::kDegToRad;
  // Signs are dropped because the box is symmetric about the centre: turning by 30 or by -30
  // degrees gives the same one.
  const float c = std::fabs(std::cos(radians));
  const float s = std::fabs(std::sin(radians));
  const float a = object.Size.x / 2.0f;
  const float b = object.Size.y / 2.0f;
  float halfX = 0.0f;
  float halfY = 0.0f;
  if (object.Shape == MapShape::Rectangle) {
    // Adds up how far both half sides reach along each axis. A 2 x 1 rectangle turned by 90
    // degrees has a = 1, b = 0.5, c = 0 and s = 1, so halfX is 0.5 and halfY is 1.
    halfX = a * c + b * s;
    halfY = a * s + b * c;
  } else if (object.Shape == MapShape::Ellipse) {
    // An ellipse has no corners, so its reach is the root of the summed squares, less than that of
    // a rectangle of the same size at a slant. For a circle the angle cancels out.
    halfX = std::sqrt(a * a * c * c + b * b * s * s);
    halfY = std::sqrt(a * a * s * s + b * b * c * c);
  }
  const engine::Vec2 p = object.Position;
  return {p.x - halfX, p.x + halfX, p.y - halfY, p.y + halfY};
}

void MapPartRules::Inside(const MapPartFile& part, const MapPartObject& object, MapPartReport& report) {
  const Bounds box = Extent(object);
  const float half = part.Width / 2.0f;
  // A point has an empty box, so this tests its position alone. Touching the edge is allowed: in a
  // part 5 units wide, a right side at 2.5 passes.
  if (box.left >= -half - Tolerance && box.right <= half + Tolerance && box.bottom >= -Tolerance &&
      box.top <= part.Height + Tolerance) {
    return;
  }
  const std::string where = object.Shape == MapShape::Point
                                ? "at (" + Num(object.Position.x) + ", " + Num(object.Position.y) + ")"
                                : "over x " + Span(box.left, box.right) + ", y " + Span(box.bottom, box.top);
  report.Object(object.Id, object.Class + ": lies outside its part: " + where + "; the part spans x " +
                               Span(-half, half) + ", y " + Span(0.0f, part.Height));
}

void MapPartRules::Round(const MapPartObject& object, MapPartReport& report) {
  if (object.Shape != MapShape::Ellipse || std::fabs(object.Size.x - object.Size.y) <= Tolerance) return;
  report.Object(object.Id, object.Class + ": an ellipse of " + Num(object.Size.x) + " x " + Num(object.Size.y) +
                               " units; round shapes must be circles (width = height)");
}

void MapPartRules::Moving(const MapPartFile& part, const MapPartObject& object, MapPartReport& report) {
  // An obstacle that stands still may carry any MoveEdge, since its limits are not used.
  if (object.Class != "Obstacle" || object.Float("MoveVelocity") == 0.0f) return;
  const engine::Vec2 edge = object.Pair("MoveEdge");
  const float x = object.Position.x;
  const std::string prefix = "Obstacle: MoveEdge " + Num(edge.x) + "|" + Num(edge.y);
  // Reversed or equal limits end the check, because the tests below rely on left being less than
  // right.
  if (edge.x >= edge.y) {
    report.Object(object.Id, prefix + " must have its left limit below its right");
    return;
  }
  if (x < edge.x - Tolerance || x > edge.y + Tolerance) {
    report.Object(object.Id, prefix + " does not hold the obstacle's centre x " + Num(x));
    return;
  }
  const Bounds box = Extent(object);
  const float half = part.Width / 2.0f;
  // The limits hold the centre, so the distance from centre to side is added to each. In a part 5
  // units wide, an obstacle 1 unit wide with limits -2|2 reaches from -2.5 to 2.5 and fits; a left
  // limit of -2.1 would take it to -2.6 and is reported.
  if (edge.x - (x - box.left) < -half - Tolerance || edge.y + (box.right - x) > half + Tolerance) {
    report.Object(object.Id, prefix + " carries the obstacle out of its part (x " + Span(-half, half) + ")");
  }
}

void MapPartRules::Bosses(const MapPartFile& part, MapPartReport& report) {
  std::map<int, int> claimedBy;  // lane id -> boss id
  for (const MapPartObject* boss : part.OfClass("Boss")) {
    const int lane = boss->ObjectId("AcceLineRef");
    // Id 0 means no reference, so it is not looked up and gets the same message as an unknown id.
    const MapPartObject* target = lane == 0 ? nullptr : part.FindObject(lane);
    if (target == nullptr) {
      report.Object(boss->Id, "Boss: AcceLineRef " + std::to_string(lane) + " names no object of this part");
    } else if (target->Class != "AccelerateArea") {
      report.Object(boss->Id, "Boss: AcceLineRef " + std::to_string(lane) + " is a " + target->Class +
                                  "; it must be an AccelerateArea");
    } else if (const auto [at, fresh] = claimedBy.emplace(lane, boss->Id); !fresh) {
      report.Object(boss->Id, "Boss: AcceLineRef " + std::to_string(lane) + " is already the lane of boss " +
                                  std::to_string(at->second));
    }
  }
}
