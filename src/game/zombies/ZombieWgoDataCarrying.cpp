/*
 * Stores what a zombie carries and which caretaker or gardener state it is in, and tells the view
 * about each change. The two carrying setters hand the old and new stack to one shared announcer
 * before they store, because the old stack decides which display has to go. The state setters keep
 * the former state and refresh widgets when the station or no-storage condition flips.
 */
#include "game/definitions/ItemDef.h"
#include "game/items/Item.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

bool IsBig(const Ref<Item>& item) {
    const Ref<ItemDef> definition = item ? item->Definition() : nullptr;
    return definition && definition->itemSize == ItemSize::Big;
}

}  // namespace

// The view shows a big stack overhead and a small one in the hands.
void ZombieWgoData::AnnounceCarriedChange(const Ref<Item>& previous, const Ref<Item>& next) {
    if (next && !next->IsEmpty()) {
        if (IsBig(next)) {
            OnSetOverheadItem(next, true);
        } else {
            OnSetInteractingItem(next);
        }
        return;
    }
    // Emptied hands need a remove event only if something was there before; a placeholder with the
    // id "empty" counts as nothing.
    if (!previous || previous->id == "empty") return;
    if (IsBig(previous)) {
        OnRemoveOverheadItem();
    } else {
        OnRemoveInteractingItem();
    }
}

void ZombieWgoData::SetCaretakerPortableItem(Ref<Item> item) {
    AnnounceCarriedChange(caretakerPortableItem, item);
    caretakerPortableItem = std::move(item);
}

void ZombieWgoData::SetConveyorTransporterPortableItem(Ref<Item> item) {
    AnnounceCarriedChange(conveyorTransporterPortableItem, item);
    conveyorTransporterPortableItem = std::move(item);
}

void ZombieWgoData::SetCaretakerState(ZombieCaretakerState state) {
    caretakerPreviousState = caretakerState;
    caretakerState = state;
    OnCaretakerStateChanged();
    const bool wasOnStation = caretakerPreviousState == ZombieCaretakerState::OnStation;
    if (wasOnStation != (state == ZombieCaretakerState::OnStation)) UpdateAttachedWgoViewWidgets();
}

void ZombieWgoData::SetGardenerState(ZombieGardenerState state) {
    // A repeat must not get through, or gardenerPreviousState would become equal to gardenerState
    // and the way back from a failure would be lost.
    if (state == gardenerState) return;
    const bool showedNoStorage = ShouldShowNoStorageIcon();
    gardenerPreviousState = gardenerState;
    gardenerState = state;
    OnCaretakerStateChanged();
    if (showedNoStorage != ShouldShowNoStorageIcon()) UpdateOwnWgoViewWidgets();
}

}  // namespace hollowmere
