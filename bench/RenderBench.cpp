/*
 * Times drawing in a headless window: 2,000 quads through near-bare GL, as many engine sprites,
 * and a lit world with shadows and optional effects. Each benchmark first builds a Stage, whose
 * constructor opens the window and whose root parents the props, and then times its frames through
 * TimeFrames. The two camera benchmarks go there through TimeCameras, which adds the draw
 * statistics. The Stage is declared first in each benchmark, so the window closes only after the
 * later locals are gone.
 */
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Program.h"
#include "engine/render/post/PostProcessing.h"

namespace engine {
namespace {

constexpr int SPRITE_COUNT = 2000;
constexpr int SPRITE_SIDE = 32;

// Vertices 0 to 3 get uv (0,0), (1,0), (0,1) and (1,1), the order a triangle strip needs. Corners
// are pixels of a 1280x720 picture: corner (640, 360) gives 0, 0 at vertex 0 and 672 / 640 - 1 =
// 0.05 across at vertex 3. The 32.0 must stay equal to SPRITE_SIDE.
constexpr std::string_view BARE_SHADER = R"(
#ifdef VERTEX
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4((corner + uv * 32.0) / vec2(640.0, 360.0) - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); }
#endif
)";

// The bottom left pixels of the sprites.
std::vector<Vector2> Corners() {
    // The fixed seed gives the bare quads and the sprites the same layout, so their times can be
    // compared.
    RandomGenerator random(1);
    std::vector<Vector2> corners(SPRITE_COUNT);
    for (Vector2& corner : corners)
        corner = Vector2(random.Range(0, 1280 - SPRITE_SIDE), random.Range(0, 720 - SPRITE_SIDE));
    return corners;
}

Picture SpritePicture(int number) { return Picture(SPRITE_SIDE, SPRITE_SIDE, Color32(number, 128, 64)); }

// A window for the length of one benchmark.
struct Stage {
    Stage() { Window::Open({.headless = true}); }
    ~Stage() {
        // The root member is released only after this body ends, so it is destroyed by hand while
        // graphics and window still exist. The ambient light is static and outlives the stage, so
        // it is set for the next one.
        DestroyNow(root);
        RenderSettings::ambientLight = Color::WHITE;
        Graphics::Shutdown();
        Window::Close();
    }

    template <class T>
    Ref<T> Add(Vector3 position = {}, Vector3 angles = {}) {
        const Ref<SceneObject> object = New<SceneObject>("Prop", root->GetTransform());
        object->GetTransform()->SetPositionAndRotation(position, Quaternion::Euler(angles));
        return object->AddComponent<T>();
    }

    Ref<Camera> AddCamera() { return Add<Camera>({0, 24, -18}, {RenderSettings::spritePitch, 0, 0}); }

    void AddSprites(ShadowCastingMode shadows) {
        List<Ref<Sprite>> sprites;
        for (int number = 0; number < 64; ++number) {
            sprites.Add(New<Sprite>(SpritePicture(number), SpriteSettings{.pivot = {}, .pixelsPerUnit = 100}));
        }
        int made = 0;
        for (const Vector2 corner : Corners()) {
            // Pixels become units around the centre: x 0 turns into -6.4, and z 0 into -4.5.
            // Dividing z by 80 instead of 100 spreads the 720 rows over 9 units of depth.
            const auto renderer = Add<SpriteRenderer>({(corner.x - 640) / 100, 0, (corner.y - 360) / 80});
            // The 64 pictures are dealt out in turn, so neighbours in creation order differ in
            // texture; number 64 takes picture 0 again.
            renderer->sprite = sprites[made++ % sprites.Count()];
            renderer->shadowCasting = shadows;
        }
    }

    void AddGroundAndLights(int pointLights) {
        const Ref<MeshFilter> ground = Add<MeshFilter>();
        ground->mesh = New<Mesh>(MeshShape{.kind = MeshShapeKind::Ground, .size = {30, 0, 30}, .tile = Vector3::ONE});
        ground->GetSceneObject()->AddComponent<MeshRenderer>()->textures = {
            New<Sprite>(SpritePicture(0))->OwnTexture()};
        const Ref<Light> sun = Add<Light>({}, {50, 30, 0});
        sun->type = LightType::Directional;
        sun->shadows = LightShadows::Soft;
        // Eight lamps stand one unit apart, at x from -4 to 3; zero lamps leave the sun alone.
        for (int index = 0; index < pointLights; ++index) Add<Light>({index - 4.0f, 1, 0});
    }

    // Member initialisers run before the constructor body, so this object is made before the
    // window opens.
    Ref<SceneObject> root = New<SceneObject>("Stage");
};

void TimeFrames(benchmark::State& state, const std::function<void()>& draw) {
    // One frame is drawn and finished untimed, to keep first-draw costs out of the measured
    // rounds.
    draw();
    Graphics::Finish();
    for (auto _ : state) {
        draw();
        Graphics::Finish();
    }
}

void TimeCameras(benchmark::State& state) {
    TimeFrames(state, [] { Graphics::DrawCameras(); });
    state.counters["draws"] = Graphics::Stats().drawCalls;
    state.counters["visible"] = Graphics::Stats().visibleRenderers;
}

// The floor that `Sprites` is measured against: the same quads, textured and blended, and nothing else.
void BareInstancedQuads(benchmark::State& state) {
    const Stage stage;
    const std::vector<Vector2> corners = Corners();
    gl::Program program("", BARE_SHADER);
    ShaderValues values;
    values.SetTexture("picture", New<Texture>(SpritePicture(0)));
    program.Use({{&values}});

    gl::Geometry geometry;
    geometry.Bind();
    geometry.Upload(std::as_bytes(std::span(corners)), {}, GL_STATIC_DRAW);
    gl::Geometry::Point(0, 2, GL_FLOAT, sizeof(Vector2), 0);
    // Moves on to the next corner once per instance; otherwise the four vertices of a quad would
    // each read a different corner.
    glVertexAttribDivisor(0, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    TimeFrames(state, [] {
        Graphics::Clear({}, Color::BLACK);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, SPRITE_COUNT);
    });
}
BENCHMARK(BareInstancedQuads)->UseRealTime()->Unit(benchmark::kMillisecond);

void Sprites(benchmark::State& state) {
    Stage stage;
    stage.AddCamera();
    stage.AddSprites(ShadowCastingMode::Off);
    TimeCameras(state);
}
BENCHMARK(Sprites)->UseRealTime()->Unit(benchmark::kMillisecond);

void SunlitWorld(benchmark::State& state) {
    Stage stage;
    const Ref<SceneObject> camera = stage.AddCamera()->GetSceneObject();
    stage.AddSprites(ShadowCastingMode::On);
    stage.AddGroundAndLights(state.range(0));
    if (state.range(1)) {
        camera->AddComponent<AmbientOcclusion>();
        camera->AddComponent<PostProcessVolume>()->Profile()->effects = {New<Bloom>(), New<Vignette>()};
    }
    TimeCameras(state);
}
// The lamps and the effects are each measured against the plain {0, false} run, and not together.
BENCHMARK(SunlitWorld)
    ->ArgNames({"lamps", "effects"})
    ->Args({0, false})
    ->Args({8, false})
    ->Args({0, true})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
