/*
 * Lets an order fill and empty a caretaker's single portable stack, which is kept on the zombie.
 * Construct has to come first, as the other calls use the zombie without a check.
 */
#include "game/zombies/ZombieCaretakerOrderExecutor.h"

#include "game/items/Item.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// A null item and an empty one both count as free hands.
bool IsCarrying(const Ref<Item>& carried) { return carried && !carried->IsEmpty(); }

}  // namespace

void ZombieCaretakerOrderExecutor::Construct(Ref<ZombieWgoData> caretaker) { zombieWgoData = std::move(caretaker); }

bool ZombieCaretakerOrderExecutor::CanAddItem(const Ref<Item>&) {
    return !IsCarrying(zombieWgoData->CaretakerPortableItem());
}

bool ZombieCaretakerOrderExecutor::HasItem(const Ref<Item>&) {
    return IsCarrying(zombieWgoData->CaretakerPortableItem());
}

void ZombieCaretakerOrderExecutor::AddItem(const Ref<Item>& item) {
    zombieWgoData->SetCaretakerPortableItem(New<Item>(item->id, item->Count()));
}

void ZombieCaretakerOrderExecutor::RemoveItem(const Ref<Item>& item) {
    const Ref<Item> carried = zombieWgoData->CaretakerPortableItem();
    if (!carried) return;
    const int left = carried->Count() - item->Count();
    if (left < 0) return zombieWgoData->SetCaretakerPortableItem(Item::Empty());
    // The rest goes onto a copy and back through the setter: 5 carried less 3 stores a stack of 2.
    const Ref<Item> rest = Item::Copy(carried);
    rest->SetCount(left);
    zombieWgoData->SetCaretakerPortableItem(rest);
}

}  // namespace hollowmere
