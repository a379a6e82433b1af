/*
 * Draws a worker's portrait from layered sprite parts, with an optional badge for a talent and its
 * mastery value. Show and ShowWithoutTalent both send the preset through ShowSkin, which hides the
 * main parts, shows those whose sprites exist and finally copies the result to the second layers.
 * TryShowBadge looks up the talent's look in viewDatas and fills the badge. SetTalentValue changes
 * the badge alone, so the portrait keeps the skin it was last given.
 */
#include "game/ui/tooltips/widgets/UIWorkerIcon.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/TalentDef.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/customization/SkinPresetPartHM2.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/PartVisibility.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/zombies/HalloweenHeadSkinOverride.h"

namespace hollowmere {

namespace {

// The one body id for which ShowSkin also draws the bdyOver part.
constexpr int BODY_WITH_OVERLAY = 1002;

// May be null; ApplyPart then treats the sprite as absent.
Ref<EasySpritesCollection> Sprites() { return EasySpritesCollection::Instance(); }

}  // namespace

REFLECT(UIWorkerIcon::TalentViewData) {
    FIELD(talentId);
    FIELD(backSprite);
    FIELD(talentStyle);
}

REFLECT(UIWorkerIcon, UIBehaviour) {
    FIELD(talentParent);
    FIELD(workerIconParent);
    FIELD(workerIconPositionWithTalent);
    FIELD(workerIconPositionWithoutTalent);
    FIELD(talentBackImage);
    FIELD(talentIconLabel);
    FIELD(masteryValueLabel);
    FIELD(masteryValueTextStyleComponent);
    FIELD(viewDatas);
    FIELD(hed);
    FIELD(brd);
    FIELD(hrs);
    FIELD(bdy);
    FIELD(arms);
    FIELD(hed2);
    FIELD(brd2);
    FIELD(hrs2);
    FIELD(bdy2);
    FIELD(arms2);
    FIELD(stn);
    FIELD(stn2);
    FIELD(bdyOver);
    FIELD(bdyOver2);
}

void UIWorkerIcon::SetTalentActive(bool active) {
    if (talentParent) talentParent->SetActive(active);
    if (workerIconParent) {
        // The portrait has one position beside the badge and another without it, so both change
        // together.
        workerIconParent->SetAnchoredPosition(active ? workerIconPositionWithTalent : workerIconPositionWithoutTalent);
    }
}

// The worker is not read, since a portrait without a talent needs only the preset.
void UIWorkerIcon::ShowWithoutTalent(const Ref<IWorker>&, const Ref<SkinPresetHM2>& skinPreset) {
    SetTalentActive(false);
    ShowSkin(skinPreset);
    GetSceneObject()->SetActive(true);
}

// Without a talent the portrait is still drawn from the given preset, as it is without one, so that a reused icon
// never keeps the previous worker's face.
void UIWorkerIcon::Show(const Ref<IWorker>& worker, const Ref<SkinPresetHM2>& skinPreset,
                        const Ref<TalentDef>& talentDef) {
    if (!talentDef) {
        ShowWithoutTalent(worker, skinPreset);
        return;
    }
    ShowSkin(skinPreset);
    // A missing worker counts as mastery 0, and the badge is still shown.
    const int mastery = worker ? worker->GetMasteryLevelForTalentBranch(talentDef->id) : 0;
    TryShowBadge(talentDef, mastery, "tt_craft_mastery");
}

void UIWorkerIcon::SetTalentValue(const Ref<TalentDef>& talentDef, int value) {
    SetTalentActive(true);
    if (talentDef) TryShowBadge(talentDef, value, "tt_garden_mastery");
}

bool UIWorkerIcon::TryShowBadge(const Ref<TalentDef>& talentDef, int masteryValue, const std::string& tooltipId) {
    // Held by value: a loop over a list hands out copies that end with each step.
    std::optional<TalentViewData> view;
    for (const TalentViewData& each : viewDatas) {
        // The loop does not stop at a match, so if two entries share a talent id the later one is
        // used.
        if (each.talentId == talentDef->id) view = each;
    }
    if (!view) {
        Log::Error("No view data for talent " + talentDef->id);
        // Without a matching entry the badge is hidden and the portrait moves to its place without
        // one, so no earlier talent stays in view.
        SetTalentActive(false);
        return false;
    }
    SetTalentActive(true);
    if (masteryValueLabel) masteryValueLabel->SetText(Format("{0}", masteryValue));
    if (talentIconLabel) talentIconLabel->SetText(UIExtensions::FontIcon(talentDef->id));
    if (talentBackImage) talentBackImage->SetSprite(view->backSprite);
    // An entry without a style leaves the label in the style it already has.
    if (masteryValueTextStyleComponent && view->talentStyle) {
        masteryValueTextStyleComponent->SetTextStyle(view->talentStyle);
        masteryValueTextStyleComponent->ApplyStyle();
    }
    EnsureMasteryMouseTooltip(tooltipId);
    return true;
}

void UIWorkerIcon::EnsureMasteryMouseTooltip(const std::string& tooltipId) {
    if (!talentBackImage) return;
    UIMouseTooltip::Attach(talentBackImage->GetSceneObject(), tooltipId);
    // The tooltip sits on the back image. The labels stop taking the pointer, so that hovering
    // over them still reaches the image behind.
    if (talentIconLabel) talentIconLabel->SetRaycastTarget(false);
    if (masteryValueLabel) masteryValueLabel->SetRaycastTarget(false);
}

List<Ref<Image>> UIWorkerIcon::PortraitImages() const {
    List<Ref<Image>> images;
    for (const Weak<Image>& image :
         {hed, brd, hrs, bdy, arms, hed2, brd2, hrs2, bdy2, arms2, stn, stn2, bdyOver, bdyOver2}) {
        // Parts that are not set are left out, so callers can use every image in the list without
        // a check.
        if (image) images.Add(image);
    }
    return images;
}

// Each icon colours its own copies, so that tinting one portrait never tints another.
void UIWorkerIcon::InitMaterials() {
    // The exchange sets the flag and returns its old value, so the copies are made on the first
    // call only. Copying again on each draw would create new materials every time.
    if (std::exchange(materialsInitialized, true)) return;
    for (const Ref<Image>& image : PortraitImages()) {
        if (const Ref<Material> shared = image->GetMaterial()) image->SetMaterial(shared->Copy());
    }
}

void UIWorkerIcon::ShowSkin(const Ref<SkinPresetHM2>& skinPreset) {
    // Comes before any part is applied, because applying a part can tint its colour layer, which
    // must have its own material by then.
    InitMaterials();
    // Parts that the new preset does not draw stay hidden from here on. The second layers are not
    // touched yet; they follow in CopyLayerStates.
    for (const Weak<Image>& image : {hed, bdy, brd, arms, hrs, bdyOver, stn}) SetPartShown(image, false);
    if (skinPreset) {
        const Ref<SkinPresetPartHM2> head = skinPreset->head;
        const Ref<SkinPresetPartHM2> body = skinPreset->body;
        // The head id passes through Resolve, which may put another head in its place. A missing
        // head or body gives id 0, and its sprite name is looked up like any other.
        const int headId = head ? HalloweenHeadSkinOverride::Resolve(head->id) : 0;
        const int bodyId = body ? body->id : 0;
        ApplyPart(hed, hed2, Format("{0}{1}", headId, HEAD_SPRITE_PART_WITHOUT_ID), skinPreset,
                  skinPreset->GetHeadPartForDisplay());
        // A sprite name is the id followed by the part's suffix, so body 7 gives a name that
        // begins with 7.
        ApplyPart(bdy, bdy2, Format("{0}{1}", bodyId, BODY_SPRITE_PART_WITHOUT_ID), skinPreset, body);
        if (bodyId == BODY_WITH_OVERLAY) {
            // Drawn without a colour layer or a part, so nothing is tinted here.
            ApplyPart(bdyOver, nullptr, Format("{0}{1}", bodyId, BODY_OVER_SPRITE_PART_WITHOUT_ID), skinPreset,
                      nullptr);
        }
        // Player presets get a beard, hair and arms; the others get the stone part in their place.
        if (skinPreset->isPlayerPreset) {
            const Ref<SkinPresetPartHM2> beard = skinPreset->beard;
            const Ref<SkinPresetPartHM2> hairstyle = skinPreset->hairstyle;
            ApplyPart(brd, brd2, Format("{0}{1}", beard ? beard->id : 0, BEARD_SPRITE_PART_WITHOUT_ID), skinPreset,
                      beard);
            ApplyPart(hrs, hrs2, Format("{0}{1}", hairstyle ? hairstyle->id : 0, HAIRSTYLE_SPRITE_PART_WITHOUT_ID),
                      skinPreset, hairstyle);
            // The arms take the body's id for their sprite, so they match the body, but their tint
            // comes from their own part.
            ApplyPart(arms, arms2, Format("{0}{1}", bodyId, ARMS_SPRITE_PART_WITHOUT_ID), skinPreset, skinPreset->arms);
        } else {
            ApplyPart(stn, nullptr, STONE_SPRITE_ID, skinPreset, nullptr);
        }
    }
    GetSceneObject()->SetActive(true);
    // Must come last, as it copies the sprites and active states set above. With a null preset the
    // main parts are all hidden, and this hides their second layers too.
    CopyLayerStates();
}

// A part shows only when its sprite exists; a coloured part also tints its colour layer.
void UIWorkerIcon::ApplyPart(const Ref<Image>& image, const Ref<Image>& colourLayer, const std::string& spriteName,
                             const Ref<SkinPresetHM2>& skinPreset, const Ref<SkinPresetPartHM2>& part) {
    if (!image) return;
    const Ref<EasySpritesCollection> sprites = Sprites();
    const bool exists = sprites && sprites->HasSprite(spriteName);
    SetPartShown(image, exists);
    // The old sprite remains on the image, which is hidden and so does not show it.
    if (!exists) return;
    image->SetSprite(sprites->GetSprite(spriteName));
    // Only the tint is applied here, chosen with the help of the layer object's name. The layer's
    // sprite arrives later, in CopyLayerStates.
    if (part && colourLayer) skinPreset->TryToApply(colourLayer, colourLayer->GetSceneObject()->Name(), part);
}

void UIWorkerIcon::CopyLayerStates() {
    const std::pair<Weak<Image>, Weak<Image>> layers[] = {{hed, hed2},   {brd, brd2},         {hrs, hrs2}, {bdy, bdy2},
                                                          {arms, arms2}, {bdyOver, bdyOver2}, {stn, stn2}};
    for (const auto& [image, layer] : layers) {
        if (!image || !layer) continue;
        // Reads the image's own active flag, so the copy is right even while a parent object is
        // inactive.
        layer->GetSceneObject()->SetActive(image->GetSceneObject()->IsActiveSelf());
        layer->SetSprite(image->GetSprite());
    }
}

// Hides the icon as a whole and leaves its parts as they are; ShowSkin turns it on again.
void UIWorkerIcon::Hide() { GetSceneObject()->SetActive(false); }

}  // namespace hollowmere
