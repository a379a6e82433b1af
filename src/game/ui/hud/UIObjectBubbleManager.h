#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// The bubbles above world objects.
class UIObjectBubbleManager : public Behaviour {
public:
    // May be none.
    static Ref<UIObjectBubbleManager> Instance() { return instance; }

    void Clear();

private:
    static inline Weak<UIObjectBubbleManager> instance;
};

}  // namespace hollowmere
