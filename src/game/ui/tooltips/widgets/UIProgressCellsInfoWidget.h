/*
 * Declares a small record of mastery numbers, a cell that can take one of several looks, and the
 * widget that keeps such cells in a list. The record receives its values through Construct, and
 * the widget is a MireWidget over that record type. Progress cells and background cells are kept
 * in separate lists, so a change to one list leaves the other as it is.
 */
#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class TalentDef;

// A worker's mastery against a craft's lock: how many cells one hit fills.
class UIProgressCellsInfoWidgetData : public MireWidgetDataBase {
public:
    void Construct(int masteryValue, int masteryLock, Ref<hollowmere::TalentDef> talentDef, bool isStarCraft,
                   std::string tooltipHeaderLngId, int perksMasteryBonus);

    // "9+3" when perks add 3 of a mastery of 12.
    std::string FormatPlayerMasteryValue() const;

    int MasteryValue = 0;
    int MasteryLock = 0;  // mastery points per cell
    // The member has the same name as its type and hides it inside this class, so the type is
    // written with its namespace.
    Ref<hollowmere::TalentDef> TalentDef;
    bool IsStarCraft = false;
    std::string TooltipHeaderLngId;
    int PerksMasteryBonus = 0;  // the share of MasteryValue that perks add

private:
    REFLECTED(UIProgressCellsInfoWidgetData);
};

class UIProgressCellsInfoWidgetCellVariation : public UIBehaviour {
public:
    // Gives out the back part only; emptyObject has no accessor and stays private to the
    // variation.
    Ref<RectTransform> Back() const { return back; }

private:
    REFLECTED(UIProgressCellsInfoWidgetCellVariation);

    Weak<RectTransform> back;
    Weak<RectTransform> emptyObject;
};

// One pooled cell: empty, full, partly filled or a star craft's chance.
class UIProgressCellsInfoWidgetCell : public UIBehaviour {
public:
    void Show(bool isEmpty, bool isChance, float fillValue);
    void Hide();

private:
    REFLECTED(UIProgressCellsInfoWidgetCell);

    Weak<UIProgressCellsInfoWidgetCellVariation> commonVarEmpty;
    Weak<UIProgressCellsInfoWidgetCellVariation> commonVarGreen;
    Weak<UIProgressCellsInfoWidgetCellVariation> percentVar;
    Weak<Image> percentProgressBar;
    Weak<UIProgressCellsInfoWidgetCellVariation> chanceVar;
    Weak<UIProgressCellsInfoWidgetCellVariation> currentVar;
};

class UIProgressCellsInfoWidget : public MireWidget<UIProgressCellsInfoWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}
    void ShowUITooltip();
    void HideUITooltip(bool immediately);
    // This handler and the next have empty bodies, so calling them leaves isHovered unchanged.
    void OnOver() {}
    void OnOut() {}

private:
    REFLECTED(UIProgressCellsInfoWidget);

    void DrawCells();
    void AddCell(bool isEmpty, bool isChance, float fillValue);
    void RefreshBackgroundCells();
    void AttachHoverTooltip();
    void ShowTickTooltip();

    Weak<RectTransform> cellsParent;
    Weak<TextLabel> chanceLabel;
    Weak<SceneObject> backgroundCellTemplate;
    Weak<RectTransform> backGroupParent;
    List<Ref<UIProgressCellsInfoWidgetCell>> progressCells;
    // Held weakly, unlike the progress cells above, so this list does not keep the objects alive
    // by itself.
    List<Weak<SceneObject>> backgroundCellImages;
    bool isHovered = false;
};

}  // namespace hollowmere
