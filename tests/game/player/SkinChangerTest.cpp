/*
 * Runs two skin changers over small scenes spawned from YAML: the game's, whose sprite names start
 * with four digits, and the library's, whose names start with three. A test gives the changer a
 * preset with ApplySkin, puts an animation frame on a renderer with Draw, calls CustomLateUpdate
 * and reads the result with Shown. The swap goes by sprite name, so the expected values are names
 * as well. Sprite lookups sit in static caches that outlive a test, so the fixture clears them.
 * Further tests cover layer positions, per-renderer materials, and the loading and release of
 * presets.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/player/customization/MireSkinPreset.h"
#include "game/player/customization/SkinChanger.h"
#include "game/player/customization/SkinChangerHM2.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// The player's own frames: the body drawn in skin 9003, the armour in 9019, the hair and beard in 9002.
class SkinChanger : public SceneTest {
protected:
    void SetUp() override { SkinChangerHM2::ClearStaticCaches(); }
    // The scene is torn down before the caches are emptied. The library's changer keeps caches of
    // its own, so both classes have to be cleared.
    void TearDown() override {
        SceneTest::TearDown();
        SkinChangerHM2::ClearStaticCaches();
        MirelightTechnology::SkinChanger::ClearStaticCaches();
    }

    // Sets character, which Renderer, Draw and Shown all search, so it has to run before them. The
    // false is the flag that the colour replacement test passes as true.
    Ref<SkinChangerHM2> Changer(std::string_view yaml) {
        character = Spawn(yaml);
        return New<SkinChangerHM2>(character, false);
    }

    Ref<SpriteRenderer> Renderer(std::string_view name) const { return At<SpriteRenderer>(character, name); }

    // The animation draws the base skin before every swap.
    void Draw(std::string_view name, std::string_view sprite) const { Renderer(name)->sprite = Sprite::Find(sprite); }

    // Gives an empty string both for a renderer without a sprite and for a disabled one. A test
    // that has to tell the two apart checks IsEnabled or the sprite itself.
    std::string Shown(std::string_view name) const {
        const Ref<SpriteRenderer> renderer = Renderer(name);
        return renderer->sprite && renderer->IsEnabled() ? renderer->sprite->Name() : "";
    }

    static Ref<SkinPresetPartHM2> Part(int id) {
        const Ref<SkinPresetPartHM2> part = New<SkinPresetPartHM2>();
        part->id = id;
        return part;
    }

    // Root of the spawned hierarchy. Changer sets it, and tests that build their changer by hand
    // must set it themselves first.
    Ref<SceneObject> character;
};

// The child name bdy is the part code inside sprite names such as 9003_bdy_static_down. The
// leading minus on the other child keeps it out of the changer's hands.
constexpr std::string_view BODY_AND_ARMS = R"(
children:
  bdy: {SpriteRenderer: {}}
  -arm: {SpriteRenderer: {}}
)";

TEST_F(SkinChanger, AMissingSkinFallsBackThenHidesAndAMinusRendererKeepsItsArt) {
    const Ref<SkinChangerHM2> changer = Changer(BODY_AND_ARMS);
    const Ref<SkinPresetHM2> unknownBody = New<SkinPresetHM2>();
    // No body is drawn in skin 9077, so the lookup for this part fails and the fallback gets its
    // turn.
    unknownBody->body = Part(9077);
    // Asking for arms in 9019 gives -arm a skin it could take, so its unchanged sprite shows that
    // the renderer was passed over.
    unknownBody->arms = Part(9019);
    const Ref<SkinPresetHM2> armour = New<SkinPresetHM2>();
    armour->body = Part(9019);

    Draw("bdy", "9003_bdy_static_down");
    Draw("-arm", "9003_arm_static_down");
    // The second preset is the fallback. This changer swaps during ApplySkin itself, so the result
    // can be read without a late update.
    changer->ApplySkin(unknownBody, armour);
    EXPECT_EQ(Shown("bdy"), "9019_bdy_static_down") << "the fallback has the body";
    EXPECT_EQ(Shown("-arm"), "9003_arm_static_down") << "never managed";

    // With no fallback this time, nothing can stand in for 9077. The body is drawn again because
    // the renderer still holds the 9019 sprite of the first half.
    changer->ApplySkin(unknownBody);
    Draw("bdy", "9003_bdy_static_down");
    changer->CustomLateUpdate();
    EXPECT_EQ(Shown("bdy"), "");
    EXPECT_FALSE(Renderer("bdy")->IsEnabled());
}

// The animation sets a renderer's sprite only when its frame changes; in between the renderer keeps the swapped one.
TEST_F(SkinChanger, EachFrameShowsTheSkinOfWhatTheAnimationDrewLast) {
    const Ref<SkinChangerHM2> changer = Changer(BODY_AND_ARMS);
    const Ref<SkinPresetHM2> armour = New<SkinPresetHM2>();
    armour->body = Part(9019);
    const Ref<SkinPresetHM2> player = New<SkinPresetHM2>();
    player->body = Part(9003);
    changer->ApplySkin(armour);

    // A null entry is a frame in which the animation leaves the renderer alone. The walk returns
    // to frame 02 after 03, so a source sprite met before has to be swapped again and not taken
    // for the current one.
    const char* const frames[] = {"9003_bdy_walk_down_02", nullptr, "9003_bdy_walk_down_03", "9003_bdy_walk_down_02",
                                  nullptr};
    for (const char* drawn : frames) {
        SCOPED_TRACE(drawn ? drawn : "left alone");
        // Read before the draw and the update, since on a null entry this is the already swapped
        // sprite that has to survive another late update.
        const std::string before = Shown("bdy");
        if (drawn) Draw("bdy", drawn);
        changer->CustomLateUpdate();
        // Dropping the first four characters of 9003_bdy_walk_down_02 leaves _bdy_walk_down_02, so
        // the expected name is 9019_bdy_walk_down_02.
        EXPECT_EQ(Shown("bdy"), drawn ? "9019" + std::string(drawn).substr(4) : before);
    }
    // The same source frame was mapped to 9019 in the loop. If that mapping outlived ApplySkin,
    // the armour would still show here.
    changer->ApplySkin(player);
    Draw("bdy", "9003_bdy_walk_down_02");
    changer->CustomLateUpdate();
    EXPECT_EQ(Shown("bdy"), "9003_bdy_walk_down_02") << "a new skin is looked up anew";
}

TEST_F(SkinChanger, ATalkingHeadShowsItsFrameOnlyInPlaceOfAStandingHead) {
    const Ref<SkinChangerHM2> changer = Changer(R"(
children:
  hed: {HeadSpriteComponentMarker: , SpriteRenderer: {}}
  bdy: {SpriteRenderer: {}}
)");
    const Ref<SkinPresetHM2> player = New<SkinPresetHM2>();
    // Head and body keep the skin they are drawn in, so a changed name can come only from the head
    // frame override.
    player->head = Part(9003);
    player->body = Part(9003);
    changer->ApplySkin(player);
    ASSERT_TRUE(changer->HasCustomHeadFrames());

    struct Case {
        int frame;
        const char* drawn;
        const char* shown;
    };
    // Frame 3 adds _03 to the standing head's name. An idle head keeps its own frame, a number
    // without a sprite falls back to the standing head, and so do 1 and 0.
    const Case cases[] = {
        {3, "9003_hed_static_down", "9003_hed_static_down_03"},
        {5, "9003_hed_static_down", "9003_hed_static_down"},  // no such frame
        {3, "9003_hed_idle_down_01", "9003_hed_idle_down_01"},
        {1, "9003_hed_static_down", "9003_hed_static_down"},
        {0, "9003_hed_static_down", "9003_hed_static_down"},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(Format("frame {} of {}", shown.frame, shown.drawn));
        // The override is set before the late update, which is where it is applied. The changer is
        // shared by the cases, so a frame left over from an earlier one would show up in a later
        // one.
        changer->SetHeadFrameOverride(shown.frame);
        Draw("hed", shown.drawn);
        Draw("bdy", "9003_bdy_static_down");
        changer->CustomLateUpdate();
        EXPECT_EQ(Shown("hed"), shown.shown);
        EXPECT_EQ(Shown("bdy"), "9003_bdy_static_down") << "an unmarked renderer never talks";
    }
}

TEST_F(SkinChanger, ALayerMovesWithinItsParentAndAnUnknownOneIsReported) {
    const Ref<SkinChangerHM2> changer = Changer(R"(
children:
  bdy: {position: [0, 0, 0.25], SpriteRenderer: {}}
)");
    // Takes x and y alone. The spawned z of 0.25 has to stay as it was.
    changer->SetSpriteLayerPosition("bdy", 0.5f, 1.5f);
    EXPECT_EQ(Renderer("bdy")->GetTransform()->LocalPosition(), Vector3(0.5f, 1.5f, 0.25f));

    // Expected errors are registered before the call that logs them. The dollar sign is part of
    // the message.
    log.ExpectError("$Trying to set position for non exists layer:[tail]");
    changer->SetSpriteLayerPosition("tail", 1, 1);
}

TEST_F(SkinChanger, TheColourReplacementGoesIntoEachRenderersOwnMaterial) {
    character = Spawn(BODY_AND_ARMS);
    // The shared material has to be taken before the changer exists, as its constructor swaps the
    // material. That is why this test does not go through Changer.
    const Ref<Material> shared = Renderer("bdy")->SharedMaterial();
    const Ref<SkinChangerHM2> changer =
        New<SkinChangerHM2>(character, List<Ref<SpriteRenderer>>{Renderer("bdy")}, true);
    const Ref<Shader> replacing = Assets::Load<Shader>(SkinChangerHM2::COLOR_REPLACE_SHADER);
    // Stops here if the shader cannot be loaded, because comparing against null would prove
    // nothing.
    ASSERT_TRUE(replacing);
    EXPECT_EQ(Renderer("bdy")->SharedMaterial()->GetShader(), replacing);
    EXPECT_NE(Renderer("bdy")->SharedMaterial(), shared);
    EXPECT_NE(Renderer("-arm")->SharedMaterial()->GetShader(), replacing) << "only the managed renderers";
}

TEST_F(SkinChanger, APresetStaysLoadedUntilEveryLoadIsGivenBack) {
    const Ref<SkinPresetHM2> first = SkinPresetHM2::LoadAsset("2001_villager");
    ASSERT_TRUE(first);
    // The load above is already counted, so taking 1 off gives the count from before this test.
    // Starting from 0 the count then runs 2, 1, 0; the checks are relative because other holders
    // may still have the preset.
    const int usesBefore = SkinPresetHM2::LoadedReferenceCount(first) - 1;  // by characters of earlier tests
    EXPECT_EQ(SkinPresetHM2::LoadAsset("2001_villager"), first);
    EXPECT_EQ(SkinPresetHM2::LoadedReferenceCount(first), usesBefore + 2);
    SkinPresetHM2::ReleaseAsset(first);
    EXPECT_EQ(SkinPresetHM2::LoadedReferenceCount(first), usesBefore + 1);
    SkinPresetHM2::ReleaseAsset(first);
    EXPECT_EQ(SkinPresetHM2::LoadedReferenceCount(first), usesBefore);
    EXPECT_EQ(SkinPresetHM2::LoadedReferenceCount(New<SkinPresetHM2>()), 0) << "a preset made at run time";
    // Giving back a preset that no load has counted has to be accepted quietly.
    SkinPresetHM2::ReleaseAsset(New<SkinPresetHM2>());

    log.ExpectError("Couldn't load skin preset = 0404_nobody");
    EXPECT_FALSE(SkinPresetHM2::LoadAsset("0404_nobody"));
}

// The library's own characters carry three digits, and their renderers are named after the parts.
TEST_F(SkinChanger, TheLibrarysChangerReadsThreeDigitsAndEmptiesARendererWithoutItsSkin) {
    character = Spawn(R"(
children:
  Body: {SpriteRenderer: {}}
  Head: {SpriteRenderer: {}}
)");
    // Makes a sprite in memory. Its picture does not matter, as the changer goes by the name.
    const auto named = [](std::string name) {
        const Ref<Sprite> sprite = New<Sprite>(Picture(2, 2));
        sprite->SetName(std::move(name));
        return sprite;
    };
    Renderer("Body")->sprite = named("012_bdy_walk_down_01");
    Renderer("Head")->sprite = named("012_hed_walk_down_01");
    const Ref<MireSkinPreset> look = New<MireSkinPreset>();
    look->body = New<SkinPresetPart>();
    look->body->id = 77;  // drawn nowhere
    // The palette is what turns the replacement keyword on for Body; the head gets none and its
    // keyword stays off.
    look->body->palette = Texture::White();
    look->head = New<SkinPresetPart>();
    // An id of -1 leaves the drawn head in place, whereas 77 is a real request that finds no
    // sprite and empties the body.
    look->head->id = -1;
    EXPECT_EQ(look->DefineSkinIdFor("bot"), -1) << "a part that the look leaves out";
    EXPECT_EQ(look->DefineSkinIdFor("leg"), -1);

    // The namespace is needed because the plain name SkinChanger means the fixture inside these
    // tests.
    const Ref<MirelightTechnology::SkinChanger> changer = New<MirelightTechnology::SkinChanger>(character, false);
    changer->ApplySkin(look);
    // ApplySkin sets the renderers' property blocks at once, while the sprites wait for the late
    // update.
    EXPECT_TRUE(Renderer("Body")->PropertyBlock().IsKeywordEnabled("USE_PALETTE_COLOR_REPLACE"));
    EXPECT_FALSE(Renderer("Head")->PropertyBlock().IsKeywordEnabled("USE_PALETTE_COLOR_REPLACE"));
    EXPECT_EQ(Shown("Body"), "012_bdy_walk_down_01") << "nothing changes before the late update";

    changer->CustomLateUpdate();
    EXPECT_FALSE(Renderer("Body")->sprite);
    EXPECT_FALSE(Renderer("Body")->IsEnabled());
    EXPECT_EQ(Shown("Head"), "012_hed_walk_down_01");
}

}  // namespace
}  // namespace hollowmere

namespace hollowmere {
namespace {

// Whatever kind a look is, it loads from the skins folder by its id and answers as that kind.
TEST_F(SkinChanger, ALookOfAnyKindLoadsByItsIdAndAMissingOneIsReported) {
    const Ref<SkinPresetBase> look = SkinPresetBase::Load("9019_zombie_ally");
    ASSERT_TRUE(Is<SkinPresetHM2>(look));
    EXPECT_EQ(look->DefineSkinIdFor("bdy"), 9019);
    // This kind of look answers 0 for a part without a skin, where the library's look above
    // answers -1.
    EXPECT_EQ(look->DefineSkinIdFor("hrs"), 0);
    log.ExpectError("Couldn't load skin preset = no_such_look");
    EXPECT_FALSE(SkinPresetBase::Load("no_such_look"));
}

}  // namespace
}  // namespace hollowmere
