/*
 * Declares the store of all definitions: the lists as read, the caches derived from them and the
 * lookups that other code calls. There is one shared instance, and the static methods work on it.
 * Loading leads through Activate to InitCache, whose private steps fill the caches, so a cache is
 * meaningful only after that has run. Code that changes a list later must also bring the caches
 * that depend on it up to date.
 */
#pragma once

#include "game/crafting/GardenType.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/CraftDefBase.h"
#include "game/foundation/GameBalanceBase.h"

namespace hollowmere {

// Forward declarations suffice because the class only holds references to these types; a source
// file that uses their members must include their headers. BuildingDef and CraftDefBase.h are
// included in full, since the nested MoveMod and the AutopsyTypeCraft enum are needed here.
class AchievementDefinition;
class AlchemyFormulaDef;
class AlchemyMixDef;
class AlchemyMixSourceDef;
class BodyDef;
class ConstDef;
class CraftDef;
class FightDef;
class FighterDef;
class FishingDef;
class GameLogicDef;
class GameResSystemDef;
class InspirationDef;
class InspirationLevelData;
class ItemDef;
class MercenariesDef;
class PerkDef;
class PorterStationDef;
class PrMachineDef;
class QuestDef;
class SermonConfigDef;
class SermonDef;
class SurveyDef;
class TalentDef;
class TalentExpLevelBalanceData;
class TalentExpLevelDef;
class TalentLevelUpDef;
class TechDef;
class ToolTypeDef;
class TownBuildingDef;
class VendorDef;
class VendorOrderDef;
class WGODef;
class WgoGroupDef;
class WorldZoneDef;
class WSODef;

// Every definition of the game, read from content/balance. Only this class writes the lists and the caches.
//
//     const Ref<ItemDef> wood = GameBalance::Me()->GetData<ItemDef>("wood");
class GameBalance : public GameBalanceBase {
public:
    // The key is not always the id of a definition: groupItemsCache goes by group and
    // questDefByFinishPhrase by phrase.
    template <class T>
    using ById = OrderedMap<std::string, T>;

    // Also used in the report of a failed activation, so that the message names the asset.
    static constexpr char GAME_BALANCE_ASSET_PATH[] = "Assets/Resources/GameBalance.asset";

    // The lists hold the definitions themselves; the caches further down refer to the same objects
    // under other keys.
    List<Ref<ItemDef>> itemDefs;
    List<Ref<WGODef>> wgoDefs;
    List<Ref<WSODef>> wsoDefs;
    List<Ref<WgoGroupDef>> wgoGroupDefs;
    List<Ref<ToolTypeDef>> toolTypes;
    List<Ref<FighterDef>> fighterDefs;
    List<Ref<CraftDef>> craftDefs;
    List<Ref<TalentDef>> talentDefs;
    List<Ref<TalentExpLevelDef>> talentExpLevelDefs;
    List<Ref<InspirationDef>> inspirationDefs;
    List<Ref<PerkDef>> perkDefs;
    List<Ref<WorldZoneDef>> worldZoneDefs;
    List<Ref<BuildingDef>> buildingDefs;
    List<Ref<SermonDef>> sermonDefs;
    List<Ref<SurveyDef>> surveyDefs;
    List<Ref<SermonConfigDef>> sermonConfigDefs;
    List<Ref<GameLogicDef>> gameLogicsDefs;
    List<Ref<BodyDef>> bodyDefs;
    List<Ref<TechDef>> techDefs;
    List<Ref<GameResSystemDef>> gameResSystemDefs;
    List<Ref<VendorDef>> vendorDefs;
    List<Ref<VendorOrderDef>> vendorOrderDefs;
    List<Ref<TalentLevelUpDef>> talentLevelUpDefs;
    List<Ref<QuestDef>> questDefs;
    List<Ref<AlchemyFormulaDef>> alchemyFormulaDefs;
    List<Ref<FishingDef>> fishingDefs;
    List<Ref<ConstDef>> constDefs;
    List<Ref<TownBuildingDef>> townBuildingDefs;
    List<Ref<FightDef>> fightDefinitions;
    List<Ref<PorterStationDef>> porterStationDefs;
    List<Ref<MercenariesDef>> mercenariesDefs;
    List<Ref<AchievementDefinition>> achievementDefs;
    List<Ref<AlchemyMixSourceDef>> alchemyMixSourceDefs;  // generated
    List<Ref<PrMachineDef>> prMachineDefs;

    // Items and crafts
    ById<List<Ref<ItemDef>>> groupItemsCache;
    // Kept apart from the common groups above, because ItemsOf picks one of the two maps by group
    // type. Looking up a star group in the other map would miss it.
    ById<List<Ref<ItemDef>>> starGroupItemsCache;
    // Typed on the base class, so that different kinds of craft can stand under one station.
    ById<List<Ref<CraftDefBase>>> craftsInCache;  // by station
    ById<List<std::string>> craftInItemsCache;    // the stations that make an item
    ById<List<std::string>> craftInItemsCacheShownInTooltips;
    // The outer key is the kind of autopsy craft and the inner one the item id, for instance
    // ExtractOrgan and then the organ.
    OrderedMap<AutopsyTypeCraft, ById<Ref<CraftDef>>> autopsyCraftsByTypeAndItemCache;
    // Keyed by the item definition itself, unlike the maps around it, so an id must first be
    // resolved to its ItemDef.
    OrderedMap<Ref<ItemDef>, List<Ref<CraftDef>>> gardenCraftsPerItemCache;  // by seed or fertilizer
    ById<Ref<CraftDef>> gardenGrowingCrafts;
    ById<GardenType> gardenGrowingCraftTypes;
    ById<Ref<WGODef>> conveyorWgosCache;

    // Alchemy, by mix id
    ById<Ref<AlchemyMixSourceDef>> alchemyMixSourcesByIdCache;
    // Mixes are built when first requested, so one may be missing here; ask GetAlchemyMixDef
    // instead of reading the map.
    ById<Ref<AlchemyMixDef>> alchemyMixDefsCache;
    ById<Ref<CraftDef>> runtimeCraftDefsCacheAlchemy;

    // Building and world objects
    ById<List<Ref<BuildingDef>>> buildDefsInBuilder;
    ById<Ref<BuildingDef>> buildableWgos;
    ById<Ref<BuildingDef>> removableWgos;
    ById<Ref<BuildingDef>> movePlaceDefByWgoId;
    ById<List<std::string>> customBuildAreaIdToWgoIds;
    // Answers whether an id is an extension at all. The maps below cover the relation in both
    // directions, from extension to parent workbenches and from parent to extensions.
    OrderedSet<std::string> workbenchExtensionIdsCache;
    OrderedSet<Ref<WGODef>> workbenchesWhichUseExtensions;
    ById<List<Ref<WGODef>>> workbenchParentsByExtensionCache;
    ById<OrderedSet<std::string>> workbenchExtensionsByParentCache;
    // The outer key is the parent workbench and the inner one the extension, the same order as the
    // arguments of GetWorkbenchExtensionCrafts.
    ById<ById<List<Ref<CraftDef>>>> workbenchCraftsByParentAndExtensionCache;
    OrderedSet<std::string> fighterWgoIdsCache;
    ById<List<std::string>> wgoIdsByGroup;

    // Progression
    Ref<TalentExpLevelBalanceData> yellow;
    // The constructor creates the data of all five colours, so none of them is null before the
    // levels are read.
    Ref<TalentExpLevelBalanceData> green;
    Ref<TalentExpLevelBalanceData> red;
    Ref<TalentExpLevelBalanceData> orange;
    Ref<TalentExpLevelBalanceData> blue;
    ById<Ref<TalentExpLevelBalanceData>> talentExpLevelsCache;
    List<Ref<InspirationLevelData>> inspirationLevels;
    ById<Ref<InspirationLevelData>> inspirationLevelsCache;
    ById<List<Ref<QuestDef>>> questsByQuestIdCache;
    ById<Ref<QuestDef>> questDefByReqPhrase;
    ById<List<std::string>> questBrothersCache;
    ById<Ref<QuestDef>> questDefByFinishPhrase;  // only phrases that some character listens for
    ById<int> prMachineLoadItemDaysCache;

    GameBalance();

    // Loads the balance on first use; none if that fails.
    static Ref<GameBalance> Me();
    // The balance in use, without loading one.
    static Ref<GameBalance> Current();
    // Each call loads afresh and replaces the instance. Definitions that other code still holds
    // then belong to the earlier balance, and comparing them by reference with new ones fails.
    static void LoadGameBalance();
    // Makes the given balance the game's and builds its caches. With none, the next `Me()` loads the shipped one.
    static void Activate(const Ref<GameBalance>& balance);
    // Runs the base class's step first, then those of this class. Call Activate rather than this
    // to switch to another balance, since this alone does not change the instance.
    void InitCache() override;

    // An id that starts with "mix" names the workbench craft of an alchemy mix.
    static Ref<CraftDef> GetCraftDef(std::string_view craftId);
    // Lets generic code name the kind it wants, as in GetCraftDef<SurveyDef>(id); the lookup is
    // chosen at compile time.
    template <class T>
    static Ref<T> GetCraftDef(std::string_view craftId);
    // A craft, a sermon, a survey or a mix, in that order.
    static Ref<CraftDefBase> GetCraftDefBase(std::string_view craftId);
    static Ref<SermonDef> GetSermonDef(std::string_view craftId);
    static Ref<SurveyDef> GetSurveyDef(std::string_view craftId);
    // Use this where a missing survey is an ordinary answer, as GetCraftDefBase does when it tries
    // one kind after another.
    static Ref<SurveyDef> GetSurveyDefOrNull(std::string_view craftId);
    // Takes the id of an item and not of a craft, unlike the lookups above.
    static Ref<SurveyDef> GetSurveyDefForItemOrNull(std::string_view itemId);
    // Pockets have one craft for every item.
    static Ref<CraftDef> GetAutopsyCraftDef(AutopsyTypeCraft autopsyType, std::string_view itemId = {});
    // For a craft made during play.
    void AddCraftDefToCache(const Ref<CraftDef>& craftDef);

    // Both are built on the first request.
    static Ref<AlchemyMixDef> GetAlchemyMixDef(std::string_view mixId);
    static Ref<CraftDef> GetAlchemyMixCraftDef(std::string_view craftId);
    Ref<AlchemyMixDef> BuildAlchemyMixDef(const Ref<AlchemyMixSourceDef>& source);
    void CreateRelatedStuffForSingleMix(const Ref<AlchemyMixDef>& mix);

    // The definition comes back through placeDef, so test the returned flag before using it.
    bool TryGetMovePlaceDef(std::string_view wgoId, Ref<BuildingDef>& placeDef) const;
    // Falls back on the object's placing, force-moving and removing rules.
    bool TryGetMovePlacementDef(std::string_view wgoId, Ref<BuildingDef>& placeDef) const;
    bool TryGetRegisteredMoveMod(std::string_view wgoId, BuildingDef::MoveMod& moveMod) const;
    bool IsWgoMoveBlocked(std::string_view wgoId) const;
    bool IsWgoForceMovable(std::string_view wgoId) const;

    bool IsWorkbenchExtensionId(std::string_view extensionId) const;
    // The object's own definition, unless it is the "_place" form of a workbench or an extension.
    Ref<WGODef> GetWorkbenchExtensionLogicDef(std::string_view wgoId);
    bool TryGetParentWorkbenchDefsForExtension(std::string_view extensionId,
                                               List<Ref<WGODef>>& parentWorkbenchDefs) const;
    // Both arguments are plain strings and the parent comes first, so the compiler does not notice
    // when they are swapped.
    bool IsExtensionAllowedForParentWorkbench(std::string_view parentWorkbenchId, std::string_view extensionId) const;
    OrderedSet<std::string> GetAllowedExtensionIdsForParentWorkbench(std::string_view parentWorkbenchId) const;
    List<Ref<CraftDef>> GetWorkbenchExtensionCrafts(std::string_view parentWorkbenchId,
                                                    std::string_view extensionId) const;
    // The group comes first, then the world object, matching the key and the values of
    // wgoIdsByGroup.
    bool HasWgoIdByGroup(std::string_view wgoGroup, std::string_view wgoId) const;

private:
    REFLECTED(GameBalance);

    bool CheckRows(const Document& lists, ReadContext& context);
    // Run once, when the rows have been read.
    void Prepare();
    void CreateTownBuildingCrafts();
    void CreateAlchemyMixingDefs();
    void TryAddSource(const Ref<AlchemyFormulaDef>& formula, const List<std::string>& ingredients,
                      const Ref<CraftDef>& boost);
    void AddMixCraftsAliases() const;

    // From here down to CreatePrMachineLoadItemDaysCache stand the steps of InitCache. A new cache
    // needs both a declaration here and a call there, or it stays empty.
    void InitAlchemyCache();
    void InitTalentExpLevels();
    void InitInspirationLevels();
    void FillItemsSortingOrder();
    void CreateCraftCache();
    void CreateAutopsyCraftsCache();
    void CreateCraftGroupsCache();
    void CreateCraftInItemsCache();
    void CreateBuildCache();
    void CreateNewVendorProductsCache();
    void CreateQuestsCache();
    // The exception among these steps: InitCache does not call it directly.
    void CreateQuestBrothersCache();
    void SetTalentIdsForInstruments();
    void CreateGardenCraftsPerItemCache();
    void CreateConveyorCache();
    void CreateWorkbenchExtensionsCache();
    void CreateFightersCache();
    void CreateCustomBuildAreaIdToWgoIdsCache();
    void CreateGardenGrowingCraftsCache();
    void CreateQuestDefByFinishPhraseCache();
    void CreateWgoIdsByGroupCache();
    void CreatePrMachineLoadItemDaysCache();

    void AddToStations(const Ref<CraftDef>& craft);
    void AddToObtainableItems(const Ref<CraftDef>& craft);
    void CreateMovePlaceCache();
    void RegisterMoveMod(const Ref<BuildingDef>& rule);
    void RegisterMoveModId(std::string_view wgoId, const Ref<BuildingDef>& rule);

    // Being inline, it can be defined in the header and still be one object for the whole program.
    // It is null until a load or Activate sets it.
    static inline Ref<GameBalance> instance;

    // This map and the next are private, unlike the caches above, so other classes learn the move
    // rules only through the query methods.
    ById<BuildingDef::MoveMod> moveModByWgoId;
    ById<Ref<BuildingDef>> forceMoveDefByWgoId;
};

// The body stands in the header because each file that uses the template must see it.
template <class T>
Ref<T> GameBalance::GetCraftDef(std::string_view craftId) {
    // Compares exact types: a class derived from CraftDef does not take the CraftDef branch but
    // falls through to the last one.
    if constexpr (std::is_same_v<T, SermonDef>) {
        return GetSermonDef(craftId);
    } else if constexpr (std::is_same_v<T, SurveyDef>) {
        return GetSurveyDef(craftId);
    } else if constexpr (std::is_same_v<T, AlchemyMixDef>) {
        return GetAlchemyMixDef(craftId);
    } else if constexpr (std::is_same_v<T, CraftDef>) {
        // Without template arguments this picks the plain overload, since T cannot be deduced from
        // the id, so it does not call itself. Ids of mix crafts are thereby handled too.
        return GetCraftDef(craftId);
    } else {
        // Any other type gets whatever the general search finds, cast to T. If the id names a
        // craft of a different kind, the result is null.
        return As<T>(GetCraftDefBase(craftId));
    }
}

}  // namespace hollowmere
