/*
 * Holds an item lying in a scene, with its place, its spawn day and what may become of it. Both
 * ways of constructing end in the first `Construct`, which derives the drop type and the flags
 * from the item. The merging methods pass on to the item, but only for drops of type `Item`.
 */
#include "game/items/drops/DropData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/ItemDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/ui/tooltips/Param.h"

namespace hollowmere {

namespace {

// Works out anew where the player would drop something now and compares exactly. It therefore
// holds only while the player has neither moved nor turned since `position` was worked out in the
// same way.
bool IsPlayerDropPosition(Vector3 position) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    Vector3 dropPosition;
    return player &&
           SpecialPhysicsCastUtils::GetPlayerDropPosition(player->Position(), player->GetDirection(), dropPosition) &&
           dropPosition == position;
}

}  // namespace

REFLECT_ENUM(DropType);

REFLECT(DropData, Object) {
    FIELD(dropType);
    FIELD(item);
    FIELD(pos);
    FIELD(worldId);
    FIELD(autoDestroyTimer);
    FIELD(spawnedAtDay);
}

// `droppedItem` must not be null, as its definition is read at once.
void DropData::Construct(const Ref<Item>& droppedItem, Vector3 position, std::string sceneId) {
    item = droppedItem;
    pos = position;
    worldId = std::move(sceneId);
    isDroppedFromPlayer = IsPlayerDropPosition(position);
    if (item->Definition() && item->Definition()->isLinkedToWgo) dropType = DropType::WgoData;
    // Called for its effect: it builds the flags from the item, which has to be set by now.
    CanNotBeAutoDestroyed();
    EnsureSpawnDay();
}

void DropData::Construct(const GameResAtom& atom, Vector3 position, std::string sceneId) {
    Construct(Param::ItemFromAtom(atom), position, std::move(sceneId));
}

std::string DropData::IconId() const { return item->Definition()->iconId; }

ItemSize DropData::Size() const { return item->Definition()->itemSize; }

// Both groups are required; an item of only one of them is no corpse.
bool DropData::IsCorpse() const {
    return Item::IsItemTheSameByGroupId(item, "body") && Item::IsItemTheSameByGroupId(item, "corpse");
}

// True only when this call set the day. A day set earlier and a day not yet known both give false,
// and a set day is never overwritten.
bool DropData::EnsureSpawnDay() {
    if (spawnedAtDay > 0) return false;
    const Ref<MainGame> game = MainGame::Instance();
    if (!game || !game->gameSave || !game->gameSave->environmentData) return false;
    const int today = game->gameSave->environmentData->Day();
    if (today <= 0) return false;
    spawnedAtDay = today;
    return true;
}

void DropData::TryStartAutoDestroyTimer() {
    if (dropType != DropType::Item || !IsCorpse()) return;
    autoDestroyTimer = ConstDef::Get("corpse_auto_destroy_timer")->FloatValue();
}

// The flags are not among the reflected fields, so they are built from the item's property on the
// first request.
MultiFlagOR<CanNotBeAutoDestroyedReason>& DropData::CanNotBeAutoDestroyed() {
    if (!canNotBeAutoDestroyed) {
        canNotBeAutoDestroyed.emplace();
        if (item && item->HasProperty<NeverAutoDestroyDropSerializedItemProperty>()) {
            canNotBeAutoDestroyed->UpdateFlag(CanNotBeAutoDestroyedReason::Never, true);
        }
    }
    return *canNotBeAutoDestroyed;
}

// A drop linked to a world object has room for 0 pieces, so it does not merge.
int DropData::CanAddItemCount(const Ref<Item>& other) const {
    return dropType == DropType::Item ? item->CanAddItemCount(other) : 0;
}

bool DropData::AddItem(const Ref<Item>& other) { return dropType == DropType::Item && item->TryAddItem(other); }

bool DropData::TryAddDropItemPartial(const Ref<DropData>& other) {
    return dropType == DropType::Item && item->TryAddItemPartial(other->item);
}

}  // namespace hollowmere
