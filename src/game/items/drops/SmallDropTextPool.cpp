/*
 * Turns one count text into the template of a pool, remembers its local pose, and lends out texts
 * together with that pose. Extract has to succeed before TryTake can, and Release empties a text
 * and makes it inactive before it goes back.
 */
#include "game/items/drops/SmallDropTextPool.h"

#include "game/foundation/MirePooler.h"
#include "game/foundation/Pool.h"
#include "game/items/drops/PrototypeHolder.h"
#include "game/rendering/sprites/SpriteUtilities.h"

namespace hollowmere {
namespace {

constexpr std::string_view HOLDER_NAME = "[SmallDropTextPoolPrototype]";

}  // namespace

Ref<Transform> SmallDropTextPool::EnsureHolder() { return EnsurePrototypeHolder(prototypeHolder, HOLDER_NAME); }

void SmallDropTextPool::Extract(const Ref<SpriteText>& text) {
    // The first text wins while the pool lives; once the pool is gone, the next text makes a new
    // one.
    if (IsReady() || !text) return;
    const Ref<Transform> holder = EnsureHolder();
    const Ref<Transform> textTransform = text->GetTransform();
    localPosition = textTransform->LocalPosition();
    localRotation = textTransform->LocalRotation();
    localScale = textTransform->LocalScale();
    text->GetSceneObject()->SetActive(false);
    textTransform->SetParent(holder, Keep::Local);
    pool = MirePooler::CreatePoolById(std::string(PoolId), text);
}

bool SmallDropTextPool::TryTake(TakenText& taken) {
    // Cleared first so that a failed take leaves no earlier text behind.
    taken = {};
    const Ref<Pool> live = pool.Get();
    if (!live) return false;
    const Ref<SpriteText> text = live->GetOrCreateObject<SpriteText>();
    if (!text) return false;
    // The pose is handed over unapplied; setting it is up to the taker.
    taken = {text, localPosition, localRotation, localScale};
    return true;
}

void SmallDropTextPool::Release(const Ref<SpriteText>& text) {
    const Ref<Pool> live = pool.Get();
    if (!text || !live) return;
    text->SetText({});
    text->GetSceneObject()->SetActive(false);
    live->ReleaseObject(text);
}

}  // namespace hollowmere
