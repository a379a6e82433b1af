/*
 * Maintains the tree links from both ends: a parent owns references to its child objects, a child
 * has a plain pointer back, and a scene lists the objects without a parent. SetParent checks a
 * request and MoveTo carries it out, taking the object out with Unlink and putting it in with
 * Link. Whatever changes one end of a link must change the other too.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

Ref<Transform> Transform::Parent() const { return parent; }

Ref<Transform> Transform::Root() const {
    const Transform* root = this;
    while (root->parent) root = root->parent;
    return root;
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    for (const Transform* candidate = this; candidate; candidate = candidate->parent) {
        if (candidate == ancestor.Get()) return true;
    }
    return false;
}

void Transform::SetParent(const Ref<Transform>& newParent, Keep keep) {
    Transform* target = newParent ? newParent.Get() : nullptr;
    if (target == parent) return;
    // IsChildOf counts the transform itself, so this also stops an object from becoming its own
    // parent. A circle would make the walks up the tree endless.
    if (target && (target->IsChildOf(this) || target->dying)) {
        Log::Error("[{0}] can't become a child of [{1}], which is {2}", Host().Path(), target->Host().Path(),
                   target->dying ? "being destroyed" : "a part of it");
        return;
    }
    MoveTo(target, target ? nullptr : Host().GetScene().Get(), keep);
}

void Transform::MoveTo(Transform* newParent, Scene* scene, Keep keep) {
    SceneObject& object = Host();
    if (object.dying) return;

    // The world pose has to be read while the old parent is still linked.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    Transform* formerParent = parent;
    Unlink();
    Link(newParent, scene);
    OnPlaced();
    if (keep == Keep::World) {
        // Scale comes last because SetWorldScale measures it under the rotation set here.
        SetPositionAndRotation(position, rotation);
        SetWorldScale(scale);
    }

    object.RefreshActivity();
    object.AnnounceNewParent();
    if (formerParent) formerParent->host->AnnounceNewChildren();
    if (newParent) newParent->host->AnnounceNewChildren();
}

// Without a parent the object becomes a root of `scene`; without that too, it is the root of a template.
void Transform::Link(Transform* newParent, Scene* scene) {
    parent = newParent;
    if (parent) {
        parent->children.emplace_back(host);
    } else if (scene) {
        scene->AddRoot(*host);
    }
    Invalidate();
}

void Transform::Unlink() {
    if (parent) {
        // The index must be found before `parent` is cleared.
        parent->children.erase(parent->children.begin() + SiblingIndex());
        parent = nullptr;
    } else if (host->scene) {
        host->scene->RemoveRoot(*host);
    }
}

void Transform::TakePlaceOf(Transform& previous) {
    // Makes the descendants stale before they are handed over, since this transform, still stale
    // itself, may have only stale ones.
    previous.Invalidate();
    localPosition = previous.localPosition;
    localRotation = previous.localRotation;
    localScale = previous.localScale;
    // Counting goes on from here: after 7 the next refresh gives 8, so whoever compares versions
    // notices the change.
    version = previous.version;
    watched = previous.watched;
    parent = std::exchange(previous.parent, nullptr);
    children = std::exchange(previous.children, {});
    for (const Ref<SceneObject>& child : children) child->transform->parent = this;
}

void Transform::ReleaseChildren() {
    // Children may outlive this transform through other references, so their plain pointers are
    // cleared.
    for (const Ref<SceneObject>& child : children) child->transform->parent = nullptr;
    children.clear();
}

void Transform::SettleTree() {
    OnPlaced();
    for (const Ref<SceneObject>& child : children) child->transform->SettleTree();
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw ArgumentOutOfRangeException(Format("[{0}] has no child {1}", Host().Path(), index));
    }
    return children[index]->transform;
}

List<Ref<Transform>> Transform::Children() const {
    List<Ref<Transform>> snapshot;
    snapshot.Reserve(ChildCount());
    for (const Ref<SceneObject>& child : children) snapshot.Add(child->transform);
    return snapshot;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);

    // An empty rest ends the search, so "Frame/Header" takes two steps and then returns the
    // transform reached.
    if (step == ".") return Find(rest);
    if (step == "..") return parent ? parent->Find(rest) : nullptr;
    for (const Ref<SceneObject>& child : children) {
        if (child->name.Text() != step) continue;
        // Siblings may share a name: if the first "Frame" has no "Header", the next "Frame" is
        // tried.
        if (Ref<Transform> found = child->transform->Find(rest)) return found;
    }
    return {};
}

int Transform::SiblingIndex() const {
    const SceneObject& object = Host();
    if (object.scene) {
        // The slot is read as an index only after the gaps are closed; SetSiblingIndex relies on
        // this when it erases from `roots`.
        object.scene->CloseGaps();
        return static_cast<int>(object.rootSlot);
    }
    if (!parent) return 0;

    // From the back, since pools take what they were given last.
    int index = parent->ChildCount() - 1;
    while (parent->children[index].Get() != &object) --index;
    return index;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& object = Host();
    if (!parent && !object.scene) return;

    const int from = SiblingIndex();
    std::vector<Ref<SceneObject>>& siblings = parent ? parent->children : object.scene->roots;
    // The index counts after the removal: moving A to 2 in A B C D gives B C A D. Clamping lets
    // SetAsLastSibling pass the largest int.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (to == from) return;
    siblings.erase(siblings.begin() + from);
    siblings.emplace(siblings.begin() + to, &object);

    if (parent) {
        parent->host->AnnounceNewChildren();
    } else {
        // Roots store their slot, so they are renumbered after a move, while children are searched
        // for.
        object.scene->NumberRoots();
    }
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

}  // namespace engine
