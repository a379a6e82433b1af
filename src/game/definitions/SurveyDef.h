#pragma once

#include "game/definitions/CraftDefBase.h"

namespace hollowmere {

// The study of an item, which is its first need. The id is "surv:" and the item's id.
class SurveyDef : public CraftDefBase {
public:
    static constexpr char ID_PREFIX[] = "surv:";

    bool surveyedAtStart = false;
    List<Ref<MireExpression>> onCraftEndExpressions;
    int techRed = 0;
    int techGreen = 0;
    int techBlue = 0;
    bool isOneTimeCraft = false;
    bool isScienceFuelCraft = false;  // consumes the surveyed item too

    Ref<NeedItemData> SurveyedItem() const { return needItems.FirstOrDefault(); }
    bool IsSurveyForItem(const Ref<ItemDef>& itemDef) const;
    List<Ref<ItemDef>> GetSurveyedItemDefs() const;
    Ref<OutputPreview> GetOutputPreview(const Ref<WgoData>& wgoData = {}) override;

private:
    REFLECTED(SurveyDef);

    void FillDerivedFields();

    Ref<OutputPreview> outputPreview;
};

}  // namespace hollowmere
