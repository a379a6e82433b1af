/*
 * Loads the balance asset, makes it the shared instance, builds its caches and resolves craft ids
 * to definitions. Me() triggers the load on first use; LoadGameBalance then passes the result to
 * Activate, which runs InitCache. The craft lookups below go through Me(), so the first of them
 * may be what starts the load.
 */
#include "game/definitions/GameBalance.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentProblems.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/SermonDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/TalentExpLevelDef.h"

namespace hollowmere {

GameBalance::GameBalance()
    : yellow(New<TalentExpLevelBalanceData>()),
      green(New<TalentExpLevelBalanceData>()),
      red(New<TalentExpLevelBalanceData>()),
      orange(New<TalentExpLevelBalanceData>()),
      blue(New<TalentExpLevelBalanceData>()) {}

Ref<GameBalance> GameBalance::Me() {
    // A failed load leaves the instance null, so the next call tries again.
    if (!instance) LoadGameBalance();
    return instance;
}

Ref<GameBalance> GameBalance::Current() { return instance; }

void GameBalance::LoadGameBalance() {
    instance = Assets::Load<GameBalance>(GAME_BALANCE_ASSET_PATH);
    if (!instance) {
        Log::Error("Game data load failed");
        return;
    }
    try {
        Activate(instance);
    } catch (const Exception& error) {
        // Rows that read well can still clash, as two with one id do.
        Log::Exception(error);
        // The error ends here and the instance stays set, so later calls to Me() do not load
        // again.
        ContentProblems::Report(Format("{0}: {1}", GAME_BALANCE_ASSET_PATH, error.what()));
    }
}

void GameBalance::Activate(const Ref<GameBalance>& balance) {
    // Both this class's instance and the base's are set before the caches are built, so code that
    // calls Me() during the build gets this balance and does not start another load.
    instance = balance;
    SetInstance(balance);
    if (balance) balance->InitCache();
}

// The steps run in this order, and an exception in one skips all that follow.
void GameBalance::InitCache() {
    GameBalanceBase::InitCache();
    InitAlchemyCache();
    InitTalentExpLevels();
    InitInspirationLevels();
    FillItemsSortingOrder();
    CreateCraftCache();
    CreateAutopsyCraftsCache();
    CreateCraftGroupsCache();
    CreateCraftInItemsCache();
    CreateBuildCache();
    CreateNewVendorProductsCache();
    CreateQuestsCache();
    SetTalentIdsForInstruments();
    CreateGardenCraftsPerItemCache();
    CreateConveyorCache();
    CreateWorkbenchExtensionsCache();
    CreateFightersCache();
    CreateCustomBuildAreaIdToWgoIdsCache();
    CreateGardenGrowingCraftsCache();
    CreateQuestDefByFinishPhraseCache();
    CreateWgoIdsByGroupCache();
    CreatePrMachineLoadItemDaysCache();
}

Ref<CraftDef> GameBalance::GetCraftDef(std::string_view craftId) {
    if (craftId.starts_with(MireConsts::MIX_CRAFT_PREFIX)) return GetAlchemyMixCraftDef(craftId);
    return Me()->GetData<CraftDef>(craftId);
}

// The first three lookups return null on a miss, so the search can move on. An id shared by a
// craft and a sermon yields the craft.
Ref<CraftDefBase> GameBalance::GetCraftDefBase(std::string_view craftId) {
    if (const Ref<CraftDef> craft = Me()->GetDataOrNull<CraftDef>(craftId)) return craft;
    if (const Ref<SermonDef> sermon = Me()->GetDataOrNull<SermonDef>(craftId)) return sermon;
    if (const Ref<SurveyDef> survey = GetSurveyDefOrNull(craftId)) return survey;
    if (const Ref<AlchemyMixDef> mix = GetAlchemyMixDef(craftId)) return mix;
    return GetAlchemyMixCraftDef(craftId);
}

Ref<SermonDef> GameBalance::GetSermonDef(std::string_view craftId) { return Me()->GetData<SermonDef>(craftId); }

Ref<SurveyDef> GameBalance::GetSurveyDef(std::string_view craftId) { return Me()->GetData<SurveyDef>(craftId); }

Ref<SurveyDef> GameBalance::GetSurveyDefOrNull(std::string_view craftId) {
    return Me()->GetDataOrNull<SurveyDef>(craftId);
}

// A survey named after the item beats one that merely covers it, such as a survey of its group.
// Among the latter, the first in the list wins.
Ref<SurveyDef> GameBalance::GetSurveyDefForItemOrNull(std::string_view itemId) {
    if (const Ref<SurveyDef> own = GetSurveyDefOrNull(SurveyDef::ID_PREFIX + std::string(itemId))) return own;
    // An unknown item gives null here, which no survey matches, so the result is null too.
    const Ref<ItemDef> item = Me()->GetDataOrNull<ItemDef>(itemId);
    return Me()->surveyDefs.Find([&](const Ref<SurveyDef>& survey) { return survey->IsSurveyForItem(item); });
}

}  // namespace hollowmere
