#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class HPComponent;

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
