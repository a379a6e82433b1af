/*
 * Takes looks, zombie bodies and zombie poses out of a prototype and makes a pool of each, from
 * which atoms borrow copies and to which they give them back. Three static maps hold the pools and
 * stand or fall with one holder, so whatever fills them or hands out of them first checks that the
 * holder is still there. `Extract` works in two passes: it measures everything before it moves
 * anything. A taken look comes with its recorded placement and with the pool id that `Release`
 * needs later.
 */
#include "game/items/drops/BigDropViewPools.h"

#include "engine/physics/Collider.h"
#include "game/foundation/MirePooler.h"
#include "game/foundation/Pool.h"
#include "game/items/drops/DropViewAtomMeshElement.h"
#include "game/items/drops/PrototypeHolder.h"

namespace hollowmere {
namespace {

constexpr std::string_view HOLDER_NAME = "[BigDropViewPoolPrototypes]";

// The values are relative to the parent at the time of the call. Call it before a move with
// `Keep::World`, which rewrites them to hold the object in place.
void Record(const Ref<Transform>& transform, Vector3& position, Quaternion& rotation, Vector3& scale) {
    position = transform->LocalPosition();
    rotation = transform->LocalRotation();
    scale = transform->LocalScale();
}

// One object may carry several colliders, and a path leads only to the object. The position in its
// component list tells them apart.
int IndexAmongOwnColliders(const Ref<Collider>& collider) {
    const List<Ref<Collider>> siblings = collider->GetSceneObject()->GetComponents<Collider>();
    for (int index = 0; index < siblings.Count(); ++index)
        if (siblings[index] == collider) return index;
    return 0;
}

}  // namespace

Ref<Transform> BigDropViewPools::EnsureHolder() { return EnsurePrototypeHolder(prototypeHolder, HOLDER_NAME); }

// Asking can change the state: where the holder is gone, the maps are emptied and a former true
// turns into false.
bool BigDropViewPools::IsReady() {
    ForgetIfHolderIsGone();
    return isReady;
}

// The pools' templates went with the holder; handing out copies of them would fail. The pooler's entries go too, or a
// new pool under the same id would be the old one.
void BigDropViewPools::ForgetIfHolderIsGone() {
    // A missing holder is normal before the first filling, and with three empty maps there is
    // nothing to forget.
    if (prototypeHolder || (views.empty() && zombies.empty() && poses.empty())) return;
    if (MirePooler::Registered()) {
        // The ids must be put together exactly as `MakePool` does, prefix and then key, or the old
        // pool would stay registered.
        for (const auto& [iconId, entry] : views) MirePooler::RemovePoolById(std::string(ViewPoolPrefix) + iconId);
        for (const auto& [name, pool] : zombies) MirePooler::RemovePoolById(std::string(ZombiePoolPrefix) + name);
        for (const auto& [poseId, entry] : poses)
            MirePooler::RemovePoolById(std::string(ZombiePosePoolPrefix) + std::to_string(poseId));
    }
    views.clear();
    zombies.clear();
    poses.clear();
    defaultIconId.clear();
    isReady = false;
}

// The prefix keeps the three kinds apart in the one pooler: pose 1 becomes "BigDropZombiePose.1",
// which no look named "1" can collide with.
Ref<Pool> BigDropViewPools::MakePool(std::string_view prefix, const std::string& key, const Ref<Component>& original) {
    return MirePooler::CreatePoolById(std::string(prefix) + key, original);
}

// Drops empty references, and silently an element that is listed twice or is also the default. Two
// different elements of one name pass here and are reported in `Extract`.
void BigDropViewPools::AddUnique(List<Ref<DropViewAtomMeshElement>>& looks, const Ref<DropViewAtomMeshElement>& look) {
    if (look && !looks.Contains(look)) looks.Add(look);
}

// Does nothing once the pools are filled. When no look could be used it answers false and stays
// not ready, so a later prototype gets its turn.
bool BigDropViewPools::Extract(const List<Weak<DropViewAtomMeshElement>>& elements,
                               const Ref<DropViewAtomMeshElement>& defaultElement,
                               const List<Weak<DropViewAtomMeshElement>>& pose1Templates,
                               const List<Weak<DropViewAtomMeshElement>>& pose2Templates) {
    if (IsReady()) return true;
    const Ref<Transform> holder = EnsureHolder();
    List<Ref<DropViewAtomMeshElement>> looks;
    for (const Weak<DropViewAtomMeshElement>& element : elements) AddUnique(looks, element.Get());
    AddUnique(looks, defaultElement);
    List<PendingView> pending;
    List<Ref<SceneObject>> usedContainers;
    for (const Ref<DropViewAtomMeshElement>& look : looks) {
        const std::string id = look->GetSceneObject()->Name();
        // The queue has to be searched as well, since `views` is filled only in the second pass.
        // The first look of a name wins.
        const bool duplicate =
            views.contains(id) || pending.Any([&](const PendingView& queued) { return queued.iconId == id; });
        if (id.empty() || duplicate) {
            Log::Error("[BigDropViewPools] Skip view with duplicate or empty id [" + id + "]");
            continue;
        }
        PendingView queued{look, look->colliderContainer.Get(), id, {}};
        Record(look->GetTransform(), queued.entry.viewLocalPosition, queued.entry.viewLocalRotation,
               queued.entry.viewLocalScale);
        if (queued.collider) {
            queued.entry.hasCollider = true;
            Record(queued.collider->GetTransform(), queued.entry.colliderLocalPosition,
                   queued.entry.colliderLocalRotation, queued.entry.colliderLocalScale);
            // Each look takes its collider container along as a child, so two looks cannot share
            // one. If A and B both name C, A keeps C and B gets a copy of it, made under C's
            // parent so that the recorded local placement means the same for both.
            if (usedContainers.Contains(queued.collider)) {
                const Ref<SceneObject> source = queued.collider;
                const Ref<SceneObject> clone = Instantiate(source, source->GetTransform()->Parent());
                clone->SetName(source->Name());
                // The look's collider still points into the shared container; this turns it to the
                // same collider in the copy.
                look->physicsCollider =
                    MatchCollider(source->GetTransform(), look->physicsCollider.Get(), clone->GetTransform());
                look->colliderContainer = clone;
                queued.collider = clone;
            }
            usedContainers.Add(queued.collider);
        }
        pending.Add(queued);
    }
    // Moving starts only when all looks are queued: a container moved earlier would no longer have
    // its old parent, under which the copies for other looks are made.
    for (PendingView queued : pending) {
        // The colliders go under the look first and keep their place in the world, so their offset
        // from the look stays as it was. The look then carries them along to the holder; the other
        // way round, the offset would be taken from the look's new place.
        if (queued.collider) queued.collider->GetTransform()->SetParent(queued.element->GetTransform(), Keep::World);
        queued.element->GetTransform()->SetParent(holder, Keep::Local);
        queued.element->GetSceneObject()->SetActive(false);
        queued.entry.pool = MakePool(ViewPoolPrefix, queued.iconId, queued.element);
        views[queued.iconId] = queued.entry;
    }
    // Only the name is kept. If the default was skipped because an earlier look had the same name,
    // that earlier look serves as the fallback.
    if (defaultElement) defaultIconId = defaultElement->GetSceneObject()->Name();
    RegisterZombies(pose1Templates);
    RegisterZombies(pose2Templates);
    // Looks alone decide: registered zombies without a single look do not count as ready.
    isReady = !views.empty();
    if (isReady) {
        Log::Message(Format("[BigDropViewPools] Views={0}, zombies={1}, default=[{2}]", static_cast<int>(views.size()),
                            static_cast<int>(zombies.size()), defaultIconId));
    } else {
        Log::Error("[BigDropViewPools] No big-drop views were extracted");
    }
    return isReady;
}

// A known name is passed over without a message, so a body listed for both poses gets one pool,
// made from the first pose's template.
void BigDropViewPools::RegisterZombies(const List<Weak<DropViewAtomMeshElement>>& templates) {
    for (const Weak<DropViewAtomMeshElement>& candidate : templates) {
        const Ref<DropViewAtomMeshElement> bodyTemplate = candidate.Get();
        if (!bodyTemplate) continue;
        const std::string name = bodyTemplate->GetSceneObject()->Name();
        if (name.empty() || zombies.contains(name)) continue;
        zombies[name] = MakePool(ZombiePoolPrefix, name, bodyTemplate);
    }
}

void BigDropViewPools::ExtractZombieContainers(const Ref<DropViewAtomMeshZombieContainer>& pose1,
                                               const Ref<DropViewAtomMeshZombieContainer>& pose2) {
    // Forgetting has to come before the holder is made anew, or the new holder would let the
    // entries of the old one pass as live.
    ForgetIfHolderIsGone();
    EnsureHolder();
    RegisterPose(1, pose1);
    RegisterPose(2, pose2);
}

// A pose that is already registered keeps its first template, and the container offered later is
// left untouched.
void BigDropViewPools::RegisterPose(int poseId, const Ref<DropViewAtomMeshZombieContainer>& container) {
    if (!container || poses.contains(poseId)) return;
    PoseEntry entry;
    Record(container->GetTransform(), entry.localPosition, entry.localRotation, entry.localScale);
    if (const Ref<SceneObject> colliders = container->colliderContainer.Get()) {
        entry.hasCollider = true;
        Record(colliders->GetTransform(), entry.colliderLocalPosition, entry.colliderLocalRotation,
               entry.colliderLocalScale);
        colliders->GetTransform()->SetParent(container->GetTransform(), Keep::World);
    }
    // This must happen before the pool is made, as the container itself is the pool's original.
    RemoveResidentZombies(container);
    container->GetSceneObject()->SetActive(false);
    container->GetTransform()->SetParent(EnsureHolder(), Keep::Local);
    entry.pool = MakePool(ZombiePosePoolPrefix, std::to_string(poseId), container);
    poses[poseId] = entry;
}

// The pose template holds no body of its own: bodies come from their own pools.
void BigDropViewPools::RemoveResidentZombies(const Ref<DropViewAtomMeshZombieContainer>& container) {
    const Ref<Transform> inner = container->container.Get();
    if (!inner) return;
    // Goes backwards because taking a child off shifts those behind it: with children 0 to 2,
    // removing 1 moves 2 to place 1, which has been visited already.
    for (int index = inner->ChildCount() - 1; index >= 0; --index) {
        const Ref<Transform> child = inner->GetChild(index);
        if (!child->GetComponent<DropViewAtomMeshElement>()) continue;
        child->GetSceneObject()->SetActive(false);
        // Once detached, the body is out of the pose however the destruction itself proceeds.
        child->SetParent(nullptr, Keep::World);
        DestroyNow(child->GetSceneObject());
    }
}

// An unknown or empty id falls back to the default look: asking for "a" where only the default "b"
// exists gives `poolId` "b" and `usedFallback` true. On false, `taken` is left reset, as it is
// filled only after the pool has answered.
bool BigDropViewPools::TryTakeView(const std::string& iconId, TakenView& taken) {
    taken = {};
    if (!IsReady()) return false;
    std::string key = iconId;
    bool usedFallback = false;
    if (key.empty() || !views.contains(key)) {
        key = defaultIconId;
        usedFallback = true;
        if (key.empty() || !views.contains(key)) return false;
    }
    const ViewEntry& entry = views.at(key);
    const Ref<DropViewAtomMeshElement> look =
        entry.pool ? entry.pool->GetOrCreateObject<DropViewAtomMeshElement>() : nullptr;
    if (!look) return false;
    taken.element = look;
    // The key the look was found under, not the id asked for; `Release` would not find the pool by
    // the latter after a fallback.
    taken.poolId = key;
    taken.usedFallback = usedFallback;
    // Copies only the placement part, so the pool stays with the entry.
    static_cast<LookPlacement&>(taken) = entry;
    return true;
}

// Does not ask `isReady`, which speaks of the looks only; poses are registered by a call of their
// own. There is no fallback pose.
bool BigDropViewPools::TryTakePose(int poseId, TakenPose& taken) {
    taken = {};
    ForgetIfHolderIsGone();
    const auto found = poses.find(poseId);
    if (found == poses.end() || !found->second.pool) return false;
    const PoseEntry& entry = found->second;
    const Ref<DropViewAtomMeshZombieContainer> container =
        entry.pool->GetOrCreateObject<DropViewAtomMeshZombieContainer>();
    if (!container) return false;
    static_cast<PosePlacement&>(taken) = entry;
    taken.container = container;
    taken.poseId = poseId;
    return true;
}

// `name` must not be the same string object as `poolId`, which is cleared before the search. An
// unknown name gives no substitute body.
bool BigDropViewPools::TryTakeZombie(const std::string& name, Ref<DropViewAtomMeshElement>& look, std::string& poolId) {
    look = nullptr;
    poolId.clear();
    ForgetIfHolderIsGone();
    const auto found = zombies.find(name);
    if (name.empty() || found == zombies.end() || !found->second) return false;
    look = found->second->GetOrCreateObject<DropViewAtomMeshElement>();
    if (!look) return false;
    poolId = name;
    return true;
}

// Looks and zombie bodies come back through the same call, so the id is sought in both maps, looks
// first. An id in neither, as after the pools were forgotten, leaves the object as it is.
void BigDropViewPools::Release(const std::string& poolId, const Ref<DropViewAtomMeshElement>& look) {
    if (!look || poolId.empty()) return;
    if (const auto view = views.find(poolId); view != views.end() && view->second.pool) {
        view->second.pool->ReleaseObject(look);
    } else if (const auto zombie = zombies.find(poolId); zombie != zombies.end() && zombie->second) {
        zombie->second->ReleaseObject(look);
    }
}

void BigDropViewPools::ReleasePose(int poseId, const Ref<DropViewAtomMeshZombieContainer>& container) {
    const auto found = poses.find(poseId);
    if (!container || found == poses.end() || !found->second.pool) return;
    found->second.pool->ReleaseObject(container);
}

void BigDropViewPools::DropIdleZombieBodies() {
    ForgetIfHolderIsGone();
    for (const auto& [name, pool] : zombies)
        if (pool) pool->TrimIdleToSize(0);
}

// Climbs from the node to the root and so gathers the names from the bottom up; they are joined in
// reverse. For "box" under "colliders" under the root, the list is box, colliders and the path
// "colliders/box". A climb that ends without meeting the root gives no path, which differs from
// the empty path of the root itself.
std::optional<std::string> BigDropViewPools::RelativePath(const Ref<Transform>& root, const Ref<Transform>& node) {
    if (!root || !node) return std::nullopt;
    if (node == root) return std::string();
    List<std::string> names;
    for (Ref<Transform> step = node; step; step = step->Parent()) {
        if (step == root) {
            std::string path;
            for (int index = names.Count() - 1; index >= 0; --index) {
                if (!path.empty()) path += "/";
                path += names[index];
            }
            return path;
        }
        names.Add(step->GetSceneObject()->Name());
    }
    return std::nullopt;
}

// Finds the counterpart in two steps: the path leads to the object in the clone, the index to the
// collider on it. Both roots must therefore have the same names below them.
Ref<Collider> BigDropViewPools::MatchCollider(const Ref<Transform>& sourceRoot, const Ref<Collider>& sourceCollider,
                                              const Ref<Transform>& cloneRoot) {
    if (!sourceRoot || !sourceCollider || !cloneRoot) return {};
    const std::optional<std::string> path = RelativePath(sourceRoot, sourceCollider->GetTransform());
    if (!path) {
        Log::Error("[BigDropViewPools] Collider [" + sourceCollider->GetSceneObject()->Name() + "] is not under [" +
                   sourceRoot->GetSceneObject()->Name() + "]");
        return {};
    }
    // The empty path stands for the root itself, so there is no child to look for.
    const Ref<Transform> match = path->empty() ? cloneRoot : cloneRoot->Find(*path);
    if (!match) {
        Log::Error("[BigDropViewPools] Cloned collider path [" + *path + "] missing under [" +
                   cloneRoot->GetSceneObject()->Name() + "]");
        return {};
    }
    const List<Ref<Collider>> colliders = match->GetSceneObject()->GetComponents<Collider>();
    const int index = IndexAmongOwnColliders(sourceCollider);
    // If the clone's object has fewer colliders, its first one stands in: index 2 in a list of two
    // gives the one at 0.
    if (index < colliders.Count()) return colliders[index];
    return colliders.IsEmpty() ? nullptr : colliders[0];
}

}  // namespace hollowmere
