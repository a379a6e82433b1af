/*
 * Keeps the loaded scenes and the persistent one, and the root objects of each. Loading clones a
 * template, hands the clone's children to a new scene as roots, and runs their hooks once all of
 * them are in place. Unloading takes the scene off the list first, then destroys its objects and
 * tells the listeners. Since hooks may load, unload or move things meanwhile, the loops here walk
 * copies or look at the lists afresh. Searches go through the roots of all scenes.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TreeCloner.h"

namespace engine {

namespace {

// Never destroyed: objects may still be let go of while the program's statics end.
struct SceneList {
    List<Ref<Scene>> loaded;
    // Weak, so that choosing a scene does not keep it alive.
    Weak<Scene> active;
    Ref<Scene> persistent;
};

SceneList& State() {
    static SceneList& state = *new SceneList;
    return state;
}

List<Ref<SceneObject>> RootsOfAllScenes() {
    List<Ref<SceneObject>> roots;
    for (const Ref<Scene>& scene : State().loaded) roots.AddRange(scene->RootObjects());
    // Coming last, persistent objects are found by path only when no loaded scene has a match.
    roots.AddRange(Scenes::Persistent()->RootObjects());
    return roots;
}

// Looks for the path's first step at any depth.
Ref<SceneObject> FindActiveBelow(const SceneObject& object, std::string_view firstName, std::string_view rest) {
    // An inactive object hides its whole subtree from the search.
    if (!object.IsActiveInHierarchy()) return {};
    if (object.Name() == firstName) {
        // A matching name whose remaining path leads nowhere, or to an inactive object, does not
        // end the search: it goes on among the children.
        const Ref<Transform> end = object.GetTransform()->Find(rest);
        if (end && end->GetSceneObject()->IsActiveInHierarchy()) return end->GetSceneObject();
    }
    for (const Ref<SceneObject>& child : object.GetTransform()->ChildObjects()) {
        if (Ref<SceneObject> found = FindActiveBelow(*child, firstName, rest)) return found;
    }
    return {};
}

}  // namespace

List<Ref<SceneObject>> Scene::RootObjects() const {
    List<Ref<SceneObject>> objects;
    for (const Ref<SceneObject>& root : roots) {
        if (root) objects.Add(root);
    }
    return objects;
}

void Scene::Take(const Ref<SceneObject>& object) {
    if (IsDestroyed()) throw InvalidOperationException(Format("The scene [{0}] is not loaded", name));
    if (object->scene != this) object->transform->MoveTo(nullptr, this, Keep::World);
}

void Scene::AddRoot(SceneObject& root) {
    // Closing gaps only when they exceed half the slots spreads the cost over many departures.
    // With 10 slots, 5 gaps are left alone; at 6 they are closed and the new root gets slot 4.
    if (gaps > roots.size() / 2) CloseGaps();
    root.scene = this;
    root.rootSlot = static_cast<uint32_t>(roots.size());
    roots.emplace_back(&root);
}

void Scene::RemoveRoot(SceneObject& root) {
    // Written before the slot is cleared, since the slot may hold the last reference to the
    // object. The root must be in this scene, with its `rootSlot` up to date.
    root.scene = nullptr;
    roots[root.rootSlot] = nullptr;
    ++gaps;
}

void Scene::CloseGaps() {
    if (gaps == 0) return;
    // Tests the pointer, because a reference to a destroyed object reads as none although its slot
    // is still taken. Erasing keeps the order but shifts the slots, so the roots must be numbered
    // again.
    std::erase_if(roots, [](const Ref<SceneObject>& root) { return !root.Get(); });
    gaps = 0;
    NumberRoots();
}

// Needs a list without gaps, since it writes through each entry.
void Scene::NumberRoots() {
    for (size_t slot = 0; slot < roots.size(); ++slot) roots[slot]->rootSlot = static_cast<uint32_t>(slot);
}

// Hooks may make new roots, or move some to another scene.
void Scene::DestroyObjects() {
    const auto isLeft = [this](const Ref<SceneObject>& root) { return root->scene == this && !root->dying; };
    // Looks again after each round, until no root is left that hooks have added. Within a round
    // `isLeft` is asked once more, as the hooks of an earlier root may have moved or destroyed a
    // later one.
    for (auto left = RootObjects().FindAll(isLeft); !left.IsEmpty(); left = RootObjects().FindAll(isLeft)) {
        for (const Ref<SceneObject>& root : left) {
            if (isLeft(root)) root->DestroyTree();
        }
    }
    // What remains is in the middle of its own destruction, and must not look back at a freed scene.
    for (const Ref<SceneObject>& root : RootObjects()) RemoveRoot(*root);
}

Event<Ref<Scene>> Scenes::OnLoaded;
Event<Ref<Scene>> Scenes::OnUnloaded;

Ref<Scene> Scenes::Load(std::string_view address) {
    Ref<Scene> scene;
    Guarded([&] { scene = Open(*As<SceneObject>(Assets::Require(address, TypeOf<SceneObject>()))); });
    return scene;
}

AssetHandle Scenes::LoadAsync(std::string address) {
    const auto load = [address]() -> AssetHandle::Results {
        return {Open(*As<SceneObject>(Assets::RequireOrReport(address, TypeOf<SceneObject>())))};
    };
    return AssetHandle::Start(load, [](const AssetHandle::Results& results) { Unload(As<Scene>(results.front())); });
}

Ref<Scene> Scenes::Open(const SceneObject& content) {
    // The top object does not become part of the scene, so further components on it would have
    // nowhere to go.
    if (content.components.size() > 1) {
        throw InvalidOperationException(
            Format("The scene [{0}] has components outside its objects", content.name.Text()));
    }
    const Ref<SceneObject> holder = TreeCloner(content).Root();
    // A copy, which holds the children while the holder lets go of them.
    const std::vector<Ref<SceneObject>> roots = holder->transform->children;
    holder->transform->ReleaseChildren();

    // Listed before any hook runs, so that the hooks can already find the scene.
    const Ref<Scene> scene = CreateEmpty(content.name.Text());
    SceneObject::Components activated;
    // All roots are linked and marked active before the first hook. With roots A, B and C, an
    // `OnCreate` in A can therefore find the objects of C.
    for (const Ref<SceneObject>& root : roots) {
        root->transform->Link(nullptr, scene.Get());
        root->transform->SettleTree();
        root->SpreadActivity(true, activated);
    }
    SceneObject::FollowActivity(activated);
    // Guarded separately, so that a throwing listener does not cost the caller the scene.
    Guarded([&] { OnLoaded(scene); });
    return scene;
}

Ref<Scene> Scenes::CreateEmpty(std::string name) {
    Ref<Scene> scene = New<Scene>();
    scene->name = std::move(name);
    State().loaded.Add(scene);
    return scene;
}

void Scenes::Unload(const Ref<Scene>& scene) {
    const Ref<Scene> leaving = scene;  // the argument may be a field that a hook clears
    // Being off the list makes a repeated call from a hook return here. The persistent scene is
    // never listed, so it cannot be unloaded this way.
    if (!leaving || !State().loaded.Remove(leaving)) return;
    // Cleared before the hooks, so that objects they create without a parent do not go to the
    // leaving scene.
    if (State().active == leaving) State().active = nullptr;
    leaving->DestroyObjects();
    Guarded([&] { OnUnloaded(leaving); });
    // Comes last, so that listeners still receive a scene that tests as present; from here on
    // `Take` throws.
    leaving->MarkDestroyed();
}

AssetHandle Scenes::UnloadAsync(AssetHandle load) {
    return AssetHandle::Start([load] {
        // The unloading itself is done by the function that `LoadAsync` gave the handle for its
        // release.
        load.Release();
        return AssetHandle::Results();
    });
}

// Goes from the newest scene to the oldest and reads the list anew each time, so scenes loaded by
// a hook are unloaded too. The persistent scene loses its objects but stays usable.
void Scenes::UnloadAll() {
    while (!State().loaded.IsEmpty()) Unload(State().loaded.Last());
    Persistent()->DestroyObjects();
}

List<Ref<Scene>> Scenes::Loaded() { return State().loaded; }

Ref<Scene> Scenes::Find(std::string_view name) {
    return State().loaded.Find([&](const Ref<Scene>& scene) { return scene->name == name; });
}

Ref<Scene> Scenes::Active() {
    if (State().active) return State().active;
    return State().loaded.IsEmpty() ? Persistent() : State().loaded.First();
}

// Passing none returns to the default choice in `Active`.
void Scenes::SetActive(const Ref<Scene>& scene) { State().active = scene; }

Ref<Scene> Scenes::Persistent() {
    Ref<Scene>& persistent = State().persistent;
    if (!persistent) {
        persistent = New<Scene>();
        persistent->name = "Persistent";
    }
    return persistent;
}

SceneElement::Found Scenes::FindMatching(Inactive inactive, SceneElement::Matcher matches) {
    SceneElement::Found found;
    for (const Ref<SceneObject>& root : RootsOfAllScenes()) {
        // `FindAll` looks at its starting object even when that is inactive, so inactive roots
        // must be passed over here.
        if (inactive == Inactive::Skip && !root->activeInHierarchy) continue;
        const SceneElement::Found below = root->FindAll(SceneElement::Scope::Children, inactive, matches);
        found.insert(found.end(), below.begin(), below.end());
    }
    // The walk yields scene after scene, depth first; sorting by identity restores the order of
    // creation across them.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.Identity() < b.Identity(); });
    return found;
}

Ref<SceneObject> Scenes::FindObject(std::string_view path) {
    const size_t slash = path.find('/');
    // "Yard/Crane/Hook" splits into "Yard", sought at any depth, and "Crane/Hook", followed from
    // there. Without a slash the whole path is the name.
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    for (const Ref<SceneObject>& root : RootsOfAllScenes()) {
        if (Ref<SceneObject> found = FindActiveBelow(*root, path.substr(0, slash), rest)) return found;
    }
    return {};
}

void KeepAcrossScenes(const Ref<SceneElement>& element) {
    // Scenes hold only roots, so the whole tree around the element moves along with it.
    Scenes::Persistent()->Take(element->GetTransform()->Root()->GetSceneObject());
}

AssetHandle InstantiateAsync(std::string address, const Ref<Transform>& parent) {
    const auto instantiate = [address, parent]() -> AssetHandle::Results {
        // Tells a parent that was given and has been destroyed, where the pointer remains but the
        // reference tests as none, from no parent at all.
        if (parent.Get() && !parent) throw OperationCanceledException("The parent was destroyed during the load.");
        return {Instantiate(As<SceneObject>(Assets::RequireOrReport(address, TypeOf<SceneObject>())), parent)};
    };
    return AssetHandle::Start(instantiate, [](const AssetHandle::Results& results) { Destroy(results.front()); });
}

}  // namespace engine
