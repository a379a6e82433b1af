#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Canvas;
class TextLabel;
}  // namespace engine

namespace hollowmere {

enum class MapDayType;

// The bubble over a hovered map icon, with the live figures of what the icon stands for.
class UIMapActivityIconHint : public Behaviour {
public:
    static constexpr std::string_view CRAFT_DAYS_LEFT_KEY = "ui_map_craft_days_left";
    static constexpr std::string_view ICON_PREFIX = "icon_";
    static constexpr std::string_view FIGHT_PREFIX = "fight_";

    void Show();
    void Hide();
    void ShowAsDayIcon(MapDayType dayType);
    void ShowAsFightIcon(std::string iconImageName);
    void SetLabelContent(std::string text);
    // Whole game days, rounded up, until the panic reduction machine's craft is done; 0 while it is idle.
    static int GetPanicReductionMachineDaysLeft();
    // The fight that a fight icon of this name stands for.
    static std::string FightIdForIcon(std::string_view iconImageName);

    bool IsShown() const;
    Ref<TextLabel> Label() const { return label; }
    Ref<TextLabel> AdditionalInfoLabel() const { return additionalInfoLabel; }

private:
    REFLECTED(UIMapActivityIconHint);

    // The text of a day's hint; none where that day shows no hint.
    std::optional<std::string> DayText(MapDayType dayType) const;
    void ShowAdditionalInfo(bool shown, std::string text = {});

    Weak<TextLabel> label;
    Weak<TextLabel> additionalInfoLabel;
    std::string gluttonyIcon = "zombie";
    std::string lustIcon = "reputation-citizens";
    std::string slothIcon = "barracks";
    std::string prideIcon = "supplies_to_the_city";
    std::string envyIcon = "corpse";
    std::string wrathIcon = "cross";
    std::string wrathIcon2 = "wskull";
    Weak<Canvas> ownCanvas;  // made on the first show
};

}  // namespace hollowmere
