/*
 * Turns the flat definition lists of GameBalance into lookup tables for talents, inspirations,
 * vendor tiers, quests and machines. The definition lists must be loaded before these methods run.
 * The quest tables build on one another: CreateQuestsCache fills the phrase table and then the
 * brothers, and CreateQuestDefByFinishPhraseCache filters that phrase table, so it has to run
 * later.
 */
#include "game/definitions/GameBalance.h"
#include "game/definitions/InspirationDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/PrMachineDef.h"
#include "game/definitions/QuestDef.h"
#include "game/definitions/TalentExpLevelDef.h"
#include "game/definitions/VendorDef.h"
#include "game/progression/FinishPhrasesByWgoParser.h"
#include "game/progression/QuestCheck.h"
#include "game/town/VendorTierData.h"

namespace hollowmere {

void GameBalance::InitTalentExpLevels() {
    talentExpLevelsCache.Clear();
    // The member pointer picks one column of the level table, so the same code serves every
    // colour. Entry n of expLevels comes from row n of talentExpLevelDefs, and the cache shares
    // its track object with the colour field.
    const auto makeTrack = [this](const char* talentId, int TalentExpLevelDef::* column) {
        const Ref<TalentExpLevelBalanceData> track = New<TalentExpLevelBalanceData>();
        track->id = talentId;
        track->expLevels =
            talentExpLevelDefs.Map([&](const Ref<TalentExpLevelDef>& level) { return (*level).*column; });
        talentExpLevelsCache.Add(talentId, track);
        return track;
    };
    yellow = makeTrack(TalentExpLevelDef::YELLOW_TALENT_ID, &TalentExpLevelDef::yellow);
    green = makeTrack(TalentExpLevelDef::GREEN_TALENT_ID, &TalentExpLevelDef::green);
    red = makeTrack(TalentExpLevelDef::RED_TALENT_ID, &TalentExpLevelDef::red);
    orange = makeTrack(TalentExpLevelDef::ORANGE_TALENT_ID, &TalentExpLevelDef::orange);
    blue = makeTrack(TalentExpLevelDef::BLUE_TALENT_ID, &TalentExpLevelDef::blue);
}

void GameBalance::InitInspirationLevels() {
    inspirationLevels.Clear();
    inspirationLevelsCache.Clear();
    for (const Ref<InspirationDef>& level : inspirationDefs) {
        // A reference into the cache, so assigning it below stores the new group there. The slot
        // is null when an id first turns up, and talentId comes from that first level.
        Ref<InspirationLevelData>& group = inspirationLevelsCache.GetOrAdd(level->idWithoutLvl);
        if (!group) {
            group = New<InspirationLevelData>();
            group->id = level->idWithoutLvl;
            group->talentId = level->talentId;
            inspirationLevels.Add(group);
        }
        group->levels.Add(level);
        // Locks are joined without removing duplicates, so a lock named by two levels appears
        // twice.
        group->inspirationLocks.AddRange(level->inpsirationLocks);
        group->techLocks.AddRange(level->techLocks);
        group->questLocks.AddRange(level->questLocks);
    }
}

void GameBalance::CreateNewVendorProductsCache() {
    for (const Ref<VendorDef>& vendor : vendorDefs) {
        if (vendor->startTier == MireConsts::MAX_PRODUCT_TIER) continue;
        List<std::string> offeredBefore;
        for (const Ref<VendorTierData>& tier : vendor->tierDataList) {
            const List<std::string> offered =
                tier->vendorProducts.Map([](const auto& product) { return product->itemId; });
            tier->newProducts =
                offered.FindAll([&](const std::string& itemId) { return !offeredBefore.Contains(itemId); });
            // Added only after the comparison, or no product would ever count as new. Tiers
            // offering A B and then A B C get the new products A B and then C. An item that drops
            // out and returns later is not new again.
            offeredBefore.AddRange(offered);
        }
    }
}

void GameBalance::CreateQuestsCache() {
    questDefByReqPhrase.Clear();
    questsByQuestIdCache.Clear();
    for (const Ref<QuestDef>& quest : questDefs) {
        // Several quests may wait for one phrase; TryAdd keeps the first of them in definition
        // order.
        if (!quest->finishCheck->phrase.empty()) questDefByReqPhrase.TryAdd(quest->finishCheck->phrase, quest);
        questsByQuestIdCache.GetOrAdd(quest->id).Add(quest);
    }
    CreateQuestBrothersCache();
}

void GameBalance::CreateQuestBrothersCache() {
    // Needs a full pass of its own, because a quest may share its place with one that comes later
    // in the list.
    OrderedMap<Vector2Int, List<std::string>> questIdsByPlace;
    for (const Ref<QuestDef>& quest : questDefs) questIdsByPlace.GetOrAdd(quest->TreePos()).Add(quest->id);

    questBrothersCache.Clear();
    for (const Ref<QuestDef>& quest : questDefs) {
        // The set drops repeats when a quest is both a listed brother and a neighbour at the same
        // tree position.
        OrderedSet<std::string> brothers;
        for (const std::string& brotherId : quest->brotherIds) brothers.Add(brotherId);
        for (const std::string& neighbourId : questIdsByPlace[quest->TreePos()]) {
            if (neighbourId != quest->id) brothers.Add(neighbourId);
        }
        questBrothersCache.Add(quest->id, List<std::string>::From(brothers));
    }
}

void GameBalance::CreateQuestDefByFinishPhraseCache() {
    const Ref<FinishPhrasesByWgoData> table = FinishPhrasesByWgoParser::PhrasesByWgoData();
    if (!table) return;
    // Gathers the phrases of all characters, so one character having a phrase is enough to keep
    // its quest.
    OrderedSet<std::string> heardPhrases;
    for (const Ref<PhrasesByWgo>& character : table->finishPhrasesByWgo) {
        for (const std::string& phrase : character->phrases) heardPhrases.Add(phrase);
    }
    for (const auto& [phrase, quest] : questDefByReqPhrase) {
        if (heardPhrases.Contains(phrase)) questDefByFinishPhrase.TryAdd(phrase, quest);
    }
}

void GameBalance::CreatePrMachineLoadItemDaysCache() {
    prMachineLoadItemDaysCache.Clear();
    for (const Ref<PrMachineDef>& option : prMachineDefs) {
        if (option->interactionType != PrMachineDef::PrMachineInteractionType::Load || option->itemId.empty()) continue;
        prMachineLoadItemDaysCache.Set(option->itemId, option->dayIncreasePerItem);
    }
}

}  // namespace hollowmere
