#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Wgo;
class WorldZone;

// Finds the zone that a build desk builds for.
namespace WgoExtensions {

inline constexpr float COLLIDER_BOX_SEARCH_HALF_SIZE = 10.0f;
inline constexpr int COLLIDER_BUFFER_SIZE = 30;

// The zone that holds the builder, else the nearest of its zones around it.
bool TryGetNearestBuilderWorldZone(const Ref<Wgo>& builderWgo, Ref<WorldZone>& worldZone);
bool IsBuilderForWorldZone(const Ref<Wgo>& builderWgo, const Ref<WorldZone>& worldZone);

}  // namespace WgoExtensions

}  // namespace hollowmere
