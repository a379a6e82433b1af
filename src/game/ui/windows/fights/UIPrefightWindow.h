#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class ContentSizeFitter;
class RectTransform;
class ScrollRect;
class TextLabel;
class Tween;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class Pool;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class FightDef;
class LinkedEntityWidget;
class UIItemCell;
class UIPrefightSquadWidget;
class UIPrefightSquadWidgetData;
class WgoData;

// What the player chooses before a fight: the squads that go, with the defence power they bring.
class UIPrefightWindowData : public MireWidgetDataBase {
public:
    static constexpr int SQUAD_SLOTS = 6;  // the mercenaries, then up to five containers

    void Construct(std::string fightId, Callback<> onStartButtonPressed, bool allowClose);

    // Whether another fight leads on to this one when won.
    static bool IsFollowUpFight(std::string_view fightId);
    // A building's fight variant is its definition id followed by this.
    static std::string FightVariantId(std::string_view definitionId);
    // A barricade in a fight without barricades or a tower in one without towers.
    static bool IsUnavailableInFight(const Ref<FightDef>& fight, std::string_view buildingId);

    bool HasEnoughDefencePower() const;
    void OnSquadPressedDefault(Ref<UIPrefightSquadWidget> widget);
    void OnSquadPressedTurnedOn(Ref<UIPrefightSquadWidget> widget);

    Ref<FightDef> FightDefinition;
    int BuildingsQuality = 0;
    List<Ref<WgoData>> BuildingInZone;
    List<Ref<UIPrefightSquadWidgetData>> SquadWidgetDatas;
    int CurrentSquadCount = 0;
    int CurrentDefencePower = 0;
    Callback<> OnStartButtonPressed;
    Callback<> OnPressedSquad;
    bool AllowClose = false;
    bool ShowDefencePowerRequirement = false;

private:
    REFLECTED(UIPrefightWindowData);

    void CollectBuildings();
    void AddMercenarySlot();
    void AddContainerSlots();
    void RecalculateDefencePower();
    // Every other squad that is off becomes switchable or not, and its card is drawn again.
    void SetOthersSwitchable(const Ref<UIPrefightSquadWidgetData>& except, bool switchable);
};

// The window before a fight: its name, the base's buildings, the rewards, and the squad cards.
class UIPrefightWindow : public MireWindow<UIPrefightWindowData> {
public:
    static constexpr int MAX_FITTED_ENTRIES = 9;
    static constexpr float REASON_PULSE_SCALE = 1.1f;
    static constexpr float REASON_PULSE_SECONDS = 0.18f;
    static constexpr int REASON_PULSE_SWELLS = 2;

    using MireWindow::Open;

    void Init() override;
    void Open(Ref<UIPrefightWindowData> record) override;
    void Redraw() override;
    void TestDraw() override {}
    bool OnPressedBack() override;
    void UpdateGamepadDependentStuff() override;
    using MireWindowBase::PrintTips;
    void PrintTips() override;

    void RedrawSquadAndDefenceLabels();
    std::string GetBuildingsInZoneText(std::string buildingPower) const;
    void OnPressedSquad();
    void OnStartButtonPressed();
    void UpdateCloseButtonState();
    void DisableLastSquadWidget();

    Ref<UIPrefightWindowData> Data() const { return data; }
    Ref<TextLabel> HeaderLabel() const { return headerLabel; }
    Ref<TextLabel> SquadValueLabel() const { return squadValueLabel; }
    Ref<TextLabel> DefencePowerValueLabel() const { return defencePowerValueLabel; }
    Ref<TextLabel> BuildingsInZoneLabel() const { return buildingsInZoneLabel; }
    Ref<MireButton> StartFightButton() const { return startFightButton; }
    Ref<MireButton> CloseButton() const { return closeButton; }
    const List<Weak<UIPrefightSquadWidget>>& SquadWidgets() const { return squadWidgets; }
    const List<Weak<UIItemCell>>& RewardCells() const { return rewardCells; }
    const List<Ref<LinkedEntityWidget>>& ShownLinked() const { return shownLinked; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;

private:
    REFLECTED(UIPrefightWindow);

    void ReleaseShownLinked();
    void DrawRewards();
    void DrawBuildings();
    void ShowBuildingEntry(const Ref<FightDef>& fight, const std::string& definitionId, int count);
    void DrawSquadWidgets();
    std::string DefencePowerText() const;
    bool HasSwordOrBowOnBelt() const;
    // The start button, and beside it why it is greyed; `checkWeapon` also asks for a sword or a bow on the belt.
    void UpdateStartButton(bool checkWeapon);
    bool OnStartPressed();
    void PointAtStartReason();

    Weak<TextLabel> headerLabel;
    Weak<TextLabel> squadValueLabel;
    Weak<TextLabel> defencePowerValueLabel;
    Weak<TextLabel> buildingsInZoneLabel;
    Weak<SceneObject> noBuildingsObj;
    Weak<SceneObject> buildingsObj;
    Weak<SceneObject> noRewardsObj;
    Weak<SceneObject> rewardsObj;
    Ref<TextStyle> slashStyleDefault;
    Ref<TextStyle> notEnoughStyle;
    Ref<TextStyle> notEnoughStyleSlash;
    Ref<TextStyle> enoughStyle;
    Ref<TextStyle> enoughStyleSlash;
    Ref<TextStyle> buildingsPowerStyle;
    List<Weak<UIPrefightSquadWidget>> squadWidgets;
    Weak<RectTransform> entitiesContent;
    Weak<RectTransform> entitiesBackground;
    Weak<ContentSizeFitter> entitiesSizeFitter;
    Weak<ScrollRect> entitiesScrollView;
    float maxEntitiesBackgroundWidth = 0.f;
    Weak<LinkedEntityWidget> linkedEntityWidgetTemplate;
    List<Weak<UIItemCell>> rewardCells;
    Weak<MireButton> startFightButton;
    Weak<TextLabel> startReasonLabel;  // why the fight cannot start yet; empty when it can
    Ref<Tween> startReasonPulse;       // the swell of that line at a refused start key
    List<Ref<LinkedEntityWidget>> shownLinked;
    static inline Ref<Pool> linkedPool;  // one window per program
};

}  // namespace hollowmere
