#pragma once

#include "game/definitions/CraftDefBase.h"
#include "game/definitions/ItemType.h"

namespace hollowmere {

enum class TransferDestination { None = 0, Wgo = 1, ItemInside = 2, GroupItemInside = 3 };

class CraftDef : public CraftDefBase {
public:
    static constexpr char AddZombieTechFunction[] = "AddZombieTech";
    static constexpr char RespecZombieFunction[] = "RespecZombie";

    bool skipQueue = false;
    bool isAddToQueueDisabled = false;
    // The progress that each star takes.
    int bronzeLevel = 0;
    int silverLevel = 0;
    int goldLevel = 0;
    bool isNeedsUnlock = false;
    bool isOneTimeCraft = false;
    bool isForcedDifficultCraft = false;
    bool isObjDestroyCraft = false;
    bool isMulticraftDisabled = false;
    bool doNotShowInTooltips = false;
    bool isConveyorCraft = false;
    std::string tabId;
    ItemType customItemTypeAction = ItemType::None;  // a tool other than the station's own

    TransferDestination transferDestinationStart = TransferDestination::None;
    std::string destinationItemStart;
    TransferDestination transferDestinationEnd = TransferDestination::None;
    std::string destinationItemEnd;
    bool transferNeedsToDestinationOnStart = false;
    bool transferNeedsToDestinationOnFinish = false;

    // One need may lose durability in place of being consumed.
    float needItemsDurabilityUse = 0;
    int needItemsDurabilityUseIndex = -1;
    Ref<NeedItemData> durabilityUseItem;
    bool hasDurabilityUseItem = false;

    List<Ref<NeedItemData>> dropFromWgoItemsStart;
    List<Ref<NeedItemData>> dropFromWgoItemsEnd;
    AutopsyTypeCraft autopsyTypeCraft = AutopsyTypeCraft::None;
    std::string autopsyItemId;
    List<Ref<NeedItemData>> removeItemsFromWgo;

    Ref<MireExpression> techRed = New<MireExpression>();
    Ref<MireExpression> techGreen = New<MireExpression>();
    Ref<MireExpression> techBlue = New<MireExpression>();

    std::string replaceWgoId;
    bool transferDataOnReplace = false;
    List<Ref<MireExpression>> executeOnReplace;
    std::string worldFxOnReplace;
    std::string globalScriptOnCraftEnd;

    Ref<MireExpression> customCraftResultIcon = New<MireExpression>();
    std::string iconId;
    List<Ref<MireExpression>> onCraftAddQueueExpressions;
    List<Ref<MireExpression>> onCraftStartExpressions;
    List<Ref<MireExpression>> onCraftEndExpressions;
    List<GameResPerProgress> gameresPerSuccessfulProgress;  // the marks of a crop's quality
    GameRes zombieSpeedItemModificators;                    // factors by item id

    // Shares the outputs, needs and rules. It is worked by hand, needs no extension and has no tab.
    Ref<CraftDef> Copy() const;

    bool IsMultipleCraftsDisabled() const { return isMulticraftDisabled || isOneTimeCraft; }
    AutopsyTypeCraft AutopsyType() const override { return autopsyTypeCraft; }
    bool ConsumesEmbalmItem() const;
    bool HasOnCraftEndFunction(std::string_view functionName) const;
    std::string Description() const;

    std::string GetCraftResultIcon(const Ref<WgoData>& wgoData = {});
    // Never none.
    Ref<OutputPreview> GetOutputPreview(const Ref<WgoData>& wgoData = {}) override;
    Ref<OutputPreview> GetOutputPreviewFromItems(const Ref<WgoData>& wgoData = {});
    Ref<OutputPreview> GetOutputPreviewFromItemsOrLinkedGrowing(const Ref<WgoData>& wgoData = {});
    // For a "_planting" craft: what its "_growing" twin yields.
    Ref<OutputPreview> TryGetLinkedGardenGrowingOutputPreview(const Ref<WgoData>& wgoData = {});

    Ref<ItemDef> TryGetResultingItemDef(bool tryGetFromPreview = true);
    List<Ref<ItemDef>> GetPossibleResultingItemDefs(bool tryGetFromPreview = true);

    bool IsBoost() const;
    Vector3Int GetBoostRunesAsVector3Int();
    std::string GetBoostRunesAsString();

    // 0 for a plain crop up to 3 for gold; -1 when the tick is no mark.
    int GetQualityForGardenProgressTick(int tick) const;

private:
    REFLECTED(CraftDef);

    void FillDerivedFields();
    Ref<ItemDef> FindResultingItemDef() const;

    std::string description;  // a text id
    Ref<ItemDef> cachedResultingItemDef;
    List<Ref<ItemDef>> cachedPossibleResultingItemDefs;
    Vector3Int cachedBoostRunesAsVector3Int;  // zero until it is known
};

}  // namespace hollowmere
