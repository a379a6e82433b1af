#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Sequence;
}  // namespace engine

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

    // The header is the text before the first blank line; false, with the whole text as body, when there is none.
    static bool TrySplitHeaderAndBody(const std::string& text, std::string& header, std::string& body);
    // "prefix: text", or the text alone without a prefix.
    static std::string TryConstructHeaderWithPrefix(const std::string& text, const std::string& prefix);

private:
    REFLECTED(UITooltip);

    void DoHideAnimation();
    void HideTooltip();

    static inline Weak<UITooltip> instance;

    Weak<CanvasGroup> canvasGroup;
    Ref<Sequence> activeTweenSequence;
    Weak<RectTransform> target;
};

}  // namespace hollowmere
