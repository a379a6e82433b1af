#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class CraftElementSermon;
enum class CraftStatus;
class Item;
class MultiInventory;
class PerkWidgetData;
class PlayerData;
class SermonDef;
class UIFixedTypeItemCell;
class UIItemCell;
class WgoData;

// A sermon being prepared at the prayer stand: who will come, the sermon chosen and its craft queued on the stand.
// The record outlives its window: the end of the ceremony comes back to it long after the window closed.
class UIPrayWindowData : public MireWidgetDataBase {
public:
    static constexpr std::string_view PRAY_SCRIPT = "System_Pray";
    static constexpr std::string_view START_EVENT = "sermon_start";
    static constexpr std::string_view TRIBUNE_TAG = "church_tribune_real";

    void Construct(Ref<hollowmere::PlayerData> playerData, Ref<WgoData> prayingStand, int zezovivezQuality,
                   int churchQuality, int happiness, std::string rewardBoxId);

    void HandlePraySlotPress();
    static bool CanUsePray(const Ref<Item>& item);
    void CreateCraftElementForChosenSermon(Ref<hollowmere::SermonDef> sermonDef);
    bool CanStartCraft() const;
    // Why the chosen sermon cannot be preached though enough parishioners would come; `OK` when it can.
    CraftStatus SermonStartStatus() const;
    bool EnoughParishioners() const;
    void EraseNonStartedCraft();
    void StartCraft(int parishionersCount, int chance);
    void OnPrayFinished();

    // The chance in percent that `visitors` parishioners carry a sermon of that difficulty.
    static int SuccessChance(int visitors, int sermonDifficulty);

    Callback<> OnPraySlotPress;
    Ref<hollowmere::PlayerData> PlayerData;
    Ref<WgoData> PrayingStand;
    Ref<CraftElementSermon> CraftQueueElement;
    std::string RewardBoxId;
    Ref<hollowmere::SermonDef> SermonDef;
    Ref<MultiInventory> PlayerMultiInventory;
    int ChurchQuality = 0;
    int ZezovivezQuality = 0;
    int Happiness = 0;
    Ref<PerkWidgetData> BuffWidgetData;
    int ResultVisitors = 0;

private:
    REFLECTED(UIPrayWindowData);

    void OnSermonPicked(Ref<UIItemCell> cell);
    void CountOnTheTribune(int parishionersCount) const;
    void RunCeremony();
    void HandOutRewards(List<Ref<Item>> rewardItems) const;
};

// The prayer stand's window: the church's quality, the happiness at hand and the parishioners it brings, the
// sermon chosen by its item, its chance and the button that starts it.
class UIPrayWindow : public MireWindow<UIPrayWindowData> {
public:
    void Init() override;
    using MireWindow::Open;
    // Opens lit on the sermon's slot, so that the first Return opens the pockets.
    void Open(Ref<UIPrayWindowData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    using MireWindowBase::PrintTips;
    void PrintTips() override;

    void OnStartButtonPress();
    bool OnPrayStartPress();
    void HandlePraySlotPress(Ref<UIItemCell> cell);
    void CheckCraftCanStart();

    int Chance() const { return chance; }
    Ref<MireButton> StartButton() const { return startButton; }
    Ref<UIFixedTypeItemCell> PrayInsertionCell() const { return prayInsertionCell; }

    Ref<UIPrayWindowData> Data() const { return data; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIPrayWindow);

    void DrawCounts();
    void DrawChosenSermon();
    void DrawNoSermon();
    void DrawWhyTooFew(bool enough);
    std::string WhyTooFew() const;
    void DrawWhySermonCannotStart();
    std::string WhyPreachingIsRefused() const;
    bool ExplainRefusedPreaching();
    void HideRefusalExplanation();
    static void SetAllActive(const List<Weak<SceneObject>>& objects, bool active);

    Weak<UIFixedTypeItemCell> prayInsertionCell;
    Weak<TextLabel> churchQualityLabel;
    Weak<TextLabel> smilesCountLabel;
    Weak<TextLabel> resultVisitorsLabel;
    Weak<TextLabel> successChanceLabel;
    Weak<TextLabel> notEnoughParishionersLabel;
    Weak<TextLabel> howToGetParishionersLabel;  // under the sermon: what would bring more of them
    Weak<TextLabel> topLabel;
    Weak<TextLabel> pickHintLabel;  // under an empty slot: how to choose a sermon, naming the key
    Weak<TextLabel> gameKeyTipLabel;
    List<Weak<SceneObject>> activateWhenNoPray;
    List<Weak<SceneObject>> activateWhenYesPray;
    Ref<TextStyle> topLabelStyleActive;
    Ref<TextStyle> topLabelStyleInactive;
    Ref<TextStyle> notEnoughParishionersStyle;
    Weak<MireButton> startButton;
    int chance = 0;
};

}  // namespace hollowmere
