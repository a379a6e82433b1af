/*
 * Works out what a sermon brings in money and faith and divides the faith among the parishioners.
 * Construct copies the reward rates from the sermon's definition, then ShareOutFaith uses them.
 * The totals are computed from the stored fields on each call, as a base part that is due
 * regardless of success and a bonus that needs it.
 */
#include "game/town/SermonResultData.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "game/definitions/SermonDef.h"

namespace hollowmere {

REFLECT(ParishionerData, Object) {
    FIELD(sermonDef);
    FIELD(faithToDrop);
}

REFLECT(SermonResultData, DefinitionLink) {
    FIELD(sermonConfigId);
    FIELD(parishionersCount);
    FIELD(parishionerDatas);
    FIELD(success);
    FIELD(churchQuality);
    FIELD(zezovivezQuality);
    FIELD(successRewardCemeteryMoney);
    FIELD(successRewardChurchMoney);
    FIELD(successRewardSmileMoney);
    FIELD(baseMoneyReward);
    FIELD(successRewardCemeteryFaith);
    FIELD(successRewardChurchFaith);
    FIELD(successRewardSmileFaith);
    FIELD(baseFaithReward);
}

namespace {

// Faith rounds its halves away from zero, unlike prices.
int RoundFaith(float faith) { return Math::ToInt(std::round(faith)); }

}  // namespace

void ParishionerData::Construct(Ref<SermonDef> sermon, int faith) {
    sermonDef = std::move(sermon);
    faithToDrop = faith;
}

void SermonResultData::Construct(std::string sermonId, std::string configId, int parishioners, bool succeeded,
                                 int church, int graveyard) {
    DefinitionLink::Construct(std::move(sermonId));
    sermonConfigId = std::move(configId);
    parishionersCount = parishioners;
    success = succeeded;
    churchQuality = church;
    zezovivezQuality = graveyard;
    // Without a definition the reward fields keep the values they had, and the totals are still
    // computed from them.
    if (const Ref<SermonDef> sermon = Definition()) {
        successRewardCemeteryMoney = sermon->successRewardCemeteryMoney->EvaluateInt();
        successRewardChurchMoney = sermon->successRewardChurchMoney->EvaluateInt();
        successRewardSmileMoney = sermon->successRewardSmileMoney->EvaluateInt();
        baseMoneyReward = sermon->baseMoneyReward->EvaluateInt();
        // Faith rates stay fractional, unlike the money rates, and are rounded only once
        // multiplied out.
        successRewardCemeteryFaith = sermon->successRewardCemeteryFaith->EvaluateFloat();
        successRewardChurchFaith = sermon->successRewardChurchFaith->EvaluateFloat();
        successRewardSmileFaith = sermon->successRewardSmileFaith->EvaluateFloat();
        baseFaithReward = sermon->baseFaithReward->EvaluateFloat();
    }
    // Has to come last, as it reads the counts, qualities and rates set above.
    ShareOutFaith();
}

// The first parishioners take the remainder one each: a total of 12 over 5 drops 3, 3, 2, 2, 2.
void SermonResultData::ShareOutFaith() {
    // Makes a repeated call replace the shares instead of adding to them.
    parishionerDatas.Clear();
    // Also guards the division below against a count of zero.
    if (parishionersCount < 1) return;
    const int total = FaithOnlyParishioners() + FaithOnlyBonus();
    const int share = total / parishionersCount;
    const int remainder = total % parishionersCount;
    const Ref<SermonDef> sermon = Definition();
    for (int index = 0; index < parishionersCount; ++index) {
        parishionerDatas.Add(New<ParishionerData>(sermon, index < remainder ? share + 1 : share));
    }
}

int SermonResultData::Money() const { return MoneyOnlyParishioners() + MoneyOnlyBonus(); }

// Paid for a failed sermon too.
int SermonResultData::MoneyOnlyParishioners() const { return parishionersCount * baseMoneyReward; }

// With rates of 2 per parishioner, 1 for the graveyard and 3 for the church, 10 parishioners and
// qualities of 30 and 20 give 20 + 30 + 60 = 110.
int SermonResultData::MoneyOnlyBonus() const {
    if (!success) return 0;
    return successRewardSmileMoney * parishionersCount + zezovivezQuality * successRewardCemeteryMoney +
           successRewardChurchMoney * churchQuality;
}

// Rounds the product, not the rate: 0.5 for 5 parishioners is 2.5 and becomes 3.
int SermonResultData::FaithOnlyParishioners() const {
    return RoundFaith(baseFaithReward * static_cast<float>(parishionersCount));
}

// Left unrounded so that the three parts are summed before FaithOnlyBonus rounds them once.
float SermonResultData::FaithBonus() const {
    if (!success) return 0;
    float bonus = successRewardSmileFaith * static_cast<float>(parishionersCount);
    bonus += successRewardCemeteryFaith * static_cast<float>(zezovivezQuality);
    bonus += successRewardChurchFaith * static_cast<float>(churchQuality);
    return bonus;
}

// Rounded apart from the base faith, so a base of 2.5 and a bonus of 2.5 make 6 together, not 5.
int SermonResultData::FaithOnlyBonus() const { return RoundFaith(FaithBonus()); }

// The totals are recomputed for the text, so it reflects the fields as they stand at the call.
std::string SermonResultData::ToString() const {
    std::string text = "SermonResultData sermonConfigId:[" + sermonConfigId + "],";
    const auto entry = [&text](std::string_view name, const auto& value) {
        text += Format(" {0}:[{1}],", name, value);
    };
    entry("parishionersCount", parishionersCount);
    entry("success", success);
    entry("churchQuality", churchQuality);
    entry("zezovivezQuality", zezovivezQuality);
    entry("Money", Money());
    entry("FaithOnlyParishioners", FaithOnlyParishioners());
    entry("FaithOnlyBonus", FaithOnlyBonus());
    entry("MoneyOnlyParishioners", MoneyOnlyParishioners());
    entry("MoneyOnlyBonus", MoneyOnlyBonus());
    return text;
}

}  // namespace hollowmere
