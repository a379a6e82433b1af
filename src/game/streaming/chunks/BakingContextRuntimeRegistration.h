#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class BakedChunkableObjectComponentData;
class IBakingContext;

// Streams the decoration of a fighting level or stage. The caller keeps the list of what was registered.
namespace BakingContextRuntimeRegistration {

// A second registration with the same list replaces the first.
void Register(const Ref<IBakingContext>& context, List<Ref<BakedChunkableObjectComponentData>>& registrationCache);
void Unregister(List<Ref<BakedChunkableObjectComponentData>>& registrationCache);

}  // namespace BakingContextRuntimeRegistration

}  // namespace hollowmere
