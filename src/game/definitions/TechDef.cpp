/*
 * Loads the nodes of the tech tree, tells what state each is in and what it costs, and carries out
 * its unlocking. `InitTechs` links the tree and prepares the reward lists; after that, questions
 * of state go to the running save's knowledge system and questions of resources to the player
 * data. Price and locks differ: both must be met, but only the price is spent. `Unlock` checks
 * neither state nor resources, so callers that care must ask `GetTechState` and `EnoughResources`
 * first.
 */
#include "game/definitions/TechDef.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/AlchemyFormulaDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/DefinitionQueries.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/definitions/WGODef.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PerkSystemData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/tooltips/LinkedEntityWidgetData.h"
#include "game/ui/tooltips/Param.h"

namespace hollowmere {
namespace {

// Valid only while the main game exists and has a save; the helpers and methods built on it share
// that condition.
Ref<GameSave> RunningSave() { return MainGame::Instance()->gameSave; }

Ref<KnowledgeSystem> Knowledge() { return RunningSave()->knowledgeSystem; }

// Turns ids into definitions in the same order and drops those the balance doesn't know, so the
// result can be shorter than the input.
template <class Definition>
List<Ref<Definition>> Existing(const List<std::string>& ids) {
    List<Ref<Definition>> definitions;
    for (const std::string& id : ids) {
        if (const Ref<Definition> definition = GameBalance::Me()->GetData<Definition>(id)) definitions.Add(definition);
    }
    return definitions;
}

}  // namespace

REFLECT_ENUM(TechTreeTab);
REFLECT_ENUM(TechDefType);
REFLECT_ENUM(TechLockType);
REFLECT_ENUM(TechState);

REFLECT(TechDef, BalanceBaseObject) {
    FIELD(customIconId).AUTO_PARSE("custom_icon_id");
    FIELD(availableAtStart).AUTO_PARSE("available_at_start");
    FIELD(hiddenAtStart).AUTO_PARSE("hidden_at_start");
    FIELD(isAvailableInDemo).AUTO_PARSE("is_available_in_demo");
    FIELD(tab).AUTO_PARSE("tab");
    FIELD(parents).AUTO_PARSE("parents");
    FIELD(wgoRepLock).AUTO_PARSE("char_rep");
    FIELD(districtReputationLock).AUTO_PARSE("dis_rep");
    FIELD(craftsAfterUnlock).AUTO_PARSE("crafts_on_unlock");
    FIELD(alchemyFormulasAfterUnlock).AUTO_PARSE("alchemy_formulas_on_unlock");
    FIELD(buildingsAfterUnlock).AUTO_PARSE("buildings_on_unlock");
    FIELD(townBuildingsAfterUnlock).AUTO_PARSE("town_buildings_on_unlock");
    FIELD(perksAfterUnlock).AUTO_PARSE("perks_on_unlock");
    FIELD(addGameResAfterUnlock).AUTO_PARSE("add_res_on_unlock");
    FIELD(setGameResAfterUnlock).AUTO_PARSE("set_res_on_unlock");
    FIELD(expressionsAfterUnlock).AUTO_PARSE("expr_on_unlock");
    FIELD(techDefType);
    FIELD(techLockType);
    FIELD(posX).AUTO_PARSE("xpos");
    FIELD(posY).AUTO_PARSE("ypos");
    FIELD(redSpheresPrice).AUTO_PARSE("red_spheres");
    FIELD(greenSpheresPrice).AUTO_PARSE("green_spheres");
    FIELD(blueSpheresPrice).AUTO_PARSE("blue_spheres");
    AFTER_LOAD(FillDerivedFields);
}

// Derives the type only while it is still Common. A character reputation lock takes precedence
// when a district lock is set too.
void TechDef::FillDerivedFields() {
    if (techDefType != TechDefType::Common) return;
    if (!wgoRepLock.IsEmpty()) {
        techDefType = TechDefType::CharRep;
    } else if (!districtReputationLock.IsEmpty()) {
        techDefType = TechDefType::DisRep;
    }
}

void TechDef::InitTechs() {
    const Ref<GameBalance> balance = GameBalance::Me();
    // Rewards are appended to each tech's list, so a second run over the same balance would show
    // them twice. The marker is a weak reference, which lets an old balance be freed, and a newly
    // loaded one is set up again.
    if (!balance || initializedBalance == balance) return;
    initializedBalance = balance;
    for (const Ref<TechDef>& tech : balance->techDefs) {
        DefinitionQueries::LinkToParents(*tech, "tech definition");
        tech->ListRewards();
    }
}

void TechDef::ListRewards() {
    // Passes its arguments straight on to the widget data's constructor, so each kind of reward
    // can use its own set, and then applies the same two tooltip settings to all of them.
    const auto list = [this](const auto&... entity) {
        const Ref<LinkedEntityWidgetData> reward = New<LinkedEntityWidgetData>(entity...);
        reward->SetNotShowStudyWidgetInItemTooltips(true);
        reward->SetShowCraftedAtFromCraftDefInsteadOfItem(true);
        linkedEntityWidgetDatas.Add(reward);
    };
    for (const std::string& craftId : craftsAfterUnlock) {
        if (const Ref<CraftDef> craft = GameBalance::GetCraftDef(craftId)) list(craft);
    }
    for (const auto& formula : Existing<AlchemyFormulaDef>(alchemyFormulasAfterUnlock)) list(formula);
    for (const auto& building : Existing<BuildingDef>(buildingsAfterUnlock)) list(building, nullptr, 1, false);
    for (const auto& townBuilding : Existing<TownBuildingDef>(townBuildingsAfterUnlock)) list(townBuilding);
    for (const auto& perk : Existing<PerkDef>(perksAfterUnlock)) {
        // Hidden perks are left out of the displayed rewards, but `Unlock` still grants them.
        if (!perk->isHidden) list(perk);
    }
}

// The order of the tests matters: an unlocked tech reports Unlocked even if it is also marked
// hidden, and a hidden one stays Hidden even when its parents are unlocked.
TechState TechDef::GetTechState() const {
    if (Knowledge()->IsTechUnlocked(id)) return TechState::Unlocked;
    if (Knowledge()->IsTechHidden(id)) return TechState::Hidden;
    return ParentsUnlocked() ? TechState::Available : TechState::Visible;
}

bool TechDef::ParentsUnlocked() const {
    return DefinitionQueries::AreParentsOwned(parents, Knowledge()->unlockedTechs, techLockType == TechLockType::All);
}

// Price and locks are compared with the player's resources one after the other, not added
// together.
bool TechDef::EnoughResources() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player->IsEnoughRes(PriceRes()) && player->IsEnoughRes(LockRes());
}

GameRes TechDef::PriceRes() const {
    GameRes price;
    price.Add(MireConsts::TECH_RED_SPHERE, static_cast<float>(redSpheresPrice));
    price.Add(MireConsts::TECH_GREEN_SPHERE, static_cast<float>(greenSpheresPrice));
    price.Add(MireConsts::TECH_BLUE_SPHERE, static_cast<float>(blueSpheresPrice));
    return price;
}

// Works on a copy, so adding the character's lock leaves the loaded district lock unchanged.
GameRes TechDef::LockRes() {
    GameRes locks = districtReputationLock;
    locks.Add(CharReputationLock());
    return locks;
}

// Translates a lock named by character id into that character's reputation resource. A lock of 20
// on "smith", whose `repResName` is "rep_smith", becomes 20 of "rep_smith". Only the first entry
// of `wgoRepLock` is used. The result is a reference to a member that is rebuilt at each call,
// also through `LockRes` and `EnoughResources`, so copy it if it has to last.
const GameRes& TechDef::CharReputationLock() {
    repRes.Clear();
    if (wgoRepLock.GetList().IsEmpty()) return repRes;
    const GameResAtom& lock = wgoRepLock.GetList().First();
    if (const Ref<WGODef> character = GameBalance::Me()->GetData<WGODef>(lock.type)) {
        repRes.Add(character->repResName, lock.value);
    }
    return repRes;
}

void TechDef::Unlock(bool free) {
    // The price is skipped for a free unlock or while the developer override is held; everything
    // below happens either way.
    if (!free && !RuntimeDevApi::FreeTechHeld()) SpendPrice();

    const Ref<KnowledgeSystem> knowledge = Knowledge();
    knowledge->UnlockTech(id, false);
    for (const std::string& craftId : craftsAfterUnlock) knowledge->UnlockCraft(craftId);
    for (const std::string& formulaId : alchemyFormulasAfterUnlock) knowledge->UnlockAlchemyFormula(formulaId);
    for (const std::string& buildingId : buildingsAfterUnlock) knowledge->UnlockBuilding(buildingId);
    for (const std::string& buildingId : townBuildingsAfterUnlock) knowledge->UnlockTownBuilding(buildingId);
    for (const std::string& perkId : perksAfterUnlock) RunningSave()->perkSystemData->AddPerk(perkId);
    // Comes after the unlocks, so that inspirations waiting for this tech are tested against the
    // updated knowledge.
    knowledge->TryRevealInspirations();

    // Adding comes before setting, so a resource named in both lists ends at the set value: 3
    // owned, add 5 and set 10 gives 10. The expressions run last and see the final amounts.
    if (!addGameResAfterUnlock.IsEmpty()) MainGame::GetPlayerData()->AddRes(addGameResAfterUnlock);
    if (!setGameResAfterUnlock.IsEmpty()) MainGame::GetPlayerData()->SetRes(setGameResAfterUnlock);
    for (const Ref<MireExpression>& rule : expressionsAfterUnlock) rule->Evaluate();
}

// Pays by adding the negated price, so 3 red points become -3. It doesn't test whether the player
// can afford it.
void TechDef::SpendPrice() const {
    GameRes price = PriceRes();
    if (!price.IsEmpty()) MainGame::GetPlayerData()->AddResWithoutGlobalChangeEvent(price * -1);
}

// Passes on only the tech's id; the crafts, perks and resources that `Unlock` granted are not
// taken back here.
void TechDef::RemoveTech() const { Knowledge()->RemoveTech(id); }

// Each kind of point is styled by itself, so a label can mix both styles. For a price of 3 red and
// 2 blue, a player with 3 red and 1 blue sees red in `normal`, since an exact match is enough, and
// blue in `notEnough`.
std::string TechDef::GetPriceLabel(const Ref<TextStyle>& normal, const Ref<TextStyle>& notEnough,
                                   const GameResIconType& iconType) const {
    const auto iconThenAmount = [](const std::string& icon, const std::string& amount) { return icon + amount; };
    const GameRes price = PriceRes();
    List<std::string> parts;
    for (const GameResAtom& points : price.GetList()) {
        const std::string text = Param::ToFormattedString(points, false, iconThenAmount, true, true, iconType);
        const bool canPay = points.value <= MainGame::GetPlayerData()->GetRes(points.type);
        parts.Add((canPay ? normal : notEnough)->ApplyStyleToString(text));
    }
    return Strings::Join(" ", parts);
}

}  // namespace hollowmere
