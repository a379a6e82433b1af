#include "game/streaming/chunks/IdleSMB.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(IdleSMB, StateBehaviour) {}

// Back in idle after a fired animation, the object no longer needs to stay shown.
void IdleSMB::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) {
    if (!isInitialized && !wgo) {
        wgo = animator ? animator->GetComponentInParent<Wgo>() : nullptr;
        isInitialized = true;
    }
    if (wgo && wgo->Data() && wgo->Data()->wasCustomAnimationFired)
        ChunkedObjectUtility::UpdateFlag(Ref<Wgo>(wgo), ChunkingIgnoreType::Animation, false);
    StateBehaviour::OnStateEnter(animator, state, layer);
}

}  // namespace hollowmere
