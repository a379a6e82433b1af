/*
 * Builds the two prototype drop views, small and big, and hands them to the pooler. Callers enter
 * through the DropView functions, which forward to DropViewPools. EnsurePools loads the three
 * templates synchronously and PreloadAsync awaits them; both end in CreatePools, which composes a
 * prototype for whichever pool is missing. Composition copies the shell under the prototype
 * holder, strips its children, adds the atom and lets DropView::BindAtom wire the view to it. The
 * pools and the holder are shared static state.
 */
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "game/definitions/ItemDef.h"
#include "game/foundation/MirePooler.h"
#include "game/gameflow/GameShutdown.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/DropViewAtomMesh.h"
#include "game/items/drops/DropViewAtomSprite.h"
#include "game/items/drops/PrototypeHolder.h"
#include "game/items/drops/TriggerColliderComponentLinker.h"

namespace hollowmere {
namespace {

constexpr std::string_view PROTOTYPE_HOLDER_NAME = "[DropViewPoolPrototypes]";
// The shell child that ClearShellChildren spares. The match is on the exact name, so renaming that
// child in the template would get it destroyed during composition.
constexpr std::string_view TOP_SURFACE_NAME = "BigDropTopSurface";
constexpr std::string_view MESHES_CHILD_NAME = "Views";

// A failed load is logged here and comes back as null; CreatePools then declines to build
// anything.
Ref<SceneObject> LoadTemplateNow(std::string_view key) {
    const Ref<SceneObject> loaded = Assets::Load<SceneObject>(key);
    if (!loaded) Log::Error("[DropView] Failed to load template [" + std::string(key) + "]");
    return loaded;
}

// The key is taken by value because the coroutine needs it after suspending, for the error
// message; a view could outlive its text by then.
Task<Ref<SceneObject>> LoadTemplateAsync(std::string key) {
    const AssetHandle handle = Assets::LoadAsync<SceneObject>(key);
    co_await handle.WhenDone();
    // Shutdown may begin while the load is awaited, so it is tested again on resuming. The handle
    // has to be released before the throw, since nothing after the throw runs.
    if (GameShutdown::IsRequested()) {
        handle.Release();
        GameShutdown::ThrowIfRequested();
    }
    const Ref<SceneObject> loaded = handle.Succeeded() ? handle.Result<SceneObject>() : nullptr;
    if (!loaded) Log::Error("[DropView] Failed to load template [" + key + "]");
    co_return loaded;
}

void ClearShellChildren(const Ref<Transform>& shell) {
    // Counts down because DestroyNow shortens the child list at once. With children 0 to 3,
    // destroying 2 moves the old 3 into slot 2, which has already been handled; counting up would
    // skip it.
    for (int index = shell->ChildCount() - 1; index >= 0; --index) {
        const Ref<Transform> child = shell->GetChild(index);
        if (child->GetSceneObject()->Name() != TOP_SURFACE_NAME) DestroyNow(child->GetSceneObject());
    }
}

}  // namespace

// The two pools of views, one per drop size, and the prototypes they copy. Every pooled view is a copy of a
// prototype composed here from the shell template and the atom of its size.
class DropViewPools {
public:
    // The result is null until the pool has been created, and again once it is gone. Any size
    // other than Small selects the big pool.
    static Ref<Pool> GetPool(ItemSize size) { return (size == ItemSize::Small ? smallDropPool : bigDropPool).Get(); }
    static void EnsurePools();
    static Task<> PreloadAsync();
    static float PreloadProgress() { return preloadProgress; }

private:
    static void CreatePools(const Ref<SceneObject>& shell, const Ref<SceneObject>& smallAtom,
                            const Ref<SceneObject>& bigAtom);
    static Ref<Transform> EnsurePrototypeHolder();
    static Ref<DropView> CreateComposedPrototype(const Ref<SceneObject>& shell, const Ref<SceneObject>& atom,
                                                 ItemSize size);

    // Weak references do not keep the pools alive. When a pool goes away its reference tests as
    // empty, and the next EnsurePools or PreloadAsync builds that pool again.
    static inline Weak<Pool> smallDropPool;
    static inline Weak<Pool> bigDropPool;
    static inline Weak<Transform> poolPrototypeHolder;
    // Takes just two values here: 0 before a preparation has run to its end and 1 afterwards.
    // There are no steps in between for a progress bar to show.
    static inline float preloadProgress = 0;
};

Ref<Pool> DropView::GetPool(ItemSize size) { return DropViewPools::GetPool(size); }

// The size is read from the binding: BindAtom sets smallItem for small drops and clears it for big
// ones, so a view with no small atom counts as Big.
Ref<Pool> DropView::GetPool() const { return GetPool(smallItem ? ItemSize::Small : ItemSize::Big); }

void DropView::EnsureDropViewPools() { DropViewPools::EnsurePools(); }

Task<> DropView::PreloadAsync() { return DropViewPools::PreloadAsync(); }

float DropView::PreloadProgress() { return DropViewPools::PreloadProgress(); }

void DropViewPools::EnsurePools() {
    // Returns early only when both pools are alive. If just one is left, all three templates are
    // loaded again, but CreatePools fills only the gap.
    if ((smallDropPool && bigDropPool) || GameShutdown::IsRequested()) return;
    const Ref<SceneObject> shell = LoadTemplateNow(DropView::SHELL_TEMPLATE);
    const Ref<SceneObject> smallAtom = LoadTemplateNow(DropView::SMALL_ATOM_TEMPLATE);
    const Ref<SceneObject> bigAtom = LoadTemplateNow(DropView::BIG_ATOM_TEMPLATE);
    CreatePools(shell, smallAtom, bigAtom);
    preloadProgress = 1;
}

Task<> DropViewPools::PreloadAsync() {
    if (!smallDropPool || !bigDropPool) {
        GameShutdown::ThrowIfRequested();
        Task<Ref<SceneObject>> shellLoad = LoadTemplateAsync(std::string(DropView::SHELL_TEMPLATE));
        Task<Ref<SceneObject>> smallLoad = LoadTemplateAsync(std::string(DropView::SMALL_ATOM_TEMPLATE));
        Task<Ref<SceneObject>> bigLoad = LoadTemplateAsync(std::string(DropView::BIG_ATOM_TEMPLATE));
        // CreatePools needs all three templates together, so nothing is composed until the last of
        // them has resolved.
        const Ref<SceneObject> shell = co_await shellLoad;
        const Ref<SceneObject> smallAtom = co_await smallLoad;
        const Ref<SceneObject> bigAtom = co_await bigLoad;
        CreatePools(shell, smallAtom, bigAtom);
    }
    preloadProgress = 1;
}

void DropViewPools::CreatePools(const Ref<SceneObject>& shell, const Ref<SceneObject>& smallAtom,
                                const Ref<SceneObject>& bigAtom) {
    // One missing template blocks both sizes, even if the other atom loaded. The pools are tested
    // again because a synchronous EnsurePools may have created them while PreloadAsync was
    // waiting.
    if (!shell || !smallAtom || !bigAtom || (smallDropPool && bigDropPool)) return;
    const Ref<Transform> holder = EnsurePrototypeHolder();
    if (!smallDropPool) {
        const Ref<DropView> prototype = CreateComposedPrototype(shell, smallAtom, ItemSize::Small);
        smallDropPool = MirePooler::CreatePoolById(std::string(DropView::SMALL_POOL_ID), prototype);
    }
    if (!bigDropPool) {
        const Ref<DropView> prototype = CreateComposedPrototype(shell, bigAtom, ItemSize::Big);
        bigDropPool = MirePooler::CreatePoolById(std::string(DropView::BIG_POOL_ID), prototype);
    }
}

// Everything composed under the holder stays inactive, so the prototypes never come to life themselves.
Ref<Transform> DropViewPools::EnsurePrototypeHolder() {
    return hollowmere::EnsurePrototypeHolder(poolPrototypeHolder, PROTOTYPE_HOLDER_NAME);
}

Ref<DropView> DropViewPools::CreateComposedPrototype(const Ref<SceneObject>& shell, const Ref<SceneObject>& atom,
                                                     ItemSize size) {
    const bool isSmall = size == ItemSize::Small;
    const Ref<SceneObject> composed = Instantiate(shell, EnsurePrototypeHolder());
    const Ref<DropView> view = composed->GetComponent<DropView>();
    composed->SetName(isSmall ? "DropView_Small" : "DropView_Big");
    // The shell must be cleared before the atom is added, or the new atom would be destroyed along
    // with the old children.
    ClearShellChildren(composed->GetTransform());
    const Ref<SceneObject> atomObject = Instantiate(atom, composed->GetTransform());
    atomObject->SetName(isSmall ? "SmallItem" : "BigItem");
    // The big atom is centred on the shell, while the small one keeps the local position from its
    // template.
    if (!isSmall) atomObject->GetTransform()->SetLocalPosition(Vector3::ZERO);
    // A shell without a DropView leaves an unbound, inactive object under the holder, and the
    // caller receives null.
    if (view) view->BindAtom(atomObject, size);
    composed->SetActive(false);
    return view;
}

// Every pooled view is a copy of the prototype, so the binding made here holds for all of them.
void DropView::BindAtom(const Ref<SceneObject>& atom, ItemSize size) {
    // The references of both sizes are cleared first, so binding a view again with the other size
    // leaves nothing from the earlier atom behind.
    atomSize = size;
    bounds = size == ItemSize::Small ? SmallDropBounds : BigDropBounds;
    smallItem = nullptr;
    bigItem = nullptr;
    bigItemMeshesTransform = nullptr;
    smallItemCollider = nullptr;
    if (size == ItemSize::Small) {
        const Ref<DropViewAtomBase> small = atom->GetComponent<DropViewAtomBase>();
        smallItem = small;
        if (const Ref<DropViewAtomSprite> sprite = As<DropViewAtomSprite>(small)) sprite->PrepareSharedTextPool();
        // Inactive children are searched too, so a linker on a switched-off child is still found.
        // Without a linker smallItemCollider stays null.
        const Ref<TriggerColliderComponentLinker> linker =
            atom->GetComponentInChildren<TriggerColliderComponentLinker>(Inactive::Include);
        if (linker) {
            linker->component = this;
            smallItemCollider = linker->GetComponent<CapsuleCollider>();
        }
        return;
    }
    const Ref<DropViewAtomBase> big = atom->GetComponent<DropViewAtomBase>();
    bigItem = big;
    const Ref<Transform> meshes = atom->GetTransform()->Find(MESHES_CHILD_NAME);
    // Falls back to the atom's own transform when there is no child of that name, so a big drop
    // has a meshes transform either way.
    bigItemMeshesTransform = meshes ? meshes : atom->GetTransform();
    // Remembered so that RestoreWaterBobHierarchy can put the meshes back after they have bobbed
    // on the water.
    bigItemMeshesStartLocalPosition = bigItemMeshesTransform.Get()->LocalPosition();
    if (const Ref<DropViewAtomMesh> mesh = As<DropViewAtomMesh>(big)) mesh->PrepareSharedViewPools();
}

}  // namespace hollowmere
