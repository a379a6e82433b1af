/*
 * Keeps the town's quality score and carries its changes to the vendors' order slots, the event's
 * listeners and the zone widget. The vendor counters, the palette clearing and the building
 * vendors work on the running save instead, and skip a subsystem that is missing. Clearing the
 * palettes gathers its sum in the static moneyForPalettes, which the palettes raise while the
 * clearing event runs.
 */
#include "game/town/TownSystem.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/definitions/VendorDef.h"
#include "game/gameflow/MainGame.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSave.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/ui/hud/bubbles/UIVendorOrdersWorldWidgetData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataExtensions.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT(TownSystem, Object) { FIELD(quality); }

void TownSystem::SetQuality(int value) {
    const int old = quality;
    quality = value;
    // The new value is stored before this test, so listeners that read Quality() see it. Setting
    // the same value again skips the slots and the event, yet still redraws the widget below.
    if (value != old) {
        const Ref<GameSave> save = TownSave::Running();
        if (save && save->vendorSystem) save->vendorSystem->SyncUnlockedOrderSlots(value);
        OnQualityChanged();
    }
    const Ref<GUIElements> elements = GUIElements::Instance();
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (elements && elements->GetWorldZoneWidget() && player) {
        elements->GetWorldZoneWidget()->Draw(New<WorldZoneWidgetData>(player));
    }
}

void TownSystem::ResetVendors() {
    const Ref<GameSave> save = TownSave::Running();
    if (save && save->vendorSystem) {
        for (const Ref<Vendor>& vendor : save->vendorSystem->vendors) {
            const Ref<VendorDef> definition = vendor->Definition();
            if (!definition || !definition->townVendor) continue;
            vendor->usedHappinessThisWeek = 0;
            vendor->soldItemsWithHappinessThisWeek = GameRes();
        }
    }
    Log::Message("#economy# ResetVendors");
}

void TownSystem::ClearTownPalettes() {
    // The sum is static and outlives a clearing, so it starts from zero here. It is read only
    // after the event has run.
    moneyForPalettes = 0;
    const Ref<GameSave> save = TownSave::Running();
    if (save && save->vendorSystem) save->vendorSystem->TryResolveOrders();
    OnClearTownPalettes();
    UIVendorOrdersWorldWidget::RefreshViews();
    const Ref<WgoData> chalkBoard = save && save->worldData ? save->worldData->GetWgoData(CHALK_BOARD_ID) : nullptr;
    // With nothing earned, or no board in the world, no result is stored.
    if (moneyForPalettes > 0 && chalkBoard) WgoDataExtensions::StorePaletteTradingResult(chalkBoard, moneyForPalettes);
    Log::Message("#economy# ClearTownPalettes moneyForPalettes:[{0}]", moneyForPalettes);
}

void TownSystem::UpdateTownBuildingVendor(const Ref<TownBuildingDef>& def, bool forceLevelUp) {
    if (!def || def->vendorId.empty()) return;
    const Ref<GameSave> save = TownSave::Running();
    if (!save) return;
    // Building a further tier comes through here again, so a vendor already unlocked is left as it
    // is.
    if (save->knowledgeSystem && !save->knowledgeSystem->IsVendorForOrdersUnlocked(def->vendorId)) {
        save->knowledgeSystem->UnlockVendorForOrders(def->vendorId);
    }
    if (forceLevelUp && save->vendorSystem) save->vendorSystem->ForceLevelUpVendor(def->vendorId);
}

}  // namespace hollowmere
