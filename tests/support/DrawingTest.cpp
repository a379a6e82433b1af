/*
 * Draws a frame, keeps it as a picture and lets tests compare the colour at a world point. PixelAt
 * reads the stored picture, so Draw must run first, and again after the scene changes.
 */
#include "support/DrawingTest.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Template.h"

namespace engine {

void DrawingTest::SetUp() {
    Boot();
    camera = New<SceneObject>("Camera")->AddComponent<Camera>();
    // The pitch matches the position: 24 up and 18 back give a slope of 4/3, whose angle is about
    // 53.13 degrees.
    camera->GetTransform()->SetPositionAndRotation({0, 24, -18}, Quaternion::Euler(53.130104f, 0, 0));
}

Ref<SceneObject> DrawingTest::Spawn(std::string_view yaml) { return Instantiate(Template::Parse(yaml)->Root()); }

const Picture& DrawingTest::Draw() {
    StepAndDraw();
    picture = Graphics::CaptureScreen();
    return picture;
}

Color32 DrawingTest::PixelAt(Vector3 worldPoint) const {
    const Vector2Int pixel = Vector2Int::FloorToInt(camera->WorldToScreenPoint(worldPoint).XY());
    return picture.At(pixel.x, pixel.y);
}

testing::AssertionResult Resembles(Color32 actual, Color32 expected, int tolerance) {
    // The largest channel gap decides and alpha is ignored: gaps of 2, 0 and 3 give 3, which fails
    // at the default tolerance of 2.
    const int difference =
        std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    if (difference <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

}  // namespace engine
