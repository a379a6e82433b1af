/*
 * Keeps the material slots of one mesh up to date and runs its tree animations. Each change of
 * look is stored here and then pushed through `ApplyMaterials` to every slot. A chop or a fall is
 * a tween from 0 to 1 whose steps write a phase and reapply the materials. A fall cancels a
 * running chop, while a chop is refused during a fall. Falls are also kept in a set shared by all
 * meshes, so they can be paused together, and a timer runs the action of a fall apart from its
 * tween.
 */
#include "game/world/objects/Object3DMesh.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "game/foundation/MireTimer.h"
#include "game/world/objects/FXSettings.h"
#include "game/world/objects/GlobalResources.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DSubMesh.h"

namespace hollowmere {

REFLECT(Object3DMesh, Behaviour) {
    FIELD(subMeshes);
    FIELD(isBlueReplacingToColor);
    FIELD(treeHeight);
    FIELD(keepsOwnMaterial);
    METHOD(Editor_PlayAnimationChop);
    METHOD(Editor_PlayAnimationDestruction);
}

namespace {

// Phases below this count as standing.
constexpr float STANDING_PHASE = 0.01f;

// Falls back to one shared set of default settings when the resources or their settings are
// absent, so callers need no null check.
Ref<FXSettings> Settings() {
    const Ref<GlobalResources> resources = GlobalResources::Instance();
    if (resources && resources->fxSettings) return resources->fxSettings;
    static const Ref<FXSettings> defaults = New<FXSettings>();
    return defaults;
}

}  // namespace

// A new mesh starts with one slot.
Object3DMesh::Object3DMesh() { subMeshes.Add(New<Object3DSubMesh>()); }

OrderedSet<Ref<Tween>>& Object3DMesh::TweensDestruct() {
    static OrderedSet<Ref<Tween>> tweens;
    return tweens;
}

void Object3DMesh::OnFirstFrame() { TryInit(); }

// Gives the borrowed transparent material back, then stops the tweens and the timer, whose
// callbacks are bound to this mesh.
void Object3DMesh::OnDestroy() {
    GlobalResources::TryReleaseTransparentMaterialFor(this);
    StopAnimations();
}

void Object3DMesh::TryInit() {
    if (initialized) return;
    InitSubMeshes();
    ApplyMaterials();
    initialized = true;
}

// Unlike `TryInit` it runs on every call and does not set `initialized`, so a first `TryInit`
// after it sets the slots up once more.
void Object3DMesh::CustomInit() {
    InitSubMeshes();
    ApplyMaterials();
}

void Object3DMesh::InitSubMeshes() {
    const Ref<Renderer> meshRenderer = ObjRenderer();
    for (int i = 0; i < subMeshes.Count(); ++i) {
        // Each slot learns its position in the list, which must therefore follow the order of the
        // renderer's materials.
        if (subMeshes[i]) subMeshes[i]->Init(this, meshRenderer, i);
    }
}

void Object3DMesh::ApplyMaterials() {
    for (const Ref<Object3DSubMesh>& slot : subMeshes) {
        if (slot) slot->ApplyMaterial();
    }
}

void Object3DMesh::SetTransparency(float value) {
    transparencyValue = value;
    ApplyMaterials();
}

// The tint goes straight to the slots, without `ApplyMaterials`; the stored copy serves the
// getters.
void Object3DMesh::SetSelectionTint(Color color, float amount) {
    selectionTintColor = color;
    selectionTintAmount = amount;
    for (const Ref<Object3DSubMesh>& slot : subMeshes) {
        if (slot) slot->SetSelectionTint(color, amount);
    }
}

void Object3DMesh::SetLutTexture(const Ref<Texture>& texture) {
    for (const Ref<Object3DSubMesh>& slot : subMeshes) {
        if (slot) slot->SetLutTexture(texture);
    }
}

void Object3DMesh::ReplaceBlueToColor() {
    isBlueReplacingToColor = true;
    ApplyMaterials();
}

void Object3DMesh::ReplaceBlueToTransparent() {
    isBlueReplacingToColor = false;
    ApplyMaterials();
}

Ref<Renderer> Object3DMesh::ObjRenderer() {
    // Looked up on first use, and again if the renderer held weakly has gone.
    if (!objRenderer) objRenderer = GetComponent<Renderer>();
    return objRenderer;
}

Ref<Object3DSubMesh> Object3DMesh::GetSubMesh(int index) const {
    return subMeshes.HasIndex(index) ? subMeshes[index] : nullptr;
}

int Object3DMesh::GetSubMeshIndex(const Ref<Object3DSubMesh>& subMesh) const { return subMeshes.IndexOf(subMesh); }

bool Object3DMesh::IsATree() const {
    return subMeshes.Any(
        [](const Ref<Object3DSubMesh>& slot) { return slot && slot->Type() == Object3DSubMesh::MeshType::TreeCrown; });
}

// Both phases return to 0, so a new animation starts from the standing look even after an earlier
// fall left its last phase.
void Object3DMesh::SetAnimationStart() {
    isTreeDestructing = true;
    treeChoppingPhase = 0;
    treeDestructionPhase = 0;
}

void Object3DMesh::PlayAnimationChop(Callback<> onAction) {
    // A refused chop does not run `onAction` either.
    if (tweenDestruct) return;
    // A second chop during the first starts the shake again from 0.
    if (tweenChop) tweenChop->Kill();
    SetAnimationStart();
    tweenChop = Tweens::Value(0.0f, 1.0f, Settings()->treeChopAnimLen, {this, &Object3DMesh::SetChopPhase});
    tweenChop->OnComplete({this, &Object3DMesh::HandleChopComplete});
    if (onAction) onAction();
}

void Object3DMesh::SetChopPhase(float phase) {
    treeChoppingPhase = phase;
    ApplyMaterials();
}

void Object3DMesh::HandleChopComplete() {
    treeChoppingPhase = 0;
    // A phase of 0.005 counts as standing and ends the animated look; a phase of 0.3 would keep
    // it.
    if (treeDestructionPhase < STANDING_PHASE) isTreeDestructing = false;
    tweenChop = nullptr;
    ApplyMaterials();
}

// Starting again replaces a fall in progress: its tween is killed and its pending action is
// dropped without running. The tween's length grows with `treeHeight`, but the delay of the action
// does not: with the default settings a tree of height 4 falls for 4 seconds and its action runs
// after 0.8.
void Object3DMesh::PlayAnimationDestruction(Callback<> onAction, bool restoreOnComplete) {
    CancelDestructionActionTimer();
    if (tweenChop) tweenChop->Kill();
    tweenChop = nullptr;
    if (tweenDestruct) {
        ForgetDestructionTween();
    }
    SetAnimationStart();
    const Ref<FXSettings> settings = Settings();
    tweenDestruct = Tweens::Value(0.0f, 1.0f, settings->GetTreeDestroyAnimLen(treeHeight),
                                  {this, &Object3DMesh::SetDestructionPhase});
    tweenDestruct->OnComplete(restoreOnComplete ? Callback<>(this, &Object3DMesh::HandleDestructionRestoredComplete)
                                                : Callback<>(this, &Object3DMesh::HandleDestructionComplete));
    // Must be added after the tween is made and taken out before `tweenDestruct` is cleared, since
    // the set is searched by that reference.
    TweensDestruct().Add(tweenDestruct);
    if (onAction) {
        destructionAction = std::move(onAction);
        destructionActionTimerId =
            MireTimer::AddTimer(settings->treeDestroyActionTime, {this, &Object3DMesh::RunDestructionAction});
    }
}

// The id and the stored action are cleared before the call, so an action that starts another fall
// finds no spent timer to stop, and whatever it stores is not wiped afterwards.
void Object3DMesh::RunDestructionAction() {
    destructionActionTimerId = -1;
    const Callback<> action = std::move(destructionAction);
    destructionAction = nullptr;
    if (action) action();
}

void Object3DMesh::SetDestructionPhase(float phase) {
    treeDestructionPhase = phase;
    ApplyMaterials();
}

// Without a restore the tree stays felled, at its last phase.
void Object3DMesh::HandleDestructionComplete() {
    // Removal comes first because it needs the reference that the next line clears.
    TweensDestruct().Remove(tweenDestruct);
    tweenDestruct = nullptr;
    ApplyMaterials();
}

void Object3DMesh::HandleDestructionRestoredComplete() {
    TweensDestruct().Remove(tweenDestruct);
    tweenDestruct = nullptr;
    treeDestructionPhase = 0;
    ApplyMaterials();
}

// Also called with no fall in progress, hence the test before `Kill`.
void Object3DMesh::ForgetDestructionTween() {
    TweensDestruct().Remove(tweenDestruct);
    if (tweenDestruct) tweenDestruct->Kill();
    tweenDestruct = nullptr;
}

// An id of -1 means that no timer is pending, so repeated calls do nothing more. The action is
// dropped, not run.
void Object3DMesh::CancelDestructionActionTimer() {
    if (destructionActionTimerId != -1) MireTimer::Stop(destructionActionTimerId);
    destructionActionTimerId = -1;
    destructionAction = nullptr;
}

// A part can go back to its pool in the middle of a fall, and the next object made from it must not go on falling.
void Object3DMesh::ResetAnimValues() {
    // Tweens stop before the phases are cleared, or a later step could write a phase back.
    StopAnimations();
    isTreeDestructing = false;
    treeChoppingPhase = 0;
    treeDestructionPhase = 0;
    ApplyMaterials();
}

void Object3DMesh::SetDestructionTweenPauseState(bool isPaused) {
    // Walks a snapshot, so the loop does not depend on the shared set staying unchanged.
    for (const Ref<Tween>& tween : TweensDestruct().Snapshot()) {
        if (!tween) continue;
        if (isPaused) {
            tween->Pause();
        } else {
            tween->Play();
        }
    }
}

// Leaves the phases and `isTreeDestructing` as they are; `ResetAnimValues` clears them too.
void Object3DMesh::StopAnimations() {
    CancelDestructionActionTimer();
    if (tweenChop) tweenChop->Kill();
    tweenChop = nullptr;
    ForgetDestructionTween();
}

// Previews run on the whole model when there is one.
void Object3DMesh::Editor_PlayAnimationChop() {
    const Ref<Object3D> model = GetComponentInParent<Object3D>();
    if (!model) return PlayAnimationChop();
    for (const Ref<Object3DMesh>& mesh : model->Object3DMeshes()) {
        if (mesh) mesh->PlayAnimationChop();
    }
}

void Object3DMesh::Editor_PlayAnimationDestruction() {
    const Ref<Object3D> model = GetComponentInParent<Object3D>();
    // Previews ask for the restore, so the tree stands again afterwards.
    if (!model) return PlayAnimationDestruction({}, true);
    for (const Ref<Object3DMesh>& mesh : model->Object3DMeshes()) {
        if (mesh) mesh->PlayAnimationDestruction({}, true);
    }
}

}  // namespace hollowmere
