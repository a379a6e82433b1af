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

class Item;
class PerkWidget;
class SermonResultData;
class UIFixedTypeItemCell;
class UIItemCell;

class UIPrayReportWindowData : public MireWidgetDataBase {
public:
    // Rolls the reward items itself.
    void Construct(Ref<hollowmere::SermonResultData> result, Callback<> closed);
    // With the items already rolled, for an opener that hands out the same items on closing.
    void Construct(Ref<hollowmere::SermonResultData> result, Callback<> closed, List<Ref<Item>> rewardItems);

    void HandleClosingWindow();

    // What a successful sermon's reward box yields; none for a failed one.
    static List<Ref<Item>> RollRewardItems(const Ref<hollowmere::SermonResultData>& result);

    Callback<> OnClosed;
    Ref<hollowmere::SermonResultData> SermonResultData;
    List<Ref<Item>> RewardItems;

private:
    REFLECTED(UIPrayReportWindowData);
};

// The report of a sermon: who came, what they gave, and for a successful one the bonus, the buff and the items.
class UIPrayReportWindow : public MireWindow<UIPrayReportWindowData> {
public:
    void Init() override;
    void Redraw() override;
    void TestDraw() override;
    void TestDraw2();
    void TestDraw3();
    void TestDrawFail();
    void HideWindow() override;
    using MireWindowBase::PrintTips;
    void PrintTips() override;

    Ref<SceneObject> RewardBlock() const { return rewardBlock; }
    Ref<MireButton> OkButton() const { return okButton; }
    const List<Weak<UIItemCell>>& RewardCells() const { return rewardCells; }
    // The object that forms the line of one of the value texts.
    static Ref<SceneObject> LineOf(const Ref<TextLabel>& label);
    Ref<TextLabel> MoneyLabel() const { return moneyLabel; }

    Ref<UIPrayReportWindowData> Data() const { return data; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;

private:
    REFLECTED(UIPrayReportWindow);

    void DrawParishionersLines();
    void DrawHappinessSpent();
    void DrawSuccess();
    void FitFrameToContent();
    void DrawBuff(bool& anyShown);
    void DrawItems(bool& anyShown);
    static void DrawLine(const Weak<TextLabel>& label, int amount, std::string text);
    bool OnSelectPressed();
    void OpenSample(int parishioners, bool success, int churchQuality, int graveyardQuality);

    Weak<MireButton> okButton;
    Weak<UIFixedTypeItemCell> prayerCell;
    Weak<TextLabel> topLabel;
    Weak<TextLabel> visitorsLabel;
    Weak<TextLabel> happinessSpentLabel;  // beside the parishioners: what they took of the village's happiness
    Weak<TextLabel> faithLabel;
    Weak<TextLabel> moneyLabel;
    Weak<TextLabel> faithBonusLabel;
    Weak<TextLabel> moneyBonusLabel;
    Weak<TextLabel> gameKeyTipLabel;
    Ref<TextStyle> topLabelSuccessStyle;
    Ref<TextStyle> topLabelFailStyle;
    Weak<SceneObject> rewardBlock;
    Weak<SceneObject> itemsBlock;
    Weak<PerkWidget> givenBuff;
    List<Weak<UIItemCell>> rewardCells;
};

}  // namespace hollowmere
