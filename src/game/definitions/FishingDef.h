#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"
#include "game/foundation/GameRes.h"

namespace hollowmere {

enum class FishGfxUnderwaterType { None = 0, Small = 1, Big = 2, Snake = 3, Squid = 4, Frog = 5 };

// One fish of one reservoir. Times are seconds.
class FishingDef : public BalanceBaseObject {
public:
    std::string fishId;
    std::string reservoirId;
    std::string curvePresetId;
    std::array<float, 2> intervalTimeRange{};  // between attempts to bite
    std::array<float, 2> resistTimeRange{};
    std::array<float, 2> waitTimeRange{};
    float baitTime = 0;
    float speedChangeTime = 0;
    Ref<MireExpression> anger = New<MireExpression>();
    int baseWeight = 0;                 // in the draw
    GameRes baitMod;                    // changes of the weight, by the bait's item id
    std::array<float, 2> daytimeMod{};  // factors of the weight, by day and by night
    int baseCount = 0;
    float regenTime = 0;
    List<Ref<MireExpression>> expressionsOnEnd;
    FishGfxUnderwaterType underwaterGfxType = FishGfxUnderwaterType::Small;
    float splashCoef = 1;
    float wriggleCoef = 1;

    static List<Ref<FishingDef>> GetAllForReservoir(std::string_view reservoirId);
    // Those baits that one of the fish reacts to.
    static List<Ref<Item>> GetAvailableBaits(const List<Ref<Item>>& baits, const List<Ref<FishingDef>>& fishingDefs);

    float IntervalTimeLeft() const { return intervalTimeRange[0]; }
    float IntervalTimeRight() const { return intervalTimeRange[1]; }
    float ResistTimeLeft() const { return resistTimeRange[0]; }
    float ResistTimeRight() const { return resistTimeRange[1]; }
    float WaitTimeLeft() const { return waitTimeRange[0]; }
    float WaitTimeRight() const { return waitTimeRange[1]; }
    float GetDayTimeMod() const;

private:
    REFLECTED(FishingDef);

    bool ReadRow(const Document& row, ReadContext& context);
};

}  // namespace hollowmere
