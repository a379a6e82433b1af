#pragma once

#include "game/definitions/ItemType.h"
#include "game/foundation/GameRes.h"
#include "game/foundation/SGuid.h"
#include "game/foundation/VariableNotificator.h"
#include "game/ui/windows/character/CharPage.h"

namespace hollowmere {

class DropData;
class DropView;
class EnergySystem;
class HPComponent;
class Inventory;
class Item;
class ItemDef;
class PlayerCustomizationData;
class SermonResultData;
class StaminaSystem;
class TownSubZone;
class TownZone;
class WgoData;
class WorldZoneData;
enum class AnimationState;

// The player's saved record: place, belongings, resources, looks and once-only flags.
class PlayerData : public Object {
public:
    using ItemMatch = std::function<bool(const Ref<Item>&)>;

    static constexpr int INVENTORY_SIZE = 20;
    static constexpr int TOOL_BELT_SIZE = 14;
    static constexpr int HOT_BAR_SIZE = 4;

    // Carries the id of a reputation tech that has become affordable.
    static inline Event<std::string> OnReputationTechEnoughRep;

    Callback<void(Ref<Item>)> OnOverheadItemAdded;
    Callback<> OnOverheadItemRemoved;
    Event<const List<Ref<Item>>&> OnDropCollected;
    Event<> OnPinnedItemsChanged;
    Event<> OnGameResChanged;
    Event<Ref<Item>> OnItemUsed;

    VariableNotificator<Vector3> position;
    VariableNotificator<AnimationState> charState;
    Ref<Inventory> inventory;
    Ref<Inventory> toolBeltInventory;
    Ref<Item> interactingItem;  // the seed or fertilizer in hand: an entry of the bag, not a copy
    Ref<EnergySystem> energySystem;
    Ref<StaminaSystem> staminaSystem;
    List<std::string> pinnedItems = List<std::string>(HOT_BAR_SIZE, "");  // item ids; empty for a free slot
    Ref<PlayerCustomizationData> customization;
    std::string currentGameSceneId;
    Ref<SermonResultData> currentSermon;
    bool isInTutorialMode = false;
    List<std::string> tutorialModeExcludedList;  // unique ids of the objects that stay usable in tutorial mode
    SGuid tutorialArrowWgoId;
    bool isWispEnabled = false;
    bool isDirectionLocked = false;
    bool openedCraftWindowOnce = false;
    bool interactedWithFishingReservoirOnce = false;
    bool sawFightTutorialOnce = false;
    bool sawInspirationTutorialOnce = false;
    bool sawInspirationTalentsTutorialOnce = false;
    bool interactedWithChalkBoardOnce = false;
    bool openedGraveWindowOnce = false;
    Ref<HPComponent> hpComponent;

    // These are not saved.
    Ref<WorldZoneData> currentWorldZoneData;
    List<Weak<TownZone>> insideTownZones;
    List<Weak<TownSubZone>> insideTownSubZones;
    CharPage lastOpenedPage = CharPage::Main;

    PlayerData();

    static Ref<PlayerData> CreatePlayerData();
    void Init();
    void TryApplyStartState();
    // Until this has run, resources are plain numbers without bounds.
    void PrepareForGame();
    void UnPrepareFromGame() {}
    void InitGameResSystems();

    const SGuid& GetGuid() const { return guid; }
    Ref<Inventory> GetInventory() const { return inventory; }
    void IncreaseInventorySize(int slots);
    void ReduceInventorySize(int slots);
    void ApplyCustomization(const Ref<PlayerCustomizationData>& data);

    // Place and facing

    Vector3 Position() const { return position.Value(); }
    Vector2 GetDirection() const { return direction.Value(); }
    void SetDirection(Vector2 value);
    // False locks the facing, true frees it.
    void SetDirectionLock(bool isEnabled) { isDirectionLocked = !isEnabled; }
    void AddDirectionListener(const Callback<void(Vector2)>& callback);
    void RemoveDirectionListener(const Callback<void(Vector2)>& callback);

    Ref<WorldZoneData> CurrentWorldZoneData() const { return currentWorldZoneData; }
    // The listener follows the objects of the current zone.
    void SetCurrentWorldZoneData(const Ref<WorldZoneData>& zone, const Callback<>& listener = {});
    void AddTownZone(const Ref<TownZone>& zone);
    void RemoveTownZone(const Ref<TownZone>& zone);
    void AddTownSubZone(const Ref<TownSubZone>& subZone);
    void RemoveTownSubZone(const Ref<TownSubZone>& subZone);

    // Hot bar and tutorial

    void SetHotBarItemAtIndex(std::string itemId, int index);
    void TryUseHotBarItem(std::string itemId);

    void SetTutorialModeState(bool isActive);
    void AddToTutorialModeExcludedList(const List<std::string>& ids);
    void RemoveFromTutorialModeExcludedList(const List<std::string>& ids);

    // Resources (PlayerDataResources.cpp). Changes raise `OnGameResChanged` unless they say otherwise.

    // Every resource the player holds, for readers that look a name up once and read it often.
    const GameRes& AllRes() const { return res; }
    float GetRes(std::string_view type, float defaultValue = 0) const;
    int GetResInt(std::string_view type) const;
    bool IsEnoughRes(const GameRes& cost) const;
    bool IsEnoughRes(const GameResAtom& cost) const;
    // Throws KeyNotFoundException for a name that has no system.
    Ref<GameResSystemBase> GetResSystem(std::string_view type) const;

    void AddRes(std::string_view type, float value);
    void AddRes(const GameRes& amounts);
    void AddResWithoutGlobalChangeEvent(const GameRes& amounts);
    void AddResWithoutSystemsCheck(std::string_view type, float value);
    void SubRes(std::string_view type, float value);
    void SubRes(const GameRes& amounts);
    void MultiplyRes(std::string_view type, float factor);
    void SetRes(std::string_view type, float value);
    void SetRes(const GameRes& amounts);
    // Raises the event only for a new name or a new value.
    void SetResWithoutSystemsCheck(std::string_view type, float value);
    // Forgets what is stored under a name that nothing serves any more.
    void RemoveStoredRes(std::string_view type) { res.Remove(type); }

    // Reputation changes do not raise `OnGameResChanged`.
    int GetNPCRep(std::string_view repRes) const { return GetResInt(repRes); }
    void SetNPCRep(std::string_view repRes, int value);
    void AddNPCRep(std::string_view repRes, int value);
    void ValidateReputationTechs();

    // Items carried overhead (PlayerDataCarrying.cpp). Without an item, an operation acts on the top one.

    Ref<Item> OverheadItem() const { return overheadItems.LastOrDefault(); }
    const List<Ref<Item>>& OverheadItems() const { return overheadItems; }
    int OverheadCount() const { return overheadItems.Count(); }
    bool HasOverheadItem() const { return OverheadCount() > 0; }
    bool HasMultipleOverheadItems() const { return OverheadCount() > 1; }
    // A stack overhead, or a zombie on his shoulders, leaves him no hand for a tool.
    bool HasHandsTooFullForATool() const;
    // The topmost match that is not empty.
    bool TryGetOverheadItem(const ItemMatch& match, Ref<Item>& item) const;
    // The very object, or else an entry with the same unique id and item id; -1 for neither.
    int IndexOfOverheadItem(const Ref<Item>& item) const;

    int ExtraOverhead() const;
    int OverheadStackLimit() const { return ExtraOverhead() + 1; }
    bool HasFreeOverheadSlot() const { return OverheadCount() < OverheadStackLimit(); }
    void IncreaseOverheadStackLimit(int amount);
    void SetOverheadStackLimit(int limit);

    // Drops the top item when there is no room.
    void AddOverheadItem(Ref<Item> item);
    bool TryAddOverheadItemNoReplace(Ref<Item> item);
    void RemoveOverheadItem();
    void RemoveOverheadItem(const Ref<Item>& item);
    void DropOverheadItem();
    void DropOverheadItem(Ref<Item> item);
    // Empty entries stay: one may still hold items.
    void DropAllOverheadItems();
    // The caller makes sure that the object accepts the item.
    void InsertOverheadItemTo(const Ref<WgoData>& wgoData);
    void InsertOverheadItemTo(const Ref<WgoData>& wgoData, Ref<Item> item);
    void LogErrorIfEmptyOverheadRemains(std::string_view source) const;
    // For mending saves: raises no event and leaves the visuals alone.
    void RemoveEmptyOverheadItems(const std::function<void(const Ref<Item>&)>& onRemoved = {});
    void RefreshOverheadVisuals();

    // The item in hand (PlayerDataCarrying.cpp)

    bool HasInteractingItem() const;
    void SetInteractingItem(Ref<Item> item);
    void RemoveInteractingItem();
    // Call it after the bag has changed.
    void UpdateInteractingItem();

    // Using and picking up (PlayerDataItems.cpp)

    void UseItem(Ref<Item> item);
    // Where the keeper's thought of why an item is kept stands: used from an open window, over the windows, which
    // hide the keeper himself.
    enum class SaysWhy { BesideTheKeeper, OverTheWindows };
    // Uses the item as the player asked, from the pockets or the hot bar: food that would fill only a resource that is
    // already full is kept, and the keeper thinks why.
    void TryUseItemByHand(const Ref<Item>& item, SaysWhy where = SaysWhy::BesideTheKeeper);
    // Whether using one would change anything: a rule of its own, or a gain that its resource still has room for.
    bool WouldGainFromUsing(const Ref<ItemDef>& definition) const;
    void RemoveItem(const Ref<Item>& item);
    void EquipItem(const Ref<Item>& item);
    // The tool belt's item of that type; none when the belt holds none.
    Ref<Item> EquippedItemOfType(ItemType type) const;
    void CollectDrop(const Ref<DropView>& dropView);
    void CollectResDrop(Ref<DropData> drop);
    void RejectDropInventoryFull(const Ref<DropView>& dropView);

private:
    REFLECTED(PlayerData);

    void InitResources();
    void MigrateOverheadItems();
    bool CanTakeOverhead(const Ref<Item>& item, std::string_view operation) const;
    void MoveDropIntoBag(const Ref<DropData>& drop);

    VariableNotificator<Vector2> direction;
    Ref<Item> overheadItemLegacy;   // the one carried item of old saves
    List<Ref<Item>> overheadItems;  // bottom first
    GameRes res;
    SGuid guid{"49042eb8-eda7-4612-80c8-6fbfc39b52ac"};  // the same in every game
};

}  // namespace hollowmere
