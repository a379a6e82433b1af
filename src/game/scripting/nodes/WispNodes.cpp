// Nodes that point the player's wisp at things, walk it, turn it, and switch it on, off and into a fairy.

#include "engine/reflect/Reflect.h"
#include "game/foundation/Direction.h"
#include "game/foundation/MireTimer.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/player/WispController.h"
#include "game/scripting/nodes/Flow_GoTo.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

namespace {

Ref<WispController> PlayerWisp() { return MainGame::GetPlayerController()->GetWispController(); }

// Lets a script name a wisp but falls back on the player's. The first test asks whether the port
// has been set up at all, the second whether it delivered a wisp.
Ref<WispController> GivenOrPlayerWisp(const ValueInput<Ref<WispController>>& input) {
    const Ref<WispController> given = input ? input.Value() : nullptr;
    return given ? given : PlayerWisp();
}

}  // namespace

// The numbers are written out, so a new kind should take a new number and leave these alone. It
// also needs a case in both switches of Flow_PlayerWisp.
enum class PlayerWispControlType { Player = 0, Transform = 1, GDPoint = 2, Vector = 3, WgoData = 4 };
REFLECT_ENUM(PlayerWispControlType);

// Gives the wisp a target, or hands it back to the player. Player control is switched off for
// every other target and stays off until some node or other code enables it again.
class Flow_PlayerWisp final : public HMCustomFlowNode {
    REFLECTED(Flow_PlayerWisp);

    void RegisterPorts() override {
        AddAction([this] { Point(); });
        // Only the port that fits the chosen target is made. AimAt switches on the same field, so
        // it reads just the input that exists.
        switch (targetType) {
            case PlayerWispControlType::GDPoint: gdPoint = AddValueInput<Ref<GDPointData>>("gdPoint"); break;
            case PlayerWispControlType::Transform: customTarget = AddValueInput<Ref<Transform>>("customTarget"); break;
            case PlayerWispControlType::Vector: customVector = AddValueInput<Vector3>("customVector"); break;
            case PlayerWispControlType::WgoData: wgoDataInput = AddValueInput<Ref<WgoData>>("wgoDataInput"); break;
            case PlayerWispControlType::Player: break;
        }
    }

    void Point() const {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        const Ref<WispController> wisp = player->GetWispController();
        if (targetType == PlayerWispControlType::Player) {
            // Back to the player: no target is set here, only the type, and the view is then asked
            // to refresh the wisp's direction.
            player->EnableWispControl();
            wisp->ChangeTargetType(WispTargetType::Transform);
            player->View()->UpdateWispDirection();
        } else {
            player->DisableWispControl();
            AimAt(wisp);
        }
        // Comes last, because the jump goes to the target chosen just above; earlier it would use
        // the previous one.
        if (teleport) wisp->TeleportToTarget(true);
    }

    void AimAt(const Ref<WispController>& wisp) const {
        switch (targetType) {
            case PlayerWispControlType::Transform:
                wisp->ChangeTargetType(WispTargetType::Transform);
                wisp->SetTargetTransform(customTarget.Value());
                return;
            case PlayerWispControlType::GDPoint:
                wisp->ChangeTargetType(WispTargetType::GDPoint);
                wisp->SetTargetGDPoint(gdPoint.Value());
                return;
            case PlayerWispControlType::Vector:
                wisp->ChangeTargetType(WispTargetType::Vector);
                wisp->SetTargetVector(customVector.Value());
                return;
            case PlayerWispControlType::WgoData:
                wisp->ChangeTargetType(WispTargetType::WgoData);
                wisp->SetTargetWgoData(wgoDataInput.Value());
                return;
            case PlayerWispControlType::Player: return;
        }
    }

    PlayerWispControlType targetType = PlayerWispControlType::Player;
    bool teleport = false;
    ValueInput<Ref<GDPointData>> gdPoint;
    ValueInput<Ref<Transform>> customTarget;
    ValueInput<Vector3> customVector;
    ValueInput<Ref<WgoData>> wgoDataInput;
};
REFLECT(Flow_PlayerWisp, HMCustomFlowNode) {
    FIELD(targetType);
    FIELD(teleport);
}

// Walks the wisp's own record, in the target's scene, and lets the wisp follow it there.
class Flow_GoToWisp final : public Flow_GoTo {
public:
    std::string Name() const override { return "GoTo Wisp"; }

private:
    void RegisterPorts() override {
        Flow_GoTo::RegisterPorts();
        wispInput = AddValueInput<Ref<WispController>>("WispInput");
    }

    // Out is called at once, whether or not a walk began. OnFinish is handed to the movement, so
    // when the wisp, its record or the target is missing it is not called from here.
    void GoTo(Flow flow) override {
        const Ref<WispController> wisp = GivenOrPlayerWisp(wispInput);
        const Ref<WgoData> record = wisp ? wisp->GetWispWgoData() : nullptr;
        const Ref<GDPointData> target = Target();
        if (record && target) Walk(wisp, record, target, flow);
        out.Call(flow);
    }

    void Walk(const Ref<WispController>& wisp, const Ref<WgoData>& record, const Ref<GDPointData>& target,
              const Flow& flow) const {
        // The record changes scene before the path starts, so the walk takes place in the target's
        // scene. When both ids already match, the move is skipped.
        if (record->WorldId() != target->GameSceneDataId()) {
            WorldData()->MoveWgoDataToAnotherGameScene(record, target->GameSceneDataId());
        }
        // The scene id is read from the record again here, after the possible move, so it must not
        // be stored in a variable above the move.
        record->GetMovementComponent()->StartPath(
            target->Position(), record->WorldId(), target->GameSceneDataId(), navigation.Value(), speed.Value(),
            fireEventOnFinish.Value(), onFinish.Later(flow), nullptr, MovementComponent::DestinationType::Position);
        // The wisp is aimed at its own record, the one now walking, which is how it follows the
        // path.
        wisp->SetTargetWgoData(record);
        wisp->ChangeTargetType(WispTargetType::WgoData);
    }

    ValueInput<Ref<WispController>> wispInput;
};
REFLECT(Flow_GoToWisp, Flow_GoTo) {}

class Flow_ChangeWispType final : public HMCustomFlowNode {
    REFLECTED(Flow_ChangeWispType);

public:
    std::string Name() const override {
        // The caption can be asked for before the ports are registered, so an input not yet set up
        // shows as Normal.
        const WispType stored = wispType ? wispType.Value() : WispType::Normal;
        return Format("Change Wisp Type to {0}", stored);
    }

private:
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_ChangeWispType::Change);
        out = AddFlowOutput("Out");
        onAnimFinish = AddFlowOutput("OnAnimFinish");
        wispType = AddValueInput<WispType>("WispType");
    }

    // The animation is given a fixed time, whatever it does meanwhile.
    void Change(Flow flow) {
        PlayerWisp()->ChangeWispType(wispType.Value());
        // Out follows straight after the timer is set, so OnAnimFinish comes later and on its own;
        // steps that need the finished look belong there.
        MireTimer::AddTimer(CHANGE_WISP_TYPE_TIME, onAnimFinish.Later(flow));
        out.Call(flow);
    }

    // Written like a constant but reflected as a field, so its value can differ from one node to
    // another.
    float CHANGE_WISP_TYPE_TIME = 1;
    FlowOutput out;
    FlowOutput onAnimFinish;
    ValueInput<WispType> wispType;
};
REFLECT(Flow_ChangeWispType, HMCustomFlowNode) { FIELD(CHANGE_WISP_TYPE_TIME); }

class Flow_ChangeWispState final : public HMCustomFlowNode {
public:
    std::string Name() const override {
        // Without a registered input the caption reads "Disable Wisp", the same as for false.
        const bool shows = isEnable && isEnable.Value();
        return shows ? "Enable Wisp" : "Disable Wisp";
    }

private:
    void RegisterPorts() override {
        AddAction([this] {
            const bool shown = isEnable.Value();
            // The flag in the player's data and the live wisp are changed together; setting only
            // one would let them disagree.
            PlayerData()->isWispEnabled = shown;
            PlayerWisp()->ChangeActiveState(shown);
        });
        isEnable = AddValueInput<bool>("IsEnable");
    }

    ValueInput<bool> isEnable;
};
REFLECT(Flow_ChangeWispState, HMCustomFlowNode) {}

class Flow_SetWispDirection final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        AddAction([this] {
            // The chosen direction is turned into a vector on the X and Z axes, the form that
            // SetDirection is given.
            GivenOrPlayerWisp(wispInput)->SetDirection(DirectionExtensions::ConvertToVector2XZ(direction.Value()));
        });
        direction = AddValueInput<Direction>("direction");
        wispInput = AddValueInput<Ref<WispController>>("WispInput");
    }

    ValueInput<Direction> direction;
    ValueInput<Ref<WispController>> wispInput;
};
REFLECT(Flow_SetWispDirection, HMCustomFlowNodeWithWgoData) {}

}  // namespace hollowmere
