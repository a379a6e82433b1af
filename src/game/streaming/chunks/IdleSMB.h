#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class Wgo;

// On the idle state of an animated world object: once it is idle again, its animation no longer keeps it shown.
class IdleSMB : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(IdleSMB);
    Weak<Wgo> wgo;
    bool isInitialized = false;
};

}  // namespace hollowmere
