#include "game/items/drops/DropView.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ItemDef.h"
#include "game/foundation/MirePooler.h"
#include "game/foundation/Pool.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropInteractionHandlers.h"
#include "game/items/drops/DropViewAtom.h"
#include "game/items/drops/TriggerColliderComponentLinker.h"
#include "game/streaming/chunks/ChunkManager.h"

namespace hollowmere {
namespace {

constexpr std::string_view SHELL_TEMPLATE = "templates/drops/Drop";
constexpr std::string_view SMALL_ATOM_TEMPLATE = "templates/drops/SmallItem";
constexpr std::string_view BIG_ATOM_TEMPLATE = "templates/drops/BigItem";

bool HasGroup(const Ref<ItemDef>& definition, std::string_view group) {
    return definition && definition->itemGroupIds.Contains(std::string(group));
}

// A view template: the shell with one atom under it, kept inactive for the pool to copy.
Ref<DropView> ComposeTemplate(std::string_view atomAddress) {
    const Ref<SceneObject> shell = Assets::Load<SceneObject>(SHELL_TEMPLATE);
    const Ref<SceneObject> atom = Assets::Load<SceneObject>(atomAddress);
    if (!shell || !atom) return {};
    const Ref<SceneObject> composed = Instantiate(shell, Pool::GetInstantiateHideRoot());
    Instantiate(atom, composed->GetTransform());
    return composed->GetComponent<DropView>();
}

// The pooler owns the two pools for the whole run; a failed load is tried again on the next spawn.
Weak<Pool>& SmallDropPool() {
    static Weak<Pool> pool;
    return pool;
}

Weak<Pool>& BigDropPool() {
    static Weak<Pool> pool;
    return pool;
}

void EnsurePool(Weak<Pool>& pool, std::string_view poolId, std::string_view atomAddress) {
    if (pool.Get()) return;
    if (const Ref<DropView> composed = ComposeTemplate(atomAddress))
        pool = MirePooler::CreatePoolById(std::string(poolId), composed);
}

}  // namespace

REFLECT(DropView, Behaviour) {
    FIELD(rb);
    FIELD(mergeDelayTime);
    FIELD(collectDelayTime);
}

Ref<Pool> DropView::PoolFor(ItemSize size) {
    EnsurePools();
    return (size == ItemSize::Small ? SmallDropPool() : BigDropPool()).Get();
}

void DropView::EnsurePools() {
    EnsurePool(SmallDropPool(), SMALL_POOL_ID, SMALL_ATOM_TEMPLATE);
    EnsurePool(BigDropPool(), BIG_POOL_ID, BIG_ATOM_TEMPLATE);
}

Ref<DropView> DropView::SpawnDrop(const Ref<DropData>& drop, const Ref<Transform>& parent, bool skipWorldPlacement) {
    const Ref<Pool> pool = PoolFor(drop->Size());
    const Ref<DropView> view = pool ? pool->GetOrCreateObject<DropView>() : nullptr;
    if (!view) {
        Log::Error("[DropView] Failed to spawn drop [" + drop->Id() + "]. Pool is null.");
        return {};
    }
    view->GetTransform()->SetParent(parent, Keep::Local);
    view->isReleasedToPool = false;
    view->isDespawning = false;
    view->ResetAfterPoolGet();
    view->data = drop;
    view->UpdateChunkVisibility(true);
    view->RegisterInChunks();
    if (view->rb) view->rb->SetVelocity({});
    view->MakeInteractionHandler();
    view->GetTransform()->SetPosition(drop->Position());
    if (view->rb) view->rb->SetPosition(drop->Position());
    drop->OnCountChanged.Add(view.Get(), &DropView::UpdateTextSprite);
    view->UpdateView();
    if (!skipWorldPlacement) view->StartCollectDelay();
    view->UpdateTextSprite();
    if (!skipWorldPlacement) view->PlayItemDropSound();
    return view;
}

void DropView::BindAtoms() {
    for (const Ref<DropViewAtom>& atom : GetComponentsInChildren<DropViewAtom>(Inactive::Include)) {
        if (atom->GetSceneObject()->Name() == "SmallItem") smallItem = atom;
        if (atom->GetSceneObject()->Name() == "BigItem") bigItem = atom;
    }
    bounds = bigItem ? BigDropBounds : SmallDropBounds;
    if (!rb) rb = GetComponent<Rigidbody>();
    for (const Ref<TriggerColliderComponentLinker>& linker :
         GetComponentsInChildren<TriggerColliderComponentLinker>(Inactive::Include))
        linker->component = this;
}

void DropView::ResetAfterPoolGet() {
    if (!smallItem && !bigItem) BindAtoms();
    isRiverDump = false;
    isPhysicDisabled = false;
    isCollectDelayed = false;
    isAutoCollectBlocked = false;
    isMergeDelayed = false;
    lastSuccessfulMergePartnerId = 0;
    lastSuccessfulMergeTime = 0;
    StopMoveSequences();
    cachedRenderers.Clear();
    interactionHandler = nullptr;
    GetTransform()->SetLocalScale(Vector3::ONE);
    GetTransform()->SetRotation(Quaternion::IDENTITY);
    UnregisterFromChunks();
}

void DropView::MakeInteractionHandler() {
    const Ref<ItemDef> definition = data->GetItem() ? data->GetItem()->Definition() : nullptr;
    const bool isBody = data->GetDropType() == DropType::WgoData || HasGroup(definition, "body");
    const Ref<BigDropInteractionHandler> handler =
        isBody ? New<ZombieDropInteractionHandler>() : New<BigDropInteractionHandler>();
    interactionHandler = handler->Init(this);
}

void DropView::UpdateView() {
    if (smallItem) smallItem->Deactivate();
    if (bigItem) bigItem->Deactivate();
    const bool isSmall = data->Size() == ItemSize::Small;
    activeDropViewAtom = isSmall ? smallItem : bigItem;
    if (!activeDropViewAtom) {
        Log::Error("[DropView] Missing view atom for size [{0}] on [{1}]", data->Size(), GetSceneObject()->Name());
        return;
    }
    activeDropViewAtom->Activate(data->IconId());
    CacheActiveAtomRenderers();
}

void DropView::UpdateTextSprite() {
    if (isDespawning || !data || !activeDropViewAtom) return;
    const int count = data->Count();
    activeDropViewAtom->ApplyCountText(count > 1 ? std::to_string(count) : std::string());
}

void DropView::PlayItemDropSound() const {
    const Ref<ItemDef> definition = data->GetItem() ? data->GetItem()->Definition() : nullptr;
    if (!definition) return;
    std::string_view soundId;
    if (HasGroup(definition, "zombie")) {
        soundId = "oh_zombie_drop";
    } else if (HasGroup(definition, "corpse")) {
        soundId = "oh_corpse_drop";
    } else if (data->Id() == "wood") {
        soundId = "oh_wood_drop";
    }
    if (!soundId.empty()) MireAudio::PlayAtGameObject(soundId, GetTransform());
}

void DropView::DespawnView() {
    const Ref<Pool> pool = (smallItem ? SmallDropPool() : BigDropPool()).Get();
    PrepareForRelease();
    if (pool) {
        pool->ReleaseObject(this);
    } else {
        Destroy(GetSceneObject());
    }
}

void DropView::PrepareForRelease() {
    if (isReleasedToPool) return;
    isReleasedToPool = true;
    isDespawning = true;
    StopMoveSequences();
    if (data) data->OnCountChanged.Remove(this, &DropView::UpdateTextSprite);
    data = nullptr;
    interactionHandler = nullptr;
    UnregisterFromChunks();
    if (smallItem) smallItem->Deactivate();
    if (bigItem) bigItem->Deactivate();
    activeDropViewAtom = nullptr;
    for (const Ref<Renderer>& renderer : cachedRenderers) renderer->forceRenderingOff = false;
    cachedRenderers.Clear();
    isChunkVisible = false;
    isPhysicDisabled = false;
    isRiverDump = false;
}

void DropView::StartCollectDelay() {
    isCollectDelayed = true;
    collectDelayTimer = 0;
    isMergeDelayed = true;
    mergeDelayTimer = 0;
}

void DropView::OnPoolableObjReleased() { PrepareForRelease(); }

void DropView::OnDestroy() { UnregisterFromChunks(); }

Ref<DropData> DropView::Data() const { return data; }

bool DropView::IsDespawning() const { return isDespawning; }

bool DropView::IsRiverDumpDrop() const { return isRiverDump; }

Ref<IInteractionHandler> DropView::InteractionHandler() const { return interactionHandler; }

void DropView::SetInteractionVisualState(bool isActive) {
    if (activeDropViewAtom) activeDropViewAtom->SetInteractionState(isActive);
}

BurstableBounds DropView::GetChunkableData() {
    const Vector3 position = rb ? rb->Position() : GetTransform()->Position();
    return {position + bounds.center, bounds.extents * 2.0F};
}

void DropView::UpdateChunkVisibility(bool isVisible) {
    if (isChunkVisible != isVisible) {
        isChunkVisible = isVisible;
        ApplyRigidbodyState();
        ApplyRendererVisibility();
    }
    if (data) data->CanNotBeAutoDestroyed().UpdateFlag(CanNotBeAutoDestroyedReason::WhenVisibleOnScreen, isVisible);
}

// A hidden, settled or moved-by-code drop is kinematic, so that it does not fall through ground that is not loaded.
void DropView::ApplyRigidbodyState() {
    if (rb) rb->SetKinematic(!isChunkVisible || isPhysicDisabled);
}

void DropView::ApplyRendererVisibility() {
    for (const Ref<Renderer>& renderer : cachedRenderers) renderer->forceRenderingOff = !isChunkVisible;
}

void DropView::CacheActiveAtomRenderers() {
    cachedRenderers.Clear();
    if (activeDropViewAtom) cachedRenderers = activeDropViewAtom->GetComponentsInChildren<Renderer>();
    ApplyRendererVisibility();
}

void DropView::RegisterInChunks() {
    const Ref<ChunkManager> chunks = ChunkManager::Instance();
    if (!chunks) return;
    chunks->RegisterDynamicChunkableObject(Ref<IChunkableObject>(this), ChunkManagerLayerType::DropView);
    registeredInChunkManager = true;
}

void DropView::UnregisterFromChunks() {
    if (!registeredInChunkManager) return;
    registeredInChunkManager = false;
    if (const Ref<ChunkManager> chunks = ChunkManager::Instance())
        chunks->UnregisterDynamicChunkableObject(Ref<IChunkableObject>(this), ChunkManagerLayerType::DropView);
}

}  // namespace hollowmere
