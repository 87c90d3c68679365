/*
 * Turns a picture or a set of points into a collider shape in two stages. SetFromImage and
 * SetPoints have SpriteOutline compute an outline and hand it to Take, which alone replaces
 * outline_. BuildShape later makes a Box2D circle or polygon from the stored outline for a given
 * frame, so pixels are read when an outline is set, not on each rebuild.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/b2_settings.h>

#include <algorithm>
#include <vector>

#include "engine/physics/ConvexHull.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"

namespace engine {

bool PolygonCollider2D::SetFromImage(const Image& image, float pixelsPerUnit, Vec2 pivot) {
  std::string problem;
  OutlineShape outline = SpriteOutline::FromImage(image, alphaThreshold_, pixelsPerUnit, pivot, problem);
  return Take(std::move(outline), problem, image.path.empty() ? std::string("a picture") : "'" + image.path + "'");
}

bool PolygonCollider2D::SetPoints(std::span<const Vec2> points) {
  std::string problem;
  OutlineShape outline = SpriteOutline::FromPoints(points, problem);
  return Take(std::move(outline), problem, std::to_string(points.size()) + " points");
}

bool PolygonCollider2D::Take(OutlineShape outline, const std::string& problem, const std::string& source) {
  // Checked on the final coordinates, since scaling and rounding after the hull was built can
  // flatten a corner. Circles and empty outlines skip this test.
  const bool polygonOk = outline.kind != OutlineShape::Kind::Polygon ||
                         (outline.vertices.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) &&
                          ConvexHull::IsStrictlyConvex(outline.vertices, 0.0f));
  if (outline.kind == OutlineShape::Kind::None || !polygonOk) {
    log::Error("PolygonCollider2D on '" + gameObject().Path() + "': no outline from " + source + ": " +
               (problem.empty() ? std::string("the outline is not convex") : problem) + "; the previous outline stays");
    return false;
  }
  // Stored before ShapeChanged, so a rebuild it leads to reads the new outline.
  outline_ = std::move(outline);
  ShapeChanged();
  return true;
}

Collider2D::ShapeKind PolygonCollider2D::BuildShape(const Frame& frame, b2CircleShape& circle,
                                                    b2PolygonShape& polygon) const {
  switch (outline_.kind) {
    case OutlineShape::Kind::Circle:
      return MakeCircle(frame, outline_.center + offset(), outline_.radius, circle) ? ShapeKind::Circle
                                                                                    : ShapeKind::None;
    case OutlineShape::Kind::Polygon: {
      // The offset goes onto a copy: outline_ stays as it was set, so repeated builds do not add
      // it up.
      std::vector<Vec2> moved(outline_.vertices);
      for (Vec2& v : moved) v += offset();
      return MakePolygon(frame, moved, polygon) ? ShapeKind::Polygon : ShapeKind::None;
    }
    case OutlineShape::Kind::None:
      break;
  }
  return ShapeKind::None;
}

}  // namespace engine
