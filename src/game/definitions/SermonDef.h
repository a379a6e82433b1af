/*
 * Describes a sermon as a kind of craft, with reward expressions on top of the craft data, and
 * separately the configuration that ties a prayer stand to its zones.
 */
#pragma once

#include "game/definitions/CraftDefBase.h"

namespace engine {
class Sprite;
}

namespace hollowmere {

class PerkWidgetData;

class SermonDef : public CraftDefBase {
public:
    int minParishioners = 0;
    int sermonDifficulty = 0;
    // The reward expressions start as fresh objects, not null, so one that is left unset can still
    // be reached through its pointer.
    Ref<MireExpression> baseFaithReward = New<MireExpression>();
    Ref<MireExpression> baseMoneyReward = New<MireExpression>();
    std::string successRewardBuff;  // a perk id
    Ref<OutputItems> successRewardItem;
    Ref<MireExpression> successRewardCemeteryFaith = New<MireExpression>();
    Ref<MireExpression> successRewardCemeteryMoney = New<MireExpression>();
    Ref<MireExpression> successRewardChurchFaith = New<MireExpression>();
    Ref<MireExpression> successRewardChurchMoney = New<MireExpression>();
    Ref<MireExpression> successRewardSmileFaith = New<MireExpression>();
    Ref<MireExpression> successRewardSmileMoney = New<MireExpression>();
    std::string prayIcon;
    List<Ref<MireExpression>> prayOnEndExpressions;

    SermonDef();

    Ref<Sprite> PrayIcon() const;
    // May be called without a world object, so the code behind it has to cope with an empty
    // reference. Default arguments follow the static type of the caller's pointer, so keep this
    // one equal to the base's.
    Ref<OutputPreview> GetOutputPreview(const Ref<WgoData>& wgoData = {}) override;
    // None for a sermon without a buff.
    Ref<PerkWidgetData> GetBuffWidgetData();

private:
    Ref<OutputPreview> outputPreview;
    Ref<PerkWidgetData> perkWidgetData;
};

// The zones and the reward box of a prayer stand.
class SermonConfigDef : public BalanceBaseObject {
public:
    std::string curWorldZoneId;
    std::string attachedWorldZoneId;  // whose parishioners count
    std::string rewardBoxId;
};

}  // namespace hollowmere
