/*
 * Draws single ticks of progress rows in two kinds of cell, each owning several looks of which one
 * is shown at a time. ProgressCell picks its look by the position in the row, ProgressCellCraft by
 * the garden, star and autopsy qualities. Both remember the look in currentVar and leave the
 * success or failure mark to its ShowTick. Cells are reused, so showing one must also switch off
 * what an earlier draw left on. Show turns on the look's object but not the cell's own, which Hide
 * turns off.
 */
#include "game/ui/tooltips/ProgressCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {

REFLECT(ProgressCellVisualVariation, Behaviour) {
    FIELD(back);
    FIELD(failed);
    FIELD(success);
}

REFLECT(ProgressCell, Behaviour) {
    FIELD(middleVar);
    FIELD(singleVar);
    FIELD(sideLVar);
    FIELD(sideRVar);
    FIELD(starIcon);
    FIELD(plusOneObject);
    METHOD(ShowUITooltip);
    METHOD(HideUITooltip);
}

REFLECT(ProgressCellCraft, Behaviour) {
    FIELD(commonVar);
    FIELD(starVar);
    FIELD(autopsyVar);
    FIELD(starIcon);
    FIELD(autopsyFailIcon);
    FIELD(autopsySuccess);
    FIELD(plusOneObject);
}

namespace {

// These overloads let callers treat every kind of part alike; a reference that is unset or whose
// object is gone is skipped.
void SetShown(const Weak<RectTransform>& rect, bool shown) {
    if (rect) rect->GetSceneObject()->SetActive(shown);
}

void SetShown(const Weak<Image>& image, bool shown) {
    if (image) image->GetSceneObject()->SetActive(shown);
}

void SetShown(const Weak<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Weak<ProgressCellVisualVariation>& variation, bool shown) {
    if (variation) variation->SetShown(shown);
}

void ShowStar(const Weak<Image>& star, int quality) {
    if (!star) return;
    // The quality is part of the sprite's name, so quality 2 looks up "item_star_2".
    star->SetSprite(Sprite::Find("item_star_" + std::to_string(quality)));
    SetShown(star, true);
}

}  // namespace

void ProgressCellVisualVariation::ShowTick(bool isEmpty, bool isFailed) {
    if (back) back->SetLocalScale(Vector3::ONE);
    // The member SetShown hides the free functions of that name inside this class, so the
    // namespace has to be spelled out. An empty tick shows neither mark, even when it is also
    // flagged as failed.
    hollowmere::SetShown(success, !isEmpty && !isFailed);
    hollowmere::SetShown(failed, isFailed && !isEmpty);
    // The fitter is refreshed last, once the marks have their final state.
    UIExtensions::RefreshContentFitter(GetTransform());
}

void ProgressCellVisualVariation::SetShown(bool shown) { GetSceneObject()->SetActive(shown); }

bool ProgressCellVisualVariation::IsShown() const { return GetSceneObject()->IsActiveSelf(); }

bool ProgressCell::Show(int currentIndex, int collectionCount, bool isEmpty, bool isFailed, int quality,
                        const Ref<PerkDef>& perkDef, const Ref<ItemDef>& itemDef) {
    // This is null when the look for the position is not set; SwitchTo then only hides the old
    // look and no tick is drawn.
    const Ref<ProgressCellVisualVariation> variation =
        GetProgressCellVariation(GetProgressCellType(currentIndex, collectionCount));
    const bool switched = SwitchTo(variation);
    if (variation) variation->ShowTick(isEmpty, isFailed);
    UpdateStarIcon(quality);
    // Kept for ShowUITooltip, which runs later, when the cell is hovered.
    perkDefBonus = perkDef;
    itemDefBonus = itemDef;
    return switched;
}

// The result is true when an old look was hidden or the new one had to be turned on. Showing the
// same, still active look again gives false; after Hide the next look is off, so it gives true.
bool ProgressCell::SwitchTo(const Ref<ProgressCellVisualVariation>& variation) {
    bool switched = false;
    if (currentVar != variation && currentVar) {
        currentVar->SetShown(false);
        switched = true;
    }
    currentVar = variation;
    if (variation && !variation->IsShown()) {
        variation->SetShown(true);
        switched = true;
    }
    return switched;
}

ProgressCell::ProgressCellType ProgressCell::GetProgressCellType(int currentIndex, int collectionCount) {
    // This test must come first, since the only cell of a row also has index 0 and would be taken
    // for the left corner. In a row of 4, index 0 is left, 3 is right, and 1 and 2 are middle.
    if (collectionCount == 1) return ProgressCellType::Single;
    if (currentIndex == 0) return ProgressCellType::LeftCorner;
    if (currentIndex == collectionCount - 1) return ProgressCellType::RightCorner;
    return ProgressCellType::Middle;
}

Ref<ProgressCellVisualVariation> ProgressCell::GetProgressCellVariation(ProgressCellType type) const {
    switch (type) {
        case ProgressCellType::LeftCorner: return sideLVar;
        case ProgressCellType::RightCorner: return sideRVar;
        case ProgressCellType::Middle: return middleVar;
        case ProgressCellType::Single: return singleVar;
    }
    return nullptr;
}

// Quality 1 and up shows a star, 0 shows the plus one object, and a negative quality shows
// neither.
void ProgressCell::UpdateStarIcon(int quality) {
    if (quality >= 1) {
        ShowStar(starIcon, quality);
        SetShown(plusOneObject, false);
        return;
    }
    SetShown(starIcon, false);
    SetShown(plusOneObject, quality == 0);
}

// Also runs when the pool takes the cell back. Dropping the perk and item keeps a reused cell from
// offering the bonus of its former tick.
void ProgressCell::Hide() {
    DeactivateAllVariations();
    currentVar = nullptr;
    GetSceneObject()->SetActive(false);
    perkDefBonus = nullptr;
    itemDefBonus = nullptr;
}

void ProgressCell::DeactivateAllVariations() {
    // Goes through all four looks, not just currentVar, so one that was switched on by other means
    // is turned off too.
    for (const auto& variation : {middleVar, singleVar, sideLVar, sideRVar}) SetShown(variation, false);
}

void ProgressCell::ShowUITooltip() {
    isHovered = true;
    UITooltip::ShowProgressTickBonus(this, perkDefBonus, itemDefBonus);
}

void ProgressCell::HideUITooltip(bool immediately) {
    isHovered = false;
    if (immediately) {
        UITooltip::HideImmediately();
    } else {
        UITooltip::Hide();
    }
}

void ProgressCellCraft::Show(int currentIndex, int collectionCount, bool isEmpty, bool isFailed, int quality,
                             int autopsyQuality, int gardenQuality) {
    for (const auto& variation : {commonVar, starVar, autopsyVar}) SetShown(variation, false);
    // The plus one object is cleared here because only the garden branch below turns it on again;
    // the other branches do not touch it.
    SetShown(plusOneObject, false);
    const Ref<ProgressCellVisualVariation> variation = ChooseVariationAndMarks(quality, autopsyQuality, gardenQuality);
    currentVar = variation;
    if (!variation) return;
    variation->SetShown(true);
    variation->ShowTick(isEmpty, isFailed);
}

// A pooled cell keeps the marks of its last draw, so every branch sets the star and both hearts.
Ref<ProgressCellVisualVariation> ProgressCellCraft::ChooseVariationAndMarks(int quality, int autopsyQuality,
                                                                            int gardenQuality) {
    // A garden quality of 0 comes before the other two qualities, and the -1 passed on hides both
    // hearts.
    if (gardenQuality == 0) {
        SetShown(plusOneObject, true);
        SetShown(starIcon, false);
        ShowAutopsyIcons(-1);
        return starVar;
    }
    // A garden quality of 1 or more replaces the normal one, while a negative one leaves it in
    // force: garden 3 with quality 2 gives star 3, garden -1 with quality 2 gives star 2.
    const int star = gardenQuality >= 1 ? gardenQuality : quality;
    if (star >= 1) {
        ShowStar(starIcon, star);
        ShowAutopsyIcons(-1);
        return starVar;
    }
    SetShown(starIcon, false);
    ShowAutopsyIcons(autopsyQuality);
    // Without a star, autopsy quality 0 or less gives the common look with no heart, 1 the autopsy
    // look with the fail icon, and 2 or more that look with the success icon.
    return autopsyQuality < 1 ? commonVar : autopsyVar;
}

void ProgressCellCraft::ShowAutopsyIcons(int autopsyQuality) {
    SetShown(autopsyFailIcon, autopsyQuality == 1);
    SetShown(autopsySuccess, autopsyQuality > 1);
}

void ProgressCellCraft::Hide() { GetSceneObject()->SetActive(false); }

void ProgressCellCraft::ReleaseAll(List<Weak<ProgressCellCraft>>& cells) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Weak<ProgressCellCraft>& cell : cells) {
        // Cells that no longer exist are skipped. Without a pooler the rest are only hidden, and
        // the list is emptied either way.
        if (!cell) continue;
        cell->Hide();
        if (pooler) pooler->ReleaseElementToPool(Ref<ProgressCellCraft>(cell));
    }
    cells.Clear();
}

}  // namespace hollowmere
