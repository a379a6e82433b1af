#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/stations/BuildEntryFolding.h"

namespace engine {
class ScrollRect;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class AutoScroll;
}  // namespace MirelightTechnology

namespace hollowmere {

class NeedItemData;
class PlayerData;
class TownBuildingDef;
class UIInfoWidget;
class UITownBuildingWidget;
class Wgo;

class UITownBuildingWindowData : public MireWidgetDataBase {
public:
    using BuildPressed = Callback<void(Ref<TownBuildingDef>, List<Ref<NeedItemData>>)>;

    void Construct(Ref<Wgo> wgo, Ref<hollowmere::PlayerData> playerData, List<Ref<TownBuildingDef>> buildsData,
                   BuildPressed onBuildPressed);

    Weak<Wgo> AssignedWgo;  // the building place
    Ref<hollowmere::PlayerData> PlayerData;
    List<Ref<TownBuildingDef>> BuildsToDisplay;
    BuildPressed OnBuildPressed;

private:
    REFLECTED(UITownBuildingWindowData);
};

// What can be built at one building place of the village, or the next level of a building, each with its cost. The
// window only reports the choice: the opener checks the cost, closes the window and builds.
class UITownBuildingWindow : public MireWindow<UITownBuildingWindowData> {
public:
    static constexpr float WHEEL_STEP = 70;
    static constexpr std::string_view FALLBACK_PLACE_ICON = "i_b_city";

    void Init() override;
    using MireWindow::Open;
    void Open(Ref<UITownBuildingWindowData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}
    void UpdateGamepadDependentStuff() override;
    using MireWindowBase::PrintTips;
    void PrintTips(Ref<GamepadNavigationItem> item) override;

    void OnBuildPressed(Ref<TownBuildingDef> definition, List<Ref<NeedItemData>> needs);

    const List<Ref<UITownBuildingWidget>>& DisplayedBuildItems() const { return displayedBuildItemGUIs; }
    Ref<ScrollRect> ScrollView() const { return scrollRect; }
    Ref<UITownBuildingWidget> FoldedElement() const;

protected:
    GameKeyDelegates GetGameKeyDelegates() override;

private:
    REFLECTED(UITownBuildingWindow);

    void DrawBuildings();
    void DrawEmptyNotice();
    void DrawInfo();
    // Why a press built nothing, as the keeper reads it; empty where nothing stood in the way.
    std::string WhyNotBuilt(const List<Ref<NeedItemData>>& needs) const;
    // The pressed building's entry says why.
    void ExplainRefusal(const Ref<TownBuildingDef>& definition, const std::string& why);
    bool FoldPress();

    Weak<UIInfoWidget> uiInfoWidget;
    Weak<UITownBuildingWidget> buildingElement;
    Weak<Transform> buildingsListContent;
    Weak<ScrollRect> scrollRect;
    Weak<AutoScroll> autoScroll;
    Weak<SceneObject> noBuildingsObj;
    Weak<TextLabel> noBuildingsText;
    List<Ref<UITownBuildingWidget>> displayedBuildItemGUIs;
    UITownBuildingWindowData::BuildPressed onBuildPressed;
    BuildEntryFolding folding;
};

}  // namespace hollowmere
