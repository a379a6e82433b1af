/*
 * Pairs the conveyor slots of three chest windows with the records held by the chest's conveyor
 * component. Each RedrawSlots gets that component from the base window and casts it to learn which
 * kind of chest it is. It then matches records to slots by side, by list position or by number,
 * and passes each matched pair to the slot's Draw with the base window's choose and clear actions.
 * A component that fits no cast leaves the slots as they were.
 */
#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorElementType.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorChestOutComponent.h"
#include "game/conveyors/components/ConveyorChestSlotData.h"
#include "game/ui/windows/inventory/UIConveyorChestWindow.h"

namespace hollowmere {

REFLECT(UIConveyorChestWindow, UIConveyorChestWindowBase) { FIELD(chestSlots); }
REFLECT(UIConveyorVegetablesChestWindow, UIConveyorChestWindowBase) {
    FIELD(slot1);
    FIELD(slot2);
    FIELD(slot3);
}
REFLECT(UIConveyorWineChestWindow, UIConveyorChestWindowBase) { FIELD(chestSlot); }

namespace {

constexpr int GARDEN_BAGS_DEFAULT_SLOTS = 2;
constexpr int GARDEN_BAGS_STORAGE3_SLOTS = 3;

void SetShown(const Ref<UIConveyorChestSlot>& slot, bool shown) { slot->GetSceneObject()->SetActive(shown); }

// The first record on the side wins and null entries are skipped. A null result means that the
// chest has nothing there, so callers must test it before drawing.
Ref<ConveyorChestSlotData> FindRecordOnSide(List<Ref<ConveyorChestSlotData>>& records, Direction side) {
    for (const Ref<ConveyorChestSlotData>& record : records) {
        if (record && record->slotPosDirection == side) return record;
    }
    return nullptr;
}

Ref<ConveyorChestSlotData> FindRecordNumbered(List<Ref<ConveyorChestSlotData>>& records, int slotIndex) {
    for (const Ref<ConveyorChestSlotData>& record : records) {
        if (record && record->slotIndex == slotIndex) return record;
    }
    return nullptr;
}

}  // namespace

// ---- Conveyor chest ----

void UIConveyorChestWindow::RedrawSlots() {
    const Ref<ConveyorComponent> component = ChestConveyorComponent();
    // The order of the casts matters: a component that passes both is drawn as an output chest, by
    // list position instead of by side.
    if (const Ref<ConveyorChestOutComponent> output = As<ConveyorChestOutComponent>(component)) {
        DrawOutputSlots(output);
    } else if (const Ref<ConveyorChestComponent> chest = As<ConveyorChestComponent>(component)) {
        DrawSideSlots(chest);
    }
}

// A UI slot whose side the chest has no record for keeps its look.
void UIConveyorChestWindow::DrawSideSlots(const Ref<ConveyorChestComponent>& chest) {
    List<Ref<ConveyorChestSlotData>>& records = chest->SlotsData();
    for (const Ref<UIConveyorChestSlot> slot : chestSlots) {
        if (!slot) continue;
        const Ref<ConveyorChestSlotData> record = FindRecordOnSide(records, slot->ChestPosDirection());
        if (!record) continue;
        SetShown(slot, true);
        slot->Draw(record, chest, ChooseItemAction(), ClearItemAction());
    }
}

void UIConveyorChestWindow::DrawOutputSlots(const Ref<ConveyorChestOutComponent>& chest) {
    List<Ref<ConveyorChestSlotData>>& records = chest->SlotsData();
    // Slots and records are paired by index, so the order of chestSlots decides which output each
    // slot shows. With three slots and two records, slots 0 and 1 are drawn and slot 2 is hidden.
    // A slot that is gone still uses up its index, which keeps the later pairs in step.
    for (int i = 0; i < chestSlots.Count(); ++i) {
        const Ref<UIConveyorChestSlot> slot = chestSlots[i];
        if (!slot) continue;
        const bool hasRecord = i < records.Count();
        SetShown(slot, hasRecord);
        if (hasRecord) slot->Draw(records[i], chest, ChooseItemAction(), ClearItemAction());
    }
}

// ---- Garden bag storage ----

bool UIConveyorVegetablesChestWindow::CanClearSlotItem(ConveyorElementType kind) const {
    return kind == ConveyorElementType::ChestOut;
}

// Orders numbered slots first, by number, and the rest after them from left to right. Indices 2, 0
// (x = 10), 1, 0 (x = 5) sort as 1, 2, the slot at x = 5, the slot at x = 10. Both arguments must
// be non-null.
bool UIConveyorVegetablesChestWindow::CompareChestSlots(const Ref<UIConveyorChestSlot>& a,
                                                        const Ref<UIConveyorChestSlot>& b) {
    const bool aNumbered = a->SlotIndex() > 0;
    const bool bNumbered = b->SlotIndex() > 0;
    if (aNumbered && bNumbered) return a->SlotIndex() < b->SlotIndex();
    if (aNumbered != bNumbered) return aNumbered;
    return a->GetTransform()->Position().x < b->GetTransform()->Position().x;
}

List<Ref<UIConveyorChestSlot>> UIConveyorVegetablesChestWindow::UISlots() const {
    List<Ref<UIConveyorChestSlot>> slots;
    for (const Weak<UIConveyorChestSlot>& slot : {slot1, slot2, slot3}) {
        if (slot) slots.Add(slot.Get());
    }
    // One assigned field is enough to skip the search, so the fields are either set for all the
    // wanted slots or left empty. The search has to include inactive objects because RedrawSlots
    // hides slots, and a hidden one could otherwise not be found and shown again.
    if (!slots.IsEmpty()) return slots;
    slots = GetSceneObject()->GetComponentsInChildren<UIConveyorChestSlot>(Inactive::Include);
    slots.Sort(&UIConveyorVegetablesChestWindow::CompareChestSlots);
    return slots;
}

void UIConveyorVegetablesChestWindow::RedrawSlots() {
    const Ref<ConveyorChestOutComponent> chest = As<ConveyorChestOutComponent>(ChestConveyorComponent());
    if (!chest) return;
    // Must run before the records are read, so that the lookups below work on what this call
    // leaves in the list.
    chest->UpdateSlotsData();
    List<Ref<ConveyorChestSlotData>>& records = chest->SlotsData();
    const int used = data->Chest->id == GardenBagsStorage3Id ? GARDEN_BAGS_STORAGE3_SLOTS : GARDEN_BAGS_DEFAULT_SLOTS;
    const List<Ref<UIConveyorChestSlot>> slots = UISlots();
    for (int i = 0; i < slots.Count(); ++i) {
        const Ref<UIConveyorChestSlot>& slot = slots[i];
        // A slot without a number of its own takes its one-based place in the list: at i = 1 it
        // looks for record 2. The limit below goes by place, not by number, so on a two-slot chest
        // the third slot stays hidden even if a record 3 exists.
        const int number = slot->SlotIndex() >= 1 ? slot->SlotIndex() : i + 1;
        const Ref<ConveyorChestSlotData> record = i < used ? FindRecordNumbered(records, number) : nullptr;
        SetShown(slot, static_cast<bool>(record));
        if (record) slot->Draw(record, chest, ChooseItemAction(), ClearItemAction());
    }
}

// ---- Wine and beer pallet ----

void UIConveyorWineChestWindow::RedrawSlots() { RedrawChestSlot(); }

void UIConveyorWineChestWindow::RedrawChestSlot() {
    // The found slot is remembered, and looked up again only when the weak reference is empty.
    // Inactive objects are included because this method may itself have hidden the slot.
    if (!chestSlot) chestSlot = GetSceneObject()->GetComponentInChildren<UIConveyorChestSlot>(Inactive::Include);
    const Ref<UIConveyorChestSlot> slot = chestSlot;
    if (!slot) return;
    const Ref<ConveyorComponent> component = ChestConveyorComponent();
    if (const Ref<ConveyorChestOutComponent> output = As<ConveyorChestOutComponent>(component)) {
        output->UpdateSlotsData();
        const Ref<ConveyorChestSlotData> record = FindRecordOnSide(output->SlotsData(), Direction::Right);
        // Unlike the side slots of the plain conveyor chest, this slot disappears when its side
        // has no record.
        SetShown(slot, static_cast<bool>(record));
        if (record) slot->Draw(record, output, ChooseItemAction(), ClearItemAction());
    } else if (const Ref<ConveyorChestComponent> chest = As<ConveyorChestComponent>(component)) {
        const Ref<ConveyorChestSlotData> record = FindRecordOnSide(chest->SlotsData(), Direction::Right);
        SetShown(slot, static_cast<bool>(record));
        if (record) slot->Draw(record, chest, ChooseItemAction(), ClearItemAction());
    }
}

}  // namespace hollowmere
