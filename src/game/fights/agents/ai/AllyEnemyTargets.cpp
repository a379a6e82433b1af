#include "game/fights/agents/ai/AllyEnemyTargets.h"

#include "game/fights/agents/ICombatEntity.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoGeometryRevision.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// A world object's distance to a fighter is the one to its position while it has no dock points at all: most
// fighters have none, and their parts gain some only when they are made or prepared, which counts as a move.
bool IsPlain(const ICombatEntity& target, Vector3& position) {
    const Wgo* view = dynamic_cast<const Wgo*>(&target);
    const Ref<WgoData> record = view ? view->Data() : nullptr;
    if (!record) return false;
    const Ref<WgoPartData> main = record->MainWgoPartData();
    if (main && (main->DockPointsCount() > 0 || !main->GetDockPoints().IsEmpty())) return false;
    position = record->Position();
    return true;
}

}  // namespace

void AllyEnemyTargets::Construct(List<Weak<ICombatEntity>> targets) { enemies = std::move(targets); }

void AllyEnemyTargets::CollectPossiblyWithin(Vector3 from, float maxDistance, List<Weak<ICombatEntity>>& near) {
    near.Clear();
    if (!hasSpots || spotsRevision != WgoGeometryRevision::Current()) RefreshSpots();
    for (int index = 0; index < enemies.Count(); index++) {
        const Spot& spot = spots[index];
        // The same sum as the distance of the choice itself, so the two agree to the last bit.
        if (spot.isPlain && Vector3::Distance(from, spot.position) >= maxDistance) continue;
        near.Add(enemies[index]);
    }
}

// A destroyed enemy keeps a spot that is not plain: the choice of target passes over it by itself.
void AllyEnemyTargets::RefreshSpots() {
    spots.assign(enemies.Count(), {});
    for (int index = 0; index < enemies.Count(); index++) {
        const Weak<ICombatEntity>& enemy = enemies[index];
        if (enemy) spots[index].isPlain = IsPlain(*enemy.Get(), spots[index].position);
    }
    spotsRevision = WgoGeometryRevision::Current();
    hasSpots = true;
}

}  // namespace hollowmere
