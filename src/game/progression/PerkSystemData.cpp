/*
 * Owns the list of active perks and applies what a perk does to the player when it is added or
 * removed. AddPerk either starts a new entry or renews the oldest one with that id, depending on
 * the definition's add type. Both removals by id and by reference end in the same method, which
 * undoes nothing by itself: the definition states what to set, add and run at the end.
 */
#include "game/progression/PerkSystemData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/player/PlayerData.h"
#include "game/progression/PerkData.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"

namespace hollowmere {
namespace {

constexpr float SECONDS_PER_MINUTE = 60;

// The set comes before the add, so when both name the same resource the addition works on the
// value just set.
void ApplyRemovalEffects(PerkDef& definition) {
    const Ref<PlayerData> player = PerkSystemData::GetPlayerData();
    // Zeros count here: they reset what the perk had set.
    if (!definition.setGameResOnRemove.GetList().IsEmpty()) player->SetRes(definition.setGameResOnRemove);
    if (!definition.addGameResOnRemove.IsEmpty()) player->AddRes(definition.addGameResOnRemove);
    Progression::RunRules(definition.onRemoveExpressions);
}

}  // namespace

REFLECT(PerkData, DefinitionLink) {
    FIELD(currentDuration);
    FIELD(tickTimer);
}

REFLECT(PerkSystemData, Object) { FIELD(activePerks); }

// For 65 seconds, the minutes come from 65 / 60 and the seconds from the remainder 5, which the
// format pads to give "1:05".
std::string PerkSystemData::GetFormattedDuration(float seconds) {
    return Format("{0}:{1:00}", Math::ToInt(seconds / SECONDS_PER_MINUTE),
                  Math::ToInt(std::fmod(seconds, SECONDS_PER_MINUTE)));
}

// Taken from the save: a new game's first perks are added before the game has been handed its new player.
Ref<PlayerData> PerkSystemData::GetPlayerData() { return Progression::Save()->playerData; }

void PerkSystemData::AddPerk(std::string id) {
    const Ref<PerkDef> definition = GameBalance::Me()->GetData<PerkDef>(id);
    if (!definition) return;

    const Ref<PerkData> active = FindPerk(id);
    // Take a duration of 30 with 10 left: AsNew starts a second entry at 30, Update puts the first
    // back to 30, and Sum brings it to 40. Only a new entry runs the effects for adding.
    if (!active || definition->perkAddType == PerkAddType::AsNew) {
        StartPerk(New<PerkData>(id));
    } else if (definition->perkAddType == PerkAddType::Update) {
        active->tickTimer = 0;
        active->currentDuration = definition->duration;
        NotifyReapplied(active);
        Log::Message("[PerkSystemData]: perk duration [{}] was set to start value", id);
    } else if (definition->perkAddType == PerkAddType::Sum) {
        active->currentDuration += definition->duration;
        NotifyReapplied(active);
        Log::Message("[PerkSystemData]: added perk duration [{}]", id);
    }
}

void PerkSystemData::RemovePerk(std::string_view id, bool silent) { RemovePerk(FindPerk(id), silent); }

void PerkSystemData::RemovePerk(Ref<PerkData> perk, bool silent) {
    // The perk leaves the list before its effects run, so a removal rule that removes the same
    // perk again stops here and the effects apply once.
    if (!perk || !activePerks.Remove(perk)) return;
    if (const Ref<PerkDef> definition = perk->Definition()) ApplyRemovalEffects(*definition);
    if (!silent) OnPerkRemoved(perk);
    Log::Message("[PerkSystemData]: perk [{}] removed", perk->id);
}

bool PerkSystemData::HasPerk(std::string_view id) const { return FindPerk(id) != nullptr; }

void PerkSystemData::NotifyUpdated() const { OnPerksUpdated(activePerks); }

Ref<PerkData> PerkSystemData::FindPerk(std::string_view id) const {
    return activePerks.Find([id](const Ref<PerkData>& perk) { return perk->id == id; });
}

// Needs a perk whose definition exists, which AddPerk has checked. The effects and rules run
// before the perk joins the list, so HasPerk does not yet count this entry while they run.
void PerkSystemData::StartPerk(const Ref<PerkData>& perk) {
    const Ref<PerkDef> definition = perk->Definition();
    perk->currentDuration = definition->duration;
    if (!definition->setGameResOnAdd.IsEmpty()) GetPlayerData()->SetRes(definition->setGameResOnAdd);
    if (!definition->addGameResOnAdd.IsEmpty()) GetPlayerData()->AddRes(definition->addGameResOnAdd);
    Progression::RunRules(definition->onAddExpressions);

    activePerks.Add(perk);
    OnPerkAdded(perk);
    Log::Message("[PerkSystemData]: new perk [{}] was added", perk->id);
}

void PerkSystemData::NotifyReapplied(const Ref<PerkData>& perk) const {
    OnPerkReapplied(perk);
    OnPerksUpdated({perk});
}

}  // namespace hollowmere
