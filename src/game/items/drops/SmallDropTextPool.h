#pragma once

#include "game/Prelude.h"

namespace engine {
class Transform;
}

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

class SpriteText;

// The count texts of small drops: only drops that show a count carry one.
class SmallDropTextPool {
public:
    static constexpr std::string_view PoolId = "SmallDropText";

    struct TakenText {
        Ref<SpriteText> text;
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale{1, 1, 1};
    };

    static bool IsReady() { return pool.Get() != nullptr; }
    // Makes the pool from the count text of the first small atom composed.
    static void Extract(const Ref<SpriteText>& text);
    static bool TryTake(TakenText& taken);
    static void Release(const Ref<SpriteText>& text);

private:
    static Ref<Transform> EnsureHolder();

    static inline Weak<Pool> pool;
    static inline Weak<Transform> prototypeHolder;
    static inline Vector3 localPosition;
    static inline Quaternion localRotation;
    static inline Vector3 localScale{1, 1, 1};
};

}  // namespace hollowmere
