/*
 * Finds the door a player should take towards an object by searching a graph whose nodes are
 * teleport objects. Build makes the nodes and one-way edges from the object definitions, mirrors
 * the edges into partners, then sorts the nodes into indoor areas. A query places both positions
 * in areas, and ResolveDoorIndex picks the search that fits the pair. Lists share the node number
 * as index, and -1 stands for outdoors as an area and for no door as a result.
 */
#include "game/navigation/graphs/TeleportPointGraph.h"

#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/environment/IndoorAreaData.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

namespace {

constexpr int OUTDOORS = -1;

// Height is ignored, so a door on another floor counts as near when it lies close on the map.
float GroundDistance(Vector3 a, Vector3 b) { return Vector2::Distance(a.XZ(), b.XZ()); }

}  // namespace

// The instance is replaced before it is filled. Without a world or balance it stays empty, and
// queries then end in the "empty-graph" branch.
void TeleportPointGraph::Build(const Ref<WorldData>& worldData) {
    instance = New<TeleportPointGraph>();
    instance->BuildInternal(worldData);
}

void TeleportPointGraph::BuildInternal(const Ref<WorldData>& worldData) {
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!worldData || !balance) return;

    LoadIndoorAreas();
    for (const Ref<WGODef>& definition : balance->wgoDefs) {
        if (!definition || definition->id.empty() || definition->teleportDestinationWgoIds.IsEmpty()) continue;
        AddDefinitionEdges(worldData, definition->id, definition->teleportDestinationWgoIds);
    }
    // Partners come before areas, because finding the outdoor mouths walks the partner lists.
    BuildPartners();
    BuildAreas();
}

void TeleportPointGraph::LoadIndoorAreas() {
    indoorAreas.Clear();
    const Ref<MainGame> game = MainGame::Instance();
    if (!game) return;
    for (const Ref<GameSceneConfig>& config : game->gameSceneConfigs) {
        if (!config) continue;
        for (const Ref<IndoorAreaData>& area : config->IndoorAreas()) {
            if (area) indoorAreas.Add(area);
        }
    }
}

Ref<WgoData> TeleportPointGraph::ResolveObject(const Ref<WorldData>& worldData, const std::string& key) {
    if (const Ref<WgoData> byId = worldData->GetWgoData(std::string_view(key))) return byId;
    return worldData->GetWgoDataByCustomTag(key);
}

void TeleportPointGraph::AddDefinitionEdges(const Ref<WorldData>& worldData, const std::string& definitionId,
                                            const List<std::string>& destinations) {
    const Ref<WgoData> source = ResolveObject(worldData, definitionId);
    if (!source) return;
    const int sourceNode = GetOrAddNode(source);
    for (const std::string& key : destinations) {
        if (key.empty() || key == definitionId) continue;
        const Ref<WgoData> destination = ResolveObject(worldData, key);
        if (!destination) continue;
        const int destinationNode = GetOrAddNode(destination);
        // Indexes edges afresh, since GetOrAddNode may have grown the list. Two different keys can
        // lead to the same object, so the nodes are compared as well as the keys.
        if (destinationNode != sourceNode) edges[sourceNode].AddUnique(destinationNode);
    }
}

// An object gets one node however many definitions lead to it. The lists below must grow together,
// or a node number would point at different objects in different lists.
int TeleportPointGraph::GetOrAddNode(const Ref<WgoData>& wgoData) {
    int node = -1;
    if (indexById.TryGet(wgoData->id, node)) return node;
    node = positions.Count();
    indexById.Set(wgoData->id, node);
    positions.Add(wgoData->GetTeleportPointPosition());
    nodeWgos.Add(wgoData);
    edges.Add({});
    partners.Add({});
    areaIndex.Add(OUTDOORS);
    return node;
}

void TeleportPointGraph::BuildPartners() {
    for (int from = 0; from < edges.Count(); ++from) {
        for (int to : edges[from]) {
            if (from == to) continue;
            partners[from].AddUnique(to);
            partners[to].AddUnique(from);
        }
    }
}

void TeleportPointGraph::BuildAreas() {
    for (int node = 0; node < positions.Count(); ++node) areaIndex[node] = FindAreaIndex(positions[node]);
    outdoorMouthsByArea.Clear();
    for (int area = 0; area < indoorAreas.Count(); ++area) outdoorMouthsByArea.Add(FindOutdoorMouths(area));
}

// Where areas overlap the smallest one wins: a point in both a house of 200 and a cellar of 12
// belongs to the cellar. For equal sizes the earlier area is kept.
int TeleportPointGraph::FindAreaIndex(Vector3 pos) const {
    int best = OUTDOORS;
    float bestArea = Math::INFINITE;
    for (int area = 0; area < indoorAreas.Count(); ++area) {
        if (!indoorAreas[area]->ContainsXZ(pos)) continue;
        const float size = indoorAreas[area]->GetXZArea();
        if (size < bestArea) {
            best = area;
            bestArea = size;
        }
    }
    return best;
}

// The outdoor nodes that can be reached from the area through chains of indoor nodes, in the order found.
List<int> TeleportPointGraph::FindOutdoorMouths(int area) const {
    List<int> mouths;
    List<bool> visited;
    List<int> queue;
    for (int node = 0; node < positions.Count(); ++node) {
        visited.Add(areaIndex[node] == area);
        if (areaIndex[node] == area) queue.Add(node);
    }
    for (int next = 0; next < queue.Count(); ++next) {
        for (int partner : partners[queue[next]]) {
            if (visited[partner]) continue;
            visited[partner] = true;
            // An outdoor node is recorded but not queued, so the search does not cross the street
            // into other buildings.
            if (areaIndex[partner] == OUTDOORS) {
                mouths.Add(partner);
            } else {
                queue.Add(partner);
            }
        }
    }
    return mouths;
}

int TeleportPointGraph::FindNearestAmong(Vector3 pos, const List<int>& nodes) const {
    int nearest = -1;
    float nearestDistance = Math::INFINITE;
    for (int node : nodes) {
        const float distance = GroundDistance(pos, positions[node]);
        if (distance < nearestDistance) {
            nearest = node;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Breadth-first search from all start nodes at once, returning the node in targetArea with the
// fewest hops, and the one nearest to the player on a tie. If start node 4 links to node 7 in the
// target area, hops are 0 and 1 and the result is 7. A start that already lies in the target area
// wins with 0 hops. The queue is a copy, so growing it leaves the caller's list alone.
int TeleportPointGraph::BfsIndoorOnlyFromQueue(Vector3 playerPos, int targetArea, List<int> queue) const {
    List<int> hops;
    for (int node = 0; node < positions.Count(); ++node) hops.Add(-1);
    for (int start : queue) hops[start] = 0;

    int best = -1;
    for (int next = 0; next < queue.Count(); ++next) {
        const int node = queue[next];
        if (areaIndex[node] == targetArea) {
            const bool fewerHops = best == -1 || hops[node] < hops[best];
            const bool nearer = best != -1 && hops[node] == hops[best] &&
                                GroundDistance(playerPos, positions[node]) < GroundDistance(playerPos, positions[best]);
            if (fewerHops || nearer) best = node;
        }
        for (int partner : partners[node]) {
            // A hop count of -1 means not seen yet. Skipping seen nodes keeps the shortest count
            // and ends the search on loops.
            if (hops[partner] != -1 || areaIndex[partner] == OUTDOORS) continue;
            hops[partner] = hops[node] + 1;
            queue.Add(partner);
        }
    }
    return best;
}

int TeleportPointGraph::BfsIndoorOnlyToArea(Vector3 playerPos, int startArea, int targetArea) const {
    List<int> starts;
    for (int node = 0; node < positions.Count(); ++node) {
        if (areaIndex[node] == startArea) starts.Add(node);
    }
    return BfsIndoorOnlyFromQueue(playerPos, targetArea, std::move(starts));
}

// Starts from the indoor nodes that have a partner outdoors and searches back to the player's
// area, so the result is a door where the player is, not the exit itself when that lies further
// on.
int TeleportPointGraph::FindDoorTowardStreet(Vector3 playerPos, int playerArea) const {
    List<int> starts;
    for (int node = 0; node < positions.Count(); ++node) {
        if (areaIndex[node] == OUTDOORS) continue;
        const bool leadsOut = partners[node].Any([this](int partner) { return areaIndex[partner] == OUTDOORS; });
        if (leadsOut) starts.Add(node);
    }
    return BfsIndoorOnlyFromQueue(playerPos, playerArea, std::move(starts));
}

int TeleportPointGraph::FindOutdoorEntranceForArea(Vector3 playerPos, int area) const {
    if (area < 0 || area >= outdoorMouthsByArea.Count()) return -1;
    return FindNearestAmong(playerPos, outdoorMouthsByArea[area]);
}

// A result of -1 can mean that no door is needed, as in the same area, or that none was found;
// branch tells which case was taken. Both areas are reset first, so they hold defined values even
// for an empty graph.
int TeleportPointGraph::ResolveDoorIndex(Vector3 playerPos, Vector3 objectPos, int& playerArea, int& objectArea,
                                         std::string& branch) {
    playerArea = OUTDOORS;
    objectArea = OUTDOORS;
    if (positions.IsEmpty()) {
        branch = "empty-graph";
        return -1;
    }
    playerArea = FindAreaIndex(playerPos);
    objectArea = FindAreaIndex(objectPos);
    if (playerArea == OUTDOORS && objectArea == OUTDOORS) {
        branch = "outdoor-to-outdoor";
        return -1;
    }
    if (playerArea == OUTDOORS) {
        branch = "outdoor-to-object-entrance";
        return FindOutdoorEntranceForArea(playerPos, objectArea);
    }
    if (playerArea == objectArea) {
        branch = "same-indoor-area";
        return -1;
    }
    if (objectArea != OUTDOORS) {
        // Searches from the object back to the player, which works because partners run both ways.
        // The hit is then a door in the player's own area.
        const int door = BfsIndoorOnlyToArea(playerPos, objectArea, playerArea);
        if (door != -1) {
            branch = "indoor-connected";
            return door;
        }
    }
    // Also reached when the object is indoors but no indoor chain joins the two areas: the player
    // is sent towards the street first.
    branch = "indoor-to-street";
    return FindDoorTowardStreet(playerPos, playerArea);
}

bool TeleportPointGraph::TryResolveDoor(Vector3 playerPos, Vector3 objectPos, const Ref<WgoData>&,
                                        Ref<WgoData>& doorWgo) {
    return TryResolveDoor(playerPos, objectPos, doorWgo);
}

bool TeleportPointGraph::TryResolveDoor(Vector3 playerPos, Vector3 objectPos, Ref<WgoData>& doorWgo) {
    doorWgo = nullptr;
    int playerArea = OUTDOORS;
    int objectArea = OUTDOORS;
    std::string branch;
    const int door = ResolveDoorIndex(playerPos, objectPos, playerArea, objectArea, branch);
    if (door < 0) return false;
    doorWgo = nodeWgos[door];
    return static_cast<bool>(doorWgo);
}

}  // namespace hollowmere
