#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/definitions/WGODef.h"
#include "game/player/PlayerView.h"
#include "support/game/DrawnOver.h"
#include "support/game/WalkUpPlayTest.h"

namespace hollowmere {
namespace {

// Walked up to from behind, anything in the yard that the keeper can use leaves some of him in sight over it: a thing
// that hid him whole where he stopped, as the orders board did, leaves a player looking for the keeper his hint hangs
// over.
class SeenBehindPlayTest : public WalkUpPlayTest {
protected:
    static constexpr const char* YARD = "RuinedTemple";
    // The hut's and the chapel's rooms lie far to the west of the yard, with walls behind all that stands in them.
    static constexpr float ROOMS_WEST_OF = -60;
    static constexpr float WALK_IN_FROM = 1.5f;
    static constexpr int FEWEST_SEEN = 400;  // his hat and a little more; the hat's crown alone is fewer than 360

    int judged = 0;  // the objects he came to a stop behind, with them his target

    // A door's back is the wall, the hill or the rock it is set in, which he is not to walk behind.
    static bool IsAWayIn(const Ref<WgoData>& record) {
        const Ref<WGODef> definition = record->Definition();
        return definition && !definition->teleportDestinationWgoIds.IsEmpty();
    }

    // Nothing but the keeper's own body stands where he starts.
    bool IsFreeAt(Vector3 feet) const {
        const Ref<Transform> keeper = player->GetTransform()->Root();
        for (const Ref<Collider>& collider : Physics::OverlapBox(feet + Vector3(0, 0.3f, 0.05f), {0.2f, 0.2f, 0.2f})) {
            if (StopsTheKeeper(collider) && !collider->GetTransform()->IsChildOf(keeper)) return false;
        }
        return true;
    }

    // Holds the key south until he has stood still a while.
    void WalkSouthUntilStill() {
        Steer({0, -1});
        Vector3 last = KeeperAt();
        int stillFrames = 0;
        for (int frame = 0; frame < 3 * FRAMES_PER_SECOND && stillFrames < 20; ++frame) {
            Step();
            stillFrames = Vector3::Distance(KeeperAt(), last) < 0.002f ? stillFrames + 1 : 0;
            last = KeeperAt();
        }
        Steer({0, 0});
        RunFor(0.3f);
    }

    // How many pixels of the keeper's own pictures the screen shows, with everything else drawn as the game draws it:
    // the screen drawn with the clocks held and the interface hidden, once without him and once with his figure but
    // not what he does to the ground about him, as the grass bent under his feet.
    int SeenPixelsOfTheKeeper() {
        const List<Ref<Renderer>> figures = FiguresOf(player->View());
        const List<Ref<Canvas>> canvases = Scenes::FindComponents<Canvas>();
        for (const Ref<Canvas>& canvas : canvases) canvas->SetEnabled(false);
        const float timeScale = Time::TimeScale();
        Time::SetTimeScale(0);
        for (const Ref<Renderer>& figure : figures) figure->forceRenderingOff = true;
        StepAndDraw();
        const Picture without = Graphics::CaptureScreen();
        for (const Ref<Renderer>& figure : figures) figure->forceRenderingOff = !Is<SpriteRenderer>(figure);
        StepAndDraw();
        const Picture with = Graphics::CaptureScreen();
        for (const Ref<Renderer>& figure : figures) figure->forceRenderingOff = false;
        Time::SetTimeScale(timeScale);
        for (const Ref<Canvas>& canvas : canvases) canvas->SetEnabled(true);
        int seen = 0;
        for (size_t index = 0; index < with.pixels.size(); ++index)
            if (with.pixels[index] != without.pixels[index]) ++seen;
        return seen;
    }

    // What went wrong walking up to the object from behind, or nothing: also nothing where he can't come from behind.
    std::string WalkUpFromBehind(const Ref<Wgo>& view) {
        const Footprint outline = OutlineOf(view);
        const float height = view->Data()->Position().y;
        const Vector3 start{outline.Middle().x, height, outline.north + BODY_REACH_SOUTH + WALK_IN_FROM};
        if (!IsFreeAt(start)) return {};
        WaitForControl();
        PlacePlayer(YARD, start, "outdoor");
        Step(6);
        WalkSouthUntilStill();
        const bool behindIt = KeeperAt().z > outline.north;
        if (!behindIt || player->GetPlayerInteractionComponent()->WgoUnderInteraction() != view) return {};
        if (IsAWayIn(view->Data())) {
            Screenshot(Format("keeper_behind_door_{0}", view->Data()->id));
            return Format("{0} at {1}: offered from behind its wall at {2}", view->Data()->id,
                          view->Data()->Position().ToString(), KeeperAt().ToString());
        }
        ++judged;
        const int seen = SeenPixelsOfTheKeeper();
        if (seen >= FEWEST_SEEN) return {};
        Screenshot(Format("keeper_hidden_behind_{0}", view->Data()->id));
        return Format("{0} at {1}: {2} pixels of him seen where he stops at {3}", view->Data()->id,
                      view->Data()->Position().ToString(), seen, KeeperAt().ToString());
    }
};

TEST_F(SeenBehindPlayTest, WalkedUpToFromBehindEverythingTheKeeperUsesLeavesHimInSight) {
    for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById(YARD)->wgoDataList.Snapshot()) {
        if (record->IsHidden() || IsOnAFightingField(record) || record->Position().x < ROOMS_WEST_OF) continue;
        const Ref<Wgo> view = StreamIn(YARD, record);
        EmptyTheKeepersHands();
        if (!IsUsable(view)) continue;
        const std::string fault = WalkUpFromBehind(view);
        if (!fault.empty()) ADD_FAILURE() << fault;
    }
    EXPECT_GE(judged, 40) << "stood behind so few of the yard's objects";
}

}  // namespace
}  // namespace hollowmere
