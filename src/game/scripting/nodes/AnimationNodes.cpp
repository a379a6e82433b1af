// Nodes that drive the animators of the player, of world objects and of plain scene objects, and spawn effects.

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/animation/MireAnimationController.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// The parameter that carries the animation state on every animator of ours.
const AnimatorName STATE_PARAMETER{"State"};

// Goes through the controller and its view unchecked, so the nodes may use it only while the
// player is in the game.
Ref<PlayerAnimation> PlayerAnimator() { return MainGame::GetPlayerController()->View()->GetPlayerAnimation(); }

}  // namespace

// Whose animator a node drives, and the ports that choose it.
class AnimatorNode : public HMCustomFlowNodeWithWgoData {
public:
    // The choice settles both which ports a node shows and which way its action takes.
    enum class AnimatorType { Wgo = 0, SceneObject = 1, Player = 2 };

protected:
    // The player needs no port, as there is just one to find. The choice is read here, so
    // animatorType must have its final value before the ports are registered.
    void RegisterTargetPorts() {
        if (animatorType == AnimatorType::SceneObject) sceneObject = AddValueInput<Ref<SceneObject>>("SceneObject");
        if (animatorType == AnimatorType::Wgo) HMCustomFlowNodeWithWgoData::RegisterPorts();
    }

    // The given scene object's animator, or the script host's; none, with the node's error, when either is missing.
    Ref<Animator> SceneObjectAnimator(const char* missingObjectError, const char* missingAnimatorError) const {
        const Ref<SceneObject> target = ParamValueOrSelf(sceneObject);
        if (!target) {
            Log::Error(missingObjectError);
            return nullptr;
        }
        // Inactive children are searched as well, so an animator on a part that is switched off is
        // still found.
        const Ref<Animator> animator = target->GetComponentInChildren<Animator>(Inactive::Include);
        if (!animator) Log::Error(missingAnimatorError);
        return animator;
    }

    // Left alone, a node aims at a world object and shows the ports of the base class.
    AnimatorType animatorType = AnimatorType::Wgo;

private:
    REFLECTED(AnimatorNode);

    // Registered only for the SceneObject choice, the one case in which SceneObjectAnimator reads
    // it.
    ValueInput<Ref<SceneObject>> sceneObject;
};
REFLECT_ENUM(AnimatorNode::AnimatorType);
REFLECT(AnimatorNode, HMCustomFlowNodeWithWgoData) { FIELD(animatorType); }

// Sets an animation state on the player or on a plain scene object. For a world object it only
// warns; Flow_SetTriggerToAnimator with setState on is the node that passes a state to a record.
class Flow_SetStateInAnimator final : public AnimatorNode {
    void RegisterPorts() override {
        RegisterTargetPorts();
        // The action reads its ports when it fires, not now, so the state port can be added after
        // it.
        AddAction([this] { Apply(); });
        state = AddValueInput<AnimationState>("State");
    }

    void Apply() const {
        switch (animatorType) {
            case AnimatorType::Player: PlayerAnimator()->SetState(state.Value()); return;
            case AnimatorType::SceneObject: {
                const Ref<Animator> animator =
                    SceneObjectAnimator("[Flow_SetStateInAnimator]: the scene object is missing",
                                        "[Flow_SetStateInAnimator]: Animator not found");
                // The animator holds the state as an integer parameter, so the enum's number is
                // what its transitions compare.
                if (animator) animator->SetInteger(STATE_PARAMETER, static_cast<int>(state.Value()));
                return;
            }
            case AnimatorType::Wgo: Log::Warning("Set state doesn't work for WGO (WgoData)."); return;
        }
    }

    ValueInput<AnimationState> state;
};
REFLECT(Flow_SetStateInAnimator, AnimatorNode) {}

// Serves as two nodes in one: setState decides whether it sends a state or a named trigger, and
// with that its title, its input port and the call it makes on the target.
class Flow_SetTriggerToAnimator final : public AnimatorNode {
    REFLECTED(Flow_SetTriggerToAnimator);

public:
    std::string Name() const override { return setState ? "Set State In Animator" : "Set Trigger To Animator"; }

private:
    void RegisterPorts() override {
        RegisterTargetPorts();
        AddAction([this] { Apply(); });
        // Just one of the two ports is registered, so every later read has to branch on setState
        // in the same way.
        if (setState) {
            state = AddValueInput<AnimationState>("AnimationState");
        } else {
            triggerName = AddValueInput<std::string>("TriggerName");
        }
    }

    void Apply() const {
        switch (animatorType) {
            case AnimatorType::Player: ApplyToPlayer(); return;
            case AnimatorType::SceneObject: ApplyToSceneObject(); return;
            // Unlike in the state node, a world object is a full target here.
            case AnimatorType::Wgo: ApplyToRecord(); return;
        }
    }

    void ApplyToPlayer() const {
        if (setState) {
            PlayerAnimator()->SetState(state.Value());
        } else {
            PlayerAnimator()->SetTrigger(triggerName.Value());
        }
    }

    // A plain object takes a state the way the state node sets one.
    void ApplyToSceneObject() const {
        const Ref<Animator> animator = SceneObjectAnimator("[Flow_SetTriggerToAnimator]: the scene object is missing",
                                                           "[Flow_SetTriggerToAnimator]: Animator not found");
        if (!animator) return;
        if (setState) {
            animator->SetInteger(STATE_PARAMETER, static_cast<int>(state.Value()));
        } else {
            // The trigger arrives as text from the port and is wrapped in an AnimatorName for the
            // animator, while the player's animation and the record take the plain text.
            animator->SetTrigger(AnimatorName(triggerName.Value()));
        }
    }

    // Goes through the record and not through a view, so this node need not look for an animator
    // itself.
    void ApplyToRecord() const {
        const Ref<WgoData> record = GetWgoData();
        if (!record) {
            // Reads only the port that was registered, so the message names either the state or
            // the trigger.
            const std::string what = setState ? Format("{0}", state.Value()) : triggerName.Value();
            Log::Error("Flow_SetTriggerToAnimator: cannot trigger [{0}] on null WGO", what);
            return;
        }
        if (setState) {
            record->SetStateToAnimator(state.Value());
        } else {
            record->SetTriggerToAnimator(triggerName.Value());
        }
    }

    // Off by default, which makes the node the trigger variant.
    bool setState = false;
    ValueInput<AnimationState> state;
    ValueInput<std::string> triggerName;
};
REFLECT(Flow_SetTriggerToAnimator, AnimatorNode) { FIELD(setState); }

// The view hears of it only when it next binds its animation, which is also how an object without a view gets it.
class Flow_SetWgoCustomAnimationState final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_SetWgoCustomAnimationState);

public:
    std::string Name() const override {
        // Both titles belong to the same class; remove picks between setting and clearing.
        return remove ? "Remove WGO Custom Animation Trigger" : "Set WGO Custom Animation Trigger";
    }

private:
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { Apply(); });
        // Clearing needs no name, so the port is left out, and Apply must not read it in that
        // case.
        if (!remove) triggerName = AddValueInput<std::string>("TriggerName");
    }

    void Apply() const {
        // An empty trigger stands for removal, so both variants end in the same call on the
        // record.
        const std::string trigger = remove ? std::string() : triggerName.Value();
        const Ref<WgoData> record = GetWgoData();
        if (!record) {
            Log::Error("Flow_SetWgoCustomAnimationState: no object to take the trigger [{0}]", trigger);
            return;
        }
        record->SetCustomAnimationTrigger(trigger);
    }

    bool remove = false;
    ValueInput<std::string> triggerName;
};
REFLECT(Flow_SetWgoCustomAnimationState, HMCustomFlowNodeWithWgoData) { FIELD(remove); }

// Switches one animation layer of a world object fully on or off. Layer and switch are fields of
// the node, not ports, so a graph cannot work them out while it runs.
class Flow_SetWgoCustomLayerWeight final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_SetWgoCustomLayerWeight);

    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { Apply(); });
    }

    void Apply() const {
        const Ref<WgoData> record = GetWgoData();
        if (!record) {
            Log::Error("Flow_SetWgoCustomLayerWeight: no object for the layer [{0}]", layer);
            return;
        }
        // The weight is all or nothing: enable gives 1, otherwise 0, and there is no blending in
        // between.
        record->SetLayerWeightToAnimator(static_cast<int>(layer), enable ? 1.0f : 0.0f);
    }

    AnimationComponent::Layers layer = AnimationComponent::Layers::Default;
    // An untouched node therefore turns the Default layer's weight to 0.
    bool enable = false;
};
REFLECT(Flow_SetWgoCustomLayerWeight, HMCustomFlowNodeWithWgoData) {
    FIELD(layer);
    FIELD(enable);
}

// Turns the MireAnimationController of a world object's view on or off. It changes the component
// in the scene and writes nothing to the record, so it has an effect only while a view exists.
class Flow_EnableMireAnimationController final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_EnableMireAnimationController);

public:
    std::string Name() const override {
        return isEnable ? "Enable MireAnimationController" : "Disable MireAnimationController";
    }

private:
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { Apply(); });
    }

    void Apply() const {
        const Ref<WgoData> record = GetWgoData();
        // A missing record is passed over in silence, while a missing view or component gives a
        // warning.
        if (!record) return;
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(record->UniqueId());
        // Without a view the result is null too, so one check covers both cases. Inactive children
        // are included, so a controller on a hidden part can be switched as well.
        const Ref<MireAnimationController> controller =
            view ? view->GetComponentInChildren<MireAnimationController>(Inactive::Include) : nullptr;
        if (!controller) {
            Log::Warning("Tried to toggle MireAnimationController: not found component");
            return;
        }
        controller->SetEnabled(isEnable);
    }

    // The default makes the node the disabling variant.
    bool isEnable = false;
};
REFLECT(Flow_EnableMireAnimationController, HMCustomFlowNodeWithWgoData) { FIELD(isEnable); }

// Spawns a named effect at a world position. Name and position come in through ports, while the
// size is fixed on each node.
class Flow_SpawnFX final : public HMCustomFlowNode {
    REFLECTED(Flow_SpawnFX);

    void RegisterPorts() override {
        // The ports are read each time the action fires, so it can be added before they are, and a
        // later firing picks up new values.
        AddAction([this] { WorldFX::Spawn(worldPos.Value(), fxName.Value(), {}, size); });
        fxName = AddValueInput<std::string>("fxName");
        worldPos = AddValueInput<Vector3>("worldPos");
    }

    // The same for every firing of this node; 1 on each axis unless the node sets something else.
    Vector3 size{1, 1, 1};
    ValueInput<std::string> fxName;
    ValueInput<Vector3> worldPos;
};
REFLECT(Flow_SpawnFX, HMCustomFlowNode) { FIELD(size); }

}  // namespace hollowmere
