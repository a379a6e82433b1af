#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class PerkData;
class PlayerData;

// The player's buffs, debuffs and lasting perks.
class PerkSystemData : public Object {
public:
    Event<Ref<PerkData>> OnPerkAdded;
    Event<Ref<PerkData>> OnPerkRemoved;
    // With all perks after time has passed, and with just the one after it was added again.
    Event<const List<Ref<PerkData>>&> OnPerksUpdated;
    Event<Ref<PerkData>> OnPerkReapplied;

    List<Ref<PerkData>> activePerks;  // oldest first; two may share an id

    // "1:15"
    static std::string GetFormattedDuration(float seconds);
    static Ref<PlayerData> GetPlayerData();

    void AddPerk(std::string id);
    // A silent removal has all its effects, but raises no event. By id, the oldest goes.
    void RemovePerk(std::string_view id, bool silent = false);
    void RemovePerk(Ref<PerkData> perk, bool silent = false);
    bool HasPerk(std::string_view id) const;
    void NotifyUpdated() const;

private:
    Ref<PerkData> FindPerk(std::string_view id) const;
    void StartPerk(const Ref<PerkData>& perk);
    void NotifyReapplied(const Ref<PerkData>& perk) const;
};

}  // namespace hollowmere
