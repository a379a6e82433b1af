/*
 * Draws sprites, meshes, lines, trails and particles with a real camera and checks what ends up on
 * the screen. Helpers place a sprite or mesh at a world position; tests then call Draw and look at
 * single pixels, whole pictures or the frame's counters. Expected colours follow from the light
 * and blend values, and a pattern without repeated colours shows pixel errors that a flat square
 * would hide. Several tests draw the same scene twice, before and after a change that must not
 * show, and compare the pictures.
 */
#include "engine/render/AtlasPacker.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

constexpr Color32 RED(255, 0, 0);
constexpr Color32 GREEN(0, 255, 0);
constexpr Color32 BLUE(0, 0, 255);
constexpr Color32 WHITE(255, 255, 255);
constexpr Color32 BLACK(0, 0, 0);

class WorldDrawingTest : public DrawingTest {
protected:
    static Ref<SpriteRenderer> Place(Picture content, Vector3 position, SpritePose pose = SpritePose::Upright) {
        const Ref<SpriteRenderer> renderer = New<SceneObject>()->AddComponent<SpriteRenderer>();
        // The pivot at the middle of the lower edge puts an upright sprite's feet on the given
        // position.
        renderer->sprite = New<Sprite>(std::move(content), SpriteSettings{.pivot = {0.5f, 0}});
        renderer->pose = pose;
        renderer->GetTransform()->SetPosition(position);
        return renderer;
    }

    static Ref<MeshRenderer> Place(const Ref<Mesh>& mesh, Vector3 position, Color color = Color::WHITE) {
        const Ref<SceneObject> object = New<SceneObject>();
        object->GetTransform()->SetPosition(position);
        object->AddComponent<MeshFilter>()->mesh = mesh;
        const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        renderer->color = color;
        return renderer;
    }

    static Picture Square(Color32 color) { return Picture(32, 32, color); }
    static Ref<Mesh> Cube() { return New<Mesh>(MeshShape{.center = {0, 0.5f, 0}}); }
    static Ref<Mesh> Ground() { return New<Mesh>(MeshShape{.kind = MeshShapeKind::Ground, .size = {30, 0, 30}}); }

    // Every pixel of it has a colour of its own.
    static Picture Pattern() {
        Picture pattern(15, 21);
        for (int index = 0; index < std::ssize(pattern.pixels); ++index) {
            // Red counts columns up to 14 * 16 = 224 and green counts rows up to 20 * 12 = 240, so
            // no value overflows. The constant blue of 200 marks a pixel as part of the pattern.
            pattern.pixels[index] = Color32(index % 15 * 16, index / 15 * 12, 200);
        }
        return pattern;
    }

    // The screen pixels of the pattern that do not show it at twice its size.
    int CountWrongPixels(bool mirrored) const {
        // The first pixel with a blue of 200 is the pattern's corner, from which 30 x 42 screen
        // pixels are cut, twice 15 x 21. This needs a pattern on the screen and nothing else there
        // with that blue; a second pattern in view could be found instead.
        const auto first = std::ranges::find(picture.pixels, 200, &Color32::b) - picture.pixels.begin();
        const Picture shown = picture.Cropped(first % picture.width, first / picture.width, 30, 42);
        const Picture pattern = Pattern();
        int wrong = 0;
        // Two screen pixels share one pattern pixel each way. Mirrored, x = 0 and 1 show column
        // 14, and x = 28 and 29 show column 0.
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x)
                wrong += shown.At(x, y) != pattern.At(mirrored ? 14 - x / 2 : x / 2, y / 2);
        }
        return wrong;
    }
};

TEST_F(WorldDrawingTest, SpritesArePixelExactWhereverTheyStandOrLie) {
    const Ref<SpriteRenderer> renderer = Place(Pattern(), {});
    for (const SpritePose pose : {SpritePose::Upright, SpritePose::Ground, SpritePose::Billboard}) {
        // Besides the origin, the places are fractions that need not fall on the pixel grid, yet
        // the sprite must still be drawn without a blurred or doubled column.
        for (const Vector3 position : {Vector3(), Vector3(0.005f, 0, 0.00625f), Vector3(-3.217f, 0.41f, 1.333f)}) {
            renderer->pose = pose;
            renderer->flipX = position.x < 0;
            renderer->GetTransform()->SetPosition(position);
            Draw();
            EXPECT_EQ(CountWrongPixels(renderer->flipX), 0) << EnumName(pose) << " at " << position.ToString();
        }
    }
}

// A page of sprites on the device keeps no pixels of its own: a sprite packed later still reaches its place on the
// device, and reading the page paints it again from its sprites.
TEST_F(WorldDrawingTest, AnAtlasPageLetsItsPixelsGoOnceDrawnAndPaintsThemAgainWhenRead) {
    const Ref<SpriteRenderer> first = Place(Pattern(), {});
    Draw();
    const Ref<Texture> page = first->sprite->GetTexture();
    EXPECT_FALSE(page->HoldsPixels());

    // The first sprite is hidden because CountWrongPixels expects a single pattern on the screen.
    first->GetSceneObject()->SetActive(false);
    const Ref<SpriteRenderer> second = Place(Pattern(), {});
    Draw();
    // Unless both sprites share the page, the checks below would say nothing about adding to a
    // page that has let its pixels go.
    ASSERT_EQ(second->sprite->GetTexture(), page);
    EXPECT_EQ(CountWrongPixels(false), 0) << "a sprite packed onto a page without pixels";

    for (const Ref<SpriteRenderer>& renderer : {first, second}) {
        const Rect place = renderer->sprite->TextureRect();
        const Picture painted = page->GetPicture().Cropped(Math::ToInt(place.x), Math::ToInt(place.y), 15, 21);
        EXPECT_EQ(painted.pixels, Pattern().pixels);
    }
    // Reading has brought the pixels back into memory; the next draw lets them go again, with no
    // change to the picture.
    EXPECT_TRUE(page->HoldsPixels());
    Draw();
    EXPECT_FALSE(page->HoldsPixels());
    EXPECT_EQ(CountWrongPixels(false), 0);
}

// A sprite read from a PNG and too wide for a page, and the texture of its own that meshes use: each keeps the PNG
// rather than the pixels once they are on the device, and keeps the pixels again once they were read or changed.
TEST_F(WorldDrawingTest, ATextureMadeFromAPngLetsItsPixelsGoUntilTheyAreReadOrChanged) {
    Picture wide(AtlasPacker::MAX_SIDE + 88, 3, RED);
    wide.pixels[5] = BLUE;
    // Too wide to be packed, the first sprite gets a texture of its own from GetTexture; the
    // second is asked for one directly.
    const std::vector<Ref<Texture>> textures = {New<Sprite>(wide.EncodePng(), SpriteSettings{})->GetTexture(),
                                                New<Sprite>(wide.EncodePng(), SpriteSettings{})->OwnTexture()};
    for (const Ref<Texture>& texture : textures) {
        texture->OnDevice();
        EXPECT_FALSE(texture->HoldsPixels());
        EXPECT_EQ(texture->GetPicture().pixels, wide.pixels);
        // Sent a second time, the texture keeps its pixels: having been read once, they may be
        // wanted again.
        texture->OnDevice();
        EXPECT_TRUE(texture->HoldsPixels());
    }

    const Ref<Texture> changed = New<Sprite>(wide.EncodePng(), SpriteSettings{})->OwnTexture();
    changed->OnDevice();
    // The change comes while the pixels are gone, so they must be restored from the PNG first. The
    // blue at (5, 0), outside the changed square, shows that they were. Afterwards the PNG no
    // longer matches the texture, and the pixels have to stay.
    changed->SetPixels(0, 0, Picture(2, 2, GREEN));
    changed->OnDevice();
    EXPECT_TRUE(changed->HoldsPixels());
    EXPECT_EQ(changed->GetPixel(1, 1), GREEN);
    EXPECT_EQ(changed->GetPixel(5, 0), BLUE);
}

// A figure's frame is mostly clear: only the part that shows is drawn, and it is drawn where it was, pixel for pixel.
TEST_F(WorldDrawingTest, AClearFrameAroundASpriteIsLeftOutAndTheRestStaysWhereItWas) {
    const Picture pattern = Pattern();
    Picture framed(pattern.width + 11, pattern.height + 6, Color32(0, 0, 0, 0));
    framed.Paste(pattern, 7, 2);
    const Ref<SpriteRenderer> frame = Place(framed, {});
    // The pattern alone, with its pivot where the frame's falls on it: 13 pixels across the frame, 7 of them before it.
    const Ref<SpriteRenderer> alone = Place(pattern, {});
    // The frame's lower edge lies two rows below the pattern, hence the pivot of -2 / 21, outside
    // the picture.
    alone->sprite = New<Sprite>(pattern, SpriteSettings{.pivot = {6 / 15.0f, -2 / 21.0f}});
    for (const SpritePose pose : {SpritePose::Upright, SpritePose::Ground}) {
        for (const bool flipped : {false, true}) {
            for (const Ref<SpriteRenderer>& renderer : {frame, alone}) {
                renderer->pose = pose;
                renderer->flipX = flipped;
            }
            // One of the two is shown at a time, so the two draws can be compared in full.
            alone->SetEnabled(false);
            frame->SetEnabled(true);
            const Picture framedPicture = Draw();
            EXPECT_EQ(CountWrongPixels(flipped), 0) << EnumName(pose) << (flipped ? " flipped" : "");
            frame->SetEnabled(false);
            alone->SetEnabled(true);
            EXPECT_TRUE(framedPicture.pixels == Draw().pixels) << EnumName(pose) << (flipped ? " flipped" : "");
        }
    }
}

TEST_F(WorldDrawingTest, DepthAndOrderDecideWhatIsInFront) {
    Place(Ground(), {});
    Place(Cube(), {}, Color::BLUE);
    Place(Square(RED), {-0.5f, 0, 0.6f});
    Place(Square(GREEN), {0.5f, 0, -0.6f});
    // Both squares stand in the same place, and the one with the higher order is made first, so
    // neither depth nor the order of creation can explain why it wins.
    Place(Square(GREEN), {3, 0, 0})->sortingOrder = 1;
    Place(Square(RED), {3, 0, 0});
    // An order of 5 beats the other ground sprite but not the upright one of order 1: sprites that
    // lie on the ground stay beneath those that stand.
    Place(Square(BLUE), {3.4f, 0, -0.2f}, SpritePose::Ground)->sortingOrder = 5;
    Place(Square(RED), {3.8f, 0, -0.3f}, SpritePose::Ground);
    Draw();

    EXPECT_EQ(PixelAt({-0.7f, 0.2f, 0.6f}), RED);
    EXPECT_EQ(PixelAt({-0.3f, 0.2f, 0.6f}), BLUE) << "behind the cube";
    EXPECT_EQ(PixelAt({0.3f, 0.5f, -0.6f}), GREEN) << "before the cube";
    EXPECT_EQ(PixelAt({3.2f, 0.01f, 0}), GREEN) << "the higher order, and its feet over the ground sprite";
    EXPECT_EQ(PixelAt({3.6f, 0, 0.1f}), BLUE) << "the higher ground sprite";
    EXPECT_EQ(PixelAt({4, 0, 0.1f}), RED);
}

// The ground goes between the solid sprites and the solid meshes, and what blends among the solid things after all.
TEST_F(WorldDrawingTest, ABackdropDrawnLastLooksAsItDidAndStillTakesWhatBlendsOverIt) {
    const Ref<MeshRenderer> ground = Place(Ground(), {}, Color::GREEN);
    Place(Cube(), {}, Color::BLUE);
    Place(Square(RED), {-1.5f, 0, 0.3f});
    const Ref<Material> blob = Material::LitMesh()->Copy();
    blob->blend = BlendMode::Alpha;
    // Moves a blending material from the translucent things into the solid ones, where a ground
    // drawn last could otherwise end up without the blob on it.
    blob->queue = RenderQueue::OPAQUE;
    const Ref<MeshRenderer> shadow =
        Place(New<Mesh>(MeshShape{.kind = MeshShapeKind::Ground, .size = {1, 0, 1}}), {1.5f, 0.001f, 0}, Color::BLACK);
    shadow->materials = {blob};
    shadow->color = Color(0, 0, 0, 0.5f);
    const Picture before = Draw();
    const Color32 bare = PixelAt({-2.5f, 0, -1});

    // Changes when the ground is drawn and nothing else, so the picture must equal the first one
    // in each pixel.
    ground->isBackdrop = true;
    EXPECT_EQ(Draw().pixels, before.pixels);
    EXPECT_EQ(PixelAt({0, 0.5f, 0.4f}), BLUE);
    EXPECT_EQ(PixelAt({-1.5f, 0.2f, 0.3f}), RED);
    // Black at an alpha of 0.5 leaves half of what lies beneath it.
    const Color32 halfOfTheGround(bare.r / 2, bare.g / 2, bare.b / 2);
    EXPECT_TRUE(Resembles(PixelAt({1.5f, 0.001f, 0}), halfOfTheGround, 3)) << "the blob lies over the ground";
}

// The weather's fog switches its keyword on with its values, and the lit world is drawn through it only then.
TEST_F(WorldDrawingTest, TheGroundFogVeilsTheLitWorldWhileItsKeywordIsOn) {
    Place(Ground(), {}, Color::GREEN);
    const Color32 clear = Draw().At(640, 200);
    ShaderValues& globals = Shader::Globals();
    globals.SetFloat("_VertFog", 1);
    globals.SetFloat("_FogIntensity", 1);
    globals.SetFloat("_FogHeight", 1);
    globals.SetFloat("_FogLevel", 1);
    globals.SetColor("_FogColor", Color::RED);
    globals.SetKeyword("VERT_FOG", true);
    // The globals outlast this test, so the guard clears the fog on the way out even if something
    // throws.
    const ScopeGuard lifted([&globals] {
        globals.SetFloat("_VertFog", 0);
        globals.SetFloat("_FogIntensity", 0);
        globals.SetKeyword("VERT_FOG", false);
    });
    const Color32 fogged = Draw().At(640, 200);
    EXPECT_GT(fogged.r, clear.r + 100);
    EXPECT_LT(fogged.g, clear.g);

    globals.SetKeyword("VERT_FOG", false);
    // Intensity, height, level and colour are still set at this point, yet the pixel must return
    // exactly to its unfogged value.
    globals.SetFloat("_VertFog", 0);
    EXPECT_EQ(Draw().At(640, 200), clear);
}

TEST_F(WorldDrawingTest, OverlappingSpritesOfOneRowDoNotFlicker) {
    camera->GetTransform()->SetPosition({100, 24, 132});
    Place(Square(RED), {100, 0, 150});
    Place(Square(GREEN), {100.3f, 0.1f, 150});
    Draw();
    // Both squares stand at z = 150, so their depth is equal and rounding could let either win
    // from row to row. The green one starts at y = 0.1, and in this column, which both cover, it
    // must win at each sampled height.
    for (float y = 0.15f; y < 1; y += 0.02f) EXPECT_EQ(PixelAt({100.15f, y, 150}), GREEN) << y;
}

TEST_F(WorldDrawingTest, FlatLayersTwoThousandthsApartKeepTheirOrder) {
    Place(Ground(), {0, 0.002f, 0}, Color::GREEN);
    // The lower sheet is placed after the higher one, and the lower square after the higher
    // square, so drawing in order of creation would give the wrong result. Not one red pixel may
    // come through.
    Place(Ground(), {}, Color::RED);
    Place(Square(BLUE), {0, 0.006f, 0.1f}, SpritePose::Ground);
    Place(Square(WHITE), {0, 0.004f, 0}, SpritePose::Ground);
    Draw();
    EXPECT_EQ(std::ranges::count(picture.pixels, RED), 0);
    EXPECT_EQ(PixelAt({0, 0, 0.4f}), BLUE);
}

TEST_F(WorldDrawingTest, TranslucentSpritesBlendFromBackToFront) {
    // Blue is blended over black first and gives 128; red in front then halves it: (128, 0, 64).
    // The other order would give (64, 0, 128).
    Place(Square(RED), {0, 0, -0.1f})->color.a = 0.5f;
    Place(Square(Color32(0, 0, 255, 128)), {0, 0, 0});
    Draw();
    EXPECT_TRUE(Resembles(PixelAt({0, 0.5f, 0}), {128, 0, 64}));
}

TEST_F(WorldDrawingTest, SunShadowsAndPointLightsReachTheGround) {
    RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f);
    // The sun comes down at 30 degrees, so flat ground gets sin 30 = 0.5 of it. With 0.2 of
    // ambient light that makes 0.7 * 255 = 178; in shadow the ambient light alone leaves 51.
    Spawn("{rotation: [30, 0, 0], Light: {type: Directional, shadows: Soft}}");
    Spawn("{position: [-4, 0.5, 0], Light: {color: '#ff0000', range: 1.5, intensity: 0.3}}");
    Place(Ground(), {});
    Place(Cube(), {});
    Place(Square(RED), {2, 0, 0})->shadowCasting = ShadowCastingMode::ShadowsOnly;
    Place(Square(WHITE), {4, 0, 0})->shadowCasting = ShadowCastingMode::On;
    // A cube 1 high throws a shadow of 1 / tan 30 = 1.73. This one ends at z = -5.5, so its shadow
    // reaches about -3.77 and covers the spot checked at -4.2.
    Place(Cube(), {-2, 0, -6});
    Draw();

    const Color32 sunny(178, 178, 178);
    const Color32 shaded(51, 51, 51);
    EXPECT_TRUE(Resembles(PixelAt({1, 0, -2}), sunny));
    EXPECT_TRUE(Resembles(PixelAt({0, 1, 0}), sunny)) << "nothing shades itself";
    EXPECT_TRUE(Resembles(PixelAt({4, 0.5f, 0}), WHITE));
    EXPECT_TRUE(Resembles(PixelAt({0, 0, 1.8f}), shaded));
    EXPECT_TRUE(Resembles(PixelAt({2, 0, 0.4f}), shaded)) << "an unseen sprite's shadow";
    EXPECT_TRUE(Resembles(PixelAt({-2, 0, -4.2f}), shaded)) << "the shadow of a cube outside the view";
    EXPECT_TRUE(Resembles(PixelAt({-4, 0, 0}), {250, 178, 178}));
    EXPECT_TRUE(Resembles(PixelAt({-4, 0, -2}), sunny)) << "beyond the lamp's range";

    // The same spot that was shaded above must now be as bright as open ground.
    RenderSettings::shadowQuality = ShadowQuality::Disable;
    Draw();
    EXPECT_TRUE(Resembles(PixelAt({0, 0, 1.8f}), sunny));
}

// With the sun in from a corner, the sun's square around what the view shows holds ground the view never shows.
TEST_F(WorldDrawingTest, ACasterWhoseShadowFallsBesideTheViewIsLeftOutOfTheSunsPicture) {
    RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f);
    const Ref<SceneObject> sun = Spawn("{rotation: [40, 45, 0], Light: {type: Directional, shadows: Soft}}");
    Place(Ground(), {});
    Place(Cube(), {});
    const Matrix4 toLight = Matrix4::Rotate(sun->GetTransform()->Rotation().Inverse());
    const Vector3 along = sun->GetTransform()->Forward();
    // Follows a ray to the height y = 0, so the ray must not run level: its direction's y is the
    // divisor.
    const auto onTheGround = [](const Ray& ray) { return ray.GetPoint(-ray.origin.y / ray.direction.y); };

    Vector2 least(Math::INFINITE, Math::INFINITE);
    for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        // Turned into the light's axes, x and y measure across the light. The smallest of both
        // over the view's four corners is one corner of the square around the visible ground.
        least = Vector2::Min(least, toLight.MultiplyPoint3x4(onTheGround(camera->ViewportPointToRay(corner))).XY());
    }
    // Where the square's corner is met by the light, a few steps inwards: far from the view's ground.
    const Vector3 inTheCorner = toLight.Inverse().MultiplyPoint3x4(Vector3(least + Vector2::ONE * 0.5f, 0));
    const Ref<MeshRenderer> beside = Place(New<Mesh>(MeshShape{.size = Vector3::ONE * 0.2f}),
                                           onTheGround(Ray(inTheCorner, along)) + Vector3(0, 0.1f, 0));
    // With the sprite's own drawing ruled out, being visible could only mean that the sun's
    // picture had taken it in.
    beside->shadowCasting = ShadowCastingMode::ShadowsOnly;
    Draw();

    EXPECT_FALSE(beside->IsVisible());
    // A point just under the cube's top is followed along the light to where its shadow falls,
    // roughly (0.83, 0, 0.83), clear of the cube's own footprint. There 0.2 * 255 = 51 is left.
    EXPECT_TRUE(Resembles(PixelAt(onTheGround(Ray(Vector3(0, 0.99f, 0), along))), Color32(51, 51, 51)))
        << "the cube in view still shades the ground";
}

TEST_F(WorldDrawingTest, LikeThingsAreOneDrawAndUnseenOnesNone) {
    const Ref<Mesh> cube = Cube();
    for (int index = 0; index < 50; ++index) {
        Place(Square(Color32(index, 0, 0)), {index * 0.1f, 0, 2});
        Place(cube, {index * 0.1f, 0, -2})->PropertyBlock(0).SetColor("_Color", index < 25 ? Color::RED : Color::GREEN);
        // These stand far to the side, each with a mesh of its own, and must add neither to the
        // visible renderers nor to the draws. That leaves 50 sprites with different pictures and
        // 50 cubes in two colours, done in three draws.
        Place(New<Mesh>(MeshShape{}), {50, 0, 0});
    }
    Draw();
    EXPECT_EQ(Graphics::Stats().visibleRenderers, 100);
    EXPECT_EQ(Graphics::Stats().drawCalls, 3);
    EXPECT_EQ(PixelAt({0, 1, -2}), RED);
    EXPECT_EQ(PixelAt({4.5f, 1, -2}), GREEN);
}

// A long strip of ground, one quad of ten units to each piece when it is cut, of which the camera sees a few.
Ref<Mesh> GroundStrip(bool cut) {
    MeshData data;
    for (int index = 0; index < 20; ++index) {
        // The 20 quads run from x = -100 to 100. Each has six indices, so the last piece begins at
        // index 114.
        const float left = index * 10.0f - 100;
        data.AddQuad({Vector3(left, 0, -5), Vector3(left, 0, 5), Vector3(left + 10, 0, 5), Vector3(left + 10, 0, -5)});
        if (cut) data.pieces.push_back({0, index * 6, 6});
    }
    return New<Mesh>(std::move(data));
}

TEST_F(WorldDrawingTest, AMeshCutIntoPiecesDrawsOnlyThoseInViewAndLooksTheSame) {
    const Ref<MeshRenderer> renderer = Place(GroundStrip(false), {});
    renderer->color = Color::GREEN;
    const Picture whole = Draw();
    const int wholeTriangles = Graphics::Stats().triangles;

    renderer->GetComponent<MeshFilter>()->mesh = GroundStrip(true);
    EXPECT_EQ(Draw().pixels, whole.pixels);
    EXPECT_EQ(Graphics::Stats().drawCalls, 1) << "the pieces in view are one run";
    // The whole strip has 40 triangles. At least two pieces must be in view, yet no more than half
    // of what the uncut mesh took.
    EXPECT_GE(Graphics::Stats().triangles, 4);
    EXPECT_LE(Graphics::Stats().triangles, wholeTriangles / 2);
    EXPECT_EQ(renderer->GetBounds(), Bounds::FromMinMax({-100, 0, -5}, {100, 0, 5})) << "culling leaves it whole";

    // Now the strip spans x = 400 to 600, where no piece is in view and not even an empty draw may
    // be made.
    renderer->GetTransform()->SetPosition({500, 0, 0});
    Draw();
    EXPECT_EQ(Graphics::Stats().drawCalls, 0);
}

TEST_F(WorldDrawingTest, MirroredMeshesKeepTheirOutside) {
    const Ref<Mesh> cube = New<Mesh>(MeshShape{.topSlot = 1});
    // Without the copy in memory, the mirrored cube has to be drawn right from what the device
    // holds.
    cube->DropCpuCopy();
    const Ref<MeshRenderer> renderer = Place(cube, {});
    renderer->textures = {New<Texture>(1, 1, RED), New<Texture>(1, 1, GREEN)};
    // A negative scale reverses the winding of the triangles. Unless the draw allows for that, the
    // outer faces would be culled and the inner ones seen.
    renderer->GetTransform()->SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_EQ(PixelAt({0, 0.5f, 0}), GREEN);
    EXPECT_EQ(PixelAt({0, 0, -0.5f}), RED);
}

TEST_F(WorldDrawingTest, LinesTrailsAndParticlesAreDrawn) {
    Spawn("LineRenderer: {positions: [[-3, 0, 0], [-2, 0, 1]], startWidth: 0.1, endWidth: 0.1}");
    Spawn("ParticleSystem: {bursts: [{count: 1}], startSize: 0.2, startColor: '#00ff00'}");
    const Ref<SceneObject> arrow = Spawn("{position: [2, 0, 0], TrailRenderer: {startWidth: 0.1, endWidth: 0.1}}");
    // The trail has to take in the arrow at x = 2 before it jumps to 4; the pixel at x = 3 lies
    // between the two.
    Step();
    arrow->GetTransform()->SetPosition({4, 0, 0});
    Graphics::DrawDebugLine({0, 0, 2}, {1, 0, 2}, Color::BLUE);
    Draw();
    EXPECT_EQ(PixelAt({-2.5f, 0, 0.5f}), WHITE);
    EXPECT_EQ(PixelAt({}), GREEN);
    EXPECT_EQ(PixelAt({3, 0, 0}), WHITE);
    EXPECT_EQ(PixelAt({0.5f, 0, 2}), BLUE);

    // By now the trail's old part has run out, and the debug line, asked for once, is gone too.
    RunFor(0.6f);
    Draw();
    EXPECT_EQ(PixelAt({3, 0, 0}), BLACK);
    EXPECT_EQ(PixelAt({0.5f, 0, 2}), BLACK);
}

struct Watcher : Behaviour, IVisibilityListener {
    void OnBecameVisible() override { heard += "+"; }
    void OnBecameInvisible() override { heard += "-"; }
    // One sign for each call, in order, so a call too many shows up as well as a missing one.
    std::string heard;
};

TEST_F(WorldDrawingTest, ListenersHearWhenARendererComesIntoViewAndLeaves) {
    const Ref<SpriteRenderer> renderer = Place(Square(RED), {});
    const Ref<Watcher> watcher = renderer->GetSceneObject()->AddComponent<Watcher>();
    // The four frames give "+", nothing, "-" and "+": staying in view is not reported again. The
    // camera's mask then takes the sprite away for the final "-".
    for (const bool forcedOff : {false, false, true, false}) {
        renderer->forceRenderingOff = forcedOff;
        Draw();
    }
    camera->cullingMask = 1 << 9;
    Draw();
    EXPECT_EQ(watcher->heard, "+-+-");

    camera->cullingMask = -1;
    Draw();
    // Switched off and on with no draw in between, the renderer must still be heard leaving and
    // coming back. The second Draw after it adds nothing.
    renderer->SetEnabled(false);
    renderer->SetEnabled(true);
    Draw();
    Draw();
    EXPECT_EQ(watcher->heard, "+-+-+-+") << "off while in view, and seen again";

    const Ref<SpriteRenderer> other = Place(Square(RED), {1, 0, 0});
    const Ref<Watcher> otherWatcher = other->GetSceneObject()->AddComponent<Watcher>();
    Draw();
    renderer->GetTransform()->SetPosition({100, 0, 0});
    // The listener goes together with its renderer but must be told first; the Ref held here keeps
    // it readable afterwards.
    DestroyNow(other->GetSceneObject());
    Draw();
    Draw();
    EXPECT_EQ(watcher->heard, "+-+-+-+-") << "out of view";
    EXPECT_EQ(otherWatcher->heard, "+-") << "destroyed in view";
}

TEST_F(WorldDrawingTest, ACameraLooksOnlyAtTheLayersItDrawsWhereverARendererMoves) {
    const Ref<SpriteRenderer> red = Place(Square(RED), {});
    const Ref<SpriteRenderer> green = Place(Square(GREEN), {2, 0, 0});
    Place(Square(BLUE), {-2, 0, 0})->GetSceneObject()->SetLayer(5);
    camera->cullingMask = 1 << 9;
    red->GetSceneObject()->SetLayer(9);
    Draw();
    EXPECT_EQ(PixelAt({}), RED);
    EXPECT_NE(PixelAt({2, 0, 0}), GREEN);
    // Counts the renderers examined, not those drawn: a layer left out by the mask must cost no
    // look at its renderers.
    EXPECT_EQ(Graphics::Stats().renderersLookedAt, 1) << "the others lie on layers it does not draw";

    red->SetEnabled(false);
    green->GetSceneObject()->SetLayer(9);
    // Red changes layer while disabled and green while enabled. Both ways must be followed, or red
    // would still be found on layer 9 once it is switched on again.
    red->GetSceneObject()->SetLayer(0);
    red->SetEnabled(true);
    Draw();
    EXPECT_NE(PixelAt({}), RED);
    EXPECT_EQ(PixelAt({2, 0, 0}), GREEN);
    EXPECT_EQ(Graphics::Stats().renderersLookedAt, 1);
}

// The lamp in the fire reaches 2.6 units, which leaves the ground at the right-hand side out of
// its light; the particles are prewarmed so that sparks are there in the first picture.
constexpr std::string_view YARD = R"(
children:
  Sun: {rotation: [48, 35, 0], Light: {type: Directional, color: "#ffe9c4", intensity: 0.7, shadows: Soft}}
  Ground:
    MeshFilter: {mesh: {shapes: [{kind: Ground, size: [19.2, 0, 24], tile: [0.96, 0, 1.2]}]}}
    MeshRenderer: {textures: [ground_grass_1]}
  Shed:
    position: [-2, 0, 0.5]
    MeshFilter:
      mesh:
        shapes:
          - {kind: Box, size: [2.88, 1.6, 1.5], center: [0, 0.8, 0], tile: [0.96, 1.6, 1.2]}
          - {kind: Prism, size: [3.04, 0.8, 1.7], center: [0, 2, 0], tile: [0.96, 1.6, 1.2], topSlot: 1}
    MeshRenderer: {textures: [ground_stone_1, ground_wood_1]}
  OakBehind: {position: [-3.4, 0, 1.8], SpriteRenderer: {sprite: tree_oak_gold, shadowCasting: On}}
  Oak: {position: [3.6, 0, 0.5], SpriteRenderer: {sprite: tree_oak_red, shadowCasting: On}}
  Barrel: {position: [-0.7, 0, -0.5], SpriteRenderer: {sprite: barrel, shadowCasting: On}}
  Grave: {position: [-3, 0, -2.5], SpriteRenderer: {sprite: gravestone_cross, shadowCasting: On}}
  Leaves: {position: [3.5, 0, 0], SpriteRenderer: {sprite: decal_leaves_1, pose: Ground}}
  Fire:
    position: [1, 0, -2]
    SpriteRenderer: {sprite: campfire_01}
    children:
      Glow: {position: [0, 0.5, -0.2], Light: {color: "#ff9040", range: 2.6, intensity: 1.6}}
      Sparks:
        position: [0, 0.4, 0]
        ParticleSystem:
          material: additive
          prewarm: true
          rateOverTime: 25
          shape: {kind: Cone, radius: 0.1, angle: 15}
          startSpeed: [1, 2]
          startSize: 0.04
          colorOverLifetime: [[0, "#ffd080"], [1, "#ff400000"]]
)";

TEST_F(WorldDrawingTest, AYardOfShippedArtIsDrawnThroughEveryEffect) {
    RenderSettings::ambientLight = Color(0.42f, 0.44f, 0.58f);
    Spawn(YARD);
    picture = Screenshot("render_yard");
    const Color32 byTheFire = PixelAt({1.6f, 0, -2});
    // The spots lie 3.84 apart in x, four tiles of 0.96, so both show the same point of the grass
    // texture and differ by light alone. The first is 0.6 from the fire, the second 4.44 and out
    // of the lamp's reach.
    EXPECT_GT(byTheFire.r, PixelAt({5.44f, 0, -2}).r + 30);

    camera->SetEnabled(false);
    // The pitch is the angle whose tangent is 24 / 18, so this camera looks at the origin from
    // where it stands. The effects come both as components beside it and through a volume's shared
    // profile.
    Spawn(R"(
position: [0, 24, -18]
rotation: [53.130104, 0, 0]
Camera: {}
AmbientOcclusion: {}
LensRain: {}
PostProcessVolume: {sharedProfile: {effects: [{type: Bloom}, {type: ColorGrading, saturation: 1.1}, {type: Vignette}]}}
)");
    picture = Screenshot("render_yard_finished");
    // The wide tolerance leaves room for bloom, grading and the rest to tint the spot, but not for
    // a lost or blackened picture.
    EXPECT_TRUE(Resembles(PixelAt({1.6f, 0, -2}), byTheFire, 40));
}

}  // namespace
}  // namespace engine
