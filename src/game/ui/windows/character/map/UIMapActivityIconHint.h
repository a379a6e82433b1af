#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Canvas;
class RectMask;
class RectTransform;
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
    Ref<TextLabel> TitleLabel() const { return titleLabel; }

private:
    REFLECTED(UIMapActivityIconHint);

    // The text of a day's hint; none where that day shows no hint.
    std::optional<std::string> DayText(MapDayType dayType) const;
    void ShowAdditionalInfo(bool shown, std::string text = {});
    void ShowTitle(bool shown, std::string text = {});
    // The scroll view's window onto the map that the icon lies in, or none.
    Ref<RectMask> VisibleMap() const;
    bool IconLiesOn(const Ref<RectMask>& visibleMap) const;
    // Over the icon where the visible map has room for the bubble, else under it, and sideways into the map.
    void PlaceInside(const Ref<RectMask>& visibleMap);
    void PlaceOverTheIcon(bool over);

    // Where the template puts the bubble over its icon; under it, the same mirrored.
    struct Placement {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 position;
    };

    Weak<TextLabel> label;
    Weak<TextLabel> additionalInfoLabel;
    // Optional: above a fight's bare figure, which fight it is and what the figure counts. Days leave it hidden.
    Weak<TextLabel> titleLabel;
    std::string gluttonyIcon = "zombie";
    std::string lustIcon = "reputation-citizens";
    std::string slothIcon = "barracks";
    std::string prideIcon = "supplies_to_the_city";
    std::string envyIcon = "corpse";
    std::string wrathIcon = "cross";
    std::string wrathIcon2 = "wskull";
    Weak<Canvas> ownCanvas;                         // made on the first show
    std::optional<Placement> placementOverTheIcon;  // read on the first show
};

}  // namespace hollowmere
