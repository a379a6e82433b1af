#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class HPComponent;
class PlayerStaminaGameResSystem;
class StaminaSystem;

// The hit points of a world object as a bar of cells.
class HpBarWidgetData : public MireWidgetDataBase {
public:
    Ref<HPComponent> hpComponent;

    void Construct(Ref<HPComponent> component) { hpComponent = std::move(component); }

private:
    REFLECTED(HpBarWidgetData);
};

// The plain bar of a fighter.
class HpBarSimpleWidgetData : public HpBarWidgetData {
public:
    enum class SpriteType { Ally = 1, Enemy = 2 };

    static constexpr float DEFAULT_WIDTH = 30;
    static constexpr float DEFAULT_HEIGHT = 5;

    float CustomWidth = DEFAULT_WIDTH;
    float CustomHeight = DEFAULT_HEIGHT;
    SpriteType Sprite = SpriteType::Ally;

    void Construct(Ref<HPComponent> component, float customWidth, float customHeight, SpriteType spriteType) {
        HpBarWidgetData::Construct(std::move(component));
        CustomWidth = customWidth;
        CustomHeight = customHeight;
        Sprite = spriteType;
    }

private:
    REFLECTED(HpBarSimpleWidgetData);
};

// The player's bar in a fight. Its own size hides the base's; -1 keeps the layout's size.
class HpBarPlayerWidgetData : public HpBarSimpleWidgetData {
public:
    float CustomWidth = -1;
    float CustomHeight = -1;

    void Construct(Ref<HPComponent> component, float customWidth, float customHeight) {
        HpBarSimpleWidgetData::Construct(std::move(component), DEFAULT_WIDTH, DEFAULT_HEIGHT, SpriteType::Ally);
        CustomWidth = customWidth;
        CustomHeight = customHeight;
    }

private:
    REFLECTED(HpBarPlayerWidgetData);
};

// The player's stamina in a fight.
class StaminaBarPlayerWidgetData : public MireWidgetDataBase {
public:
    Callback<> onNotEnoughStamina;  // set by the bar
    Ref<StaminaSystem> staminaSystem;
    bool subscribedToDataChanges = false;
    Ref<PlayerStaminaGameResSystem> StaminaResSystem;

    // From the running game.
    void Construct();
    void Subscribe();
    void Unsubscribe();

private:
    REFLECTED(StaminaBarPlayerWidgetData);
    void NotEnoughStamina();
};

// On a world object's main part: the size of its fighter bar.
class HpWidgetDataCustomParameters : public Behaviour {
public:
    bool hasCustomWidth = false;
    float customWidth = 0;
    bool hasCustomHeight = false;
    float customHeight = 0;

    // The flag, and the value or 0.
    bool GetCustomWidthIfHasSet(float& width) const {
        width = hasCustomWidth ? customWidth : 0;
        return hasCustomWidth;
    }
    bool GetCustomHeightIfHasSet(float& height) const {
        height = hasCustomHeight ? customHeight : 0;
        return hasCustomHeight;
    }

private:
    REFLECTED(HpWidgetDataCustomParameters);
};

}  // namespace hollowmere
