/*
 * Binds balance columns to the fields of three kinds of definition and turns a body row into a
 * live item. GenerateItem puts the contents into the item's inventory first, then attaches the
 * rolled look and the starting gear as serialized properties. It leaves the definition unchanged,
 * so one row can yield many bodies.
 */
#include "game/definitions/BodyDef.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/PorterStationDef.h"
#include "game/definitions/PrMachineDef.h"
#include "game/foundation/BalanceAttributes.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/zombies/ZombieSkinHelper.h"

namespace hollowmere {

REFLECT(BodyDef, BalanceBaseObject) {
    FIELD(linkedBodyItemId).AUTO_PARSE("body_item");
    FIELD(tier).AUTO_PARSE("tier");
    FIELD(parts).AUTO_PARSE("body_parts");
    FIELD(pocket).AUTO_PARSE("pockets");
    FIELD(burialReward).AUTO_PARSE("burial_reward");
    FIELD(armorId).AUTO_PARSE("armor_id");
    FIELD(handsId).AUTO_PARSE("hands_id");
}

Ref<Item> BodyDef::GenerateItem() const {
    const Ref<Item> body = New<Item>(linkedBodyItemId, 1);
    // The three lists end up in one inventory, with nothing here to tell which list an item came
    // from. An id listed twice is added twice, with a count of 1 each time.
    for (const List<std::string>* contents : {&parts, &pocket, &burialReward}) {
        for (const std::string& itemId : *contents) body->AddItemToInventory(New<Item>(itemId, 1));
    }

    // The same worker data id is used whatever the body's tier.
    const auto [bodyIndex, headIndex, bodyLut, headLut] =
        ZombieSkinHelper::RollZombie(ZombieSkinHelper::ZOMBIE_WORKER_DATA_ID);
    const auto skin = New<BodyZombieSkinSerializedItemProperty>();
    skin->body = bodyIndex;
    skin->head = headIndex;
    skin->headLut = headLut;
    body->AddProperty(skin);

    // The property is added even when both ids are empty, so code that reads it must expect empty
    // ids.
    const auto startItems = New<BodyZombieStartItemsSerializedItemProperty>();
    startItems->armorId = armorId;
    startItems->handsId = handsId;
    body->AddProperty(startItems);

    Log::Message("Created body :[{0}] skin body:[{1}] head:[{2}] headLut:[{3}]", id, skin->body, skin->head,
                 skin->headLut);
    return body;
}

REFLECT(PorterStationDef, BalanceBaseObject) {
    FIELD(items).AUTO_PARSE("items");
    FIELD(targetWorldZone).AUTO_PARSE("target_world_zone");
    FIELD(customTargets).AUTO_PARSE("custom_targets");
}

REFLECT_ENUM(PrMachineDef::PrMachineInteractionType);

REFLECT(PrMachineDef, BalanceBaseObject) {
    FIELD(interactionType).AUTO_PARSE("interaction_type");
    FIELD(itemId).AUTO_PARSE("item_id");
    FIELD(dayIncreasePerItem).AUTO_PARSE("day_increase");
    FIELD(needRes).AUTO_PARSE("need_res");
    FIELD(expressionsOnSelect).AUTO_PARSE("expressions_on_select");
    FIELD(newZombieLimit).AUTO_PARSE("new_zombie_limit");
}

}  // namespace hollowmere
