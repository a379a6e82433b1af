/*
 * Turns a grave object into the values its window draws, and carries an exhumation from the button
 * press to the changed world. Construct fills in quality, body and decorations, and hands the
 * corpse widget's data callbacks into this object. A press then runs TryExhumeBody, which opens a
 * dialog, and confirming that dialog runs ExhumeBody. The certificate is not stored here: it is
 * looked up by id in the player's inventory each time it matters.
 */
#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/GameConsts.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"
#include "game/ui/windows/stations/BodyTableWindowParts.h"
#include "game/ui/windows/stations/UICorpseWidget.h"
#include "game/ui/windows/stations/UIGraveElementWidget.h"
#include "game/ui/windows/stations/UIGraveWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

constexpr char CERTIFICATE_ID[] = "exhume_certificate";

// A stack counts only while its count is above zero, so an emptied certificate entry is passed
// over. List entries may be null, hence the check on item first.
Ref<Item> CertificateOf(const Ref<PlayerData>& player) {
    return player->GetInventory()->Data()->GetInventory().Find(
        [](const Ref<Item>& item) { return item && item->id == CERTIFICATE_ID && item->Count() > 0; });
}

void CloseDialog() { MireUI::GetWindow<UIDialogWindow>()->Close(); }

}  // namespace

REFLECT(UIGraveWindowData, MireWidgetDataBase) {}

void UIGraveWindowData::Construct(Ref<Wgo> grave) {
    // Set before anything else, because Quality, the body lookup and CanExhume below read it.
    WgoData = grave->Data();
    Quality = WgoData->Quality();
    const Ref<Item> body = BodyTableWindowParts::FirstBodyOf(WgoData);
    if (body) {
        // CanExhume is asked here once for how the button is drawn; TryExhumeBody asks again, as
        // the grave may have changed since.
        CorpseWidgetData =
            New<UICorpseWidgetData>(body, WgoData, Callback<>{this, &UIGraveWindowData::TryExhumeBody}, CanExhume(),
                                    GameKey::ExtractBody, MireLocBase::L("ui_grave_corpse_widget_header"),
                                    MireLocBase::L("ui_grave_corpse_text"), MireLocBase::L("exhume"),
                                    Callback<void(Ref<MireButton>)>{this, &UIGraveWindowData::ShowExhumeButtonTooltip});
    } else {
        // With no body the data gets just the key, and TryExhumeBody turns back on such an empty
        // entry.
        CorpseWidgetData = New<UICorpseWidgetData>(GameKey::ExtractBody);
    }
    TombstoneWidgetData = New<UIGraveElementWidgetData>(grave, GraveElementType::Top);
    FenceWidgetData = New<UIGraveElementWidgetData>(grave, GraveElementType::Bot);
}

bool UIGraveWindowData::CanExhume() const {
    // One tombstone or fence part is enough to refuse. Parts whose id has no item definition are
    // skipped, and a grave without parts can be exhumed.
    for (const Ref<WgoPartData>& part : WgoData->AdditionalWgoPartsData()) {
        const Ref<ItemDef> definition = GameBalance::Me()->GetDataOrNull<ItemDef>(part->id);
        if (definition && (definition->IsInGroup("gravetop") || definition->IsInGroup("gravebot"))) return false;
    }
    return true;
}

bool UIGraveWindowData::HasExhumeCertificate() const {
    return static_cast<bool>(CertificateOf(MainGame::GetPlayerData()));
}

Ref<Item> UIGraveWindowData::NewCertificate() { return New<Item>(CERTIFICATE_ID, 1); }

void UIGraveWindowData::TryExhumeBody() {
    if (!CorpseWidgetData || CorpseWidgetData->IsEmpty || !CorpseWidgetData->Body || !CanExhume()) return;
    Ref<UIDialogWindowData> dialog;
    if (HasExhumeCertificate()) {
        // The dialog gets the owned total beside the price: with three certificates it is handed 3
        // and 1.
        const int owned = MainGame::GetPlayerData()->GetInventory()->Data()->GetTotalCountInInventory(CERTIFICATE_ID);
        dialog =
            New<UIDialogWindowData>(NewCertificate(), MireLocBase::L("exhume"), MireLocBase::L("exhume_confirmation"),
                                    MireLocBase::L("exhume_confirmation_bot"), owned, 1,
                                    Callback<>{this, &UIGraveWindowData::ExhumeBody}, Callback<>{Unowned, CloseDialog});
    } else {
        // Without a certificate the dialog only tells what is needed.
        dialog =
            New<UIDialogWindowData>(NewCertificate(), MireLocBase::L("exhume"), MireLocBase::L("exhume_confirmation"),
                                    std::string(), 0, 1, Callback<>{Unowned, CloseDialog});
    }
    dialog->SetShowCloseButton(false);
    MireUI::GetWindow<UIDialogWindow>()->Open(dialog);
}

// Runs from the dialog's confirm and checks nothing itself; it relies on TryExhumeBody having
// found a certificate and a bare grave.
void UIGraveWindowData::ExhumeBody() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    player->GetInventory()->Data()->RemoveItemFromInventoryById(CERTIFICATE_ID, 1);
    MainGame::GetWorldData()->ChangeWgoData(WgoData, GameConsts::WGOs::EXHUMATION_GRAVE_WGO_ID);
    // Both windows close, since this data still describes the grave as it was before the change.
    CloseDialog();
    MireUI::GetWindow<UIGraveWindow>()->Close();
}

void UIGraveWindowData::ShowExhumeButtonTooltip(Ref<MireButton> button) { UITooltip::ShowExhumeButtonWidget(button); }

}  // namespace hollowmere
