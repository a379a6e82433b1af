#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class IndoorAreaData;
class WgoData;
class WorldData;

// The doors and other teleports of the world and the indoor areas that hold them, joined both ways. It tells through
// which door the player gets closer to an object. Built once a game has started; not saved.
class TeleportPointGraph : public Object {
public:
    static Ref<TeleportPointGraph> Instance() { return instance; }
    static void Build(const Ref<WorldData>& worldData);

    bool TryResolveDoor(Vector3 playerPos, Vector3 objectPos, const Ref<WgoData>& targetObject, Ref<WgoData>& doorWgo);
    bool TryResolveDoor(Vector3 playerPos, Vector3 objectPos, Ref<WgoData>& doorWgo);
    int ResolveDoorIndex(Vector3 playerPos, Vector3 objectPos, int& playerArea, int& objectArea, std::string& branch);

    int NodeCount() const { return positions.Count(); }
    int FindAreaIndex(Vector3 pos) const;
    const List<List<int>>& Partners() const { return partners; }

private:
    static inline Ref<TeleportPointGraph> instance;

    void BuildInternal(const Ref<WorldData>& worldData);
    void LoadIndoorAreas();
    void AddDefinitionEdges(const Ref<WorldData>& worldData, const std::string& definitionId,
                            const List<std::string>& destinations);
    static Ref<WgoData> ResolveObject(const Ref<WorldData>& worldData, const std::string& key);
    int GetOrAddNode(const Ref<WgoData>& wgoData);
    void BuildPartners();
    void BuildAreas();
    List<int> FindOutdoorMouths(int area) const;
    int FindNearestAmong(Vector3 pos, const List<int>& nodes) const;
    int BfsIndoorOnlyFromQueue(Vector3 playerPos, int targetArea, List<int> queue) const;
    int BfsIndoorOnlyToArea(Vector3 playerPos, int startArea, int targetArea) const;
    int FindDoorTowardStreet(Vector3 playerPos, int playerArea) const;
    int FindOutdoorEntranceForArea(Vector3 playerPos, int area) const;

    List<Vector3> positions;
    List<Ref<WgoData>> nodeWgos;
    List<List<int>> edges;
    List<List<int>> partners;
    List<int> areaIndex;
    List<Ref<IndoorAreaData>> indoorAreas;
    List<List<int>> outdoorMouthsByArea;
    OrderedMap<std::string, int> indexById;
};

}  // namespace hollowmere
