/*
 * Turns the looks of a particle system into quads in the rectangle's local space, one for each
 * look with a visible size. OnEnable finds the system and turns off its own rendering.
 */
#include "engine/ui/UIParticles.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"

namespace engine {

REFLECT(UIParticles, Graphic) {}

void UIParticles::BuildMesh(UIMesh& target) {
    showsParticles = system && system->ParticleCount() > 0;
    const Ref<RectTransform> rect = GetRectTransform();
    const float scale = Math::Abs(rect->WorldScale().x);
    if (!showsParticles || scale == 0) return;

    for (const ParticleLook& look : system->Looks()) {
        const size_t first = target.quads.size();
        Sprite& sprite = look.sprite ? *look.sprite : UIMesh::Blank();
        // Dividing by the world scale cancels it on screen: size 10 at scale 2 becomes 5 local
        // units. Centred on the origin, the quad can be turned before it is moved.
        target.AddSprite(Rect::FromCenter({}, look.size / scale), sprite, look.color * GetColor());
        // Without a new quad, back() would be the previous particle's.
        if (target.quads.size() == first) continue;

        const Quaternion turn = Quaternion::Euler(0, 0, -look.rotation);
        const Vector2 middle = rect->ScreenToLocal(look.position.XY());
        for (Vector2& corner : target.quads.back().corners) corner = middle + (turn * Vector3(corner)).XY();
    }
}

// The remembered flag brings one more build after the last particle is gone, which clears the
// mesh.
bool UIParticles::IsMeshOutdated() const { return showsParticles || (system && system->ParticleCount() > 0); }

void UIParticles::OnEnable() {
    Graphic::OnEnable();
    system = GetComponent<ParticleSystem>();
    if (system) system->forceRenderingOff = true;
}

}  // namespace engine
