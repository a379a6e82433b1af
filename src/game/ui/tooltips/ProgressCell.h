#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Pool.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace hollowmere {

class ItemDef;
class PerkDef;

// One look of a progress cell: its background and the marks of a succeeded or failed tick.
class ProgressCellVisualVariation : public Behaviour {
public:
    // Shows the mark of the tick and fits the cell to it.
    void ShowTick(bool isEmpty, bool isFailed);
    void SetShown(bool shown);
    bool IsShown() const;

private:
    REFLECTED(ProgressCellVisualVariation);

    Weak<RectTransform> back;
    Weak<RectTransform> failed;
    Weak<RectTransform> success;
};

// One tick of a recipe entry's progress row, with its quality star and the perk or item that granted it.
class ProgressCell : public Behaviour, public IPoolable {
public:
    enum class ProgressCellType { LeftCorner = 0, RightCorner = 1, Middle = 3, Single = 4 };

    // True when the cell had to switch or switch on its look.
    bool Show(int currentIndex, int collectionCount, bool isEmpty, bool isFailed, int quality,
              const Ref<PerkDef>& perkDef, const Ref<ItemDef>& itemDef);
    static ProgressCellType GetProgressCellType(int currentIndex, int collectionCount);
    Ref<ProgressCellVisualVariation> GetProgressCellVariation(ProgressCellType type) const;
    void UpdateStarIcon(int quality);
    void Hide();
    void DeactivateAllVariations();
    void OnPoolableObjReleased() override { Hide(); }

    void ShowUITooltip();
    void HideUITooltip(bool immediately);
    void OnOver() {}
    void OnOut() {}

    bool IsHovered() const { return isHovered; }

private:
    REFLECTED(ProgressCell);

    bool SwitchTo(const Ref<ProgressCellVisualVariation>& variation);

    Weak<ProgressCellVisualVariation> middleVar;
    Weak<ProgressCellVisualVariation> singleVar;
    Weak<ProgressCellVisualVariation> sideLVar;
    Weak<ProgressCellVisualVariation> sideRVar;
    Weak<Image> starIcon;
    Weak<SceneObject> plusOneObject;
    Weak<ProgressCellVisualVariation> currentVar;
    bool isHovered = false;
    Ref<PerkDef> perkDefBonus;
    Ref<ItemDef> itemDefBonus;
};

// One tick of the craft setup and garden windows' rows: plain, starred, an organ's heart or a garden's plus one.
class ProgressCellCraft : public Behaviour {
public:
    void Show(int currentIndex, int collectionCount, bool isEmpty, bool isFailed, int quality, int autopsyQuality,
              int gardenQuality);
    void Hide();
    Ref<SceneObject> PlusOneObject() const { return plusOneObject; }
    // Hides the cells of a row and gives them back to the interface's pool; the row is left empty.
    static void ReleaseAll(List<Weak<ProgressCellCraft>>& cells);

private:
    REFLECTED(ProgressCellCraft);

    Ref<ProgressCellVisualVariation> ChooseVariationAndMarks(int quality, int autopsyQuality, int gardenQuality);
    void ShowAutopsyIcons(int autopsyQuality);

    Weak<ProgressCellVisualVariation> commonVar;
    Weak<ProgressCellVisualVariation> starVar;
    Weak<ProgressCellVisualVariation> autopsyVar;
    Weak<Image> starIcon;
    Weak<Image> autopsyFailIcon;
    Weak<Image> autopsySuccess;
    Weak<SceneObject> plusOneObject;
    Weak<ProgressCellVisualVariation> currentVar;
};

}  // namespace hollowmere
