#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

class CraftDefBase;
class Item;
class PerkData;

// One cost or condition of a craft: energy, insanity, the insanity lock, or the fuel of a mix.
class UICraftRequirementWidgetData : public MireWidgetDataBase {
public:
    std::string Id;                // "energy", "insanity", "insanity_lock" or a fuel item id
    std::string IconId;            // drawn as an inline picture
    std::string RequirementValue;  // empty for none
    List<Ref<PerkData>> LinkedActivePerks;
    Ref<CraftDefBase> CraftDef;
    Ref<Item> ToolForWork;
    bool IsRequirement = false;  // a condition that can fail
    bool IsEnough = false;

    // A value of 0 shows no number.
    void Construct(std::string id, std::string iconId, float value, List<Ref<PerkData>> perks, Ref<CraftDefBase> craft,
                   Ref<Item> tool, bool isRequirement, bool isEnough);
    void Construct(std::string id, std::string valueText, bool isRequirement, bool isEnough);
};

// Pointing at the row explains the cost in the tooltip.
class UICraftRequirementWidget : public MireWidget<UICraftRequirementWidgetData>,
                                 public IPointerEnterHandler,
                                 public IPointerExitHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { OnOver(); }
    void OnPointerExit(const PointerEvent&) override { OnOut(); }
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    // Draws a recipe's rows, reusing the rows already shown and taking more from the pool into the container.
    static void DrawRows(const List<Ref<UICraftRequirementWidgetData>>& rows, const Ref<Transform>& container,
                         List<Weak<UICraftRequirementWidget>>& shown);

    void OnOver();
    void OnOut();
    void ShowUITooltip();
    void HideUITooltip(bool immediately);
    bool IsHovered() const { return isHovered; }

private:
    REFLECTED(UICraftRequirementWidget);

    void OnDisable() override;

    Weak<TextLabel> requirementId;
    Weak<TextLabel> requirement;
    Weak<TextStyleComponent> requirementTextStyle;
    Ref<TextStyle> commonTextStyle;
    Ref<TextStyle> enoughTextStyle;
    Ref<TextStyle> notEnoughTextStyle;
    bool isHovered = false;
};

}  // namespace hollowmere
