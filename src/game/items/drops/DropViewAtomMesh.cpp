/*
 * Shows the look of a big item or a zombie's body in one of two modes. A resident atom switches
 * looks of its own on and off; a shared atom borrows them from BigDropViewPools, hangs them under
 * its mounts and hands them back before it borrows again. Whichever look is chosen becomes
 * displayedElement, which the count text, the highlight and the ground pose work on, so these
 * follow an activation. The borrowed fields record what ReturnBorrowed owes to the pools.
 * PrepareSharedViewPools turns a resident atom into a shared one by giving its looks away.
 */
#include "game/items/drops/DropViewAtomMesh.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/VisualConsts.h"
#include "game/items/drops/BigDropViewPools.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/DropViewAtomMeshElement.h"
#include "game/rendering/sprites/SpriteUtilities.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/zombies/HalloweenHeadSkinOverride.h"

namespace hollowmere {
namespace {

constexpr std::string_view VIEWS_MOUNT = "Views";
constexpr std::string_view COLLISIONS_MOUNT = "Collisions";
// The pose numbers are part of the body names and are also the keys under which the pools hand out
// pose containers.
constexpr int OVERHEAD_POSE = 1;
constexpr int DROP_POSE = 2;
// A look drawn with sprites instead of meshes is lit up while the player targets it, such as a log on the grass that
// has no words of its own. A sprite's own colour can only darken it, so the light is added in the world's sprite
// shader: a warm glow over the whole picture, gone again when he turns away.
constexpr std::string_view SPRITE_GLOW = "_AdditiveTintColor";
constexpr Color SPRITE_GLOW_ON{1.0F, 0.85F, 0.45F, 0.3F};
constexpr Color SPRITE_GLOW_OFF{0, 0, 0, 0};

void SetObjectActive(const Ref<Component>& component, bool active) {
    if (component) component->GetSceneObject()->SetActive(active);
}

void Place(const Ref<Transform>& transform, const Ref<Transform>& parent, Vector3 position, Quaternion rotation,
           Vector3 scale) {
    // The parent comes first because the three values are local to it: a pose stored with a pooled
    // view is meant relative to the mount.
    transform->SetParent(parent, Keep::Local);
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
    transform->SetLocalScale(scale);
}

void EnableCollidersBelow(const Ref<SceneObject>& root) {
    if (!root) return;
    for (const Ref<Collider>& collider : root->GetComponentsInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(true);
}

}  // namespace

REFLECT(DropViewAtomMesh, DropViewAtomBase) {
    FIELD(elements);
    FIELD(defaultElement);
    FIELD(zombieOverheadContainer);
    FIELD(zombieDropContainer);
    FIELD(zombieOverheadCollider);
    FIELD(zombieDropCollider);
    FIELD(zombieWorkerOverheadTemplates);
    FIELD(zombieWorkerDropTemplates);
    FIELD(boxElement);
    FIELD(isOverhead);
    FIELD(useSharedViewPools);
    FIELD(isPhysical);
}

// Pose 2 with head id "7" gives "drops_item_zombie_pose2_t7". Templates, cached bodies and pooled
// bodies are all looked up by this name, so a change here must match the names of those objects.
std::string DropViewAtomMesh::ZombieBodyName(int pose, std::string_view headId) {
    return Format("drops_item_zombie_pose{0}_t{1}", pose, headId);
}

Ref<DropViewAtomMeshElement> DropViewAtomMesh::MeshElement() const { return displayedElement.Get(); }

// Concerns shared atoms alone. Being under a drop view makes the atom physical; anywhere else
// isPhysical keeps the value it had, and the collisions mount is then switched to match.
void DropViewAtomMesh::OnEnable() {
    if (!useSharedViewPools) return;
    DropView::EnsureDropViewPools();
    if (GetComponentInParent<DropView>(Inactive::Include)) isPhysical = true;
    ApplyPhysicsState();
}

// Finds the mount once and keeps it weakly, so a destroyed mount is looked for again. If the plain
// search fails, the whole hierarchy is walked and the last object with the name wins. The result
// may be none, and callers then hang the look on the atom itself.
Ref<Transform> DropViewAtomMesh::ViewsMount() {
    if (const Ref<Transform> mount = viewsMount.Get()) return mount;
    Ref<Transform> mount = GetTransform()->Find(VIEWS_MOUNT);
    if (!mount) {
        for (const Ref<Transform>& child : GetComponentsInChildren<Transform>(Inactive::Include))
            if (child->GetSceneObject()->Name() == VIEWS_MOUNT && child != GetTransform()) mount = child;
    }
    viewsMount = mount;
    return mount;
}

// Unlike the views mount, this one gets no search through the whole hierarchy. Without it,
// borrowed colliders are hung on the atom itself.
Ref<Transform> DropViewAtomMesh::CollisionsMount() {
    if (const Ref<Transform> mount = collisionsMount.Get()) return mount;
    collisionsMount = GetTransform()->Find(COLLISIONS_MOUNT);
    return collisionsMount.Get();
}

// Every pose number except the overhead one counts as the drop pose. For a shared atom, none here
// means that the pose has to come from the pool.
Ref<DropViewAtomMeshZombieContainer> DropViewAtomMesh::PoseContainer(int pose) const {
    return pose == OVERHEAD_POSE ? zombieOverheadContainer.Get() : zombieDropContainer.Get();
}

void DropViewAtomMesh::Activate(std::string newIconId) {
    if (useSharedViewPools) {
        ActivateShared(newIconId);
    } else {
        ActivateResident(newIconId);
    }
    // Comes last because both branches decide which look is displayed, and lying or standing is
    // applied to that look.
    PoseDisplayedLook();
}

// On the ground, that is: a drop that floats down the river stands up in the water.
bool DropViewAtomMesh::LiesInTheWorld() const {
    // An overhead atom counts as carried even when it sits under a drop view.
    const Ref<DropView> drop = isOverhead ? nullptr : GetComponentInParent<DropView>(Inactive::Include);
    return drop && !drop->IsRiverDump();
}

// A thing lying on the ground is drawn flat on it, so that the upper rows of its picture, which show its far side,
// are not drawn over whoever stands just behind it. Carried, or shown on a station, the same look stands up; the
// looks are shared between both, so each showing sets it again.
void DropViewAtomMesh::PoseDisplayedLook() {
    const Ref<DropViewAtomMeshElement> look = displayedElement.Get();
    if (!look) return;
    if (LiesInTheWorld()) {
        LayFlat(look);
    } else {
        StandUp(look);
    }
}

namespace {

// Over the ground's own pictures, the belts and the thing's own shadow, which lie at order 0 and 1.
constexpr int LYING_SORTING_ORDER = 5;
// Above the ground map's layers, which are lifted a little each over the one below.
constexpr float LYING_HEIGHT = 0.05f;

Ref<SpriteRenderer> PictureOf(const Ref<DropViewAtomMeshElement>& look) {
    return look ? look->GetComponent<SpriteRenderer>() : nullptr;
}

// From where the look stands, down to the ground and as far back as shows the picture in the same place on screen.
Vector3 WayToTheGround(const Ref<DropViewAtomMeshElement>& look, float groundY) {
    // The way is a difference in world space, so that it can be added when the look is laid down
    // and subtracted again when it stands up. With the ground at height 2, the point aimed at lies
    // at 2.05.
    const Vector3 standing = look->GetTransform()->Position();
    return VisualConsts::ProjectElevationPointToGround(standing, groundY + LYING_HEIGHT) - standing;
}

}  // namespace

// The sprite's pose doubles as the mark that the shift has been applied: a look that already lies
// is left alone, or it would slide further with each call. Looks without a sprite on their own
// object, such as meshes, are not touched.
void DropViewAtomMesh::LayFlat(const Ref<DropViewAtomMeshElement>& look) {
    const Ref<SpriteRenderer> picture = PictureOf(look);
    if (!picture || picture->pose == SpritePose::Ground) return;
    // The shift is kept on the look, not on the atom, because a pooled look can be laid down by
    // one atom and later be shown by another. The ground height is that of the atom, not of the
    // look.
    look->flatShift = WayToTheGround(look, GetTransform()->Position().y);
    const Ref<Transform> place = look->GetTransform();
    place->SetPosition(place->Position() + look->flatShift);
    picture->pose = SpritePose::Ground;
    picture->sortingOrder = LYING_SORTING_ORDER;
}

void DropViewAtomMesh::StandUp(const Ref<DropViewAtomMeshElement>& look) {
    const Ref<SpriteRenderer> picture = PictureOf(look);
    if (!picture || picture->pose != SpritePose::Ground) return;
    const Ref<Transform> place = look->GetTransform();
    // The stored shift is taken off instead of being worked out anew, since the projection of the
    // lying position would not give back the way it came.
    place->SetPosition(place->Position() - look->flatShift);
    look->flatShift = Vector3::ZERO;
    picture->pose = SpritePose::Upright;
    picture->sortingOrder = 0;
}

// Switches off the pose containers and also each body inside them, so that a container switched on
// again shows just the body chosen next.
void DropViewAtomMesh::SwitchOffZombieLooks() {
    for (const int pose : {OVERHEAD_POSE, DROP_POSE}) {
        const Ref<DropViewAtomMeshZombieContainer> container = PoseContainer(pose);
        if (!container) continue;
        container->GetSceneObject()->SetActive(false);
        if (const Ref<Transform> inner = container->container.Get())
            for (const Ref<DropViewAtomMeshElement>& look :
                 inner->GetComponentsInChildren<DropViewAtomMeshElement>(Inactive::Include))
                SetObjectActive(look, false);
    }
    // The caches also reach bodies that were made directly under a pose container because it has
    // no inner transform.
    for (const auto* cache : {&cachedZombieOverheadElements, &cachedZombieDropElements})
        for (const auto& [name, look] : *cache) SetObjectActive(look.Get(), false);
}

void DropViewAtomMesh::SwitchOffResidentLooks() {
    for (const Weak<DropViewAtomMeshElement>& element : elements) SetObjectActive(element.Get(), false);
    SetObjectActive(defaultElement.Get(), false);
    SetObjectActive(boxElement.Get(), false);
}

// Everything is switched off before one look is switched on, so two looks do not overlap. With no
// look of that name the placeholder is shown, but the atom still stores the icon id that was asked
// for.
void DropViewAtomMesh::ActivateResident(const std::string& newIconId) {
    SwitchOffZombieLooks();
    SwitchOffResidentLooks();
    Ref<DropViewAtomMeshElement> chosen = FindResidentLook(newIconId);
    if (!chosen) {
        chosen = defaultElement.Get();
        Log::Error("Not found element for item icon id: " + newIconId + ", using placeholder");
    }
    if (chosen) {
        displayedElement = chosen;
        SetObjectActive(chosen, true);
    }
    DropViewAtomBase::Activate(newIconId);
}

// The last of the resident looks with that name, then the children of the views mount.
Ref<DropViewAtomMeshElement> DropViewAtomMesh::FindResidentLook(const std::string& iconId) const {
    Ref<DropViewAtomMeshElement> found;
    for (const Weak<DropViewAtomMeshElement>& element : elements)
        if (const Ref<DropViewAtomMeshElement> live = element.Get(); live && live->GetSceneObject()->Name() == iconId)
            found = live;
    return found;
}

// Lets a shared atom prefer a look it holds itself to one from the pool: first the listed
// elements, then the direct children of the views mount. Returns false, with nothing changed, when
// there is none.
bool DropViewAtomMesh::TryShowResidentInSharedMode(const std::string& iconId) {
    Ref<DropViewAtomMeshElement> resident = FindResidentLook(iconId);
    if (const Ref<Transform> mount = viewsMount.Get(); !resident && mount) {
        for (int index = 0; index < mount->ChildCount() && !resident; ++index) {
            const Ref<Transform> child = mount->GetChild(index);
            const Ref<DropViewAtomMeshElement> look = child->GetComponent<DropViewAtomMeshElement>();
            // A borrowed look hangs under the same mount, and it must not be mistaken for one that
            // belongs to the atom.
            if (look && look != borrowedElement.Get() && child->GetSceneObject()->Name() == iconId) resident = look;
        }
    }
    if (!resident) return false;
    // The insertion succeeds just the first time for an icon id, which keeps the warning from
    // repeating at each showing.
    if (warnedResidentViews.insert(iconId).second) {
        Log::Warning("[DropViewAtomMesh] [" + GetSceneObject()->Name() + "] already has view [" + iconId +
                     "]. Not taking it from the pool.");
    }
    SwitchOffResidentLooks();
    SetObjectActive(resident, true);
    displayedElement = resident;
    return true;
}

// Gives back the old look, then tries the atom's own looks, then the pool.
void DropViewAtomMesh::ActivateShared(const std::string& newIconId) {
    if (!BigDropViewPools::IsReady()) DropView::EnsureDropViewPools();
    // Called for its effect: it fills viewsMount, which TryShowResidentInSharedMode reads without
    // searching for it.
    ViewsMount();
    // The old look goes back before a new one is taken, because the borrowed fields have room for
    // one look and overwriting them would lose the way back to its pool.
    ReturnBorrowed();
    if (TryShowResidentInSharedMode(newIconId)) {
        DropViewAtomBase::Activate(newIconId);
        ApplyPhysicsState();
        return;
    }
    // A pose container that the atom still owns may be showing a body from an earlier activation.
    SetObjectActive(zombieOverheadContainer.Get(), false);
    SetObjectActive(zombieDropContainer.Get(), false);
    TakenView taken;
    // False means that not even a placeholder could be had. The icon id is stored all the same,
    // and nothing is borrowed.
    if (!BigDropViewPools::TryTakeView(newIconId, taken)) {
        Log::Error("Not found element for item icon id: " + newIconId + ", placeholder is missing");
        DropViewAtomBase::Activate(newIconId);
        return;
    }
    if (taken.usedFallback) Log::Error("Not found element for item icon id: " + newIconId + ", using placeholder");
    AttachBorrowedView(taken);
    DropViewAtomBase::Activate(newIconId);
    ApplyPhysicsState();
}

// Hangs the look under the views mount and its colliders under the collisions mount, each with the
// local pose that came with it. This separation lets ApplyPhysicsState switch the colliders
// without hiding the look.
void DropViewAtomMesh::AttachBorrowedView(const TakenView& taken) {
    const Ref<DropViewAtomMeshElement> look = taken.element;
    const Ref<Transform> views = ViewsMount();
    Place(look->GetTransform(), views ? views : GetTransform(), taken.viewLocalPosition, taken.viewLocalRotation,
          taken.viewLocalScale);
    const Ref<SceneObject> colliders = look->colliderContainer.Get();
    if (taken.hasCollider && colliders) {
        const Ref<Transform> mount = CollisionsMount();
        Place(colliders->GetTransform(), mount ? mount : GetTransform(), taken.colliderLocalPosition,
              taken.colliderLocalRotation, taken.colliderLocalScale);
    }
    look->GetSceneObject()->SetActive(true);
    // Two calls are needed because the collider container may have just been moved out of the
    // look, where a search from the look no longer finds it.
    EnableCollidersBelow(look->GetSceneObject());
    EnableCollidersBelow(colliders);
    ApplyPhysicsState();
    borrowedElement = look;
    // The pool id is kept as it was handed out: when a placeholder was given, the requested icon
    // id would not tell where the look belongs.
    borrowedPoolId = taken.poolId;
    borrowedIsZombie = false;
    displayedElement = look;
}

// A shared atom's colliders are live exactly while it is physical; a resident one leaves its mount alone.
void DropViewAtomMesh::ApplyPhysicsState() {
    if (!useSharedViewPools) return;
    if (const Ref<Transform> mount = CollisionsMount()) mount->GetSceneObject()->SetActive(isPhysical);
}

// Undoes what showing did to the borrowed look and pose, then releases them. It can be called at
// any time: with nothing borrowed it returns at once and leaves displayedElement alone. A pose
// without a body is handled too, which ActivatePooledZombie relies on when no body can be had.
void DropViewAtomMesh::ReturnBorrowed() {
    const Ref<DropViewAtomMeshElement> look = borrowedElement.Get();
    const Ref<DropViewAtomMeshZombieContainer> pose = borrowedPose.Get();
    if (!look && !pose) return;
    const bool wasZombie = borrowedIsZombie;
    if (look) {
        // Works on displayedElement, so it has to run before that field is cleared below.
        SetInteractionState(false);
        // A look that went back lying would keep its ground pose while the next borrower places it
        // anew, and LayFlat would then skip the shift it needs.
        StandUp(look);
        for (const Ref<Renderer>& renderer : look->GetComponentsInChildren<Renderer>(Inactive::Include))
            renderer->forceRenderingOff = false;
        if (const Ref<SpriteText> text = look->spriteText.Get()) text->SetText({});
        // A body's text and colliders are lent by its pose container, which goes back separately.
        // Left set, they would tie the body to a pose that another atom may be using.
        if (wasZombie) {
            look->spriteText = nullptr;
            look->physicsCollider = nullptr;
            look->colliderContainer = nullptr;
        } else {
            const Ref<SceneObject> colliders = look->colliderContainer.Get();
            // The colliders were hung apart from the look, so both roots are walked.
            for (const Ref<SceneObject>& root : {look->GetSceneObject(), colliders}) {
                if (!root) continue;
                for (const Ref<Collider>& collider : root->GetComponentsInChildren<Collider>(Inactive::Include))
                    collider->SetExcludedLayers(collider->ExcludedLayers() & ~MireConsts::Layers::DROP_MASK);
            }
            // The colliders rejoin their look so that both travel to the pool together. Their
            // local pose does not matter here, because the next borrower sets it again when it
            // places them.
            if (colliders) colliders->GetTransform()->SetParent(look->GetTransform(), Keep::World);
        }
    }
    // Copied first, since the fields are emptied before the release and the release still needs
    // the id.
    const std::string poolId = borrowedPoolId;
    borrowedElement = nullptr;
    borrowedPoolId.clear();
    borrowedIsZombie = false;
    displayedElement = nullptr;
    lastDisplayedZombieElement = nullptr;
    // The body goes back before the pose, because it hangs inside the pose's container.
    if (look) BigDropViewPools::Release(poolId, look);
    if (pose) {
        if (const Ref<SpriteText> text = pose->spriteText.Get()) text->SetText({});
        if (const Ref<SceneObject> colliders = pose->colliderContainer.Get())
            colliders->GetTransform()->SetParent(pose->GetTransform(), Keep::World);
        pose->GetSceneObject()->SetActive(false);
        const int poseId = borrowedPoseId;
        borrowedPose = nullptr;
        borrowedPoseId = 0;
        BigDropViewPools::ReleasePose(poseId, pose);
    }
    if (wasZombie) {
        SetObjectActive(zombieOverheadContainer.Get(), false);
        SetObjectActive(zombieDropContainer.Get(), false);
    }
}

// A shared atom gives its look back, while a resident one switches its looks off and keeps them
// for the next showing.
void DropViewAtomMesh::Deactivate() {
    if (useSharedViewPools) {
        ReturnBorrowed();
        SetObjectActive(zombieOverheadContainer.Get(), false);
        SetObjectActive(zombieDropContainer.Get(), false);
    } else {
        // The highlight is cleared while displayedElement is still set; afterwards there would be
        // no look to clear it from. In the other branch ReturnBorrowed does this.
        SetInteractionState(false);
        SetObjectActive(displayedElement.Get(), false);
        SwitchOffZombieLooks();
    }
    displayedElement = nullptr;
    lastDisplayedZombieElement = nullptr;
    DropViewAtomBase::Deactivate();
}

// A look with a 3D object is highlighted by recolouring the blue of its meshes and any other by
// the sprite glow, not by both. Without a displayed look the call has no effect and is not
// remembered for the next one.
void DropViewAtomMesh::SetInteractionState(bool isUnderInteraction) {
    const Ref<DropViewAtomMeshElement> look = displayedElement.Get();
    if (!look) return;
    if (const Ref<Object3D> object = look->object3D.Get()) {
        for (const Weak<Object3DMesh>& mesh : object->Object3DMeshes())
            if (const Ref<Object3DMesh> live = mesh.Get()) {
                if (isUnderInteraction) {
                    live->ReplaceBlueToColor();
                } else {
                    live->ReplaceBlueToTransparent();
                }
            }
        return;
    }
    for (const Ref<SpriteRenderer>& renderer : look->GetComponentsInChildren<SpriteRenderer>())
        renderer->PropertyBlock().SetColor(SPRITE_GLOW, isUnderInteraction ? SPRITE_GLOW_ON : SPRITE_GLOW_OFF);
}

// The text belongs to the look on show and changes with it, so a count has to be applied after the
// activation, not before.
Ref<SpriteText> DropViewAtomMesh::GetSpriteText() const {
    const Ref<DropViewAtomMeshElement> look = displayedElement.Get();
    return look ? look->spriteText.Get() : nullptr;
}

void DropViewAtomMesh::ActivateZombie(std::string headIconId, const Ref<Texture>& lutTexture) {
    ActivateZombiePose(isOverhead ? OVERHEAD_POSE : DROP_POSE, headIconId, lutTexture);
}

void DropViewAtomMesh::ActivateZombieOverhead(std::string headIconId, const Ref<Texture>& lutTexture) {
    ActivateZombiePose(OVERHEAD_POSE, headIconId, lutTexture);
}

void DropViewAtomMesh::ActivateZombieDrop(std::string headIconId, const Ref<Texture>& lutTexture) {
    ActivateZombiePose(DROP_POSE, headIconId, lutTexture);
}

// A shared atom takes a zombie from the pools when it has no container of its own for the pose. If
// it still has one, it uses its own bodies and warns once per pose.
void DropViewAtomMesh::ActivateZombiePose(int pose, const std::string& headIconId, const Ref<Texture>& lutTexture) {
    if (useSharedViewPools && !PoseContainer(pose)) {
        ActivatePooledZombie(pose, headIconId, lutTexture);
        PoseDisplayedLook();
        return;
    }
    if (useSharedViewPools && warnedResidentPoses.insert(pose).second) {
        Log::Warning(Format("[DropViewAtomMesh] [{0}] already has zombie pose [{1}]. Not taking it from the pool.",
                            GetSceneObject()->Name(), pose));
    }
    ActivateResidentZombie(pose, headIconId, lutTexture);
    PoseDisplayedLook();
}

// Finds the body template by pose and resolved head, then shows this atom's copy of it inside the
// pose container.
void DropViewAtomMesh::ActivateResidentZombie(int pose, const std::string& headIconId, const Ref<Texture>& lutTexture) {
    SetObjectActive(zombieOverheadContainer.Get(), false);
    SetObjectActive(zombieDropContainer.Get(), false);
    const std::string resolved = HalloweenHeadSkinOverride::ResolveDropIconId(headIconId);
    const std::string name = ZombieBodyName(pose, resolved);
    const auto& templates = pose == OVERHEAD_POSE ? zombieWorkerOverheadTemplates : zombieWorkerDropTemplates;
    Ref<DropViewAtomMeshElement> bodyTemplate;
    for (const Weak<DropViewAtomMeshElement>& candidate : templates) {
        const Ref<DropViewAtomMeshElement> live = candidate.Get();
        if (live && live->GetSceneObject()->Name() == name) {
            bodyTemplate = live;
            break;
        }
    }
    const Ref<DropViewAtomMeshZombieContainer> container = PoseContainer(pose);
    // Without both a template and a container no body is prepared, and the icon id is still stored
    // at the end.
    if (bodyTemplate && container) {
        SwitchOffResidentLooks();
        SwitchOffZombieLooks();
        container->GetSceneObject()->SetActive(true);
        const Ref<DropViewAtomMeshElement> look = CachedZombieLook(pose, name, bodyTemplate);
        look->GetTransform()->SetLocalPosition(Vector3::ZERO);
        lastDisplayedZombieElement = look;
        displayedElement = look;
        // Text and collider belong to the pose, not to the body, so they are assigned again at
        // each showing.
        look->spriteText = container->spriteText;
        look->physicsCollider = pose == OVERHEAD_POSE ? zombieOverheadCollider : zombieDropCollider;
        look->GetSceneObject()->SetActive(true);
        // The palette was chosen for the head that was asked for. When the override puts another
        // head in its place, the body is shown without it.
        ApplyPalette(look, resolved == headIconId ? lutTexture : nullptr);
    }
    // The head id as requested is stored, not the resolved one, so IconId gives callers back what
    // they passed.
    DropViewAtomBase::Activate(headIconId);
}

// Body looks made once stay under their pose for the atom's life.
Ref<DropViewAtomMeshElement> DropViewAtomMesh::CachedZombieLook(int pose, const std::string& name,
                                                                const Ref<DropViewAtomMeshElement>& bodyTemplate) {
    auto& cache = pose == OVERHEAD_POSE ? cachedZombieOverheadElements : cachedZombieDropElements;
    const Ref<DropViewAtomMeshZombieContainer> container = PoseContainer(pose);
    // Without an inner transform the bodies hang directly on the pose container. The container
    // itself must exist, which the caller has checked.
    const Ref<Transform> inner = container->container.Get() ? container->container.Get() : container->GetTransform();
    const auto cached = cache.find(name);
    // On a miss, bodies already lying in the container are taken into the cache by object name
    // before a new one is made.
    if (cached == cache.end() || !cached->second.Get()) {
        for (const Ref<DropViewAtomMeshElement>& look :
             inner->GetComponentsInChildren<DropViewAtomMeshElement>(Inactive::Include))
            if (!cache.contains(look->GetSceneObject()->Name())) cache[look->GetSceneObject()->Name()] = look;
    }
    // The cache holds weak references, so a name that is present may still stand for a destroyed
    // body.
    if (const auto found = cache.find(name); found != cache.end() && found->second.Get()) return found->second.Get();
    const Ref<SceneObject> made = Instantiate(bodyTemplate->GetSceneObject(), inner);
    // The copy takes the template's name, because the scan above recognises bodies by the names of
    // their objects.
    made->SetName(name);
    const Ref<DropViewAtomMeshElement> look = made->GetComponent<DropViewAtomMeshElement>();
    cache[name] = look;
    return look;
}

// Puts a zombie together from two pools: a pose container with text and colliders, and a body that
// goes inside it. If either is missing, the atom ends up with nothing borrowed but keeps the icon
// id.
void DropViewAtomMesh::ActivatePooledZombie(int pose, const std::string& headIconId, const Ref<Texture>& lutTexture) {
    ReturnBorrowed();
    const std::string resolved = HalloweenHeadSkinOverride::ResolveDropIconId(headIconId);
    const std::string name = ZombieBodyName(pose, resolved);
    TakenPose takenPose;
    if (!BigDropViewPools::TryTakePose(pose, takenPose)) {
        Log::Error(Format("[DropViewAtomMesh] Zombie pose [{0}] was not found in the pool", pose));
        DropViewAtomBase::Activate(headIconId);
        return;
    }
    const Ref<DropViewAtomMeshZombieContainer> container = takenPose.container;
    const Ref<Transform> views = ViewsMount();
    Place(container->GetTransform(), views ? views : GetTransform(), takenPose.localPosition, takenPose.localRotation,
          takenPose.localScale);
    const Ref<SceneObject> poseColliders = container->colliderContainer.Get();
    if (takenPose.hasCollider && poseColliders) {
        const Ref<Transform> mount = CollisionsMount();
        Place(poseColliders->GetTransform(), mount ? mount : GetTransform(), takenPose.colliderLocalPosition,
              takenPose.colliderLocalRotation, takenPose.colliderLocalScale);
    }
    container->GetSceneObject()->SetActive(true);
    // Recorded before the body is taken, so that ReturnBorrowed can hand the pose back if that
    // fails.
    borrowedPose = container;
    borrowedPoseId = pose;
    if (isPhysical) EnableCollidersBelow(poseColliders);
    Ref<DropViewAtomMeshElement> look;
    std::string poolId;
    const Ref<Transform> inner = container->container.Get();
    // The inner transform is tested first, so no body leaves the pool when there is no place to
    // hang it.
    if (!inner || !BigDropViewPools::TryTakeZombie(name, look, poolId)) {
        ReturnBorrowed();
        Log::Error("[DropViewAtomMesh] Zombie view [" + name + "] was not found in the pool");
        DropViewAtomBase::Activate(headIconId);
        return;
    }
    // Position and rotation are reset to those of the container, while the body keeps its own
    // scale.
    Place(look->GetTransform(), inner, Vector3::ZERO, Quaternion::IDENTITY, look->GetTransform()->LocalScale());
    // These three are lent by the pose for the time of the showing; ReturnBorrowed takes them off
    // the body again.
    look->spriteText = container->spriteText;
    look->colliderContainer = poseColliders;
    look->physicsCollider =
        poseColliders ? poseColliders->GetComponentInChildren<Collider>(Inactive::Include) : nullptr;
    look->GetSceneObject()->SetActive(true);
    borrowedElement = look;
    borrowedPoolId = poolId;
    borrowedIsZombie = true;
    displayedElement = look;
    lastDisplayedZombieElement = look;
    ApplyPalette(look, resolved == headIconId ? lutTexture : nullptr);
    DropViewAtomBase::Activate(headIconId);
    ApplyPhysicsState();
    if (isPhysical) EnableCollidersBelow(poseColliders);
}

// A missing texture is passed on instead of being skipped, because bodies are reused and may still
// wear the colours of an earlier head. Sprites are tried when the look has no 3D object, and a
// warning follows when it has neither.
void DropViewAtomMesh::ApplyPalette(const Ref<DropViewAtomMeshElement>& look, const Ref<Texture>& lutTexture) const {
    const std::string paletteName = lutTexture ? lutTexture->Name() : "null";
    const std::string prefix =
        "DropViewAtomMesh: Can't apply LUT [" + paletteName + "] to [" + look->GetSceneObject()->Name() + "], ";
    const Ref<Object3D> object = look->object3D.Get();
    if (!object && ApplyPaletteToSprites(look, lutTexture)) return;
    if (!object) {
        Log::Warning(prefix + "], object3D is missing");
        return;
    }
    if (object->Object3DMeshes().IsEmpty()) {
        Log::Warning(prefix + "], Object3DMeshes is empty");
        return;
    }
    for (const Weak<Object3DMesh>& mesh : object->Object3DMeshes()) {
        const Ref<Object3DMesh> live = mesh.Get();
        if (!live) {
            Log::Warning(prefix + "], Object3DMesh is null");
            // One dead mesh does not keep the others from being coloured.
            continue;
        }
        live->CustomInit();
        live->SetLutTexture(lutTexture);
    }
}

// A look drawn as a sprite takes the head's colour look-up through its renderer, as a character's parts do; false
// when it has no sprite to colour.
bool DropViewAtomMesh::ApplyPaletteToSprites(const Ref<DropViewAtomMeshElement>& look, const Ref<Texture>& lutTexture) {
    const List<Ref<SpriteRenderer>> sprites = look->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        ShaderValues& values = sprite->PropertyBlock();
        // With no texture the keyword is switched off and the texture set earlier stays in the
        // values.
        values.SetKeyword("USE_LUT_COLOR_REPLACE", static_cast<bool>(lutTexture));
        if (lutTexture) values.SetTexture("_ReplaceLUT", lutTexture);
    }
    return !sprites.IsEmpty();
}

// Turns a resident atom into the source of the shared pools. It does nothing if the atom is
// already shared, if the pools are ready or if it has no looks to give, and it stays resident when
// the extraction fails.
void DropViewAtomMesh::PrepareSharedViewPools() {
    if (useSharedViewPools || BigDropViewPools::IsReady()) return;
    const bool hasLooks = !elements.IsEmpty() || defaultElement.Get();
    if (!hasLooks) return;
    if (!BigDropViewPools::Extract(elements, defaultElement.Get(), zombieWorkerOverheadTemplates,
                                   zombieWorkerDropTemplates))
        return;
    isPhysical = true;
    BigDropViewPools::ExtractZombieContainers(zombieOverheadContainer.Get(), zombieDropContainer.Get());
    // The references are dropped because the looks now belong to the pools. An empty container is
    // also what makes ActivateZombiePose turn to the pool, and empty elements keep
    // FindResidentLook from finding a look that was given away.
    zombieOverheadContainer = nullptr;
    zombieDropContainer = nullptr;
    zombieOverheadCollider = nullptr;
    zombieDropCollider = nullptr;
    elements.Clear();
    defaultElement = nullptr;
    boxElement = nullptr;
    useSharedViewPools = true;
}

}  // namespace hollowmere
