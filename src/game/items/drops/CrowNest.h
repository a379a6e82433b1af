#pragma once

#include "game/foundation/Direction.h"

namespace hollowmere {

class DropData;
class GameSceneData;
class WgoData;
class WorldData;

// Crows carry small drops that lie about for too long to their nest, where the player can fetch them.
namespace CrowNest {

inline constexpr int DaysBeforeCollect = 2;

bool TrySpawn(const Ref<WorldData>& worldData);
bool AlreadySpawned(const Ref<WorldData>& worldData);
bool TryFindPoint(std::string& worldId, Vector3& position, Direction& direction);
Ref<WgoData> FindNest();

bool TryAddItem(std::string itemId, int count);

void CollectAgedDrops(const Ref<WorldData>& worldData, int day);
void CollectAgedFromList(const Ref<GameSceneData>& sceneData, List<Ref<DropData>> drops, int day);
bool CanCollect(const Ref<DropData>& drop);
// False when some of the drop found no room; that much stays on the ground.
bool TryMoveIntoNestAndRemove(const Ref<DropData>& drop, const Ref<GameSceneData>& sceneData = {});

}  // namespace CrowNest

}  // namespace hollowmere
