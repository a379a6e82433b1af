#pragma once

#include "game/foundation/GameRes.h"
#include "game/foundation/MultiFlag.h"
#include "game/items/Item.h"

namespace hollowmere {

enum class ItemSize;

enum class DropType {
    Item,
    WgoData,  // a zombie lying as an item
};

enum class CanNotBeAutoDestroyedReason { Never, WhenVisibleOnScreen };

// An item that lies in the world. Its scene's data owns it; views only show it.
class DropData : public Object {
public:
    // The id of a game resource that lies as an item starts with this.
    static constexpr std::string_view RES_PREFIX = "game_res_";

    Event<> OnCountChanged;

    void Construct(const Ref<Item>& droppedItem, Vector3 position, std::string sceneId);
    void Construct(const GameResAtom& atom, Vector3 position, std::string sceneId);

    Ref<Item> GetItem() const { return item; }
    Ref<WgoData> GetWgoData() const { return wgoData; }
    DropType GetDropType() const { return dropType; }
    const std::string& Id() const { return item->id; }
    int Count() const { return item->Count(); }
    const SGuid& UniqueId() const { return item->UniqueId(); }
    std::string IconId() const;
    ItemSize Size() const;
    bool IsResDrop() const { return Id().starts_with(RES_PREFIX); }
    bool IsCorpse() const;

    Vector3 Position() const { return pos; }
    void SetPosition(Vector3 value) { pos = value; }
    const std::string& WorldId() const { return worldId; }
    void SetWorldId(std::string value) { worldId = std::move(value); }
    bool IsDroppedFromPlayer() const { return isDroppedFromPlayer; }
    bool IsRemoving() const { return isRemoving; }
    void MarkAsRemoving() { isRemoving = true; }

    int SpawnedAtDay() const { return spawnedAtDay; }
    // Records today unless a day is known, and tells whether it did.
    bool EnsureSpawnDay();

    float AutoDestroyTimer() const { return autoDestroyTimer; }
    void SetAutoDestroyTimer(float seconds) { autoDestroyTimer = seconds; }
    // Starts a corpse's countdown afresh.
    void TryStartAutoDestroyTimer();
    MultiFlagOR<CanNotBeAutoDestroyedReason>& CanNotBeAutoDestroyed();

    // None of these raises `OnCountChanged`.
    int CanAddItemCount(const Ref<Item>& other) const;
    bool AddItem(const Ref<Item>& other);
    bool TryAddDropItemPartial(const Ref<DropData>& other);
    void NotifyCountChanged() { OnCountChanged(); }

private:
    REFLECTED(DropData);

    DropType dropType = DropType::Item;
    Ref<Item> item;
    Vector3 pos;
    std::string worldId;
    float autoDestroyTimer = -1;  // seconds; 0 or less is no countdown
    int spawnedAtDay = 0;         // 0 until known
    Weak<WgoData> wgoData;
    std::optional<MultiFlagOR<CanNotBeAutoDestroyedReason>> canNotBeAutoDestroyed;
    bool isDroppedFromPlayer = false;
    bool isRemoving = false;
};

}  // namespace hollowmere
