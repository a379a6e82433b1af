#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"
#include "game/foundation/GameRes.h"

namespace hollowmere {

class ItemDef;
class NeedItemData;
class OutputItems;
class OutputPreview;

enum class AutopsyTypeCraft {
    None = 0,
    ExtractOrgan = 1,
    InsertOrgan = 2,
    ChangeOrgan = 3,
    PocketExtract = 4,
    Embalm = 5
};

// A timed piece of work at a station: a craft, a survey or a sermon.
class CraftDefBase : public BalanceBaseObject {
public:
    List<std::string> craftsIn;   // ids of the stations
    std::string extensionNeedId;  // an extension that the station must have
    bool isAuto = false;          // runs without a worker
    bool isHidden = false;
    List<Ref<NeedItemData>> needItems;
    List<Ref<NeedItemData>> needItemsFromWgo;

    bool haveStarCraftOutput = false;
    bool isStarCraft = false;  // progress decides the stars of the result
    bool isFuelCraft = false;
    bool isAutopsyCraft = false;
    bool isPocketExtractCraft = false;

    Ref<MireExpression> duration = New<MireExpression>();
    Ref<MireExpression> energyPerTick = New<MireExpression>();
    Ref<MireExpression> insanityPerTick = New<MireExpression>();
    Ref<MireExpression> insanityLock = New<MireExpression>();
    int talentLock = 1;  // the mastery it demands
    bool isAutoFinish = false;
    List<std::string> linkedPerks;

    Ref<OutputItems> outputItems;
    GameRes setWgoParamsOnStart;
    GameRes setWgoParamsOnFinish;
    GameRes addWgoParamsOnStart;  // a boost keeps its runes here
    GameRes addWgoParamsOnFinish;
    Ref<OutputItems> addItemsToWgoOnStart;
    Ref<OutputItems> addItemsToWgoOnFinish;  // a fuel craft puts its fuel here
    bool autoFinishAutoCraft = false;        // does not wait to be collected

    CraftDefBase();

    Ref<ItemDef> FuelItemDef() const;
    virtual AutopsyTypeCraft AutopsyType() const { return AutopsyTypeCraft::None; }
    virtual Ref<OutputPreview> GetOutputPreview(const Ref<WgoData>& wgoData = {});

    // Finds the fuel that the craft makes, and marks its stations as fuel containers.
    void SetIsFuelRelated();

protected:
    std::string fuelItemDefId;

private:
    REFLECTED(CraftDefBase);
};

}  // namespace hollowmere
