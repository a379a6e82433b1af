#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class CraftElementBase;
class CraftSystemData;
class ICraftable;
class KnowledgeSystem;
class ZombieWgoData;

// Small lookups that the craft component's steps share.
namespace CraftComponentHelpers {

// The running save's craft registry; none outside a running game.
Ref<CraftSystemData> Registry();
// The running save's knowledge; none outside a running game.
Ref<KnowledgeSystem> Knowledge();

bool IsDestroyCraft(const Ref<CraftElementBase>& element);
bool IsAutomatic(const Ref<CraftElementBase>& element);
bool HasFullProgress(const Ref<CraftElementBase>& element);

// The zombie attached to the host as its worker, if the worker is one.
Ref<ZombieWgoData> ZombieWorkerOf(const Ref<ICraftable>& host);
bool HasCurrentCrafterOrder(const Ref<ICraftable>& host);

}  // namespace CraftComponentHelpers
}  // namespace hollowmere
