/*
 * Builds an ending picture from an atlas reference and an animator reference, then checks when its
 * image shows and who may get its atlas. Loading shows the image only if the animation's frames
 * are in the loaded atlas, and answers requests for that atlas until it is unloaded. The fixture
 * keeps the latest host, and the frame is looked up under it.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/fights/flow/FightEndingAnimation.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// An ending picture made from the shipped atlases and animations, mixed as a table row asks.
class FightEndingAnimationTest : public SceneTest {
protected:
    // Doubled braces come out of Format as single ones, while {0} and {1} take the atlas and the
    // controller. The component sits on a child of the host, so Find has to look below the object
    // it is given.
    Ref<FightEndingAnimation> Picture(std::string_view atlas, std::string_view controller) {
        host = Spawn(Format(R"(
children:
  Ending:
    Animator: {{}}
    FightEndingAnimation: {{atlasReference: "{0}", controllerReference: "{1}"}}
    children:
      Spr: {{Image: {{}}}}
)",
                            atlas, controller));
        return FightEndingAnimation::Find(host);
    }

    Ref<Image> Frame() const { return At<Image>(host, "Ending/Spr"); }

    Ref<SceneObject> host;
};

TEST_F(FightEndingAnimationTest, FramesFromTheLoadedAtlasShowAndOthersHideTheImage) {
    struct Case {
        const char* controller;
        bool shown;
    };
    // Both cases load the win atlas. The lose animation asks for frames that atlas does not hold,
    // so the picture counts as loaded and yet its image stays off.
    for (const Case& each : {Case{"animators/fight_ending_win", true}, Case{"animators/fight_ending_lose", false}}) {
        const Ref<FightEndingAnimation> ending =
            Picture("config/fights/endings/fight_ending_win_atlas", each.controller);
        ending->Load();
        EXPECT_TRUE(ending->IsLoaded()) << each.controller;
        EXPECT_EQ(Frame()->IsEnabled(), each.shown) << each.controller;

        Ref<SpriteAtlas> handed;
        SpriteAtlas::Request("ui/fight_endings/win", {Unowned, [&](Ref<SpriteAtlas> atlas) { handed = atlas; }});
        EXPECT_EQ(handed, ending->LoadedAtlas()) << "a late request for its atlas is answered";

        ending->Unload();
        EXPECT_FALSE(Frame()->IsEnabled());
        // Cleared first, because the atlas left from the earlier request would otherwise look like
        // an answer to the next one.
        handed = nullptr;
        SpriteAtlas::Request("ui/fight_endings/win", {Unowned, [&](Ref<SpriteAtlas> atlas) { handed = atlas; }});
        EXPECT_FALSE(handed) << "nor after it is unloaded";
        // Each case spawns its own host, so the old one is removed before the fixture's reference
        // to it is replaced.
        Destroy(host);
        StepFrames();
    }
}

TEST_F(FightEndingAnimationTest, APictureWithoutItsAtlasLogsAndStaysHiddenAndAHostWithoutOneIsNamed) {
    const Ref<FightEndingAnimation> ending = Picture("", "animators/fight_ending_win");
    // The error is announced before the call that logs it.
    log.ExpectError("FightEndingAnimation is missing an atlas or controller reference.");
    ending->Load();
    EXPECT_FALSE(ending->IsLoaded());
    EXPECT_FALSE(Frame()->IsEnabled());

    log.ExpectError("FightEndingAnimation is missing on Bare");
    // Find returns nothing both for an object without the component and for no object at all; the
    // expected error names the object.
    EXPECT_FALSE(FightEndingAnimation::Find(New<SceneObject>("Bare")));
    EXPECT_FALSE(FightEndingAnimation::Find(nullptr));
}

}  // namespace
}  // namespace hollowmere
