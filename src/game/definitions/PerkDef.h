#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"
#include "game/foundation/GameRes.h"

namespace engine {
class Sprite;
}

namespace hollowmere {

enum class PerkType { Default = 0, Buff = 1 };

// What adding a perk that is already active does.
enum class PerkAddType {
    Update = 0,  // restarts its time
    Sum = 1,     // adds to its time
    AsNew = 2,   // adds another
};

class PerkDef : public BalanceBaseObject {
public:
    PerkType perkType = PerkType::Default;
    // Changes to work while the perk is active.
    float energyAdd = 0;
    float insanityAdd = 0;
    int craftStartTicks = 0;
    int craftTotalProgressTicksBonus = 0;
    int craftMasteryBonus = 0;

    float duration = 0;
    bool hiddenTimer = false;
    PerkAddType perkAddType = PerkAddType::Update;
    bool isHidden = false;

    GameRes setGameResOnAdd;
    GameRes addGameResOnAdd;
    List<Ref<MireExpression>> onAddExpressions;
    GameRes setGameResOnRemove;
    GameRes addGameResOnRemove;
    List<Ref<MireExpression>> onRemoveExpressions;
    float tickRate = 0;  // seconds between ticks
    GameRes addGameResPerTick;
    List<Ref<MireExpression>> onPerTickExpressions;

    std::string fertilizerItemId;
    std::string worldFxTemplateId;
    std::string hudFxTemplateId;

    Ref<Sprite> Icon() const;
    const std::string& IconId() const { return customIcon.empty() ? id : customIcon; }
    bool IsFertilizerPerk() const;
    std::string GetHeader() const;
    std::string GetHeaderPrefix() const;

private:
    REFLECTED(PerkDef);

    std::string customIcon;
};

}  // namespace hollowmere
