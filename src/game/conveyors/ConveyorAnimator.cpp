/*
 * Shows the first item in a conveyor piece's inventory as a sprite. TryRegister checks that the
 * conveyor data knows the piece, then Register subscribes ShowCurrentItem to the system's update
 * event, and Unregister ends that. The item is read afresh from the world object's record at each
 * update, so no copy of it is kept here.
 */
#include "game/conveyors/ConveyorAnimator.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(ConveyorAnimator, Behaviour) { FIELD(itemSprite); }

namespace {

Ref<ConveyorSystem> Conveyors() {
    const Ref<MainGame> game = MainGame::Instance();
    return game ? game->conveyorSystem : nullptr;
}

}  // namespace

Ref<Wgo> ConveyorAnimator::View() const { return GetComponentInParent<Wgo>(Inactive::Include); }

void ConveyorAnimator::Register() {
    const Ref<ConveyorSystem> conveyors = Conveyors();
    // The flag prevents a second subscription, which would draw the item twice per update.
    if (isRegistered || !conveyors) return;
    conveyors->OnUpdated.Add(this, &ConveyorAnimator::ShowCurrentItem);
    isRegistered = true;
    // Draws at once, so that the picture need not wait for the next update.
    ShowCurrentItem();
}

void ConveyorAnimator::TryRegister() {
    const Ref<Wgo> view = View();
    const Ref<ConveyorWgoData> record = view ? As<ConveyorWgoData>(view->Data()) : nullptr;
    const Ref<ConveyorSystemData> data = ConveyorSystem::Data();
    if (record && data && data->ContainsConveyorComponent(record->GetConveyorComponent())) Register();
}

void ConveyorAnimator::Unregister() {
    const Ref<ConveyorSystem> conveyors = Conveyors();
    if (conveyors) conveyors->OnUpdated.Remove(this, &ConveyorAnimator::ShowCurrentItem);
    // Reset even when the game is gone, so that a later Register can subscribe again.
    isRegistered = false;
}

void ConveyorAnimator::ShowCurrentItem() {
    const Ref<SpriteRenderer> renderer = itemSprite;
    const Ref<Wgo> view = View();
    // Without a record the last picture stays as it was.
    if (!renderer || !view || !view->Data()) return;
    const List<Ref<Item>>& items = view->Data()->GetInventory()->Data()->GetInventory();
    const Ref<ItemDef> shown = items.IsEmpty() ? nullptr : items.First()->Definition();
    const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
    renderer->sprite = shown && sprites ? sprites->GetSprite(shown->iconId) : nullptr;
    // An empty inventory or an icon without a sprite leaves null here, which switches the
    // renderer's object off.
    renderer->GetSceneObject()->SetActive(static_cast<bool>(renderer->sprite));
}

}  // namespace hollowmere
