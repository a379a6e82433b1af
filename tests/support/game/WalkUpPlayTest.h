#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/navigation/graphs/TeleportMilestoneInteractionHandler.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "support/game/CarriedZombie.h"
#include "support/game/MeadowSquadsPlayTest.h"

namespace hollowmere {

// A flat box on the ground: x from `west` to `east`, z from `south` to `north`.
struct Footprint {
    float west = 0, east = 0, south = 0, north = 0;

    static Footprint Of(const Bounds& bounds) {
        return {bounds.Min().x, bounds.Max().x, bounds.Min().z, bounds.Max().z};
    }
    void Take(const Footprint& other) {
        west = std::min(west, other.west);
        east = std::max(east, other.east);
        south = std::min(south, other.south);
        north = std::max(north, other.north);
    }
    Vector2 Middle() const { return {(west + east) / 2, (south + north) / 2}; }
};

// The keeper walked up to the objects of the shipped world, and what they offer him where he stops.
class WalkUpPlayTest : public MeadowSquadsPlayTest {
public:
    // How far the keeper's body reaches past his position towards each side he walks to: his capsule stands a little
    // to the north of his feet.
    static constexpr float BODY_REACH_NORTH = 0.2f;
    static constexpr float BODY_REACH_SOUTH = 0.1f;
    static constexpr float BODY_REACH_SIDEWAYS = 0.15f;

protected:
    static constexpr int KEEPER_LAYER = 10;

    // The ground is seen foreshortened, so a stick leant up the screen walks the keeper less far north than east.
    static Vector2 WalkedWay(Vector2 stick) {
        constexpr float SCREEN_DEPTH = 0.8f;
        return Vector2{stick.x, stick.y * SCREEN_DEPTH}.Normalized();
    }

    static bool StopsTheKeeper(const Ref<Collider>& collider) {
        return !collider->IsTrigger() && Physics::LayersInteract(collider->Layer(), KEEPER_LAYER);
    }

    // Nothing that stops the keeper stands where his body would be with his feet at `feet`.
    bool HasRoomAt(Vector3 feet) const {
        const Ref<Transform> keeper = player->GetTransform()->Root();
        for (const Ref<Collider>& collider :
             Physics::OverlapBox(feet + Vector3(0, 0.3f, 0.05f), {0.18f, 0.2f, 0.18f})) {
            if (StopsTheKeeper(collider) && !collider->GetTransform()->IsChildOf(keeper)) return false;
        }
        return true;
    }

    // What stops the keeper, or, for an object that never stops him, what he reaches.
    static List<Ref<Collider>> SolidCollidersOf(const Ref<Wgo>& view) {
        List<Ref<Collider>> solid;
        for (const Ref<Collider>& collider : view->GetComponentsInChildren<Collider>()) {
            if (StopsTheKeeper(collider) && collider->IsEnabled() && collider->GetSceneObject()->IsActiveInHierarchy())
                solid.Add(collider);
        }
        return solid;
    }

    static std::optional<Footprint> FootprintOf(const List<Ref<Collider>>& colliders) {
        std::optional<Footprint> all;
        for (const Ref<Collider>& collider : colliders) {
            const Footprint one = Footprint::Of(collider->GetBounds());
            all ? all->Take(one) : void(all = one);
        }
        return all;
    }

    static Footprint OutlineOf(const Ref<Wgo>& view) {
        if (const auto solid = FootprintOf(SolidCollidersOf(view))) return *solid;
        List<Ref<Collider>> reach;
        for (const Weak<Collider>& collider : view->MainWgoPart()->InteractableColliders())
            if (collider) reach.Add(collider.Get());
        if (const auto reached = FootprintOf(reach)) return *reached;
        const Vector3 at = view->Data()->Position();
        return {at.x, at.x, at.z, at.z};
    }

    // An object that has something to offer the keeper now.
    bool Offers(const Ref<Wgo>& view) const {
        const Ref<IWGOInteractionHandler> handler = view ? view->InteractionHandler() : nullptr;
        return handler && (handler->HasInteraction(player) || handler->HasInteraction2(player));
    }

    bool IsUsable(const Ref<Wgo>& view) const {
        const Ref<WgoPart> part = view ? view->MainWgoPart() : nullptr;
        return part && view->Data()->IsInteractable() && !part->InteractableColliders().IsEmpty() && Offers(view);
    }

    // A flag stands in its stand, and either answers for both.
    static bool IsAnsweredBy(const Ref<Wgo>& target, const Ref<Wgo>& view) {
        constexpr float SAME_SPOT = 0.1f;
        if (target == view) return true;
        return target && Vector3::Distance(target->Data()->Position(), view->Data()->Position()) < SAME_SPOT;
    }

    // The object is the keeper's target, offers him something and hangs its hint up.
    bool AnswersTheKeeper(const Ref<Wgo>& view) const {
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        return IsAnsweredBy(target, view) && Offers(target) && !HintOver(target).empty();
    }

    std::string TargetId() const {
        const Ref<Wgo> target = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
        return target ? target->Data()->id : std::string();
    }

    static Vector3 KeeperAt() { return MainGame::GetPlayerData()->Position(); }

    // How far the keeper's body is from the outline, every way.
    static float DistanceTo(const Footprint& outline) {
        const Vector3 at = KeeperAt();
        const float dx =
            std::max({outline.west - BODY_REACH_SIDEWAYS - at.x, at.x - outline.east - BODY_REACH_SIDEWAYS, 0.0f});
        const float dz =
            std::max({outline.south - BODY_REACH_NORTH - at.z, at.z - outline.north - BODY_REACH_SOUTH, 0.0f});
        return std::sqrt(dx * dx + dz * dz);
    }

    static void EmptyTheKeepersHands() {
        const Ref<PlayerData> keeper = MainGame::GetPlayerData();
        while (keeper->HasOverheadItem()) keeper->RemoveOverheadItem();
    }

    // What the keeper carries up to an object that takes something.
    static constexpr const char* CARRIED[] = {"wood", "body", "zombie"};

    void Carry(std::string_view carried) {
        EmptyTheKeepersHands();
        if (carried == "zombie") {
            CarryNewZombie();
        } else {
            MainGame::GetPlayerData()->AddOverheadItem(carried == "body" ? NewBody("villager")
                                                                         : New<Item>(std::string(carried), 1));
        }
    }

    // What of `CARRIED` the object takes from the keeper's arms, or nothing; his hands are empty again after.
    std::string WhatItTakes(const Ref<Wgo>& view) {
        std::string taken;
        for (const std::string_view carried : CARRIED) {
            Carry(carried);
            if (IsUsable(view)) taken = carried;
            EmptyTheKeepersHands();
            if (!taken.empty()) break;
        }
        return taken;
    }

    // Gives the keeper what the object takes, when it offers nothing to empty hands; false when nothing serves.
    bool CarryWhatItTakes(const Ref<Wgo>& view) {
        EmptyTheKeepersHands();
        if (IsUsable(view)) return true;
        const std::string taken = WhatItTakes(view);
        if (taken.empty()) return false;
        Carry(taken);
        return true;
    }

    void WaitForControl() {
        for (int frame = 0; frame < 60 * FRAMES_PER_SECOND && !player->IsControlsEnabled(); ++frame) Step();
    }

    Ref<Wgo> StreamIn(const std::string& scene, const Ref<WgoData>& record) {
        PlacePlayer(scene, record->Position() + Vector3(0, 0, -2.5f), "outdoor");
        for (int frame = 0; frame < 120; ++frame) {
            const Ref<Wgo> view = GameScene::GetWgoViewGlobal(record->UniqueId());
            if (view && view->MainWgoPart()) return view;
            Step();
        }
        return nullptr;
    }

    static constexpr const char* WORLD_SCENES[] = {"RuinedTemple", "NorthRuinedTemple", "Prison"};

    // The fighting fields lie far to the east of the yard, and are walked on only in a fight.
    static bool IsOnAFightingField(const Ref<WgoData>& record) { return record->Position().x > 150; }

    using PlacedRecords = List<std::pair<std::string, Ref<WgoData>>>;

    // Every object placed in the world's scenes, shared out in turn among `shares` tests, so that they run side by
    // side.
    static PlacedRecords PlacedShare(int share, int shares) {
        PlacedRecords records;
        int index = 0;
        for (const char* scene : WORLD_SCENES) {
            for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById(scene)->wgoDataList) {
                if (record->IsHidden() || IsOnAFightingField(record)) continue;
                if (index++ % shares == share) records.Add({scene, record});
            }
        }
        return records;
    }

    // A keeper who has lit a milestone may use every milestone.
    static void LightTheMilestones() {
        MainGame::GetPlayerData()->SetRes(TeleportMilestoneInteractionHandler::MILESTONES_ACTIVATED, 1);
    }
};

}  // namespace hollowmere
