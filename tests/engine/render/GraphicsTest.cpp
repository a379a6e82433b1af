/*
 * Draws small scenes and bare blits, then checks pixels, recorded draw states and frame counters.
 * The fixture spawns a unit cube, builds unlit shaders from a GLSL expression and adds post
 * effects to the camera, so a test mostly sets values, calls Draw and reads the pixel at a world
 * position. An image effect with a picture of its own serves where a test must know whether the
 * scene was handed over. Shader globals, camera hooks and counters are reached through static
 * calls, so their state spans the draws of a test.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/DrawState.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/post/PostProcessing.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

// Raising the centre by 0.5 stands the cube on the ground, from y = 0 to y = 1, which is why its
// top lies at CUBE_TOP.
constexpr std::string_view CUBE = "{MeshFilter: {mesh: {shapes: [{center: [0, 0.5, 0]}]}}, MeshRenderer: {}}";
constexpr Vector3 CUBE_TOP(0, 1, 0);

// Puts a picture of its own where its camera's would go, as an effect that shows another camera's picture does.
class ShownPicture : public Behaviour, public IImageEffect {
public:
    bool ReadsSource() const override { return readsSource; }
    void OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override {
        // A null source is kept too: it tells the tests that no scene was handed over, and the
        // number of entries tells how often the effect ran.
        sources.push_back(source);
        Graphics::Blit(picture, destination);
    }

    Ref<Texture> picture = New<Texture>(Picture(4, 4, Color::BLUE));
    bool readsSource = false;
    std::vector<Ref<RenderTexture>> sources;
};

REFLECT(ShownPicture, Behaviour, IImageEffect) {}

class GraphicsTest : public DrawingTest {
protected:
    static Ref<MeshRenderer> SpawnCube() { return Spawn(CUBE)->GetComponent<MeshRenderer>(); }

    // An unlit material whose colour is the GLSL expression.
    static Ref<Material> Painting(std::string_view declarations, std::string_view color) {
        // Format turns doubled braces into single ones and fills {0} and {1}. Both stages share
        // the declarations, and VERTEX picks which main is compiled.
        const std::string text = Format(R"(#include "common.glsl"
{0}
#ifdef VERTEX
void main() {{ gl_Position = ToClip(ToWorld(vec4(inPosition, 1.0))); }}
#else
void main() {{ outColor = {1}; }}
#endif)",
                                        declarations, color);
        return New<Material>(New<Shader>("painting", text));
    }

    template <class Effect>
    Ref<Effect> AddEffect() {
        const Ref<Effect> effect = New<Effect>();
        camera->GetSceneObject()->GetOrAddComponent<PostProcessVolume>()->Profile()->effects.Add(effect);
        return effect;
    }
};

TEST_F(GraphicsTest, ValuesComeFromBlockThenMaterialThenGlobalsThenShader) {
    const Ref<MeshRenderer> cube = SpawnCube();
    cube->SetSharedMaterial(Painting("uniform float _Level = 0.2;", "vec4(_Level)"));
    // The comma operator draws first and reads the pixel afterwards, so each call sees the values
    // set just before it.
    const auto level = [&] { return Draw(), PixelAt(CUBE_TOP).r; };

    EXPECT_EQ(level(), 51);
    // Each step adds a value at a stronger level and leaves the weaker ones set, so the pixel
    // changes only if the stronger one wins: 0.4 * 255 = 102, then 153 from the material and 204
    // from the block.
    Shader::Globals().SetFloat("_Level", 0.4f);
    EXPECT_EQ(level(), 102);
    cube->SharedMaterial()->SetFloat("_Level", 0.6f);
    EXPECT_EQ(level(), 153);
    cube->PropertyBlock().SetFloat("_Level", 0.8f);
    EXPECT_EQ(level(), 204);

    // With block, material and global emptied, the default written in the shader counts again: 0.2
    // * 255 = 51.
    cube->PropertyBlock().Clear();
    cube->SharedMaterial()->Clear();
    Shader::Globals().Remove("_Level");
    EXPECT_EQ(level(), 51);
}

TEST_F(GraphicsTest, AKeywordOnAnOwnMaterialLeavesTheSharedOneAlone) {
    const Ref<Material> shared =
        Painting("#pragma keywords LIT\n#ifdef LIT\nconst float LEVEL = 1.0;\n#else\nconst float LEVEL = 0.2;\n#endif",
                 "vec4(LEVEL)");
    const Ref<MeshRenderer> lit = SpawnCube();
    const Ref<MeshRenderer> plain = SpawnCube();
    plain->GetTransform()->SetPosition({2, 0, 0});
    lit->materials = plain->materials = {shared};
    // Both renderers hold the same material up to here. OwnMaterial gives this one a copy to
    // switch; the keyword on the shared material would have turned the second cube to 255 as well.
    lit->OwnMaterial()->SetKeyword("LIT", true);
    Draw();
    EXPECT_EQ(PixelAt(CUBE_TOP).r, 255);
    EXPECT_EQ(PixelAt({2, 1, 0}).r, 51);
    EXPECT_TRUE(lit->OwnMaterial()->IsKeywordEnabled("LIT"));
}

TEST_F(GraphicsTest, AShaderThatDoesNotCompileIsLoggedAndMagenta) {
    log.ExpectError("no_such_colour");
    SpawnCube()->SetSharedMaterial(Painting("", "no_such_colour"));
    Draw();
    EXPECT_EQ(PixelAt(CUBE_TOP), Color32(Color::MAGENTA));
    // A missing include is refused by an exception when the shader is built, whereas the bad GLSL
    // above is logged and shown in magenta.
    EXPECT_THROW(New<Shader>("faulty", "#include \"absent.glsl\""), FormatException);
}

TEST_F(GraphicsTest, EveryShippedShaderCompilesWithNoneAndAllOfItsKeywords) {
    for (const Ref<Shader>& shader : Assets::LoadAll<Shader>("shaders")) {
        if (Strings::Contains(shader->AssetId(), "/include/")) continue;
        uint32_t all = 0;
        // Bit n of the mask stands for keyword n. Three keywords are tried as 1, 2 and 4, then as
        // 0 and 7; other mixtures are not asked for. The 32-bit mask allows at most 32 keywords.
        for (size_t index = 0; index < shader->Keywords().size(); ++index) {
            shader->Variant(1u << index);
            all |= 1u << index;
        }
        shader->Variant(0);
        shader->Variant(all);
    }
}

TEST_F(GraphicsTest, ScreenBatchesAreClippedAndMasked) {
    std::vector<ScreenVertex> vertices;
    std::vector<uint32_t> indices;
    // Appends a quad one unit high and returns the batch over its six indices. The second call
    // starts at vertex 4, adds 4, 5, 6, 4, 6, 7 and returns firstIndex 6.
    const auto strip = [&](float left, float right, Color color) {
        const uint32_t first = vertices.size();
        for (const Vector2 corner : {Vector2(left, 0), {left, 1}, {right, 1}, {right, 0}})
            vertices.push_back({corner, color});
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        return ScreenBatch{.firstIndex = static_cast<int>(indices.size()) - 6, .indexCount = 6};
    };
    std::array batches{strip(1, 2, Color::WHITE), strip(0, 4, Color::RED), strip(0, 4, Color::GREEN)};
    batches[0].mask = MaskUse::Raise;
    batches[1].mask = MaskUse::Inside;
    batches[2].mask = MaskUse::Outside;
    // The first strip raises the mask to level 1 over the second pixel, so red passes there and
    // green elsewhere. Green's clip ends at x = 3, which leaves the fourth pixel in the blue of
    // the clear.
    batches[1].maskLevel = batches[2].maskLevel = 1;
    batches[2].clip = Rect(0, 0, 3, 1);

    const Ref<RenderTexture> target = New<RenderTexture>(4, 1);
    Graphics::Clear(target, Color::BLUE);
    Graphics::DrawScreen(vertices, indices, batches, target);
    EXPECT_EQ(target->ReadPixels().pixels, (std::vector<Color32>{Color::GREEN, Color::RED, Color::GREEN, Color::BLUE}));
}

TEST_F(GraphicsTest, ATextureFirstSentToTheDeviceAsADrawBindsItLeavesTheOtherUnitsTexturesAlone) {
    const Ref<MeshRenderer> cube = SpawnCube();
    cube->SetSharedMaterial(Painting("uniform sampler2D _First;\nuniform sampler2D _Second;",
                                     "vec4(texture(_First, vec2(0.5)).r, texture(_Second, vec2(0.5)).g, 0.0, 1.0)"));
    cube->PropertyBlock().SetTexture("_First", New<Texture>(1, 1, Color::RED));
    cube->PropertyBlock().SetTexture("_Second", New<Texture>(1, 1, Color::BLACK));
    Draw();
    // This texture is new to the device, so the next draw has to send it while _First keeps its
    // unit. Were _First displaced by it, red would be read from the green texture and the pixel
    // would be green, not yellow.
    cube->PropertyBlock().SetTexture("_Second", New<Texture>(1, 1, Color::GREEN));
    Draw();
    EXPECT_TRUE(Resembles(PixelAt(CUBE_TOP), Color32(Color::YELLOW)));
}

TEST_F(GraphicsTest, ChangedPixelsReachTheDevice) {
    const Ref<Texture> texture = New<Texture>(2, 3, Color::RED);
    const Ref<RenderTexture> target = New<RenderTexture>(2, 3);
    Graphics::Blit(texture, target);
    texture->SetPixel(1, 2, Color::GREEN);
    // Only the overlap is written: of the 2 x 2 picture placed at (-1, -1), its pixel (1, 1) lands
    // on (0, 0) and the rest falls outside.
    texture->SetPixels(-1, -1, Picture(2, 2, Color::BLUE));
    Graphics::Blit(texture, target);
    EXPECT_EQ(target->ReadPixels().pixels, texture->GetPicture().pixels);
    EXPECT_EQ(texture->GetPixel(0, 0), Color32(Color::BLUE));
}

TEST_F(GraphicsTest, APlainCopyOfTheSameSizeReadsUnfilteredAndLeavesTheSourcesFilter) {
    Picture checks(3, 2, Color::RED);
    checks.pixels[1] = Color32(Color::GREEN);
    checks.pixels[5] = Color32(Color::BLUE);
    const Ref<Texture> texture = New<Texture>(checks);
    texture->filterMode = FilterMode::Bilinear;
    const Ref<RenderTexture> same = New<RenderTexture>(3, 2);
    const Ref<RenderTexture> larger = New<RenderTexture>(6, 4);

    DrawStates::StartRecording();
    Graphics::Blit(texture, same);
    Graphics::Blit(texture, larger);
    const std::vector<DrawState> drawn = DrawStates::StopRecording();

    EXPECT_EQ(same->ReadPixels().pixels, checks.pixels);
    EXPECT_EQ(texture->filterMode, FilterMode::Bilinear);
    ASSERT_EQ(drawn.size(), 2u);
    // At equal size the copy is read with the point filter although the texture asks for bilinear.
    // The override belongs to the draw, since the texture's own setting is unchanged.
    EXPECT_EQ(drawn[0].textures.at(0).filter, FilterMode::Point);
    EXPECT_EQ(drawn[1].textures.at(0).filter, FilterMode::Bilinear) << "an enlarged copy stays filtered";
}

TEST_F(GraphicsTest, ASecondCameraAndACaptureDrawInsideTheFirstCamerasHook) {
    const Ref<MeshRenderer> cube = SpawnCube();
    // Being disabled, this camera takes no turn of its own; it draws when the hook calls Render,
    // inside the first camera's frame.
    const Ref<Camera> second = Spawn("{position: [0, 0.5, -5], Camera: {enabled: false}}")->GetComponent<Camera>();
    second->targetTexture = New<RenderTexture>(32, 32, DepthBuffer::No, TargetFormat::RgbaHalf);
    const Ref<RenderTexture> captured = New<RenderTexture>(8, 8);
    Camera::OnAnyPreRender.Add(second, [=](Ref<Camera>) {
        second->Render();
        Graphics::Capture({New<Mesh>(MeshShape{}), Material::LitMesh()}, captured);
    });
    cube->color = Color::GREEN;
    Draw();
    EXPECT_EQ(second->targetTexture->ReadPixels().At(16, 16), Color32(Color::GREEN));
    EXPECT_EQ(captured->ReadPixels().At(4, 4), Color32(Color::WHITE));
    EXPECT_EQ(captured->ReadPixels().At(0, 0), Color32());
    EXPECT_EQ(PixelAt(CUBE_TOP), Color32(Color::GREEN));
}

TEST_F(GraphicsTest, ACameraWhoseFirstEffectDoesNotLookAtItsPictureDrawsNoSceneOfItsOwn) {
    SpawnCube();
    const Ref<ShownPicture> shown = camera->GetSceneObject()->AddComponent<ShownPicture>();
    Draw();
    EXPECT_EQ(Graphics::Stats().visibleRenderers, 0) << "the cube is left undrawn";
    ASSERT_EQ(shown->sources.size(), 1u);
    EXPECT_FALSE(shown->sources[0]);
    EXPECT_EQ(PixelAt(CUBE_TOP), Color32(Color::BLUE));

    // The flag is asked for again in the next frame, so changing it is enough to bring the scene
    // back. The screen stays blue because the effect still shows its own picture.
    shown->readsSource = true;
    Draw();
    EXPECT_EQ(Graphics::Stats().visibleRenderers, 1);
    ASSERT_EQ(shown->sources.size(), 2u);
    EXPECT_TRUE(shown->sources[1]) << "the scene is drawn for an effect that looks at it";
    EXPECT_EQ(PixelAt(CUBE_TOP), Color32(Color::BLUE));
}

TEST_F(GraphicsTest, WorkThatNeedsNoPictureIsDoneOnceBetweenTheSceneAndTheFirstEffectThatReadsIt) {
    SpawnCube();
    std::vector<std::string> events;
    const Ref<ShownPicture> shown = camera->GetSceneObject()->AddComponent<ShownPicture>();
    shown->readsSource = true;
    Camera::OnAnyPostRender.Add(shown, [&](Ref<Camera>) { events.push_back("scene"); });
    // The number of sources tells whether the work ran before the effect (0) or after it (1),
    // which is why drawFrame empties the list first.
    const std::function<void()> work = [&] {
        events.push_back(Format("work after {} effects", shown->sources.size()));
    };
    const auto drawFrame = [&] {
        events.clear();
        shown->sources.clear();
        Graphics::DrawCameras(work);
        return events;
    };
    using Events = std::vector<std::string>;

    EXPECT_EQ(drawFrame(), (Events{"scene", "work after 0 effects"}));
    EXPECT_EQ(shown->sources.size(), 1u);

    shown->readsSource = false;
    EXPECT_EQ(drawFrame(), (Events{"scene", "work after 1 effects"})) << "no scene to hand over: after the cameras";

    shown->SetEnabled(false);
    EXPECT_EQ(drawFrame(), (Events{"scene", "work after 0 effects"})) << "with no effect, after the cameras";

    Graphics::SetScreenCovered(true);
    EXPECT_EQ(drawFrame(), (Events{"work after 0 effects"}))
        << "a covered screen draws no camera, yet the work is done";
    // The flag is set through a static call, so it is put back rather than left for whatever draws
    // next.
    Graphics::SetScreenCovered(false);
}

TEST_F(GraphicsTest, AFrameCountsTheSwitchesFromOneTargetToAnother) {
    SpawnCube();
    Draw();
    const int plain = Graphics::Stats().targetSwitches;
    AddEffect<Bloom>();
    Draw();
    EXPECT_GE(Graphics::Stats().targetSwitches, plain + 4) << "the scene's, the overlay's and its blur's, the screen's";
}

TEST_F(GraphicsTest, OnlyWhatIsBrighterThanTheThresholdBlooms) {
    const Ref<MeshRenderer> cube = SpawnCube();
    AddEffect<Bloom>()->threshold = 1.5f;
    // The cube ends at x = 0.5, so this spot is bare background that turns red only by light
    // spilled from the cube. White, at 1, lies below the threshold of 1.5; a red of 3 lies above
    // it.
    const Vector3 beside(0.54f, 1, 0);
    Draw();
    EXPECT_EQ(PixelAt(beside).r, 0);
    cube->color = Color(3, 0, 0);
    Draw();
    EXPECT_GT(PixelAt(beside).r, 40);
}

TEST_F(GraphicsTest, GradingLooksColoursUp) {
    constexpr int SIZE = 4;
    // The table is four 4 x 4 slices side by side: red runs across a slice, green up it, and blue
    // from slice to slice. At x = 13, y = 2 (slice 3, column 1) a neutral table would hold (85,
    // 170, 255); this one holds (255, 170, 85).
    const Ref<Texture> swapRedAndBlue = New<Texture>(SIZE * SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE * SIZE; ++x)
            swapRedAndBlue->SetPixel(x, y, Color32(x / SIZE * 85, y * 85, x % SIZE * 85));
    }
    AddEffect<ColorGrading>()->lut = swapRedAndBlue;
    SpawnCube()->color = Color32(200, 100, 30);
    Draw();
    EXPECT_TRUE(Resembles(PixelAt(CUBE_TOP), {30, 100, 200}, 3));
}

TEST_F(GraphicsTest, OcclusionDarkensCreasesButNotOpenGround) {
    SpawnCube();
    Spawn("{MeshFilter: {mesh: {shapes: [{kind: Ground, size: [30, 0, 30]}]}}, MeshRenderer: {}}");
    camera->GetSceneObject()->AddComponent<AmbientOcclusion>();
    Draw();
    EXPECT_LT(PixelAt({0, 0, -0.52f}).r, 235);
    for (const Vector3 open : {Vector3(3, 0, 0), Vector3(0, 0, 4.45f), Vector3(0, 0, -4.45f)}) {
        EXPECT_GT(PixelAt(open).r, 250) << open.ToString();
    }
}

TEST_F(GraphicsTest, AVolumeChangesOnlyItsOwnCopyOfTheProfile) {
    const Ref<PostProcessVolume> volume =
        Spawn("PostProcessVolume: {sharedProfile: {effects: [{type: Bloom}]}}")->GetComponent<PostProcessVolume>();
    // Profile() makes the copy that is then in use. Dropping it brings back the shared profile,
    // whose threshold was not touched and still reads 1.
    volume->Profile()->Find<Bloom>()->threshold = 2;
    EXPECT_EQ(volume->ProfileInUse()->Find<Bloom>()->threshold, 2);
    volume->DropOwnProfile();
    EXPECT_EQ(volume->ProfileInUse()->Find<Bloom>()->threshold, 1);
}

}  // namespace
}  // namespace engine
