/*
 * Keeps one pool for each concrete projectile class and serves them through static calls. OnCreate
 * builds the pools from the templates, and Take and Give find them by type through the registered
 * instance. When that instance or the type's pool is absent, Take returns none and Give does
 * nothing, so callers have to check what they get. OriginOnSphere uses no pool and only works out
 * where a shot starts.
 */
#include "game/fights/agents/projectiles/ProjectilePool.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/projectiles/Projectile.h"

namespace hollowmere {

namespace {

constexpr float ZERO_DIRECTION_SQR = 1e-10f;

}  // namespace

REFLECT(ProjectilePool, Behaviour) { FIELD(projectileTemplates); }

void ProjectilePool::OnCreate() {
    MireSingleton<ProjectilePool>::OnCreate();
    for (const Ref<Projectile>& projectileTemplate : projectileTemplates) RegisterTemplate(projectileTemplate);
}

void ProjectilePool::RegisterTemplate(const Ref<Projectile>& projectileTemplate) {
    if (!projectileTemplate) return;
    const Projectile& concrete = *projectileTemplate;
    // typeid on a reference to the object gives its dynamic class, which matches the typeid(T)
    // used by GetOrCreate and Release.
    const std::type_index type = typeid(concrete);
    // The first template of a class keeps the pool; a later one is logged and dropped.
    if (projectileTemplatesByType.contains(type)) {
        Log::Error("Duplication of projectile prefab {0}, type: {1}", projectileTemplate->GetSceneObject()->Name(),
                   TypeOf(*projectileTemplate).Name());
        return;
    }
    const Ref<Pool> pool = New<Pool>(projectileTemplate, GetTransform(), INITIAL_POOL_SIZE,
                                     Pool::PoolType::ImmediateActivation, false, Pool::ComponentDelegate{});
    projectileTemplatesByType.emplace(type, pool);
}

Ref<Projectile> ProjectilePool::Take(std::type_index type) {
    const Ref<ProjectilePool> pools = Registered();
    if (!pools) return nullptr;
    const auto found = pools->projectileTemplatesByType.find(type);
    if (found == pools->projectileTemplatesByType.end()) return nullptr;
    return found->second->GetOrCreateObject<Projectile>();
}

void ProjectilePool::Give(std::type_index type, const Ref<Projectile>& projectile) {
    const Ref<ProjectilePool> pools = Registered();
    if (!pools || !projectile) return;
    const auto found = pools->projectileTemplatesByType.find(type);
    if (found != pools->projectileTemplatesByType.end()) found->second->ReleaseObject(projectile);
}

AttackContext ProjectilePool::OriginOnSphere(const AttackContext& context, const Ref<SphereCollider>& sphere) {
    const Vector3 centre = sphere->GetTransform()->TransformPoint(sphere->Center());
    // Direction (3, -1, 4) flattens to (3, 0, 4) and normalizes to (0.6, 0, 0.8); a radius of 0.5
    // then moves the origin by (0.3, 0, 0.4). A vertical shot starts at the centre.
    Vector3 ground{context.direction.x, 0, context.direction.z};
    ground = ground.SqrMagnitude() > ZERO_DIRECTION_SQR ? ground.Normalized() : Vector3{};
    const Ref<ICombatEntity> attacker = context.attacker;
    return AttackContext(attacker, context.teamType, context.fighterDef, context.weaponDef,
                         centre + ground * sphere->Radius(), context.direction);
}

}  // namespace hollowmere
