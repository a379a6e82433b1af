#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "support/game/MeadowSquadsPlayTest.h"

namespace hollowmere {
namespace {

// How far from an object's solid outline the keeper stands when it answers him: every station, desk, person and pile
// answers once he is this close, a step before he bumps into it.
constexpr float REACH = 0.3f;
// Nearer than this the keeper has walked up to it until it stopped him; past its side he walked by.
constexpr float TOUCHING = 0.35f;
constexpr float WALKED_BY = -0.1f;
constexpr int KEEPER_LAYER = 10;
// Where along a side the keeper walks up, as a share of half its width.
constexpr float ALONG_THE_SIDE[] = {-0.8f, 0, 0.8f};

struct Side {
    const char* name;
    Vector2 towards;
};
constexpr Side SIDES[] = {{"south", {0, 1}}, {"north", {0, -1}}, {"west", {1, 0}}, {"east", {-1, 0}}};

// The keeper walks up to each object that the player can use, from each side, at its middle and near both ends, as a
// player does who wants to use it; where something else keeps him away, that side is closed.
class ReachPlayTest : public MeadowSquadsPlayTest {
protected:
    static Bounds UnionOf(const List<Bounds>& parts, Vector3 position) {
        if (parts.IsEmpty()) return Bounds(position, Vector3::ZERO);
        Bounds all = parts.First();
        for (const Bounds& part : parts) all.Encapsulate(part);
        return all;
    }

    // What stops the keeper; an object without a solid part of its own is as large as its reach.
    static Bounds OutlineOf(const Ref<Wgo>& view) {
        List<Bounds> solid;
        for (const Ref<Collider>& collider : view->GetComponentsInChildren<Collider>()) {
            const bool stops = !collider->IsTrigger() && Physics::LayersInteract(collider->Layer(), KEEPER_LAYER);
            if (stops && collider->IsEnabled() && collider->GetSceneObject()->IsActiveInHierarchy())
                solid.Add(collider->GetBounds());
        }
        if (!solid.IsEmpty()) return UnionOf(solid, view->Data()->Position());
        List<Bounds> reach;
        for (const Weak<Collider>& collider : view->MainWgoPart()->InteractableColliders())
            if (collider) reach.Add(collider->GetBounds());
        return UnionOf(reach, view->Data()->Position());
    }

    // An object that has something to offer the keeper now, and shows it in a hint.
    bool IsUsable(const Ref<Wgo>& view) const {
        const Ref<WgoPart> part = view ? view->MainWgoPart() : nullptr;
        if (!part || !view->Data()->IsInteractable() || part->InteractableColliders().IsEmpty()) return false;
        const Ref<IWGOInteractionHandler> handler = view->InteractionHandler();
        return handler && (handler->HasInteraction(player) || handler->HasInteraction2(player));
    }

    // The keeper's distance from the side of the outline that he walks towards.
    static float GapTo(const Bounds& outline, const Side& side) {
        const Vector3 at = MainGame::GetPlayerData()->Position();
        if (side.towards.y > 0) return outline.Min().z - at.z;
        if (side.towards.y < 0) return at.z - outline.Max().z;
        if (side.towards.x > 0) return outline.Min().x - at.x;
        return at.x - outline.Max().x;
    }

    static Vector3 StartFor(const Bounds& outline, const Side& side, float along, float height) {
        Vector3 start{outline.center.x, height, outline.center.z};
        if (side.towards.y != 0) {
            start.x += along * outline.extents.x;
            start.z = side.towards.y > 0 ? outline.Min().z - 1 : outline.Max().z + 1;
        } else {
            start.z += along * outline.extents.z;
            start.x = side.towards.x > 0 ? outline.Min().x - 1 : outline.Max().x + 1;
        }
        return start;
    }

    // A flag stands in its stand, and either answers for both.
    static bool IsAnsweredBy(const Ref<Wgo>& target, const Ref<Wgo>& view) {
        constexpr float SAME_SPOT = 0.1f;
        if (target == view) return true;
        return target && Vector3::Distance(target->Data()->Position(), view->Data()->Position()) < SAME_SPOT;
    }

    // Walks up to the object until it answers or he is stopped; false when that side is closed.
    bool WalkUp(const Ref<Wgo>& view, const Side& side, float along) {
        const Bounds outline = OutlineOf(view);
        const std::string scene = MainGame::GetPlayerData()->currentGameSceneId;
        PlacePlayer(scene, StartFor(outline, side, along, view->Data()->Position().y), "outdoor");
        RunFor(0.2f);
        RunUntil([this] { return player->IsControlsEnabled(); }, 30);
        const Ref<PlayerInteractionComponent> reach = player->GetPlayerInteractionComponent();
        Steer(side.towards);
        float answeredAt = -1;
        for (int frame = 0; frame < 90 && answeredAt < 0; ++frame) {
            Step();
            if (IsAnsweredBy(reach->WgoUnderInteraction(), view)) answeredAt = GapTo(outline, side);
        }
        Steer({0, 0});
        RunFor(0.2f);
        const float stoppedAt = GapTo(outline, side);
        if (answeredAt < 0 && (stoppedAt > TOUCHING || stoppedAt < WALKED_BY)) return false;
        // A body or a log lying at its foot is what the keeper takes up there.
        if (answeredAt < 0 && reach->BigDropUnderInteraction()) return false;
        EXPECT_GE(answeredAt, REACH) << "answers " << answeredAt << " away, stopped " << stoppedAt << "; in reach: "
                                     << (reach->WgoUnderInteraction() ? reach->WgoUnderInteraction()->Data()->id : "");
        const Ref<Wgo> answered = reach->WgoUnderInteraction();
        if (answeredAt < 0) return true;
        EXPECT_TRUE(answered) << "it stops answering once the keeper stands still";
        if (answered) EXPECT_NE(HintOver(answered), "") << "no hint shown";
        return true;
    }

    // Every usable object within that distance of the spot answers from each side that the keeper can walk up to.
    void WalkUpToEverything(Vector3 around, float radius) {
        const std::string scene = MainGame::GetPlayerData()->currentGameSceneId;
        List<Ref<WgoData>> records;
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById(scene)->wgoDataList) {
            if (!record->IsHidden() && Vector3::Distance(record->Position(), around) < radius) records.Add(record);
        }
        int walkedUpTo = 0;
        for (const Ref<WgoData>& record : records) {
            PlacePlayer(scene, record->Position() + Vector3(0, 0, -2.5f), "outdoor");
            RunFor(0.3f);
            const Ref<Wgo> view = GameScene::GetWgoViewGlobal(record->UniqueId());
            if (!IsUsable(view)) continue;
            int openSides = 0;
            for (const Side& side : SIDES) {
                for (float along : ALONG_THE_SIDE) {
                    SCOPED_TRACE(testing::Message() << record->id << " at " << record->Position().ToString()
                                                    << " from the " << side.name << ", " << along);
                    if (WalkUp(view, side, along)) ++openSides;
                }
            }
            EXPECT_GT(openSides, 0) << record->id << " has no side to walk up to";
            ++walkedUpTo;
        }
        EXPECT_GT(walkedUpTo, 0);
    }
};

TEST_F(ReachPlayTest, EverythingInTheYardAnswersFromEachSideThatTheKeeperCanWalkUpTo) {
    WalkUpToEverything({0, 0, -2}, 30);
    const Ref<WgoData> bell = MainGame::GetWorldData()->GetWgoData("fight_alarm_bell");
    PlacePlayer("RuinedTemple", bell->Position() + Vector3(0, 0, 2), "outdoor");
    RunFor(0.5f);
    SetDrawing(Drawing::On);
    WalkUp(ViewOf("fight_alarm_bell"), SIDES[1], 0);
    Screenshot("reach_alarm_bell_from_the_north");
}

TEST_F(ReachPlayTest, EverythingOnTheMeadowAnswersFromEachSideThatTheKeeperCanWalkUpTo) {
    for (int seat = 0; seat < 2; ++seat) SeatZombie(seat, seat == 0 ? "long_pike" : "hunting_bow");
    ChooseSquads(true, true);
    EnterThePreFight();
    RunFor(2);
    WalkUpToEverything(MainGame::GetPlayerData()->Position(), 40);
    SetDrawing(Drawing::On);
    WalkUp(ViewOf("field_build_desk"), SIDES[0], 0);
    Screenshot("reach_field_desk_from_the_south");
}

}  // namespace
}  // namespace hollowmere
