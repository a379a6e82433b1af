/*
 * Reads the fish rows and answers what fishing needs to know: which fish a reservoir holds, which
 * baits matter to them and how the time of day scales a fish's weight.
 */
#include "game/definitions/FishingDef.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/items/Item.h"

namespace hollowmere {

REFLECT_ENUM(FishGfxUnderwaterType);

REFLECT(FishingDef, BalanceBaseObject) {
    FIELD(fishId).AUTO_PARSE("fish_item");
    FIELD(reservoirId).AUTO_PARSE("reservoir_id");
    FIELD(curvePresetId).AUTO_PARSE("curve_preset_id");
    FIELD(intervalTimeRange);
    FIELD(resistTimeRange);
    FIELD(waitTimeRange);
    FIELD(baitTime).AUTO_PARSE("bait_time");
    FIELD(speedChangeTime).AUTO_PARSE("speed_change_time");
    FIELD(anger).AUTO_PARSE("anger");
    FIELD(baseWeight).AUTO_PARSE("base_weight");
    FIELD(baitMod).AUTO_PARSE("bait_mod");
    FIELD(daytimeMod);
    FIELD(baseCount).AUTO_PARSE("base_count");
    FIELD(regenTime).AUTO_PARSE("regen_time");
    FIELD(expressionsOnEnd).AUTO_PARSE("expression_on_end");
    FIELD(underwaterGfxType).AUTO_PARSE("underwater_gfx_type");
    FIELD(splashCoef).AUTO_PARSE("splash_coef");
    FIELD(wriggleCoef).AUTO_PARSE("wriggle_coef");
    READ_WITH(ReadRow);
}

// A fish bites alike by day and by night unless its row says otherwise.
bool FishingDef::ReadRow(const Document&, ReadContext&) {
    // The field starts as zeros, which as factors would wipe out the weight; 1 leaves it as it is,
    // so 40 stays 40.
    daytimeMod = {1, 1};
    return false;
}

// Scans the whole list on each call; an unknown reservoir gives an empty list.
List<Ref<FishingDef>> FishingDef::GetAllForReservoir(std::string_view reservoirId) {
    return GameBalance::Me()->fishingDefs.FindAll(
        [&](const Ref<FishingDef>& fish) { return fish->reservoirId == reservoirId; });
}

// One fish that lists the bait is enough to keep it. With no fish, no bait is kept.
List<Ref<Item>> FishingDef::GetAvailableBaits(const List<Ref<Item>>& baits, const List<Ref<FishingDef>>& fishingDefs) {
    return baits.FindAll([&](const Ref<Item>& bait) {
        return fishingDefs.Any([&](const Ref<FishingDef>& fish) { return fish->baitMod.Has(bait->id); });
    });
}

// Index 0 is day and index 1 is night. Any other time of day is logged and gives 0, which cancels
// a weight multiplied by it.
float FishingDef::GetDayTimeMod() const {
    const TimeOfDayType timeOfDay = EnvironmentEngine::Instance()->GetTimeOfDayType();
    if (timeOfDay == TimeOfDayType::Day) return daytimeMod[0];
    if (timeOfDay == TimeOfDayType::Night) return daytimeMod[1];
    Log::Error("[{0}]: Unknown time of day type: {1}", "FishingDef", timeOfDay);
    return 0;
}

}  // namespace hollowmere
