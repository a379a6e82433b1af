/*
 * Shows interface and world objects, draws them and checks the pixels of the picture or the number
 * of draw calls. A test builds its scene from short YAML, steps the frame through the UITest base
 * class, and reads a Screenshot at fixed points. The window is 1280 by 720 pixels with two pixels
 * to a canvas unit, unless a test changes that, and y runs up from the bottom, so (640, 360) is
 * the middle. Several tests take one picture before a change and one after, and first make sure
 * that the earlier one shows something worth comparing.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/DevGui.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/UILoop.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/events/EventSystem.h"
#include "support/TemporaryListener.h"
#include "support/UITest.h"

namespace engine {
namespace {

class DrawingTest : public UITest {
protected:
    void ShowSample(int cellCount) {
        Show("extends: samples/ui_sample");
        const Ref<SceneObject> cell = Assets::Load<SceneObject>("samples/ui_sample_cell");
        for (int index = 0; index < cellCount; ++index) Instantiate(cell, Shown("Content"));
        Step();
    }

    // Which quarters of the shown root are white: top left, top right, bottom left, bottom right.
    static std::string WhiteQuarters(const Picture& picture) {
        // The points lie 50 pixels to either side of the middle and 40 above and below it. The
        // upper row is read first because y runs up. A pixel must be exactly white to count, so a
        // half transparent one gives a dot.
        std::string quarters;
        for (const int y : {400, 320}) {
            for (const int x : {590, 690}) quarters += picture.At(x, y) == Color32(Color::WHITE) ? '#' : '.';
        }
        return quarters;
    }

    // Whether every canvas unit inside the rectangle is one block of equal pixels.
    static bool IsCrisp(const Picture& picture, const Rect& area, int scale) {
        // Rounds to the nearest pixel, so a corner at 99.9999 counts as 100.
        const Vector2Int corner(Math::FloorToInt(area.x + 0.5f), Math::FloorToInt(area.y + 0.5f));
        for (int y = 0; y < Math::ToInt(area.height); ++y) {
            for (int x = 0; x < Math::ToInt(area.width); ++x) {
                // The first pixel of the block that this one belongs to, counted from the
                // rectangle's corner. At scale 3, x = 7 is compared with 7 - 7 % 3 = 6.
                const Color32 first = picture.At(corner.x + x - x % scale, corner.y + y - y % scale);
                if (picture.At(corner.x + x, corner.y + y) != first) return false;
            }
        }
        return true;
    }
};

TEST_F(DrawingTest, SampleWindowIsCrispAndWorksWithTheMouse) {
    ShowSample(40);
    Click("Name");
    TypeText("Old Tobias");
    Hover("Shelves");
    TurnWheel(-1);
    EXPECT_TRUE(IsCrisp(Screenshot("ui_sample_720"), Shown("Note")->WorldRect(), 2));
    // At 1080 lines a canvas unit is three pixels instead of two. The clicks further down
    // therefore also test that the pointer finds its controls at the new scale, and the name typed
    // before must outlast the change.
    Screen::SetResolution(1920, 1080, FullScreenMode::Windowed);
    Step(2);
    EXPECT_TRUE(IsCrisp(Screenshot("ui_sample_1080"), Shown("Note")->WorldRect(), 3));

    Click("Amount");
    Click("Blessed");
    EXPECT_EQ(Shown<TextField>("Name")->Text(), "Old Tobias");
    // 1 is the top of the list, so the one notch of the wheel has moved it down.
    EXPECT_LT(Shown<ScrollRect>("Shelves")->VerticalNormalizedPosition(), 1);
    EXPECT_EQ(Shown<Slider>("Amount")->Value(), 5);
    EXPECT_FALSE(Shown<Toggle>("Blessed")->IsOn());
    Click("Close");
    EXPECT_FALSE(FindShown("Root"));
}

TEST_F(DrawingTest, UnchangedWindowCostsNoWorkAndFewCalls) {
    ShowSample(500);
    // Settles what showing the window left to do. The counters are copied after it, so that the
    // second frame, in which nothing changes, is measured alone.
    StepAndDraw();
    const UILoop::Counters before = UILoop::WorkDone();
    StepAndDraw();
    EXPECT_EQ(UILoop::WorkDone().layoutRebuilds, before.layoutRebuilds);
    EXPECT_EQ(UILoop::WorkDone().textLayouts, before.textLayouts);
    EXPECT_EQ(UILoop::WorkDone().meshBuilds, before.meshBuilds);
    // With 500 cells shown, this holds only if many cells share one draw call.
    EXPECT_LT(Graphics::Stats().drawCalls, 10);
}

// A loading overlay's case: its layer hides the screen, so only that layer is drawn, and only when its picture changes.
TEST_F(DrawingTest, ACoveredScreenIsDrawnOnlyWhenItsCoverChanges) {
    const Ref<Image> hidden = Show("Image: {}")->GetComponent<Image>();
    const Ref<SceneObject> cover = Instantiate(
        Template::Parse("{Canvas: {sortingOrder: 10}, CanvasScaler: {}, children: {Ground: {rect: stretch, Image: "
                        "{color: '#000000'}}, Bar: {rect: {size: [20, 20], position: [-25, 25]}, Image: {}}}}",
                        "Cover")
            ->Root());
    const Ref<RectTransform> bar = RectTransform::Of(cover->GetTransform()->Find("Bar")->GetSceneObject());
    // Layers from sorting order 10 up are still drawn, which the cover just reaches. The white
    // image below would turn the picture into "####" if it were drawn too.
    Graphics::SetScreenCovered(true, 10);
    EXPECT_EQ(WhiteQuarters(Screenshot("ui_covered")), "#...");
    // Makes the change, then returns the draw calls of the one frame that follows it. The calls
    // below depend on their order, since each goes on from the frames drawn before it.
    const auto drawCallsAfter = [&](const std::function<void()>& change) {
        change();
        StepAndDraw();
        return Graphics::Stats().drawCalls;
    };
    EXPECT_GT(drawCallsAfter([] {}), 0) << "for the window's other buffer";
    EXPECT_EQ(drawCallsAfter([] {}), 0) << "the picture of the two frames before";
    EXPECT_EQ(drawCallsAfter([&] { hidden->SetColor(Color::RED); }), 0) << "only a layer under the cover changed";
    // The bar is 40 pixels wide and its centre moves from (590, 410) to (690, 410), so it leaves
    // the top left sample point and covers the top right one.
    EXPECT_GT(drawCallsAfter([&] { bar->SetAnchoredPosition({25, 25}); }), 0);
    EXPECT_EQ(WhiteQuarters(Screenshot("ui_covered_moved")), ".#..");

    int drawnFrames = 0;
    for (int frame = 0; frame < 20; ++frame) drawnFrames += drawCallsAfter([] {}) > 0 ? 1 : 0;
    EXPECT_EQ(drawnFrames, 1) << "a still cover is drawn again four times a second";

    // The covering belongs to Graphics and not to this scene, so it is taken back here. The cover
    // is hidden as well, because its black ground would still lie over the image.
    Graphics::SetScreenCovered(false);
    cover->SetActive(false);
    // The colour was set while the image was not being drawn, and must show once it is drawn
    // again.
    EXPECT_EQ(Screenshot("ui_uncovered").At(640, 360), Color32(Color::RED));
}

TEST_F(DrawingTest, FillsMasksGroupsAndParticlesDecideWhichQuartersShow) {
    // Top left, top right, bottom left, bottom right.
    const std::pair<const char*, const char*> cases[] = {
        {"Image: {imageType: Filled, fillAmount: 0.5, fillOrigin: Right}", ".#.#"},
        {"Image: {imageType: Filled, fillAmount: 0.5, fillMethod: Vertical}", "..##"},
        {"Image: {imageType: Filled, fillAmount: 0.75, fillMethod: Radial, fillOrigin: Top}", ".###"},
        {"Image: {imageType: Filled, fillAmount: 0.25, fillMethod: Radial, fillClockwise: false}", "...#"},
        {"{RectMask: {padding: [0, 0, 50, 50]}, children: {In: {Image: {}}}}", "#..."},
        {"{CanvasGroup: {alpha: 0}, children: {In: {Image: {}, CanvasGroup: {}}}}", "...."},
        {"{CanvasGroup: {alpha: 0}, children: {In: {Image: {}, CanvasGroup: {ignoreParentGroups: true}}}}", "####"},
        {"{rect: {position: [25, 25]}, UIParticles: {}, ParticleSystem: {startSize: 40, bursts: [{time: 0, count: "
         "1}]}}",
         ".#.."},
    };
    for (const auto& [yaml, expected] : cases) {
        const Ref<RectTransform> root = Show(yaml);
        EXPECT_EQ(WhiteQuarters(Screenshot("ui_quarters")), expected) << yaml;
        // Gone at once, so that the next case's picture does not show this one's image as well.
        DestroyNow(root->GetSceneObject());
    }
}

TEST_F(DrawingTest, SoftMaskShowsTheChildrenByItsSpritesAlpha) {
    // The mask's sprite is opaque on its left half and clear on its right half.
    Picture leftHalf(2, 1, Color::WHITE);
    leftHalf.pixels[1] = Color::CLEAR;
    const Ref<Sprite> shape = New<Sprite>(leftHalf);
    struct Case {
        bool inverted;
        bool childIsMaskable;
        const char* expected;  // top left, top right, bottom left, bottom right
    };
    // Inverted, the mask shows the children where the sprite is clear. A child that is not
    // maskable ignores the mask either way and fills all four quarters.
    const Case cases[] = {{false, true, "#.#."}, {true, true, ".#.#"}, {true, false, "####"}};
    for (const Case& test : cases) {
        const Ref<RectTransform> root = Show("{SoftMask: {}, children: {In: {Image: {}}}}");
        const Ref<SoftMask> mask = root->GetComponent<SoftMask>();
        mask->SetSprite(shape);
        mask->SetInverted(test.inverted);
        Shown<Image>("In")->SetSoftMaskable(test.childIsMaskable);
        EXPECT_EQ(WhiteQuarters(Screenshot("ui_soft_mask")), test.expected)
            << "inverted " << test.inverted << ", maskable " << test.childIsMaskable;
        DestroyNow(root->GetSceneObject());
    }
}

TEST_F(DrawingTest, SoftMaskOverAChildRectangleLeavesTheRestAsItsOutsideSays) {
    // A clear sprite over the top left quarter: inverted, it shows everything but there.
    const Ref<Sprite> clear = New<Sprite>(Picture(1, 1, Color::WHITE));
    for (const bool showsOutside : {false, true}) {
        const Ref<RectTransform> root = Show(
            "{SoftMask: {}, children: {In: {Image: {}}, Corner: {rect: {anchorMin: [0, 0.5], anchorMax: [0.5, 1]}}}}");
        const Ref<SoftMask> mask = root->GetComponent<SoftMask>();
        mask->SetSprite(clear);
        mask->SetInverted(true);
        mask->SetInvertsOutside(showsOutside);
        // Corner covers the top left quarter by its anchors, so the mask's own rectangle is larger
        // than the one its sprite is laid over.
        mask->SetMaskRect(RectTransform::Of(FindShown("Corner")));
        EXPECT_EQ(WhiteQuarters(Screenshot("ui_soft_mask_outside")), showsOutside ? ".###" : "....")
            << "shows outside " << showsOutside;
        DestroyNow(root->GetSceneObject());
    }
}

TEST_F(DrawingTest, CopyOfTheMaterialRecoloursOnlyTheMarker) {
    Picture content(2, 1, Color::BLUE);
    content.pixels[1] = Color::CYAN;
    const Ref<Image> image = Show("Image: {}")->GetComponent<Image>();
    image->SetSprite(New<Sprite>(content));
    // Works on a copy, so the colour does not reach other graphics that use the image's first
    // material. Pure blue in the sprite is the marker that _Color replaces, while cyan, which also
    // holds full blue, must stay as it is.
    const Ref<Material> copy = image->GetMaterial()->Copy();
    copy->SetColor("_Color", Color::RED);
    image->SetMaterial(copy);
    const Picture picture = Screenshot("ui_marker");
    EXPECT_EQ(Color(picture.At(600, 360)), Color::RED);
    EXPECT_EQ(Color(picture.At(680, 360)), Color::CYAN);
}

TEST_F(DrawingTest, AnImageShowsTheSamePictureAfterItsPageGrows) {
    // A packer of its own, so that what other tests have packed does not decide when the page
    // grows. The page starts lower than the 2048 pixels it may reach.
    const Ref<AtlasPacker> packer = New<AtlasPacker>(AtlasSettings{.width = 64, .height = 2048});
    Picture halves(1, 2, Color::RED);
    halves.pixels[1] = Color::BLUE;
    const Ref<Image> image = Show("Image: {}")->GetComponent<Image>();
    image->SetSprite(New<Sprite>(halves, SpriteSettings{}, packer));
    const auto shownHalves = [this](const char* name) {
        const Picture picture = Screenshot(name);
        return std::pair(Color(picture.At(640, 340)), Color(picture.At(640, 380)));
    };
    const std::pair<Color, Color> before = shownHalves("ui_page_before_growing");
    // If both points showed one colour, a picture read from the wrong place on the page could pass
    // unnoticed.
    ASSERT_NE(before.first, before.second);

    // GetTexture is called for its effect: it puts the picture on the page. At 400 pixels high the
    // page has to grow, and as texture coordinates are fractions of the height, those the image
    // was drawn with before no longer fit.
    New<Sprite>(Picture(60, 400, Color::GREEN), SpriteSettings{}, packer)->GetTexture();
    ASSERT_GT(image->GetSprite()->GetTexture()->Height(), AtlasPacker::MIN_PAGE_HEIGHT);
    EXPECT_EQ(shownHalves("ui_page_grown"), before);
}

TEST_F(DrawingTest, ASpriteDrawnInTheFrameThatItsPageGrowsShowsItsOwnPicture) {
    Instantiate(Template::Parse("{position: [0, 0, -5], Camera: {}}")->Root());
    const Ref<AtlasPacker> packer = New<AtlasPacker>(AtlasSettings{.width = 64, .height = 2048});
    Picture halves(8, 16, Color::RED);
    // The first 8 rows of 8 pixels stay red and the other 8 rows turn blue, so both colours cover
    // equal areas.
    std::fill(halves.pixels.begin() + 8 * 8, halves.pixels.end(), Color32(Color::BLUE));
    const auto shown = [&packer](Picture picture) {
        const Ref<SceneObject> object =
            Instantiate(Template::Parse("{scale: [20, 20, 1], SpriteRenderer: {}}")->Root());
        object->GetComponent<SpriteRenderer>()->sprite = New<Sprite>(std::move(picture), SpriteSettings{}, packer);
    };
    const auto countsOfRedAndBlue = [this](const char* name) {
        const Picture picture = Screenshot(name);
        return std::pair(std::ranges::count(picture.pixels, Color32(Color::RED)),
                         std::ranges::count(picture.pixels, Color32(Color::BLUE)));
    };
    shown(halves);
    const auto before = countsOfRedAndBlue("world_page_before_growing");
    // Without this, two empty counts would be equal and the test would prove nothing.
    ASSERT_GT(before.first, 100);
    ASSERT_EQ(before.first, before.second);

    // GetTexture is not called here, so the packing is left to the drawing of the next picture.
    // The sprite is clear and adds nothing to the counts; a change in them would mean that the
    // first sprite was read from the wrong part of the page.
    shown(Picture(60, 400, Color::CLEAR));
    EXPECT_EQ(countsOfRedAndBlue("world_page_grown"), before);
}

TEST_F(DrawingTest, GraphicsThatShareAMaterialEachHandItTheirOwnValues) {
    // Puts out _Paint alone, without the sprite or the image's colour, so a pixel shows exactly
    // the value that was handed over.
    const Ref<Shader> paint = New<Shader>("paint", R"(
#include "screen.glsl"
#ifdef FRAGMENT
uniform vec4 _Paint;
void main() { outColor = _Paint; }
#endif
)");
    const Ref<Material> material = New<Material>(paint);
    Show(
        "{rect: {size: [100, 100]}, children: {Left: {rect: {anchorMin: [0, 0], anchorMax: [0.5, 1]}, Image: {}}, "
        "Right: {rect: {anchorMin: [0.5, 0], anchorMax: [1, 1]}, Image: {}}}}");
    const Ref<Image> left = Shown<Image>("Left");
    const Ref<Image> right = Shown<Image>("Right");
    left->SetMaterial(material);
    right->SetMaterial(material);
    left->SetMaterialValue("_Paint", Color::RED.ToVector4());
    right->SetMaterialValue("_Paint", Color::GREEN.ToVector4());
    Picture picture = Screenshot("ui_material_values");
    EXPECT_EQ(Color(picture.At(600, 360)), Color::RED);
    EXPECT_EQ(Color(picture.At(680, 360)), Color::GREEN);

    right->SetMaterialValue("_Paint", Color::RED.ToVector4());
    picture = Screenshot("ui_material_values");
    EXPECT_EQ(Color(picture.At(680, 360)), Color::RED) << "a changed value shows in the next picture";
    // A uniform has one value throughout a draw call, so the two images can share a call once
    // their values match. Their parent has no Image that would add another.
    EXPECT_EQ(Graphics::Stats().drawCalls, 1) << "neighbours with equal values are drawn together";
}

TEST_F(DrawingTest, AGraphicsOwnValuesKeepTheSoftMaskOverIt) {
    Picture leftHalf(2, 1, Color::WHITE);
    leftHalf.pixels[1] = Color::CLEAR;
    const Ref<RectTransform> root = Show("{SoftMask: {}, children: {In: {Image: {}}}}");
    root->GetComponent<SoftMask>()->SetSprite(New<Sprite>(leftHalf));
    // The shape of the mask is the same as in the plain soft mask test, and so is the expected
    // picture. The value serves to give the image values of its own, which must be added to those
    // of the mask and not replace them.
    Shown<Image>("In")->SetMaterialValue("_Unused", 1.0f);
    EXPECT_EQ(WhiteQuarters(Screenshot("ui_soft_mask_values")), "#.#.");
}

TEST_F(DrawingTest, WorldTextIsDrawnByTheCamera) {
    Instantiate(Template::Parse("{position: [0, 0, -5], Camera: {}}")->Root());
    const Ref<SceneObject> text = Instantiate(Template::Parse(R"(
        scale: [0.05, 0.05, 1]
        WorldText: {text: Hollowmere <sprite name="skull">, alignment: Center, color: red})")
                                                  ->Root());
    const auto countRed = [&](const char* name) {
        return std::ranges::count(Screenshot(name).pixels, Color32(Color::RED));
    };
    EXPECT_GT(countRed("ui_world_text"), 100);
    text->SetActive(false);
    // Proves that the red pixels counted before came from the text and not from something else in
    // the picture.
    EXPECT_EQ(countRed("ui_world_text_hidden"), 0);
}

TEST_F(DrawingTest, AWorldTextDrawnInTheFrameThatItsPageGrowsShowsItsOwnGlyphs) {
    Instantiate(Template::Parse("{position: [0, 0, -5], Camera: {}}")->Root());
    const Ref<SceneObject> text = Instantiate(
        Template::Parse("{scale: [0.05, 0.05, 1], WorldText: {text: Hollowmere, alignment: Center, color: red}}")
            ->Root());
    const auto countRed = [this](const char* name) {
        return std::ranges::count(Screenshot(name).pixels, Color32(Color::RED));
    };
    const long before = countRed("world_text_before_growing");
    ASSERT_GT(before, 100);
    // Taken after the first picture, for which the text's mesh and textures were made. The
    // reference is kept so that the height of this same texture can be compared later.
    const Ref<Texture> page = text->GetComponent<MeshRenderer>()->textures.Last();
    const int heightBefore = page->Height();

    // Packed while the cameras gather, after the text's mesh was made for this frame.
    const Ref<SceneObject> tall = Instantiate(Template::Parse("{position: [0, 0, 1], SpriteRenderer: {}}")->Root());
    // No packer is named, so the sprite goes onto the shared pages, where the default font's
    // glyphs are too. Being clear, it leaves the count of red pixels alone.
    tall->GetComponent<SpriteRenderer>()->sprite = New<Sprite>(Picture(500, 500, Color::CLEAR));
    EXPECT_EQ(countRed("world_text_page_grown"), before);
    // Comes after the picture because the page grows while that is drawn. If it had not grown, the
    // equal counts above would say nothing.
    ASSERT_GT(page->Height(), heightBefore);
}

TEST_F(DrawingTest, DeveloperWindowTakesThePointerAndTheKeyboard) {
    Show("{rect: stretch, Image: {color: '#203040'}}");
    Rect window(-50, 0, 400, 300);
    Vector2 scroll;
    std::string name;
    int clicks = 0;
    // The callback writes to the locals above by reference. The listener is declared after them,
    // so it is removed before they are gone.
    const TemporaryListener drawTuner(DevGui::OnGui(), [&] {
        DevGui::Window("Tuner", window, 300, {}, [&] {
            DevGui::Row([&] {
                clicks += DevGui::Button("▶", {60, 30});
                // The field keeps no text itself: what it returns is handed back to it in the next
                // frame.
                name = DevGui::TextField("name", name, {200, 0});
                DevGui::AlignRight(30);
                DevGui::Button("✕", {30, 25});
            });
            DevGui::ScrollView("list", scroll, {}, [] {
                DevGui::Box("item", {.background = Color(0.2f, 0.2f, 0.25f)}, [] {
                    DevGui::Label("Volume", {}, {.fontSize = 18, .bold = true});
                    DevGui::Slider("volume", 0.3f, 0, 1, 100);
                });
            });
        });
    });
    Step(2);
    // Lies 20 pixels below the top edge. The window was asked to start at x = -50 but is moved to
    // 0 to stay on the screen, so its first button, 60 wide, is under x = 30.
    ClickAt({30, 700});
    EXPECT_EQ(clicks, 1);
    // The image fills the whole screen and lies under the pointer, yet the window in front keeps
    // the event system from seeing it.
    EXPECT_FALSE(EventSystem::HoveredObject());
    ClickAt({150, 702});
    Step();
    TypeText("bell");
    EXPECT_EQ(name, "bell");

    // Grips the row between the text field and the button at the right edge. The pointer goes 100
    // to the right and 100 down, and since the window's y runs down, it moves from (0, 0) to (100,
    // 100).
    Drag({320, 700}, {420, 600});
    Screenshot("ui_developer_window");
    EXPECT_EQ(window.Position(), Vector2(100, 100));
}

}  // namespace
}  // namespace engine
