/*
 * Dresses a fighting zombie from what it has equipped and repeats this whenever the equipment
 * changes. InitZombieFighter applies the current items once and then subscribes
 * OnZombieItemsChanged, which rebuilds the look from the inventory it is given. Armour decides the
 * branch: without it the zombie gets its ordinary skin, with it a painted copy of the armoured
 * preset plus one animation layer chosen by the weapon. The subscribed zombie is remembered in
 * equipmentSource so that the handler can be removed later.
 */
#include "engine/reflect/Cloner.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/GameScene.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/customization/SkinPresetPartHM2.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/palettes/ColorReplacePalette.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieCustomizationConfig.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieWgoData.h"

// The look of a zombie that fights: its armour, its weapon and the colours of the flag it serves.

namespace hollowmere {
namespace {

constexpr std::string_view ARMORED_PRESET = "9019_zombie_ally";
constexpr std::string_view HEAD_SOURCE = "zombie_worker";
constexpr std::string_view ARMOR_STEP_SOUND = "ally_armor_footsteps";
constexpr std::string_view FLAG_RESOURCE = "fighters_flag";
constexpr std::string_view WEAPON_GROUP = "weapon";
constexpr int ARMOR_LAYER_UNARMED = 7;
constexpr int ARMOR_LAYER_MELEE = 9;
constexpr int ARMOR_LAYER_BOW = 10;

// No weapon gives layer 7, a bow 10 and anything else 9, including a weapon whose definition is
// missing.
int ArmorLayerFor(const Ref<Item>& weapon) {
    if (!weapon) return ARMOR_LAYER_UNARMED;
    const Ref<ItemDef> definition = weapon->Definition();
    return definition && definition->type == ItemType::Bow ? ARMOR_LAYER_BOW : ARMOR_LAYER_MELEE;
}

// The look of the flag that the fighter serves, found through the flag's view.
std::string FlagVariationOf(const Ref<WgoData>& fighter) {
    const std::string flagId = fighter->GameResStrIfMade().Get(FLAG_RESOURCE);
    if (flagId.empty()) return {};
    // The id is stored as text, and malformed text makes the parse throw. That ends in an empty
    // string, the same result as an unset id, a flag with no view or a flag with no main part.
    try {
        const Ref<Wgo> flag = GameScene::GetWgoViewGlobal(SGuid::Parse(flagId));
        const Ref<WgoPartData> part = flag && flag->Data() ? flag->Data()->MainWgoPartData() : nullptr;
        return part ? part->variationId : std::string();
    } catch (const FormatException&) {
        return {};
    }
}

}  // namespace

void Wgo::InitZombieFighter() {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data);
    if (!zombie) {
        Log::Error("Wgo: [" + (data ? data->id : std::string()) + "] is not zombie fighter");
        return;
    }
    // The event reports only later changes, so the items already worn are applied here by hand.
    OnZombieItemsChanged(New<Inventory>(zombie->zombieItem));
    // Drops any earlier subscription first, so a repeated call does not leave two handlers or one
    // on a previous zombie.
    UnsubscribeZombieEquipment();
    zombie->OnEquipmentChanged.Add(this, Method<&Wgo::OnZombieItemsChanged>);
    equipmentSource = zombie;
}

void Wgo::UnsubscribeZombieEquipment() {
    // Works from the remembered zombie, not from data, which may have changed since. The exchange
    // empties the field, so a second call does nothing.
    if (const Ref<ZombieWgoData> zombie = std::exchange(equipmentSource, nullptr))
        zombie->OnEquipmentChanged.Remove(this, Method<&Wgo::OnZombieItemsChanged>);
}

// Needs the concrete AnimationComponent; with another kind of component, or no inventory, the look
// stays as it is. If several weapons or armours are present, the first of each counts.
void Wgo::OnZombieItemsChanged(Ref<Inventory> zombieInventory) {
    const Ref<AnimationComponent> animation = As<AnimationComponent>(animationComponent.Get());
    if (!animation || !zombieInventory) return;
    const List<Ref<Item>> weapons = zombieInventory->GetItemsByGroupId(WEAPON_GROUP);
    const List<Ref<Item>> armors = zombieInventory->GetItemsByType(ItemType::BodyArmor);
    const Ref<Item> weapon = weapons.IsEmpty() ? nullptr : weapons[0];
    const Ref<Item> armor = armors.IsEmpty() ? nullptr : armors[0];

    // Undoes everything the armoured branch sets: skin, layers and step sound. The weapon plays no
    // part here.
    if (!armor) {
        const Ref<WGODef> definition = data->Definition();
        animation->ChangeSkinPreset(
            ZombieSkinHelper::GetPresetForWgoData(data, definition ? definition->zombieRollDataId : std::string()));
        animation->ResetArmorLayers();
        animation->useAdditionalStepSound = false;
        return;
    }

    const Ref<SkinPresetHM2> preset =
        ZombieSkinHelper::CopySkinPresetAndChangeHead(SkinPresetHM2::Load(ARMORED_PRESET), data, HEAD_SOURCE);
    if (preset) {
        // The loaded armour look is shared by every armoured fighter: each paints copies of its body and arms.
        preset->body = preset->body ? DeepClone(preset->body) : nullptr;
        preset->arms = preset->arms ? DeepClone(preset->arms) : nullptr;
        const Ref<ZombieCustomizationConfig> colours = ZombieCustomizationConfig::Instance();
        // Arms are coloured by the armour's id, the body by the flag's variation. If a palette is
        // not found, that piece keeps the one its copy came with.
        if (preset->arms) {
            preset->arms->colorReplaceType = ColorReplaceType::USE_PALETTE_COLOR_REPLACE;
            if (const Ref<ColorReplacePalette> arms =
                    colours ? colours->GetArmsArmorReplacePalette(armor->id) : nullptr)
                preset->arms->palette = arms->palette;
        }
        const Ref<ColorReplacePalette> body = colours ? colours->GetBodyReplacePalette(FlagVariationOf(data)) : nullptr;
        if (body && preset->body) preset->body->palette = body->palette;
        // Handed over only after painting, so the animation receives the finished colours. If no
        // preset was loaded, the skin stays but the layers and sound below still change.
        animation->ChangeSkinPreset(preset);
    }
    // Reset first so that layers do not add up: going from bow to sword clears layer 10 before
    // layer 9 gets weight 1.
    animation->ResetArmorLayers();
    animation->SetLayerWeight(ArmorLayerFor(weapon), 1);
    animation->additionalStepSoundId = std::string(ARMOR_STEP_SOUND);
    animation->useAdditionalStepSound = true;
    animation->UpdateAnimator(0);
}

}  // namespace hollowmere
