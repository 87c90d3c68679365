#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// Enabled cameras in the order they were enabled; the first is the main one.
// Never destroyed: cameras freed by other static destructors at exit still leave it.
std::vector<Camera*>& enabledCameras() {
  static auto* cameras = new std::vector<Camera*>();
  return *cameras;
}

}  // namespace

Camera* Camera::main() {
  const auto& cameras = enabledCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

// Freed without OnDisable (a shutdown): never leave a dangling main camera behind.
Camera::~Camera() { std::erase(enabledCameras(), this); }

void Camera::OnEnable() { enabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras(), this); }

void Camera::SetOrthographicSize(float halfHeight) {
  if (!(halfHeight > 0.0f) || !std::isfinite(halfHeight)) {
    log::Warn("camera orthographic size " + std::to_string(halfHeight) + " refused; it stays " +
              std::to_string(orthographicSize_));
    return;
  }
  orthographicSize_ = halfHeight;
}

int Camera::pixelWidth() const { return Screen::width(); }

int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

ScreenMapping Camera::MappingFor(int screenWidth, int screenHeight) const {
  const float height = static_cast<float>(std::max(screenHeight, 1));
  return {transform().position() + drawOffset_,
          {static_cast<float>(screenWidth) * 0.5f, height * 0.5f},
          height / (2.0f * orthographicSize_),
          true};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return MappingFor(pixelWidth(), pixelHeight()).ToScreen(world); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return MappingFor(pixelWidth(), pixelHeight()).ToWorld(screen); }

WorldRect Camera::ViewRect() const {
  const Vec2 half{orthographicSize_ * aspect(), orthographicSize_};
  const Vec2 centre = transform().position();
  return {centre - half, centre + half};
}

}  // namespace engine
