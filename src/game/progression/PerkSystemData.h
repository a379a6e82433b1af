#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The player's perks.
class PerkSystemData : public Object {
public:
    void AddPerk(std::string perkId);
    void RemovePerk(std::string perkId);
    bool HasPerk(std::string_view perkId) const;
};

}  // namespace hollowmere
