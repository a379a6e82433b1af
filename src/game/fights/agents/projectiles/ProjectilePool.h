#pragma once

#include <typeindex>

#include "game/Prelude.h"
#include "game/foundation/MireSingleton.h"
#include "game/foundation/Pool.h"

namespace engine {
class SphereCollider;
}

namespace hollowmere {

class Projectile;
struct AttackContext;

// One pool for each kind of projectile, made from the templates on the pool's object.
class ProjectilePool : public MireSingleton<ProjectilePool> {
public:
    static constexpr int INITIAL_POOL_SIZE = 10;

    List<Ref<Projectile>> projectileTemplates;

    // Taken from the pool of its kind and active; none when that kind has no pool.
    template <class T>
    static Ref<T> GetOrCreate() {
        return As<T>(Take(typeid(T)));
    }
    // Back under the pool's object, inactive; nothing when that kind has no pool.
    template <class T>
    static void Release(const Ref<T>& projectile) {
        Give(typeid(T), projectile);
    }

    // Where a weapon's emitter sphere lets a shot start: on its rim, towards the shot on the ground. The context keeps
    // the attacker, side, definitions and direction and nothing of an earlier hit, custom or returned damage.
    static AttackContext OriginOnSphere(const AttackContext& context, const Ref<SphereCollider>& sphere);

protected:
    void OnCreate() override;

private:
    REFLECTED(ProjectilePool);

    static Ref<Projectile> Take(std::type_index type);
    static void Give(std::type_index type, const Ref<Projectile>& projectile);
    void RegisterTemplate(const Ref<Projectile>& projectileTemplate);

    std::unordered_map<std::type_index, Ref<Pool>> projectileTemplatesByType;
};

}  // namespace hollowmere
