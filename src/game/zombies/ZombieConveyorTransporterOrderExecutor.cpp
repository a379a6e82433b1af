/*
 * Lets an order fill and empty the one stack on a conveyor transporter, reading and writing it
 * through the zombie. Construct has to come before any other call.
 */
#include "game/zombies/ZombieConveyorTransporterOrderExecutor.h"

#include "game/items/Item.h"
#include "game/zombies/ZombieRoleHelpers.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

using ZombieRoleHelpers::IsCarrying;

void ZombieConveyorTransporterOrderExecutor::Construct(Ref<ZombieWgoData> zombie) { transporter = std::move(zombie); }

bool ZombieConveyorTransporterOrderExecutor::CanAddItem(const Ref<Item>&) {
    return !IsCarrying(transporter->ConveyorTransporterPortableItem());
}

// The exact opposite of CanAddItem: it looks at the hands and not at the item asked for.
bool ZombieConveyorTransporterOrderExecutor::HasItem(const Ref<Item>&) {
    return IsCarrying(transporter->ConveyorTransporterPortableItem());
}

void ZombieConveyorTransporterOrderExecutor::AddItem(const Ref<Item>& item) {
    transporter->SetConveyorTransporterPortableItem(New<Item>(item->id, item->Count()));
}

void ZombieConveyorTransporterOrderExecutor::RemoveItem(const Ref<Item>& item) {
    const Ref<Item> carried = transporter->ConveyorTransporterPortableItem();
    if (!carried) return;
    const int left = carried->Count() - item->Count();
    // 6 carried less 10 gives -4 and empties the hands; 6 less 6 goes on below and stores a stack
    // of 0.
    if (left < 0) return transporter->SetConveyorTransporterPortableItem(Item::Empty());
    const Ref<Item> rest = Item::Copy(carried);
    rest->SetCount(left);
    transporter->SetConveyorTransporterPortableItem(rest);
}

}  // namespace hollowmere
