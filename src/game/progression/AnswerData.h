#pragma once

#include "game/foundation/GameRes.h"

namespace hollowmere {

class ItemCount;

enum class SmartResType { GameRes = 0, Item = 1 };

// A cost or a reward.
class SmartRes : public Object {
public:
    GameRes gameRes;
    List<Ref<ItemCount>> items;
};

// What one answer of a dialogue asks and gives. Each bundle may be none.
class AnswerData : public Object {
public:
    Ref<SmartRes> lockRes;  // required, but not taken
    Ref<SmartRes> costRes;
    Ref<SmartRes> rewardRes;
    Ref<SmartRes> fakeRewardRes;  // shown, but not given
    std::string dayNumber;
    std::string order;
    bool customHideCondition = false;
    bool notAvailable = false;

    // The first bundle is adopted, not copied, and later ones are merged into it.
    void AddLockRes(const Ref<SmartRes>& res);
    void AddCostRes(const Ref<SmartRes>& res);
    void AddRewardRes(const Ref<SmartRes>& res);
    void AddDay(std::string day) { dayNumber = std::move(day); }
    void AddOrder(std::string orderId) { order = std::move(orderId); }
};

// One answer as it is offered.
class AnswerVisualData : public Object {
public:
    std::string id;  // also the phrase that knowledge unlocks or black-lists
    std::string textId;
    bool hiddenByDefault = false;  // until its phrase is unlocked
    Ref<AnswerData> answerData;

    const std::string& TextId() const { return textId.empty() ? id : textId; }
    // Whether what the player knows lets the answer be shown.
    bool IsOffered() const;
};

}  // namespace hollowmere
