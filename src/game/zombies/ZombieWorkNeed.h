#pragma once

#include "game/definitions/ItemType.h"

namespace hollowmere {

class CraftDefBase;
class WgoData;
class ZombieWgoData;

// What a zombie still lacks to work at its post, as far as the keeper can give it: a tool for its hand, or the
// mastery that its post's crafts ask, which a better tool or a perk brings.
struct ZombieWorkNeed {
    enum class Kind { Nothing, Tool, Mastery };

    Kind kind = Kind::Nothing;
    ItemType tool = ItemType::None;  // the kind of tool its hand wants, for `Tool`

    bool IsMet() const { return kind == Kind::Nothing; }

    // For whatever the zombie's post has it do: a gardener wants a shovel, a crafter the tool and mastery of at
    // least one craft of its station.
    static ZombieWorkNeed ForPost(const Ref<ZombieWgoData>& zombie);
    // For that one craft at that station.
    static ZombieWorkNeed ForCraft(const Ref<ZombieWgoData>& zombie, const Ref<WgoData>& station,
                                   const Ref<CraftDefBase>& craft);
};

}  // namespace hollowmere
