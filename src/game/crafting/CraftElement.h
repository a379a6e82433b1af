#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class CraftDefBase;
class Item;
class ItemCount;
class NeedItemData;
class SurveyDef;
class CraftDef;
class CraftParamsData;
class ICraftable;
class OutputPreview;
enum class CraftStatus;
enum class ItemType;

// A craft in a station's queue.
class CraftElementBase : public Object {
public:
    void SetCraftable(const Ref<ICraftable>& value) { craftable = value; }
    int Count() const { return count; }
    void SetCount(int value) { count = value; }
    Ref<CraftParamsData> ParamsData() const;

    Ref<CraftDefBase> Def() const;
    bool IsFailed() const;
    CraftStatus GetCraftStatus() const;
    int CurrentQuality() const;
    int TotalProgressTicks() const;
    int FailedProgressTicks() const;
    ItemType RequiredToolType() const;
    // Whether the craft has begun, its ingredients taken.
    bool IsStarted() const;
    // Current over total progress ticks; 1 when there are none in total.
    float ProgressTimeNormalized() const;
    const std::string& CraftId() const { return craftId; }
    int SucceededProgressTicks() const { return succeededProgressTicks; }
    const List<Ref<Item>>& CraftInput() const { return craftInput; }
    // What the craft asks for, as it stood when it was queued.
    const List<Ref<NeedItemData>>& Requirements() const;
    const List<Ref<Item>>& CustomItems() const { return customItems; }
    const List<Ref<ItemCount>>& PreToWgoOnStartItems() const { return preToWgoOnStartItems; }
    const List<Ref<ItemCount>>& PreToWgoOnFinishItems() const { return preToWgoOnFinishItems; }
    const List<Ref<ItemCount>>& PreOutputItems() const { return preOutputItems; }

private:
    REFLECTED(CraftElementBase);

    Weak<ICraftable> craftable;
    int count = 0;
    std::string craftId;
    int succeededProgressTicks = 0;
    List<Ref<Item>> craftInput;   // the ingredients taken
    List<Ref<Item>> customItems;  // chosen by the player
    List<Ref<ItemCount>> preToWgoOnStartItems;
    List<Ref<ItemCount>> preToWgoOnFinishItems;
    List<Ref<ItemCount>> preOutputItems;
};

class CraftElement : public CraftElementBase {
public:
    List<Ref<Item>> customCraftOutput;  // given instead of the craft's own output

    void Construct(std::string craftId, int count, Ref<CraftParamsData> params);
    Ref<CraftDef> Definition() const;
};

class CraftElementSurvey : public CraftElementBase {
public:
    Ref<SurveyDef> Definition() const;
    // The output of the item that the survey looks at.
    Ref<OutputPreview> GetSelectedItemOutputPreview() const;
};

class CraftElementMix : public CraftElementBase {};

class CraftElementSermon : public CraftElementBase {};

}  // namespace hollowmere
