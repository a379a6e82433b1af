#pragma once

#include "engine/render/Camera.h"
#include "support/PlayTest.h"

namespace engine {

// A booted engine with the game's tilted camera looking at the origin: 1280 by 720, two screen pixels to an art pixel.
class DrawingTest : public PlayTest {
protected:
    void SetUp() override;

    static Ref<SceneObject> Spawn(std::string_view yaml);
    // Draws one frame.
    const Picture& Draw();
    // In the latest picture.
    Color32 PixelAt(Vector3 worldPoint) const;

    Ref<Camera> camera;
    Picture picture;
};

// Whether no colour channel differs by more than the tolerance.
testing::AssertionResult Resembles(Color32 actual, Color32 expected, int tolerance = 2);

}  // namespace engine
