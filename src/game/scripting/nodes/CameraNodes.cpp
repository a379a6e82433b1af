// Nodes that move and shake the camera, show the cinematic bars and play timelines and staged scenes. Each fires
// `Out` at once and a second output when the effect is over; an effect that cannot run reports over at once.

#include "engine/animation/TimelineDirector.h"
#include "engine/core/Log.h"
#include "engine/core/math/Math.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/cinematics/CinematicsSceneDisplayManager.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UICinematic.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// Each node takes a flow in, starts an effect and lets the flow continue on two outputs. A
// callback made by Later usually carries the flow to the second output; the timeline node instead
// subscribes to its director and keeps the flow in a field until the stop event. Effects are
// started before `Out` is called, so one that reports while it is being started does so ahead of
// `Out`. Options on the nodes choose which target ports exist and which camera call is made.
constexpr float INSTANT_DURATION = 0.00001f;

Ref<CameraController> MainController() { return CameraSystem::Instance()->GetCameraController(CameraType::Main); }

}  // namespace

class Flow_CameraAnim final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_CameraAnim::Play);
        out = AddFlowOutput("Out");
        onFinished = AddFlowOutput("OnFinished");
        animationName = AddValueInput<std::string>("animationName");
    }

    void Play(Flow flow) {
        // The callback holds the flow of this call, so the second output goes on with the flow
        // that started this animation.
        CameraSystem::Instance()->GetMainCamera()->PlayAnimation(animationName.Value(), onFinished.Later(flow));
        out.Call(flow);
    }

    FlowOutput out;
    FlowOutput onFinished;
    ValueInput<std::string> animationName;
};
REFLECT(Flow_CameraAnim, HMCustomFlowNode) {}

// The options are ranked, not exclusive: returnToPlayer beats useWgoDataAsTarget, which beats
// useGdPointAsTarget, then setPosition, and with none set a transform is the target. The caption,
// the ports and the two target methods must all keep this order, or a method would read a port
// that was not registered. With both returnToPlayer and setPosition set, for example, the camera
// goes to the player and no target port exists.
class Flow_CameraFly final : public HMCustomFlowNode {
    REFLECTED(Flow_CameraFly);

public:
    std::string Name() const override {
        if (returnToPlayer) return "Camera Fly to Player";
        if (useWgoDataAsTarget) return "Camera Fly to WgoData";
        if (useGdPointAsTarget) return "Camera Fly to GDPoint";
        return "Camera Fly";
    }

private:
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_CameraFly::Fly);
        out = AddFlowOutput("Out");
        onFlyComplete = AddFlowOutput("OnFlyComplete");
        RegisterTargetInput();
        duration = AddValueInput<float>("duration", 1.0f);
    }

    void RegisterTargetInput() {
        // The player is found through MainGame, so this mode needs no target port.
        if (returnToPlayer) return;
        if (useWgoDataAsTarget) {
            targetWgoData = AddValueInput<Ref<WgoData>>("targetWgoData");
        } else if (useGdPointAsTarget) {
            targetGdPoint = AddValueInput<Ref<GDPointData>>("targetGdPoint");
        } else if (setPosition) {
            targetPosition = AddValueInput<Vector3>("targetPosition");
        } else {
            targetTransform = AddValueInput<Ref<Transform>>("targetTransform");
        }
    }

    // A duration of nothing places the camera and reports before `Out`.
    void Fly(Flow flow) {
        const Ref<CameraController> controller = MainController();
        float seconds = duration.Value();
        // A tiny duration of either sign is taken as exactly zero, so 0.000005 places the camera
        // instead of flying it.
        if (Math::Abs(seconds) < INSTANT_DURATION) seconds = 0;
        const Callback<> done = onFlyComplete.Later(flow);
        // Just one of the three branches runs, so the completion callback is handed out or called
        // once. Without a controller the flight counts as over and the graph does not hang.
        if (!controller) {
            done();
        } else if (const Ref<Transform> followed = FollowedTransform()) {
            controller->SetTarget(followed, seconds, done);
        } else {
            controller->SetPosition(TargetPosition(), seconds, done);
        }
        out.Call(flow);
    }

    // What the camera follows; none when it flies to a fixed place.
    Ref<Transform> FollowedTransform() const {
        if (returnToPlayer) return MainGame::GetPlayerController()->View()->GetTransform();
        if (useWgoDataAsTarget) {
            const Ref<WgoData> record = targetWgoData.Value();
            const Ref<Wgo> view = record ? GameScene::GetWgoViewGlobal(record->UniqueId()) : nullptr;
            // A record without a view gives null here, and Fly then uses the position kept in the
            // record itself.
            return view ? view->GetTransform() : nullptr;
        }
        if (useGdPointAsTarget || setPosition) return nullptr;
        return targetTransform.Value();
    }

    // Asked only when FollowedTransform found nothing, which includes a world object that has data
    // but no view.
    Vector3 TargetPosition() const {
        if (useWgoDataAsTarget) {
            const Ref<WgoData> record = targetWgoData.Value();
            return record ? record->Position() : Vector3();
        }
        if (useGdPointAsTarget) {
            const Ref<GDPointData> point = targetGdPoint.Value();
            return point ? point->Position() : Vector3();
        }
        return setPosition ? targetPosition.Value() : Vector3();
    }

    bool returnToPlayer = false;
    bool setPosition = false;
    bool useGdPointAsTarget = false;
    bool useWgoDataAsTarget = false;
    FlowOutput out;
    FlowOutput onFlyComplete;
    ValueInput<Ref<WgoData>> targetWgoData;
    ValueInput<Ref<GDPointData>> targetGdPoint;
    ValueInput<Vector3> targetPosition;
    ValueInput<Ref<Transform>> targetTransform;
    ValueInput<float> duration;
};
REFLECT(Flow_CameraFly, HMCustomFlowNode) {
    FIELD(returnToPlayer);
    FIELD(setPosition);
    FIELD(useGdPointAsTarget);
    FIELD(useWgoDataAsTarget);
}

class Flow_SetCameraTarget final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_SetCameraTarget::Follow);
        out = AddFlowOutput("Out");
        duration = AddValueInput<float>("Duration");
        target = AddValueInput<Ref<Transform>>("Target");
        onFinished = AddFlowOutput("OnFinished");
    }

    void Follow(Flow flow) {
        const Ref<Transform> followed = target.Value();
        if (!followed) {
            Log::Message("Flow_SetCameraTarget: No camera target was set.");
            // With nothing to follow, the camera is left as it is and the second output still
            // fires, so a graph waiting on it goes on.
            onFinished.Call(flow);
        } else if (duration.Value() != 0) {
            CameraController::SetFollowTarget(followed, duration.Value(), onFinished.Later(flow));
        } else {
            // The instant call takes no callback, so the node reports the end itself. In this
            // branch and the one without a target, OnFinished comes before `Out`.
            CameraController::SetFollowTargetInstant(followed);
            onFinished.Call(flow);
        }
        out.Call(flow);
    }

    FlowOutput out;
    FlowOutput onFinished;
    ValueInput<float> duration;
    ValueInput<Ref<Transform>> target;
};
REFLECT(Flow_SetCameraTarget, HMCustomFlowNode) {}

class Flow_PlayCameraNoise final : public HMCustomFlowNode {
    REFLECTED(Flow_PlayCameraNoise);

    void RegisterPorts() override {
        AddFlowInput("In", &Flow_PlayCameraNoise::Shake);
        out = AddFlowOutput("Out");
        duration = AddValueInput<float>("Duration");
        onFinished = AddFlowOutput("OnFinished");
    }

    void Shake(Flow flow) {
        const float seconds = duration.Value();
        const Ref<CameraSystem> cameras = CameraSystem::Instance();
        // The active controller is shaken, whichever that is, while the fly node moves the main
        // one.
        const Ref<CameraController> controller = cameras ? cameras->ActiveCameraController() : nullptr;
        if (seconds == 0 || !controller) {
            // Only a zero duration is logged; a missing controller ends the effect silently.
            if (seconds == 0) Log::Message("Flow_PlayCameraNoise: Noise duration can't be 0.");
            onFinished.Call(flow);
        } else {
            // The stored fade and amplitude count only with the extra options on. A node holding a
            // fade of 0.5 and an amplitude of 3 with the options off shakes with 0 and 1.
            const float fade = useAdditionalOptions ? fadeDuration : 0;
            const float strength = useAdditionalOptions ? amplitude : 1;
            controller->ShakeCamera(type, seconds, fade, strength, onFinished.Later(flow));
        }
        out.Call(flow);
    }

    CameraNoiseType type = CameraNoiseType::Shake;
    bool useAdditionalOptions = false;
    float fadeDuration = 0;
    float amplitude = 1;
    FlowOutput out;
    FlowOutput onFinished;
    ValueInput<float> duration;
};
REFLECT(Flow_PlayCameraNoise, HMCustomFlowNode) {
    FIELD(type);
    FIELD(useAdditionalOptions);
    FIELD(fadeDuration);
    FIELD(amplitude);
}

class Flow_Cinematic final : public HMCustomFlowNode {
public:
    std::string Name() const override {
        // The port is tested before it is read, so the caption also works while no ports are
        // registered, and then says Disable.
        const bool shows = enable && enable.Value();
        return shows ? "Enable Cinematic" : "Disable Cinematic";
    }

private:
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_Cinematic::Toggle);
        out = AddFlowOutput("Out");
        onFinished = AddFlowOutput("OnFinished");
        enable = AddValueInput<bool>("enable");
        immediate = AddValueInput<bool>("immediate");
    }

    void Toggle(Flow flow) {
        const Ref<UICinematic> bars = MireUI::Get<UICinematic>();
        if (enable.Value()) {
            // Both directions get the same kind of callback, so OnFinished follows hiding the bars
            // as well as showing them.
            bars->EnableCinematic(onFinished.Later(flow), immediate.Value());
        } else {
            bars->DisableCinematic(onFinished.Later(flow), immediate.Value());
        }
        out.Call(flow);
    }

    FlowOutput out;
    FlowOutput onFinished;
    ValueInput<bool> enable;
    ValueInput<bool> immediate;
};
REFLECT(Flow_Cinematic, HMCustomFlowNode) {}

// Plays the timeline of a world object's view. The latest call's flow is the one that goes on, whichever timeline
// stops.
class Flow_PlayDirector final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddFlowInput("In", &Flow_PlayDirector::Play);
        out = AddFlowOutput("Out");
        onFinished = AddFlowOutput("OnFinished");
    }

    void Play(Flow flow) {
        const Ref<WgoData> record = GetWgoData();
        // The view is kept in a field because HandleStopped needs it later to take the flag back.
        view = record ? GameScene::GetWgoViewGlobal(record->UniqueId()) : nullptr;
        if (!view) {
            FinishAtOnce(flow);
            return;
        }
        // The flag goes up before the director is looked for, so each way out from here on has to
        // lower it: the failure below, and HandleStopped after a normal run.
        ChunkedObjectUtility::UpdateFlag(Ref<Wgo>(view), ChunkingIgnoreType::Animation, true);
        // Inactive children are searched too, so a director on a switched-off child is found.
        const Ref<TimelineDirector> director = view->GetComponentInChildren<TimelineDirector>(Inactive::Include);
        if (!director) {
            Log::Error("Flow_PlayDirector: [{0}] has no timeline director", record->id);
            FinishAtOnce(flow);
            ChunkedObjectUtility::UpdateFlag(Ref<Wgo>(view), ChunkingIgnoreType::Animation, false);
            return;
        }
        // The flow and the handler are in place before Play, so a timeline that stops during that
        // very call still finds both.
        keptFlow = flow;
        director->OnStopped.Add(this, &Flow_PlayDirector::HandleStopped);
        director->Play();
        out.Call(flow);
    }

    // Here `Out` comes first, then OnFinished, both with the flow that came in; no flow is kept.
    void FinishAtOnce(const Flow& flow) {
        out.Call(flow);
        onFinished.Call(flow);
    }

    void HandleStopped(Ref<TimelineDirector> director) {
        // Unsubscribing comes first and OnFinished last. The graph may lead from OnFinished
        // straight back into this node, and a removal after that would take away the new
        // subscription.
        director->OnStopped.Remove(this, &Flow_PlayDirector::HandleStopped);
        // The object may have gone while the timeline played; then there is no flag left to lower.
        if (view) ChunkedObjectUtility::UpdateFlag(Ref<Wgo>(view), ChunkingIgnoreType::Animation, false);
        if (keptFlow) onFinished.Call(*keptFlow);
    }

    FlowOutput out;
    FlowOutput onFinished;
    // A weak reference, so waiting for the timeline does not keep the object alive.
    Weak<Wgo> view;
    // Empty until the first timeline is started, which is why HandleStopped tests it.
    std::optional<Flow> keptFlow;
};
REFLECT(Flow_PlayDirector, HMCustomFlowNodeWithWgoData) {}

class Flow_DisplayCinematicsScene final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_DisplayCinematicsScene::Display);
        out = AddFlowOutput("Out");
        onFinished = AddFlowOutput("OnFinished");
        id = AddValueInput<std::string>("id");
    }

    void Display(Flow flow) {
        const std::string sceneId = id.Value();
        // An empty id never reaches the manager. Both outputs are called so that the graph goes on
        // past the missing scene.
        if (sceneId.empty()) {
            Log::Error("Flow_DisplayCinematicsScene: id is null or empty");
            out.Call(flow);
            onFinished.Call(flow);
            return;
        }
        CinematicsSceneDisplayManager::Instance()->DisplayCinematicsScene(sceneId, onFinished.Later(flow));
        out.Call(flow);
    }

    FlowOutput out;
    FlowOutput onFinished;
    ValueInput<std::string> id;
};
REFLECT(Flow_DisplayCinematicsScene, HMCustomFlowNode) {}

}  // namespace hollowmere
