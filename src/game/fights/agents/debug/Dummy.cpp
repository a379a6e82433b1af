/*
 * Answers a pike's trigger contact with a world effect at the dummy's own position and the
 * animator's "Hit" trigger, leaving out the effect when no name is set and the trigger when no
 * animator is.
 */
#include "game/fights/agents/debug/Dummy.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/fights/agents/attacks/PikeHitBox.h"
#include "game/rendering/WorldFX.h"

namespace hollowmere {

REFLECT(Dummy, Behaviour) {
    FIELD(worldFx);
    FIELD(animator);
}

void Dummy::OnTriggerEnter(const Ref<Collider>& other) {
    if (!other || !other->GetSceneObject()->GetComponent<PikeHitBox>()) return;
    if (!worldFx.empty()) WorldFX::Spawn(GetTransform()->Position(), worldFx);
    if (const Ref<Animator> playing = animator) playing->SetTrigger("Hit");
}

}  // namespace hollowmere
