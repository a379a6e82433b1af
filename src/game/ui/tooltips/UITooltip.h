#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace hollowmere {

class ItemDef;
class PerkDef;
class ProgressCell;
class UIItemCell;
class UIMultiAnswerIcon;

// The one shared tooltip of the interface.
class UITooltip : public Behaviour {
public:
    // Nothing for a missing perk or target.
    static void ShowPerk(const Ref<PerkDef>& perk, const Ref<RectTransform>& target, Vector2 appearOffset);
    // The item of a dialogue answer's icon, or its vendor order's item and reward.
    static void ShowMultiAnswerIcon(const Ref<UIMultiAnswerIcon>& icon);
    // What the cell shows now: its custom action when it has one, a craft's output, or the item with the cell's
    // extra red line.
    static void ShowItemCell(const Ref<UIItemCell>& cell);
    // What granted a craft tick at the start: a perk, an item or both.
    static void ShowProgressTickBonus(const Ref<ProgressCell>& cell, const Ref<PerkDef>& perkDef,
                                      const Ref<ItemDef>& itemDef);
    static void Hide();
    static void HideImmediately();
    static bool IsTooltipShowingAtTarget(const Ref<RectTransform>& target);

private:
    REFLECTED(UITooltip);
};

}  // namespace hollowmere
