// Nodes that move the player and the world objects that walk.

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemType.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/foundation/Direction.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GDPointTeleportData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/WgoTeleportData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/movement/MovementType.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/player/body/PlayerLocalAreaMovement.h"
#include "game/scripting/nodes/Flow_GoTo.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/ui/hud/SleepAnimType.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

// Ends a walk in one of three ways chosen by the two flags: through the record's mover, through
// the player's mover, or at the player's physical body. goTo counts only while stopPlayer is set.
class Flow_StopGoTo : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_StopGoTo);

public:
    std::string Name() const override {
        if (!stopPlayer) return "Stop GoTo Wgo";
        return goTo ? "Stop GoTo Player" : "Stop Player";
    }
    float MinWidth() const override { return 200; }

protected:
    void RegisterPorts() override {
        // The record's port is registered only when a record is to be stopped; RecordMover, which
        // reads it, is reached under the same condition.
        if (!stopPlayer) HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { Stop(); });
    }

    virtual void Stop() {
        // Without goTo the player is halted at the body, and the movement component is left alone.
        if (stopPlayer && !goTo) {
            MainGame::GetPlayerController()->PhysicalBody()->StopMoving();
            return;
        }
        StopMover(stopPlayer ? MainGame::GetPlayerController()->GetMovementComponent() : RecordMover());
    }

    static void StopMover(const Ref<MovementComponent>& mover) {
        // A missing mover and one that stands still are both passed over, so ForceStop reaches
        // only a walk that is under way.
        if (mover && mover->IsMoving()) mover->ForceStop();
    }

    Ref<MovementComponent> RecordMover() const {
        const Ref<WgoData> record = GetWgoData();
        return record ? record->GetMovementComponent() : nullptr;
    }

    bool stopPlayer = false;
    bool goTo = true;
};
REFLECT(Flow_StopGoTo, HMCustomFlowNodeWithWgoData) {
    FIELD(stopPlayer);
    FIELD(goTo);
}

class Flow_IsMovingByMovementComponent final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddCondition([this] { return IsMoving(); }, "<color=green>✔</color>", "<color=red>✘</color>");
    }

    // Without a record the answer is no: repeating the last one could send a script down the wrong branch.
    bool IsMoving() {
        const Ref<WgoData> wgoData = GetWgoData();
        if (!wgoData) {
            Log::Error("Flow_IsMovingByMovementComponent: WGOData is null");
            isMovingByMovementComponent = false;
            return false;
        }
        // A record without a movement component counts as standing still.
        const Ref<MovementComponent> mover = wgoData->GetMovementComponent();
        isMovingByMovementComponent = mover && mover->IsMoving();
        return isMovingByMovementComponent;
    }

    bool isMovingByMovementComponent = false;
};
REFLECT(Flow_IsMovingByMovementComponent, HMCustomFlowNodeWithWgoData) {}

class Flow_SetWgoMovementPauseState final : public HMCustomFlowNodeWithWgoData {
public:
    std::string Name() const override {
        // The port handle is tested before its value is read, so the caption can be built before
        // the ports are registered; until then the node reads as Resume.
        const bool storedPause = isPaused && isPaused.Value();
        return storedPause ? "<color=#ff5d5d>⏸</color> Pause WGO Movement"
                           : "<color=#5dff5d>▶</color> Resume WGO Movement";
    }

private:
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] {
            const Ref<WgoData> record = GetWgoData();
            const Ref<MovementComponent> mover = record ? record->GetMovementComponent() : nullptr;
            // One node serves both ways: true pauses the mover and false resumes it. A record
            // without a mover is left as it is.
            if (mover) mover->SetIsPaused(isPaused.Value());
        });
        isPaused = AddValueInput<bool>("isPaused");
    }

    ValueInput<bool> isPaused;
};
REFLECT(Flow_SetWgoMovementPauseState, HMCustomFlowNodeWithWgoData) {}

// Moves the player to a graph point, a world object or an object's dock point. Control is taken
// from the player first; then the destination is built and handed to PlayerController::Teleport,
// with OnSceneLoaded travelling along as a callback. The reflected fields decide which ports
// exist, and Destination reads just the matching ones.
class Flow_TeleportPlayer final : public HMCustomFlowNode {
    REFLECTED(Flow_TeleportPlayer);

public:
    enum class TeleportDestination { GDPoint = 0, Wgo = 1, DockPoint = 2 };

private:
    static constexpr float FADE_DELAY = 0.3f;

    void RegisterPorts() override {
        AddFlowInput("In", &Flow_TeleportPlayer::Teleport);
        out = AddFlowOutput("Out");
        onSceneLoaded = AddFlowOutput("OnSceneLoaded");
        if (isNeedApplyPreset) presetNameToApply = AddValueInput<std::string>("presetNameToApply");
        // A point needs GDPointData and the other two kinds share WgoData. A new kind needs both
        // its port here and its case in Destination.
        if (teleportDestination == TeleportDestination::GDPoint) {
            gdPointData = AddValueInput<Ref<GDPointData>>("GDPointData");
        } else {
            wgoData = AddValueInput<Ref<WgoData>>("WgoData");
        }
    }

    void Teleport(Flow flow) {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        // Taken before the teleport is asked for, so the player does not walk on in the meantime.
        // A null destination or a refusal gives it back below; after a successful start this node
        // does not.
        player->SetControlTakenType(TakenControlType::ByTeleport, false);
        const Ref<TeleportDataBase> destination = Destination(onSceneLoaded.Later(flow));
        // A teleport that never starts would never give the control back by itself.
        if (!destination || !PlayerController::Teleport(destination)) {
            player->SetControlTakenType(TakenControlType::ByTeleport, true);
        }
        // Out goes on at once, whether or not the teleport started; steps that need the new scene
        // belong on OnSceneLoaded.
        out.Call(flow);
    }

    // Null means that there is nowhere to go, and Teleport then gives the control back. The preset
    // is read only with its flag set, since its port is not registered otherwise.
    Ref<TeleportDataBase> Destination(Callback<> onLoaded) const {
        const std::string preset = isNeedApplyPreset ? presetNameToApply.Value() : std::string();
        const bool noFade = !doFade;
        switch (teleportDestination) {
            case TeleportDestination::GDPoint: {
                const Ref<GDPointData> point = gdPointData.Value();
                if (!point) return nullptr;
                return New<GDPointTeleportData>(point, preset, std::string(), onLoaded, noFade, FADE_DELAY);
            }
            case TeleportDestination::Wgo:
            case TeleportDestination::DockPoint: {
                const bool toDockPoint = teleportDestination == TeleportDestination::DockPoint;
                // A dock point may fall back on the script's own record through
                // WgoDataParamOrSelf, while a plain object has to come from the port.
                const Ref<WgoData> target = toDockPoint ? WgoDataParamOrSelf(wgoData) : wgoData.Value();
                if (!target) return nullptr;
                return New<WgoTeleportData>(target->id, preset, std::string(), toDockPoint, onLoaded, noFade,
                                            FADE_DELAY);
            }
        }
        // Reached only by a value outside the enum, which then counts as a missing destination.
        return nullptr;
    }

    TeleportDestination teleportDestination = TeleportDestination::GDPoint;
    bool isNeedApplyPreset = false;
    // Passed on inverted, as noFade, so by default the teleport asks for no fade.
    bool doFade = false;
    FlowOutput out;
    FlowOutput onSceneLoaded;
    ValueInput<std::string> presetNameToApply;
    ValueInput<Ref<GDPointData>> gdPointData;
    ValueInput<Ref<WgoData>> wgoData;
};
REFLECT_ENUM(Flow_TeleportPlayer::TeleportDestination);
REFLECT(Flow_TeleportPlayer, HMCustomFlowNode) {
    FIELD(teleportDestination);
    FIELD(isNeedApplyPreset);
    FIELD(doFade);
}

class Flow_GetPlayerPos final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddValueOutput("Pos", [] { return MainGame::GetPlayerController()->GetTransform()->Position(); });
    }
};
REFLECT(Flow_GetPlayerPos, HMCustomFlowNode) {}

class Flow_LockPlayerMovement final : public HMCustomFlowNode {
    REFLECTED(Flow_LockPlayerMovement);

public:
    std::string Name() const override { return isLock ? "Lock Player Movement" : "Unlock Player Movement"; }

private:
    void RegisterPorts() override {
        AddAction([this] { MainGame::GetPlayerController()->PhysicalBody()->LockMovement(isLock); });
    }

    bool isLock = false;
};
REFLECT(Flow_LockPlayerMovement, HMCustomFlowNode) { FIELD(isLock); }

// Turns the player or a record, by a vector or by a named direction. The two flags are independent
// and pick the ports as well as the branch, so RegisterPorts, Turn and TurnPlayer have to test
// them alike.
class Flow_SetDirection final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_SetDirection);

public:
    std::string Name() const override { return isForPlayer ? "Set Direction Player" : "Set Direction WgoData"; }

private:
    void RegisterPorts() override {
        AddAction([this] { Turn(); });
        if (!isForPlayer) HMCustomFlowNodeWithWgoData::RegisterPorts();
        if (setDirectionToPos) {
            lookAtPos = AddValueInput<Vector3>("lookAtPos");
        } else {
            direction = AddValueInput<Direction>("direction");
        }
    }

    // The player only turns on screen; a record's facing is saved.
    void Turn() const {
        if (isForPlayer) {
            TurnPlayer();
            return;
        }
        const Ref<WgoData> record = GetWgoData();
        if (!record) return;
        if (setDirectionToPos) {
            // Facing lies on the ground plane, so the height is dropped: (3, 5, 4) gives (3, 4).
            const Vector3 at = lookAtPos.Value();
            record->direction->SetValue(Vector2(at.x, at.z));
        } else {
            // The record holds a vector, so the named direction is converted first; the player's
            // animation takes the name as it is.
            record->direction->SetValue(DirectionExtensions::ConvertToVector2XZ(direction.Value()));
        }
    }

    void TurnPlayer() const {
        const Ref<PlayerAnimation> animation = MainGame::GetPlayerController()->View()->GetPlayerAnimation();
        if (setDirectionToPos) {
            const Vector3 at = lookAtPos.Value();
            animation->SetDirection(Vector2(at.x, at.z));
        } else {
            animation->SetDirection(direction.Value());
        }
    }

    bool isForPlayer = false;
    bool setDirectionToPos = false;
    ValueInput<Vector3> lookAtPos;
    ValueInput<Direction> direction;
};
REFLECT(Flow_SetDirection, HMCustomFlowNodeWithWgoData) {
    FIELD(isForPlayer);
    FIELD(setDirectionToPos);
}

// Puts the player to sleep through the energy system. Out runs on at once, while OnFinished and
// OnFinishedIfNoNeedToSleep are handed over as callbacks tied to the same flow. A connected bed
// decides the animation in place of animType.
class Flow_GoToSleep final : public HMCustomFlowNode {
    REFLECTED(Flow_GoToSleep);

public:
    bool IsWgoDataConnected() const { return bed.IsConnected(); }

private:
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_GoToSleep::Sleep);
        out = AddFlowOutput("Out");
        onFinished = AddFlowOutput("OnFinished");
        if (!sleepWithMaxEnergy) onFinishedIfNoNeedToSleep = AddFlowOutput("OnFinishedIfNoNeedToSleep");
        bed = AddValueInput<Ref<WgoData>>("WgoData");
    }

    void Sleep(Flow flow) {
        // The output for an unneeded sleep is registered only without sleepWithMaxEnergy, so the
        // same flag is tested here and an empty callback takes its place. Binding it regardless
        // would use a port that was not created.
        const Callback<> notNeeded = sleepWithMaxEnergy ? Callback<>() : onFinishedIfNoNeedToSleep.Later(flow);
        PlayerData()->energySystem->StartSleeping(onFinished.Later(flow), notNeeded, sleepWithoutSavingGame,
                                                  sleepWithMaxEnergy, BedAnimation(), sleepDuration);
        out.Call(flow);
    }

    // No connection gives the configured animType. A connected port with a null record logs an
    // error and falls back to the same animType, so the sleep still goes ahead.
    SleepAnimType BedAnimation() const {
        if (!IsWgoDataConnected()) return animType;
        const Ref<WgoData> record = bed.Value();
        if (!record) {
            Log::Error("Flow_GoToSleep: WgoData is connected but null");
            return animType;
        }
        // An upgrade of 0 gives the straw bed, 1 or more the regular one; animType plays no part
        // here.
        return record->GetGameRes(BED_UPGRADE_GAME_RES) < 1 ? SleepAnimType::StrawBed : SleepAnimType::RegularBed;
    }

    bool sleepWithoutSavingGame = false;
    bool sleepWithMaxEnergy = false;
    SleepAnimType animType = SleepAnimType::None;
    float sleepDuration = 1.5f;
    // A reflected field rather than a constant, so the resource that marks an upgraded bed can
    // differ between nodes.
    std::string BED_UPGRADE_GAME_RES = "bed_upgrade";
    FlowOutput out;
    FlowOutput onFinished;
    FlowOutput onFinishedIfNoNeedToSleep;
    ValueInput<Ref<WgoData>> bed;
};
REFLECT(Flow_GoToSleep, HMCustomFlowNode) {
    FIELD(sleepWithoutSavingGame);
    FIELD(sleepWithMaxEnergy);
    FIELD(animType);
    FIELD(sleepDuration);
    FIELD(BED_UPGRADE_GAME_RES);
}

class Flow_StartResting final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([] { PlayerData()->energySystem->StartResting(); });
    }
};
REFLECT(Flow_StartResting, HMCustomFlowNode) {}

// Puts on or takes off the player's armor and sword. isEnabled picks the side, and each side heeds
// different flags: equipping looks at withHelmet and withSword, taking off looks at withArmor.
class Flow_SetPlayerArmorState final : public HMCustomFlowNode {
    REFLECTED(Flow_SetPlayerArmorState);

public:
    std::string Name() const override {
        if (!isEnabled) return withArmor ? "Unequip Sword and Armor" : "Unequip Sword";
        std::string caption = "Equip Armor";
        // The helmet is mentioned only when it is missing, so the default caption is "Equip
        // Armor"; with the helmet off and the sword on it becomes "Equip Armor (no helmet) and
        // Sword".
        if (!withHelmet) caption += " (no helmet)";
        if (withSword) caption += " and Sword";
        return caption;
    }

private:
    void RegisterPorts() override {
        AddAction([this] { isEnabled ? Equip() : TakeOff(); });
    }

    void Equip() const {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        // Armor goes on whatever withArmor says; the helmet follows its own flag.
        player->SetArmorView(true, std::nullopt, withHelmet);
        if (withSword) player->GetAttackComponent()->EquipWeapon(ItemType::Sword);
    }

    void TakeOff() const {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        // The weapon goes even with withSword off, while the armor stays on unless withArmor asks
        // for it too. The helmet argument below is true whatever withHelmet holds.
        player->GetAttackComponent()->UnequipWeapon();
        if (withArmor) player->SetArmorView(false, std::nullopt, true);
    }

    bool isEnabled = false;
    bool withArmor = false;
    bool withSword = false;
    bool withHelmet = true;
};
REFLECT(Flow_SetPlayerArmorState, HMCustomFlowNode) {
    FIELD(isEnabled);
    FIELD(withArmor);
    FIELD(withSword);
    FIELD(withHelmet);
}

// Puts down what the player carries overhead. A single dropped item stays in lastDroppedItem, so
// the "item" output can still give it after the action, until the next run.
class Flow_PlayerDropOverhead final : public HMCustomFlowNode {
    REFLECTED(Flow_PlayerDropOverhead);

    void RegisterPorts() override {
        AddAction([this] { Drop(); });
        AddValueOutput("item", [this] { return lastDroppedItem; });
    }

    // Several carried items go down only all together, and then the node names none of them.
    void Drop() {
        // Cleared first, so that a run that drops nothing, or several items, does not leave the
        // item of an earlier run on the output.
        lastDroppedItem = nullptr;
        const Ref<hollowmere::PlayerData> player = PlayerData();
        if (player->HasMultipleOverheadItems()) {
            // With dropAll off, several carried items stay overhead and the run ends without a
            // drop.
            if (dropAll) player->DropAllOverheadItems();
            return;
        }
        if (!player->HasOverheadItem()) return;
        // Taken before the drop, while the player still holds the item.
        lastDroppedItem = player->OverheadItem();
        player->DropOverheadItem();
    }

    bool dropAll = false;
    Ref<Item> lastDroppedItem;
};
REFLECT(Flow_PlayerDropOverhead, HMCustomFlowNode) { FIELD(dropAll); }

}  // namespace hollowmere
