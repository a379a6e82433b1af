/*
 * Draws small status icons above world objects and explains them in tooltips. Drawing fills a
 * widget from its record and attaches a tooltip handler, for the quality widget only when the
 * record has a meaning. The sign handlers ask the record for its words when they run, so the
 * conveyor's text follows the power and the free walker places of that moment. An empty text means
 * there is nothing to tell, and the conveyor and workbench handlers then show no tooltip.
 */
#include "game/ui/hud/bubbles/ObjectStatusWidgets.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/hud/bubbles/StationSignText.h"
#include "game/ui/hud/bubbles/UIQualityTooltipWidget.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieDeliveryIndication.h"

namespace hollowmere {

namespace {

// Whether a treadwheel of the belts' zone still has a place for a zombie to walk it.
bool HasFreeWalkerPlace(const Ref<WorldZoneData>& zone) {
    // Without a zone the answer is no, which leads to the text for a full wheel.
    if (!zone) return false;
    for (const Ref<WgoData>& member : zone->FindMembers()) {
        const Ref<WGODef> definition = member->Definition();
        const Ref<WgoPartData> part = member->MainWgoPartData();
        if (!definition || definition->conveyorType != ConveyorElementType::PowerSource || !part) continue;
        // Only unoccupied places meant for zombies count, and one is enough to end the search.
        const auto free =
            part->GetDockPoints(DockPointData::Availability::OnlyNotOccupied, DockPointData::Filter::OnlyZombie);
        if (!free.IsEmpty()) return true;
    }
    return false;
}

}  // namespace

REFLECT(UIConveyorNoPowerIconWidgetData, MireWidgetDataBase) {}

REFLECT(UIZombieNoStorageIconWidgetData, MireWidgetDataBase) {}

REFLECT(UIWorkbenchAdditionWorldIconWidgetData, MireWidgetDataBase) {
    FIELD(IconId);
    FIELD(IsInRange);
    FIELD(ShowBackground);
    FIELD(CrossIconId);
}

REFLECT(UIQualityTooltipWidgetData, MireWidgetDataBase) {
    FIELD(IconName);
    FIELD(wgoData);
    FIELD(ValueText);
    FIELD(HasValueOverride);
    FIELD(MeaningHeader);
    FIELD(Meaning);
}

REFLECT(UIConveyorNoPowerIconWidget, MireWidgetBase) { FIELD(iconLabel); }
REFLECT(UIZombieNoStorageIconWidget, MireWidgetBase) {}
REFLECT(UIWorkbenchAdditionWorldIconWidget, MireWidgetBase) {
    FIELD(icon);
    FIELD(strikethrough);
    FIELD(background);
}
REFLECT(UIQualityTooltipWidget, MireWidgetBase) {
    FIELD(iconLabel);
    FIELD(label);
}

Ref<UIWorkbenchAdditionWorldIconWidgetData> UIWorkbenchAdditionWorldIconWidgetData::StationWithoutCaretaker() {
    // The flags mean in range and no background, so the widget hides both the stroke and the
    // backdrop.
    const auto record = New<UIWorkbenchAdditionWorldIconWidgetData>("i_no_zombie_delivery", true, false);
    record->WaitTextId = StationSignText::POST_WITHOUT_CARETAKER;
    return record;
}

Ref<UIWorkbenchAdditionWorldIconWidgetData> UIWorkbenchAdditionWorldIconWidgetData::NoCaretakerInZone() {
    // Here the icon is marked out of range on purpose: that turns the stroke on, and the red cross
    // takes the place of its usual sprite.
    const auto record = New<UIWorkbenchAdditionWorldIconWidgetData>(ZombieDeliveryIndication::GetStationIconId(), false,
                                                                    false, "i_red_cross_big_icon");
    record->WaitTextId = StationSignText::NO_CARETAKER_HERE;
    return record;
}

std::string UIWorkbenchAdditionWorldIconWidgetData::WhatItWaitsFor() const {
    // An empty id is never looked up; the empty result tells ShowWhyCrossed to stay silent.
    return WaitTextId.empty() ? std::string() : MireLocBase::L(WaitTextId);
}

std::string UIConveyorNoPowerIconWidgetData::WhatItWaitsFor() const {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<ConveyorSystem> conveyors = game ? game->conveyorSystem : nullptr;
    if (!conveyors) return {};
    // Chooses between two texts: one for when a zombie can still join a wheel, one for when no
    // place is free.
    const bool canTakeAWalker = HasFreeWalkerPlace(conveyors->ConveyorWorldZone());
    const std::string textId = canTakeAWalker ? "tt_conveyor_no_power_add_walker" : "tt_conveyor_no_power_full_wheel";
    // The localized pattern receives the demand first and the supply second, both as whole
    // numbers, so translations must keep to those positions.
    return Format(MireLocBase::L(textId), Math::ToInt(conveyors->PowerDemand()), Math::ToInt(conveyors->PowerSupply()));
}

std::string UIZombieNoStorageIconWidgetData::WhatItWaitsFor() const {
    return MireLocBase::L(StationSignText::ZOMBIE_WITHOUT_STORAGE);
}

void UIConveyorNoPowerIconWidget::Redraw() {
    if (!iconLabel) return;
    iconLabel->SetColor(Color::WHITE);
    iconLabel->SetText(UIExtensions::FontIcon("icon-gear-disabled"));
    UIMouseTooltip::AttachCustom(GetSceneObject(), {this, &UIConveyorNoPowerIconWidget::ShowWhyNoPower}, true);
}

void UIConveyorNoPowerIconWidget::ShowWhyNoPower() {
    // The record is checked here too, since this handler runs later than the redraw that attached
    // it.
    const std::string text = data ? data->WhatItWaitsFor() : std::string();
    if (text.empty()) return;
    UITooltip::ShowSimpleInfo(GetRectTransform(), text, {}, MireLocBase::L("tt_conveyor_no_power_header"));
}

void UIConveyorNoPowerIconWidget::TestDraw() { Draw(New<UIConveyorNoPowerIconWidgetData>()); }

void UIZombieNoStorageIconWidget::Redraw() {
    UIMouseTooltip::AttachCustom(GetSceneObject(), {this, &UIZombieNoStorageIconWidget::ShowWhyItWaits}, true);
}

void UIZombieNoStorageIconWidget::ShowWhyItWaits() {
    if (!data) return;
    UITooltip::ShowSimpleInfo(GetRectTransform(), data->WhatItWaitsFor(), {},
                              MireLocBase::L("sign_zombie_without_storage_header"));
}

void UIZombieNoStorageIconWidget::TestDraw() { Draw(New<UIZombieNoStorageIconWidgetData>()); }

void UIWorkbenchAdditionWorldIconWidget::Redraw() {
    if (icon) {
        const Ref<Sprite> sprite = EasySpritesCollection::Instance()->GetSprite(data->IconId, FallbackIconId);
        icon->SetSprite(sprite);
        // With no sprite the image is switched off; a later redraw that finds one switches it on
        // again.
        icon->SetEnabled(static_cast<bool>(sprite));
    }
    // The flag limits the search to one try, even when the child is absent. A background that is
    // already assigned is never searched for.
    if (!background && !backgroundSearched) {
        backgroundSearched = true;
        if (const Ref<Transform> child = GetTransform()->Find(BackgroundChildName))
            background = child->GetSceneObject();
    }
    if (background) background->SetActive(data->ShowBackground);
    DrawStrikethrough();
    UIMouseTooltip::AttachCustom(GetSceneObject(), {this, &UIWorkbenchAdditionWorldIconWidget::ShowWhyCrossed}, true);
}

// Only a station's sign has something to explain; a piece's picture in building mode says what it is by itself.
void UIWorkbenchAdditionWorldIconWidget::ShowWhyCrossed() {
    const std::string text = data ? data->WhatItWaitsFor() : std::string();
    if (text.empty()) return;
    // The header's id is the text's id with _header added; where no such text exists, the tooltip
    // goes without a header.
    const std::string headerId = data->WaitTextId + "_header";
    UITooltip::ShowSimpleInfo(GetRectTransform(), text, {},
                              MireLocBase::HasL(headerId) ? MireLocBase::L(headerId) : std::string());
}

// A cross of its own replaces the usual stroke and takes the icon's size.
void UIWorkbenchAdditionWorldIconWidget::DrawStrikethrough() {
    if (!strikethrough) return;
    // The stroke's own sprite and size must be stored before the first change below, or a cross
    // once drawn would become the default.
    if (!strikethroughDefaultsCached) {
        strikethroughDefaultsCached = true;
        strikethroughImage = strikethrough->GetComponent<Image>();
        if (strikethroughImage) {
            defaultStrikethroughSprite = strikethroughImage->GetSprite();
            defaultStrikethroughSize = RectTransform::Of(strikethroughImage)->SizeDelta();
        }
    }
    if (const Ref<Image> image = strikethroughImage) {
        const bool hasCross = !data->CrossIconId.empty();
        const Ref<Sprite> cross = hasCross ? EasySpritesCollection::Instance()->GetSprite(data->CrossIconId) : nullptr;
        // If the lookup gives no cross, the usual stroke is used.
        image->SetSprite(cross ? cross : defaultStrikethroughSprite);
        const bool takesIconSize = hasCross && icon;
        // The default size is set back for a record without a cross, because an earlier record may
        // have left the icon's size here.
        RectTransform::Of(image)->SetSizeDelta(takesIconSize ? RectTransform::Of(icon)->SizeDelta()
                                                             : defaultStrikethroughSize);
    }
    // Range alone decides whether the stroke or cross is visible, whichever sprite was set above.
    strikethrough->SetActive(!data->IsInRange);
}

void UIWorkbenchAdditionWorldIconWidget::TestDraw() {
    Draw(New<UIWorkbenchAdditionWorldIconWidgetData>("i_b_workbench", false));
}

void UIQualityTooltipWidget::Draw(Ref<UIQualityTooltipWidgetData> record) {
    MireWidget::Draw(record);
    if (iconLabel) {
        // Set both ways, so that a record with an icon brings the label back after one without.
        iconLabel->GetSceneObject()->SetActive(!record->IconName.empty());
        if (!record->IconName.empty()) iconLabel->SetText(UIExtensions::FontIcon(record->IconName));
    }
    // A later record without a meaning does not detach an earlier handler; ShowMeaning then
    // returns at its own check.
    if (!record->Meaning.empty()) {
        UIMouseTooltip::AttachCustom(GetSceneObject(), {this, &UIQualityTooltipWidget::ShowMeaning}, true);
    }
    if (!label) return;
    // The flag decides, not the text: an override with an empty string gives an empty label and
    // not the object's quality. Without an override or an object the label is also empty.
    if (record->HasValueOverride) {
        label->SetText(record->ValueText);
    } else {
        label->SetText(record->wgoData ? Format("{0}", record->wgoData->Quality()) : std::string());
    }
}

void UIQualityTooltipWidget::ShowMeaning() {
    if (!data || data->Meaning.empty()) return;
    UITooltip::ShowSimpleInfo(GetRectTransform(), data->Meaning, {}, data->MeaningHeader);
}

}  // namespace hollowmere
