/*
 * Sets up, reads and changes the player's resource store `res`. InitResources writes the starting
 * numbers, and InitGameResSystems builds the table that gives each resource name its system and
 * hands it to `res`. The other methods mostly pass the call on to `res` and then raise
 * OnGameResChanged. Reputation takes another way: SetNPCRep and AddNPCRep write to `res` and then
 * have ValidateReputationTechs announce the techs that can now be had. Definitions come from
 * GameBalance, which must be loaded before either setup method runs.
 */
#include "game/definitions/ConstDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TechDef.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/foundation/GameResSystemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerResSystems.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/world/data/zones/WorldZoneQualitySystemGameResSystem.h"

namespace hollowmere {

namespace {

constexpr float START_MONEY = 50;

// Resources that start at the constant of the same name.
constexpr std::array GARDEN_RESOURCES{"g_garden_fertilizer_slots", "g_garden_farming_base", "g_vineyard_farming_base",
                                      "g_garden_autocraft_dec"};
// Resources that start at the `start` rule of their definition.
constexpr std::array DEFINED_RESOURCES{"energy",     "insanity",  "tech_red",
                                       "tech_green", "tech_blue", "donkey_body_drop_chance"};

float IntConstant(std::string_view name) { return static_cast<float>(ConstDef::Get(name)->IntValue()); }

template <class System>
void AddPlayerSystem(GameRes::Systems& systems, GameRes& res) {
    const auto definition = GameBalance::Me()->GetData<GameResSystemDef>(System::RES_ID);
    systems.Add(definition->id, New<System>(definition->ResId(), res));
}

template <class System>
void AddSystemUnlessServed(GameRes::Systems& systems, GameRes& res, const std::string& name) {
    if (!systems.Contains(name)) systems.Add(name, New<System>(name, res));
}

bool IsReputationTech(const TechDef& tech) {
    return tech.techDefType == TechDefType::CharRep || tech.techDefType == TechDefType::DisRep;
}

}  // namespace

void PlayerData::InitResources() {
    res.Set(PlayerMoneyGameResSystem::RES_ID, START_MONEY);
    for (const char* name : GARDEN_RESOURCES) res.Set(name, IntConstant(name));
    for (const char* id : DEFINED_RESOURCES) {
        const auto definition = GameBalance::Me()->GetData<GameResSystemDef>(id);
        // `start` is a rule, not a number, so it is evaluated here and only the result is stored.
        res.Set(definition->ResId(), definition->start->EvaluateFloat());
    }
    // Stands outside the loops because the resource and its constant have different names.
    res.Set("pr_machine_zombie_cap_raise", IntConstant("pr_machine_initial_zombie_cap_raise"));
}

void PlayerData::InitGameResSystems() {
    GameRes::Systems systems;
    // The order runs from special to general, since AddSystemUnlessServed skips a name that is
    // already in the table. A zone with the id "x" claims "wz_x" for its quality system, and a
    // definition with that same resource id then adds nothing.
    AddPlayerSystem<PlayerEnergyGameResSystem>(systems, res);
    AddPlayerSystem<PlayerInsanityGameResSystem>(systems, res);
    AddPlayerSystem<PlayerStaminaGameResSystem>(systems, res);
    AddPlayerSystem<PlayerMoneyGameResSystem>(systems, res);
    AddPlayerSystem<PlayerHappinessGameResSystem>(systems, res);

    const Ref<GameBalance> balance = GameBalance::Me();
    for (const Ref<WorldZoneDef>& zone : balance->worldZoneDefs) {
        AddSystemUnlessServed<WorldZoneQualitySystemGameResSystem>(systems, res, "wz_" + zone->id);
    }
    for (const Ref<GameResSystemDef>& definition : balance->gameResSystemDefs) {
        AddSystemUnlessServed<HM2GameResSystem>(systems, res, definition->ResId());
    }
    res.SetSystems(std::move(systems));
}

float PlayerData::GetRes(std::string_view type, float defaultValue) const { return res.Get(type, defaultValue); }

int PlayerData::GetResInt(std::string_view type) const { return res.GetInt(type); }

bool PlayerData::IsEnoughRes(const GameRes& cost) const { return res.IsEnough(cost); }

bool PlayerData::IsEnoughRes(const GameResAtom& cost) const { return res.IsEnough(cost); }

Ref<GameResSystemBase> PlayerData::GetResSystem(std::string_view type) const { return res.GetSystem(type); }

void PlayerData::AddRes(std::string_view type, float value) {
    res.Add(type, value);
    OnGameResChanged();
}

// Raises one event for the whole set, however many entries it has.
void PlayerData::AddRes(const GameRes& amounts) {
    res.Add(amounts);
    OnGameResChanged();
}

// Listeners hear nothing of this change, so a caller that wants them told has to raise
// OnGameResChanged itself.
void PlayerData::AddResWithoutGlobalChangeEvent(const GameRes& amounts) { res.Add(amounts); }

void PlayerData::AddResWithoutSystemsCheck(std::string_view type, float value) {
    res.AddWithoutSystemsCheck(type, value);
    OnGameResChanged();
}

// AddRes raises the event, so a second one here would tell listeners twice.
void PlayerData::SubRes(std::string_view type, float value) { AddRes(type, -value); }

void PlayerData::SubRes(const GameRes& amounts) {
    res.Sub(amounts);
    OnGameResChanged();
}

void PlayerData::MultiplyRes(std::string_view type, float factor) {
    res.Multiply(type, factor);
    OnGameResChanged();
}

void PlayerData::SetRes(std::string_view type, float value) {
    res.Set(type, value);
    OnGameResChanged();
}

void PlayerData::SetRes(const GameRes& amounts) {
    res.Set(amounts);
    OnGameResChanged();
}

void PlayerData::SetResWithoutSystemsCheck(std::string_view type, float value) {
    // Worked out before the write, which would overwrite the old number. Setting 5 over 5 stays
    // quiet, while setting 0 under a name not yet stored raises the event, because the missing
    // name alone counts as a change.
    const bool changes = !res.Has(type) || !Math::Approximately(res.GetWithoutSystemsCheck(type), value);
    res.SetWithoutSystemsCheck(type, value);
    if (changes) OnGameResChanged();
}

void PlayerData::SetNPCRep(std::string_view repRes, int value) {
    res.Set(repRes, static_cast<float>(value));
    // Comes after the write, so that the techs are checked against the new reputation.
    ValidateReputationTechs();
}

void PlayerData::AddNPCRep(std::string_view repRes, int value) {
    res.Add(repRes, static_cast<float>(value));
    ValidateReputationTechs();
}

// Nothing records which techs were announced, so one that stays affordable but locked is announced
// again at each call: if 30 is enough, a change from 30 to 40 raises the event once more.
// Listeners have to accept repeats. It reads the knowledge of the current save, so reputation can
// be changed only while a game with a save exists.
void PlayerData::ValidateReputationTechs() {
    const Ref<KnowledgeSystem> knowledge = MainGame::Instance()->GetGameSave()->knowledgeSystem;
    for (const Ref<TechDef>& tech : GameBalance::Me()->techDefs) {
        if (!IsReputationTech(*tech) || knowledge->IsTechUnlocked(tech->id)) continue;
        if (tech->GetTechState() == TechState::Available && tech->EnoughResources())
            OnReputationTechEnoughRep(tech->id);
    }
}

}  // namespace hollowmere
