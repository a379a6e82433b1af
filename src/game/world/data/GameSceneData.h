#pragma once

#include <map>
#include <memory>

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace MirelightTechnology {
template <class T>
class QuadTreeRoot;
}

namespace hollowmere {

class DropData;
class FightingLevelData;
class Item;
class TechPointDropData;
class WgoData;
class WgoDataCache;
class WorldZoneBakedData;
class WorldZoneData;
class WsoData;

// What one scene of the world holds, loaded or not. It keeps the world's cache current, gives each object its zone
// and tells the views what came and went.
class GameSceneData : public Object {
public:
    using ZonesByPriority = std::map<int, List<Ref<WorldZoneData>>>;

    // For all scenes; the text is the scene's id.
    static inline Event<std::string, Ref<WgoData>> OnWgoDataOnScenePreRemove;
    static inline Event<std::string, Ref<WsoData>> OnWsoDataOnScenePreRemove;
    static inline Event<std::string, Ref<DropData>> OnDropOnScenePreRemoved;

    Event<Ref<WgoData>, bool> OnWgoDataAdd;  // with recheckVisibilityOnSpawn
    Event<Ref<WgoData>> OnWgoDataPreRemove;
    Event<Ref<WgoData>> OnWgoDataRemove;
    Event<Ref<WgoData>, Vector3> OnWgoDataRelocated;  // with the position before the move
    Event<Ref<WsoData>> OnWsoDataAdd;
    Event<Ref<WsoData>> OnWsoDataRemove;
    Event<Ref<FightingLevelData>> OnFightingLevelDataAdded;
    Event<Ref<FightingLevelData>> OnFightingLevelDataRemoved;
    Event<Ref<DropData>> OnDropAdd;
    Event<Ref<DropData>> OnDropRemove;

    std::string id;  // the name of its GameSceneConfig
    Vector3 offset;
    List<std::string> loadedContentsList;
    List<Ref<WgoData>> wgoDataList;
    List<Ref<WsoData>> wsoDataList;
    List<Ref<DropData>> droppedItems;
    List<Ref<DropData>> queuedDrops;  // made while the scene was not loaded
    List<Ref<TechPointDropData>> techPointDrops;
    List<Ref<WorldZoneData>> worldZones;
    List<Ref<FightingLevelData>> fightingLevels;

    void Construct(std::string sceneId, Vector3 sceneOffset, Ref<WgoDataCache> worldCache);

    // A scene read from a save has no cache, and so takes no records, until it is bound or prepared.
    bool HasCache() const { return static_cast<bool>(cache); }
    void BindCache(Ref<WgoDataCache> worldCache);
    void PrepareForGame(Ref<WgoDataCache> worldCache);

    void AddWgoData(Ref<WgoData> wgoData, bool recheckVisibilityOnSpawn = false);
    Ref<WgoData> AddWgoData(std::string wgoId, Vector3 position, std::string customTag = {},
                            bool recheckVisibilityOnSpawn = false);
    void RemoveWgoData(Ref<WgoData> wgoData, bool clearCraftComponent = true);
    // A negative rotation index keeps the part's state.
    void RelocateWgoData(Ref<WgoData> wgoData, Vector3 position, std::string variationId = {}, int rotationIndex = -1);

    void AddWsoData(Ref<WsoData> wsoData);
    Ref<WsoData> AddWsoData(std::string defId, Vector3 position);
    void RemoveWsoData(Ref<WsoData> wsoData);

    // Both give none for a count below 1.
    Ref<DropData> AddDrop(Ref<Item> droppableItem, Vector3 position);
    Ref<DropData> AddDrop(Ref<DropData> drop);
    // Tops up the queued drops of the same item first.
    void AddDropToQueue(Ref<Item> droppableItem, Vector3 position, bool getPosDropFromDockPoint = false);
    void ProcessQueuedDrops();
    void RemoveDrop(Ref<DropData> drop);

    void AddTechPointDrop(Ref<TechPointDropData> drop);
    void RemoveTechPointDrop(Ref<TechPointDropData> drop);

    // The zone takes every object inside it, even one that another zone has.
    void AddWorldZoneData(Ref<WorldZoneData> worldZoneData, Ref<WorldZoneBakedData> bakedData);
    void RemoveWorldZoneData(Ref<WorldZoneData> worldZoneData);
    static void DetachWgosFromRemovedWorldZone(const Ref<WorldZoneData>& worldZoneData);
    Ref<WorldZoneData> GetWorldZoneDataById(std::string_view zoneId) const;

    const ZonesByPriority& WorldZonesByProcessingPriority() const { return worldZonesByProcessingPriority; }
    void RebuildWorldZonesByProcessingPriorityCache();
    void RegisterWorldZoneInProcessingPriorityCache(const Ref<WorldZoneData>& worldZoneData);

    void AddFightingLevelData(std::string levelId);
    void RemoveFightingLevelData(std::string levelId);
    void ApplyStageForFightingLevel(std::string_view levelId, int stageId);
    Ref<FightingLevelData> FindFightingLevelData(std::string_view levelId) const;

private:
    REFLECTED(GameSceneData);

    void PrepareObjects();
    List<Ref<WorldZoneData>> ZonesByDescendingPriority() const;
    void HandleWgoDataAddWorldZone(const Ref<WgoData>& wgoData);
    void HandleWgoDataRemoveWorldZone(const Ref<WgoData>& wgoData);
    Ref<FightingLevelData> FightingLevelOrWarning(std::string_view levelId) const;

    Ref<WgoDataCache> cache;
    std::shared_ptr<QuadTreeRoot<Ref<WgoData>>> quadTreeRoot;
    ZonesByPriority worldZonesByProcessingPriority;
};

}  // namespace hollowmere
