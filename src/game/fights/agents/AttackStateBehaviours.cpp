/*
 * Reports to the player's AttackComponent, from the animator's state changes, that an attack is
 * over. Entering the idle or the wait state looks up the animation and attack components and, if
 * the stance or the input mode allows it, calls OnAttackAnimFinished, which runs the attack's
 * callback. The bow's state instead clears an animator parameter on leaving. For an animation that
 * is not the player's the lookup yields no attack component, and nothing is reported.
 */
#include "game/fights/agents/AttackStateBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/player/AttackPlayerStates.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInputHandler.h"

namespace hollowmere {

// No fields are listed, as the component references are found at run time.
REFLECT(AttackSMB, StateBehaviour) {}
REFLECT(AttackIdleSMB, AttackSMB) {}
REFLECT(AttackWaitSMB, AttackSMB) {}
REFLECT(BowShootSMB, StateBehaviour) {}
REFLECT(AttackWalkSMB, StateBehaviour) {}

namespace {

bool IsInFocusedStance(const Ref<PlayerController>& player) {
    const Ref<SSM> ssm = player ? player->Ssm() : nullptr;
    const auto state = ssm ? ssm->CurState() : nullptr;
    return Is<AttackSwordFocusedPlayerState>(state) || Is<AttackBowFocusedPlayerState>(state);
}

}  // namespace

Ref<AnimationComponentBase> AttackSMB::FindAnimationComponent(const Ref<Animator>& animator) {
    // Kept weakly, so a component that has been destroyed is looked for again.
    if (!animationComponent && animator) animationComponent = animator->GetComponentInParent<AnimationComponentBase>();
    return animationComponent;
}

Ref<AttackComponent> AttackSMB::FindPlayersAttackComponent() {
    // Reads the cached field and does not search for it, so FindAnimationComponent has to be
    // called first.
    const Ref<AnimationComponentBase> animation = animationComponent;
    if (!Is<PlayerAnimation>(animation)) return nullptr;
    if (!attackComponent) attackComponent = animation->GetComponentInParent<AttackComponent>();
    return attackComponent;
}

void AttackSMB::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&, int) {
    FindAnimationComponent(animator);
}

void AttackSMB::OnStateUpdate(const Ref<Animator>& animator, const AnimatorStateInfo&, int layer) {
    wasInterrupted = animator && animator->IsInTransition(layer);
}

void AttackIdleSMB::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&, int) {
    const Ref<AnimationComponentBase> animation = FindAnimationComponent(animator);
    const Ref<AttackComponent> attacks = FindPlayersAttackComponent();
    // In a focused stance the stored callback stays pending, since entering idle does not end that
    // attack.
    if (!attacks || IsInFocusedStance(MainGame::GetPlayerController())) return;
    attacks->OnAttackAnimFinished(animation);
}

void AttackWaitSMB::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&, int) {
    const Ref<AnimationComponentBase> animation = FindAnimationComponent(animator);
    if (!Is<PlayerAnimation>(animation)) return;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<PlayerInputHandler> input = player ? player->GetPlayerInputHandler() : nullptr;
    // In other melee modes entering this state leaves the attack open; AttackIdleSMB can still end
    // it.
    if (!input || input->GetMeleeMode() != PlayerInputHandler::MeleeMode::Continuous) return;
    if (const Ref<AttackComponent> attacks = FindPlayersAttackComponent()) attacks->OnAttackAnimFinished(animation);
}

void AttackWalkSMB::OnStateUpdate(const Ref<Animator>& animator, const AnimatorStateInfo&, int layer) {
    wasInterrupted = animator && animator->IsInTransition(layer);
}

// The parameter's name is hashed once, on first use.
void BowShootSMB::OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo&, int) {
    static const AnimatorName BOW_SHOOT("bow_shoot");
    // Cleared on leaving, not on entering, so this behaviour leaves the parameter alone while the
    // shot's state lasts.
    if (animator) animator->SetBool(BOW_SHOOT, false);
}

}  // namespace hollowmere
