/*
 * Checks the camera's conversion between world units and screen pixels, its view rectangle, its
 * size limits and which camera counts as the main one. The tests share the fixture's camera, whose
 * orthographic size of 2 on a 200 x 400 screen makes one unit 100 pixels. Most tests place the
 * camera first and then compare hand-worked points. The last two follow the main camera as cameras
 * are disabled, destroyed or copied from a template.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "SceneRenderTest.h"
#include "engine/render/Screen.h"

namespace engine::test {
namespace {

using CameraTest = SceneRenderTest;

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(CameraTest, WorldPointsLandOnScreenPixels) {
  cameraObject->transform().SetPosition({1.0f, 3.0f});
  struct Case {
    Vec2 world, screen;
  };
  // World y grows upward and screen y downward. With the camera at (1, 3), the point (1.5, 2.25)
  // is half a unit right and 0.75 below the centre: (100 + 50, 200 + 75) = (150, 275).
  for (const Case c : {Case{{1, 3}, {100, 200}}, Case{{2, 3}, {200, 200}}, Case{{1, 4}, {100, 100}},
                       Case{{0, 1}, {0, 400}}, Case{{1.5f, 2.25f}, {150, 275}}}) {
    SCOPED_TRACE(std::to_string(c.world.x) + ", " + std::to_string(c.world.y));
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
  }
}

TEST_F(CameraTest, RoundTripReturnsThePoint) {
  cameraObject->transform().SetPosition({-2.5f, 40.0f});
  camera->SetOrthographicSize(5.41f);
  for (const Vec2 p : {Vec2{0, 0}, Vec2{-2.5f, 40}, Vec2{3.7f, 38.1f}, Vec2{-100, 250}, Vec2{0.001f, -0.001f}}) {
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p, 1e-3f);
  }
  // The tolerance here is in pixels, not world units, so it is looser than the one above.
  for (const Vec2 s : {Vec2{0, 0}, Vec2{200, 400}, Vec2{13, 377}}) {
    ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(s)), s, 1e-2f);
  }
}

TEST_F(CameraTest, ViewRectFollowsPositionSizeAndScreenShape) {
  cameraObject->transform().SetPosition({1.0f, 3.0f});
  const WorldRect view = camera->ViewRect();
  // The size is half the view's height: 3 - 2 = 1 up to 3 + 2 = 5. The half width is 2 * 0.5 = 1,
  // so x runs from 0 to 2.
  ExpectNear(view.min, {0, 1});
  ExpectNear(view.max, {2, 5});
  EXPECT_TRUE(view.Contains({1, 1})) << "the bottom edge counts as inside";
  EXPECT_FALSE(view.Contains({2.01f, 3}));
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
}

// A kick moves the picture only: the camera's view, which the rules read, stays.
TEST_F(CameraTest, TheDrawOffsetShiftsThePictureNotTheView) {
  cameraObject->transform().SetPosition({1.0f, 3.0f});
  camera->SetDrawOffset({0.0f, -0.5f});
  // The picture is drawn as if from y 2.5, so the point half a unit above that lands 50 pixels
  // higher, at 200 - 50.
  ExpectNear(camera->WorldToScreenPoint({1, 3}), {100, 150});
  ExpectNear(camera->ViewRect().min, {0, 1});
  ExpectNear(cameraObject->transform().position(), {1, 3});
  camera->SetDrawOffset({});
  ExpectNear(camera->WorldToScreenPoint({1, 3}), {100, 200});
}

TEST_F(CameraTest, WithoutADisplayTheScreenSizeIsTheOneSet) {
  display.reset();
  EXPECT_EQ(camera->pixelWidth(), Screen::kReferenceWidth);
  EXPECT_EQ(camera->pixelHeight(), Screen::kReferenceHeight);
  Screen::SetSize(1080, 1920);
  EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
  ExpectNear(camera->WorldToScreenPoint({0, 2}), {540, 0});
  Screen::SetSize(0, 100);  // refused
  EXPECT_EQ(Screen::width(), 1080);
  // The screen size is static and outlives the test, so it is put back for whatever runs next.
  Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
}

TEST_F(CameraTest, SizeThatIsNotPositiveIsRefused) {
  // Infinity is greater than zero yet refused too. Each refusal keeps the old size and logs one
  // line.
  for (const float size :
       {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    log::TakeCaptured();
    camera->SetOrthographicSize(size);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f);
    EXPECT_EQ(log::TakeCaptured().size(), 1u);
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCamera) {
  EXPECT_EQ(Camera::main(), camera);
  GameObject& second = GameObject::Create("Second Camera");
  Camera& other = second.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  cameraObject->SetActive(false);
  EXPECT_EQ(Camera::main(), &other);
  cameraObject->SetActive(true);
  EXPECT_EQ(Camera::main(), &other) << "a camera enabled again queues behind the others";
  other.SetEnabled(false);
  EXPECT_EQ(Camera::main(), camera);
  Destroy(*cameraObject);
  // The second camera still exists but is disabled, so it does not step in.
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TemplateCameraIsNeverMain) {
  Destroy(*cameraObject);
  GameObject& prefab = GameObject::CreateTemplate("Camera Template");
  prefab.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject& copy = Instantiate(prefab);
  EXPECT_EQ(Camera::main(), copy.GetComponent<Camera>());
}

}  // namespace
}  // namespace engine::test
