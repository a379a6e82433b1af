#pragma once

#include "game/foundation/ObjectLinkedToDefinition.h"

namespace hollowmere {

class SermonDef;

// One parishioner who came to a sermon, and the faith that parishioner leaves behind.
class ParishionerData : public Object {
public:
    Ref<SermonDef> sermonDef;
    int faithToDrop = 0;

    void Construct(Ref<SermonDef> sermon, int faith);
};

// What a finished sermon has earned: the rewards are read from the sermon once, when it ends, and the faith is
// shared out among the parishioners.
class SermonResultData : public ObjectLinkedToDefinition<SermonDef> {
public:
    std::string sermonConfigId;  // the reward box that the pray window named
    int parishionersCount = 0;
    List<Ref<ParishionerData>> parishionerDatas;
    bool success = false;
    int churchQuality = 0;
    int zezovivezQuality = 0;  // of the graveyard
    int successRewardCemeteryMoney = 0;
    int successRewardChurchMoney = 0;
    int successRewardSmileMoney = 0;
    int baseMoneyReward = 0;
    float successRewardCemeteryFaith = 0;
    float successRewardChurchFaith = 0;
    float successRewardSmileFaith = 0;
    float baseFaithReward = 0;

    void Construct(std::string sermonId, std::string configId, int parishioners, bool succeeded, int church,
                   int graveyard);

    int Money() const;
    int MoneyOnlyParishioners() const;
    int MoneyOnlyBonus() const;
    int FaithOnlyParishioners() const;
    int FaithOnlyBonus() const;
    std::string ToString() const override;

private:
    REFLECTED(SermonResultData);

    float FaithBonus() const;
    void ShareOutFaith();
};

}  // namespace hollowmere
