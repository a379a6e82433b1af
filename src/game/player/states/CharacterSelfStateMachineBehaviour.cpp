/*
 * Takes control from the player when an animation state begins and gives it back when the state
 * ends, returning the character to Idle.
 */
#include "game/player/states/CharacterSelfStateMachineBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

REFLECT(CharacterSelfStateMachineBehaviour, StateBehaviour) {}

void CharacterSelfStateMachineBehaviour::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&, int) {
    animationComponent = animator->GetComponentInParent<AnimationComponentBase>(Inactive::Include);
    // Remembered apart from the weak reference, which may be empty by the time of the exit:
    // control taken on entry must be given back even then.
    hasAnimationComponent = static_cast<bool>(animationComponent);
    if (hasAnimationComponent) MainGame::GetPlayerController()->SetControlTakenType(TakenControlType::BySelf, false);
}

void CharacterSelfStateMachineBehaviour::OnStateExit(const Ref<Animator>&, const AnimatorStateInfo&, int) {
    if (!hasAnimationComponent) return;
    if (animationComponent) animationComponent->SetState(AnimationState::Idle);
    MainGame::GetPlayerController()->SetControlTakenType(TakenControlType::BySelf, true);
}

}  // namespace hollowmere
