/*
 * Repairs vendors in a loaded save by comparing what each one holds with its definition or with
 * the town. Each repair reaches the vendor system through the save in the context and leaves the
 * change itself to the vendor or the system, then logs only the difference it measured. A missing
 * vendor or vendor system ends the repair early, with nothing changed.
 */
#include "game/definitions/VendorDef.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"
#include "game/town/VendorTierData.h"

// The repairs of the village's trade: tiers and orders that quests done before a release should have brought, the
// order slots of the town's quality, and stock that a tier added later.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

Ref<Vendor> FindVendor(SaveFixContext& ctx, std::string_view vendorId) {
    const Ref<VendorSystem>& vendors = ctx.GameSave()->vendorSystem;
    return vendors ? vendors->GetVendor(vendorId) : Ref<Vendor>();
}

// The list counts tiers from 0 but vendors count them from 1, so orders in tiers[0] are offered as
// tier 1. The result counts only the orders the vendor accepted as missing.
int AddTierOrders(const Ref<Vendor>& vendor, const List<Ref<VendorTierData>>& tiers) {
    int added = 0;
    for (int i = 0; i < tiers.Count(); ++i) {
        if (!tiers[i]) continue;
        for (const std::string& orderId : tiers[i]->orders) {
            if (vendor->TryAddMissingOrder(orderId, i + 1)) ++added;
        }
    }
    return added;
}

}  // namespace

void CatchUpVendorTiers(SaveFixContext& ctx, std::string_view vendorId, const List<std::string>& completedQuestIds) {
    const Ref<Vendor> vendor = FindVendor(ctx, vendorId);
    // A missing vendor gives an empty definition too, so the one check below covers both cases.
    const Ref<VendorDef> definition = vendor ? vendor->Definition() : Ref<VendorDef>();
    if (!definition) {
        ctx.LogWarning("Vendor [" + std::string(vendorId) + "] not found, skip tier catch-up");
        return;
    }
    // The target is the start tier plus one for each listed quest that is completed: start tier 1
    // with two of three quests done gives 3. An id listed twice would count twice.
    const int target = definition->startTier + completedQuestIds.CountIf([&](const std::string& questId) {
        return IsQuestCompleted(ctx, questId);
    });
    int rises = 0;
    while (vendor->CurTier() < target) {
        const int before = vendor->CurTier();
        vendor->ForceLevelUp();
        // A level-up that leaves the tier unchanged would repeat forever, so the loop stops there,
        // even below the target.
        if (vendor->CurTier() == before) break;
        ++rises;
    }
    if (rises > 0) ctx.Log(Format("Leveled vendor [{0}] +{1} to tier {2}", vendorId, rises, vendor->CurTier()));
}

void AddMissingVendorOrders(SaveFixContext& ctx, std::string_view vendorId) {
    const Ref<Vendor> vendor = FindVendor(ctx, vendorId);
    const Ref<VendorDef> definition = vendor ? vendor->Definition() : Ref<VendorDef>();
    if (!definition) {
        ctx.LogWarning("Vendor [" + std::string(vendorId) + "] not found, skip missing-order catch-up");
        return;
    }
    // Every tier of the definition is passed, not just those the vendor has reached; the tier
    // number goes along with each order.
    const int added = AddTierOrders(vendor, definition->tierDataList);
    if (added > 0) ctx.Log(Format("Added {0} missing order(s) to vendor [{1}]", added, vendorId));
}

void SyncVendorOrderSlots(SaveFixContext& ctx) {
    const Ref<VendorSystem>& vendors = ctx.GameSave()->vendorSystem;
    if (!vendors) return;
    const int before = vendors->currentOrders.Count();
    const Ref<TownSystem>& town = ctx.GameSave()->townSystem;
    // Without a town the slots are synced as for quality 0.
    const int quality = town ? town->Quality() : 0;
    vendors->SyncUnlockedOrderSlots(quality);
    const int after = vendors->currentOrders.Count();
    if (after != before) ctx.Log(Format("Vendor order slots {0} -> {1} (town quality {2})", before, after, quality));
}

void TopUpVendorCurrentTierProducts(SaveFixContext& ctx) {
    const Ref<VendorSystem>& vendors = ctx.GameSave()->vendorSystem;
    if (!vendors) return;
    for (const Ref<Vendor>& vendor : vendors->vendors) {
        if (!vendor) continue;
        const int added = vendor->AddMissingCurrentTierProductsToInventory();
        if (added > 0) {
            ctx.Log(Format("Vendor [{0}] tier {1}: added {2} items to the current tier base count", vendor->id,
                           vendor->CurTier(), added));
        }
    }
}

}  // namespace hollowmere::SaveCodeFixes_Helper
