#include <gmock/gmock.h>

#include <optional>

#include "engine/ui/RectTransform.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UIMagnifyingGlassWidget.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/data/WorldData.h"
#include "support/game/FirstDayPlay.h"
#include "support/game/KeyPromptOnScreen.h"
#include "support/game/PlayLanguage.h"

namespace hollowmere {
namespace {

struct ArrowScreen {
    int width;
    int height;
    PlayLanguage language;
};

// The quest arrow and the key prompt of what the keeper stands at, on a new game's first walk out of the cellar.
class ArrowBesideThePromptPlayTest : public FirstDayPlay, public testing::WithParamInterface<ArrowScreen> {
protected:
    ArrowBesideThePromptPlayTest() {
        picturePrefix = Format("arrow_beside_the_prompt_{}_{}_", GetParam().width, LanguageIdOf(GetParam().language));
    }

    static Ref<UITutorialArrow> Arrow() { return UITutorialArrow::Instance(); }

    static Rect ArrowDrawn() {
        return RectTransform::Of(Arrow()->GetTransform()->Find("Inside")->GetSceneObject())->WorldRect();
    }

    // The key prompt over the thing in reach, with every line it shows.
    static std::optional<Rect> PromptDrawn() { return KeyPromptDrawn(Target()); }

    // Over a whole bob of the arrow, its picture never touches the prompt.
    void ExpectTheArrowBesideThePrompt(const std::string& where) {
        SCOPED_TRACE(where);
        RunUntil([] { return PromptDrawn().has_value(); }, 2);
        const std::optional<Rect> prompt = PromptDrawn();
        ASSERT_TRUE(prompt) << "a prompt at " << Position().x << ", " << Position().z;
        ASSERT_TRUE(Arrow()->GetSceneObject()->IsActiveInHierarchy()) << "the arrow still shows";
        // Measured on drawn frames, as the player sees them.
        SetDrawing(Drawing::On);
        for (int frame = 0; frame < FRAMES_PER_SECOND; frame += 3) {
            Step(3);
            const Rect arrow = ArrowDrawn();
            const std::optional<Rect> shown = PromptDrawn();
            ASSERT_TRUE(shown);
            if (!arrow.Overlaps(*shown)) continue;
            ADD_FAILURE() << "the arrow " << arrow.ToString() << " on the prompt " << shown->ToString() << " after "
                          << frame << " frames";
            break;
        }
        ExpectTheArrowPointingAt(Arrow()->Target());
        SetDrawing(Drawing::Skipped);
        Look(where);
    }

    // The arrow's tip points at the target, or at the door on the way to it: unturned it points down.
    static void ExpectTheArrowPointingAt(const Ref<WgoData>& target) {
        const Vector3 aimed = CameraSystem::WorldToScreenPoint(target->BubblePos());
        const Vector2 toTarget = aimed.XY() - ArrowDrawn().Center();
        const float turn = Arrow()->GetTransform()->LocalEulerAngles().z * Math::DEG_TO_RAD;
        const Vector2 pointing{Math::Sin(turn), -Math::Cos(turn)};
        const float across = pointing.x * toTarget.y - pointing.y * toTarget.x;
        const float along = pointing.x * toTarget.x + pointing.y * toTarget.y;
        EXPECT_GT(along, 0) << "pointing away from the target ";
        EXPECT_LT(std::abs(Math::Atan2(across, along)) * Math::RAD_TO_DEG, 20) << "pointing aside of the target";
    }
};

TEST_P(ArrowBesideThePromptPlayTest, TheArrowNeverCoversTheKeyPromptAtTheLadderOrTheCellarDoor) {
    BootToMenu();
    ApplyScreenSize(GetParam().width, GetParam().height);
    PlayIn(GetParam().language);
    StartANewGameFromTheMenu();
    const Ref<WgoData> ladder = Arrow()->Target();
    ASSERT_TRUE(ladder && ladder->id == "prison_ladder");

    // As a new player walks it: out of the cell and up to the ladder from the hall, then from its sides.
    WalkTo(103.1f, 3);
    WalkTo(103.1f, 0);
    WalkTo(108.4f, 0);
    WalkUpTo("prison_ladder");
    ExpectTheArrowBesideThePrompt("ladder_front");
    // Then along its front both ways with the keys held slantwise into it, as a player shuffles to find its middle.
    int standsReached = 0;
    for (const Vector2 keys : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{-1, 1}, Vector2{1, 1}}) {
        Steer(keys);
        RunFor(1);
        Steer({0, 0});
        RunFor(0.25f);
        if (!Target() || Target()->Data() != ladder) continue;
        ++standsReached;
        ExpectTheArrowBesideThePrompt(Format("ladder_{}", standsReached));
    }
    EXPECT_GE(standsReached, 3) << "walked slantwise along the ladder, it answers him";

    // At the cellar's door to the yard the ladder lies far off: the arrow keeps to the edge, pointing past the prompt.
    WalkTo(Position().x, 0);
    WalkTo(103.1f, 0);
    WalkTo(90.32f, 0);
    WalkTo(90.32f, 5.5f);
    Face(NORTH);
    ASSERT_TRUE(Target()) << "the door in front at " << Position().x << ", " << Position().z;
    ExpectTheArrowBesideThePrompt("cellar_door");
}

// A job waiting in the yard shows its marker over the cellar's door, the way towards it.
TEST_P(ArrowBesideThePromptPlayTest, TheWorkMarkerOverTheCellarDoorNeverCoversItsPrompt) {
    BootToMenu();
    ApplyScreenSize(GetParam().width, GetParam().height);
    PlayIn(GetParam().language);
    StartANewGameFromTheMenu();
    const Ref<GameSceneData> yard = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    const Ref<WgoData> tree = yard->wgoDataList.Find([](const Ref<WgoData>& record) { return record->id == "tree"; });
    ASSERT_TRUE(tree);
    WgoEvents::AddInteractionEvent(*tree, "mend_work");
    WalkTo(103.1f, 3);
    WalkTo(103.1f, 0);
    WalkTo(90.32f, 0);
    WalkTo(90.32f, 5.5f);
    Face(NORTH);
    RunUntil([] { return PromptDrawn().has_value(); }, 2);
    const std::optional<Rect> prompt = PromptDrawn();
    ASSERT_TRUE(prompt);
    SetDrawing(Drawing::On);
    Step(2);
    int markers = 0;
    for (const Ref<UIMagnifyingGlassWidget>& marker :
         MireUI::Get<HUD>()->GetComponentsInChildren<UIMagnifyingGlassWidget>()) {
        if (!marker->GetSceneObject()->IsActiveInHierarchy()) continue;
        ++markers;
        const Rect drawn = marker->GetRectTransform()->WorldRect();
        EXPECT_FALSE(drawn.Overlaps(*PromptDrawn()))
            << "the marker " << drawn.ToString() << " on the prompt " << PromptDrawn()->ToString();
    }
    EXPECT_EQ(markers, 1);
    SetDrawing(Drawing::Skipped);
    Look("cellar_door_work");
    WgoEvents::RemoveInteractionEvent(*tree, "mend_work");
}

INSTANTIATE_TEST_SUITE_P(Screens, ArrowBesideThePromptPlayTest,
                         testing::Values(ArrowScreen{1280, 720, PlayLanguage::English},
                                         ArrowScreen{800, 600, PlayLanguage::German}),
                         [](const testing::TestParamInfo<ArrowScreen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    (info.param.language == PlayLanguage::German ? "German" : "English");
                         });

}  // namespace
}  // namespace hollowmere
