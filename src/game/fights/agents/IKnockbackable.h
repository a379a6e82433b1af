#pragma once

#include "game/Prelude.h"

namespace hollowmere {

struct AttackContext;

// Something that a hit can push back.
class IKnockbackable {
public:
    virtual ~IKnockbackable() = default;

    virtual void ApplyKnockback(const AttackContext& context, float duration) = 0;
};

}  // namespace hollowmere
