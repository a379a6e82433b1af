#pragma once

#include "game/foundation/MireSingleton.h"

namespace hollowmere {

// The listener's object. It follows its target's position, never its rotation.
class Microphone : public MireSingleton<Microphone> {
public:
    void SetTarget(const Ref<Transform>& value) { target = value; }

private:
    REFLECTED(Microphone);
    void OnFrame() override;

    Weak<Transform> target;
};

}  // namespace hollowmere
