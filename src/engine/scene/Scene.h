#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Event.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A set of root objects that are loaded and unloaded together. An unloaded scene tests as none.
class Scene final : public Object {
public:
    const std::string& Name() const { return name; }
    List<Ref<SceneObject>> RootObjects() const;

    // Moves an object here as a root, keeping its world placement.
    void Take(const Ref<SceneObject>& object);

private:
    friend class SceneObject;
    friend class Scenes;
    friend class Transform;

    void AddRoot(SceneObject& root);
    void RemoveRoot(SceneObject& root);
    void CloseGaps();
    void NumberRoots();
    void DestroyObjects();

    std::string name;
    std::vector<Ref<SceneObject>> roots;  // a root that left leaves a gap, so that leaving takes constant time
    size_t gaps = 0;
};

// The loaded scenes. Loading always adds to them.
class Scenes {
public:
    // Raised after the creation hooks of the scene's objects, and after their destruction.
    static Event<Ref<Scene>> OnLoaded;
    static Event<Ref<Scene>> OnUnloaded;

    // The children of the file's root become the scene's roots. None, with an error logged, on failure.
    static Ref<Scene> Load(std::string_view address);
    // Loads in the next frame; the handle's result is the `Scene`. Releasing the handle unloads it.
    static AssetHandle LoadAsync(std::string address);
    static Ref<Scene> CreateEmpty(std::string name);

    static void Unload(const Ref<Scene>& scene);
    // Unloads, in the next frame, the scene of a handle from `LoadAsync`, and releases that handle.
    static AssetHandle UnloadAsync(AssetHandle load);
    // Also destroys the objects that were kept across scenes.
    static void UnloadAll();

    static List<Ref<Scene>> Loaded();
    static Ref<Scene> Find(std::string_view name);

    // Where new objects without a parent go: the one chosen, else the oldest loaded, else the persistent one.
    static Ref<Scene> Active();
    static void SetActive(const Ref<Scene>& scene);

    // The home of objects kept across scenes. It is not among the loaded ones.
    static Ref<Scene> Persistent();

    // Searches all scenes; results are in the order of creation. These walk every object, so keep what they find.
    template <class T>
    static List<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        return SceneElement::CastAll<T>(FindMatching(inactive, SceneElement::Matches<T>));
    }

    // The components whose type passes the test, which is asked once for each type: a search for several kinds
    // gathers only what it wants, though it walks every object as well.
    template <bool (*IsWanted)(const TypeInfo&)>
    static List<Ref<Component>> FindComponentsOfKinds(Inactive inactive = Inactive::Skip) {
        return SceneElement::CastAll<Component>(FindMatching(inactive, [](const Object& element) {
            return dynamic_cast<const Component*>(&element) && IsWanted(TypeOf(element));
        }));
    }

    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
        SceneElement::Found found = FindMatching(inactive, SceneElement::Matches<T>);
        return found.empty() ? Ref<T>() : As<T>(found.front());
    }

    // The first active object with this name, or at the end of this path.
    static Ref<SceneObject> FindObject(std::string_view path);

private:
    static SceneElement::Found FindMatching(Inactive inactive, SceneElement::Matcher matches);
    static Ref<Scene> Open(const SceneObject& content);
};

// Loads a template and instantiates it in the next frame; the handle's result is the `SceneObject`. Releasing the
// handle destroys the instance, or prevents it. The load fails if the parent is destroyed meanwhile.
AssetHandle InstantiateAsync(std::string address, const Ref<Transform>& parent = {});

}  // namespace engine
