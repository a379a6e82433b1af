/*
 * Finds, caches and discards the windows of the interface, and keeps one registered scene element
 * for each exact type. A window request tries the cache first, then the loaded scenes, then the
 * loader callback, and stores what it gets. Discarding goes through a list of pending windows that
 * the scene search skips; a window that is open at that moment stays usable until the stack
 * controller reports it closed. All this state is shared by the whole process, and Init rebuilds
 * only the element registry and the scaler. The registry of elements with ids is implemented here
 * too.
 */
#include "game/ui/framework/windows/MireUI.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/ui/framework/windows/MireUIElementManager.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"

namespace MirelightTechnology {

namespace {

Weak<CanvasScaler> canvasScaler;
float scaleFactor = 1;
OrderedMap<const TypeInfo*, Weak<MireWidgetBase>> windowsCache;
// Holds windows already passed to Destroy as well as open ones that are to be destroyed when they
// close.
List<Weak<MireWidgetBase>> windowsPendingRemoval;
// Unset until SetSafeZones is called; until then GetScreenBounds asks the canvas for its safe area
// each time.
std::optional<Rect> safeZones;
OrderedMap<const TypeInfo*, Weak<IMireGUIElement>> guiElementsDictionary;
MireUI::WindowLoader loadWindowActionIfNotFound;

Ref<MireWidgetBase> FindWindowInScenes(const TypeInfo& type) {
    return MireUI::FindWidgetsOfGenericType(type).Find(
        [](const Ref<MireWidgetBase>& window) { return !windowsPendingRemoval.Contains(window); });
}

// The object lives until the frame ends, and must not be found again meanwhile.
void DropWindow(const Ref<MireWidgetBase>& window) {
    // Removed by value, not by key: a window found through a request for its base type is cached
    // under that base, and may be cached under its own type as well.
    windowsCache.RemoveAll([&](const TypeInfo*, const Weak<MireWidgetBase>& cached) { return cached == window; });
    // Entries whose window is really gone are swept out here, so the list does not grow with each
    // window dropped. This runs for a null window too.
    windowsPendingRemoval.RemoveAll([](const Weak<MireWidgetBase>& dropped) { return !dropped; });
    if (!window) return;
    windowsPendingRemoval.AddUnique(window);
    Destroy(window->GetSceneObject());
}

// An ordinary close leaves the window in the cache for its next use. Only one that
// ClearWindowsFromCache marked while it was open is destroyed here.
void OnWindowClosed(Ref<MireWidgetBase> window) {
    if (windowsPendingRemoval.Contains(window)) DropWindow(window);
}

}  // namespace

void MireUI::Init(Ref<CanvasScaler> scaler) {
    // A second call only warns and then goes on, so the steps below have to bear being repeated.
    if (IsInitialized()) Log::Warning("MireUI.Init() called for the second time.");
    canvasScaler = scaler ? scaler : Scenes::FindComponent<CanvasScaler>(Inactive::Include);
    if (!canvasScaler) Log::Error("Error in MireUI.Init(): no canvas scaler was found in the scene.");

    // Removing first leaves one subscription however often Init runs.
    MireWindowsStackController::OnWindowClosed.Remove(Unowned, &OnWindowClosed);
    MireWindowsStackController::OnWindowClosed.Add(Unowned, &OnWindowClosed);

    guiElementsDictionary.Clear();
    for (const Ref<IMireGUIElement>& element : Scenes::FindComponents<IMireGUIElement>(Inactive::Include)) {
        // Runs for each element found, even when a second one of the same type is then refused by
        // the registry. Windows are elements too, and the base window's Init ends by hiding them.
        element->Init();
        TryAddGUIElement(element);
    }
}

bool MireUI::IsInitialized() { return static_cast<bool>(canvasScaler); }

bool MireUI::AssertInitialized() {
    if (IsInitialized()) return false;
    Log::Error("You should call MireUI.Init() before calling this method.");
    return true;
}

bool MireUI::Has(const TypeInfo& type) { return guiElementsDictionary.Contains(&type); }

Ref<IMireGUIElement> MireUI::GetElement(const TypeInfo& type) {
    if (!Has(type)) throw Exception(Format("no such type gui element: {0}", type.Name()));
    return guiElementsDictionary[&type];
}

bool MireUI::TryAddGUIElement(const Ref<IMireGUIElement>& element) {
    // The key is the object's own type, so an element is not found when asked for by its base
    // class.
    const TypeInfo& type = TypeOf(*element.AsObject());
    if (guiElementsDictionary.TryAdd(&type, element)) return true;
    Log::Message("GUI with type [{0}] alreadyExist", type.Name());
    return false;
}

Ref<MireWidgetBase> MireUI::GetWindow(const TypeInfo& type) {
    // A window destroyed with its scene, or with the previous run of the game, is looked up again.
    const Weak<MireWidgetBase>* cached = windowsCache.Find(&type);
    if (cached && *cached) return *cached;

    Ref<MireWidgetBase> window = FindWindowInScenes(type);
    if (!window) {
        if (!loadWindowActionIfNotFound) {
            Log::Error("Error in MireUI.Get<{0}>: Window of this class is not found on the scene.", type.Name());
            return {};
        }
        window = loadWindowActionIfNotFound(type.Name());
        // The loader goes by name alone, so its result is checked and a window of another type
        // counts as not found.
        if (window && !TypeOf(*window).IsA(type)) window = nullptr;
    }
    // A null result is stored as well, but the test above treats it as a miss, so the next call
    // searches and loads again.
    windowsCache.Set(&type, window);
    return window;
}

Ref<MireWidgetBase> MireUI::GetWindowByInterface(const TypeInfo& interface, std::string windowTypeName) {
    // Types derived from Object are refused: this path is for pure interfaces, which cannot be
    // created or looked up by themselves.
    if (interface.IsA<Object>()) {
        Log::Error("Type {} is not an interface", interface.Name());
        return {};
    }
    Ref<MireWidgetBase> window;
    // A name that gives no type implementing the interface skips both the cache and the scenes.
    if (const TypeInfo* type = FindType(windowTypeName, interface)) {
        window = windowsCache.GetOrDefault(type);
        if (!window) window = FindWindowInScenes(*type);
    }
    if (!window && !loadWindowActionIfNotFound) {
        Log::Warning("No window of type '{}' implementing interface '{}' was found.", windowTypeName, interface.Name());
    }
    if (!window) window = loadWindowActionIfNotFound(windowTypeName);
    if (!window || !TypeOf(*window).IsA(interface)) return {};
    // Cached under the window's real type, not the interface, so a later GetWindow for that type
    // finds the same object.
    windowsCache.Set(&TypeOf(*window), window);
    return window;
}

void MireUI::SetWindowLoadAction(WindowLoader loader) { loadWindowActionIfNotFound = std::move(loader); }

bool MireUI::CanLoadWindows() { return static_cast<bool>(loadWindowActionIfNotFound); }

void MireUI::ClearWindowsFromCache(const List<std::string>& windowTypeNames) {
    // Loops over a snapshot because the body removes entries from the cache.
    for (const auto& [type, window] : windowsCache.Snapshot()) {
        if (!windowTypeNames.Contains(type->Name())) continue;
        if (MireWindowsStackController::IsWindowOpened(window)) {
            // The entry stays in the cache, so GetWindow keeps returning the open window instead
            // of loading a second one beside it. OnWindowClosed finishes the job.
            windowsPendingRemoval.AddUnique(window);
        } else {
            windowsCache.Remove(type);
            DropWindow(window);
        }
    }
}

List<Ref<MireWidgetBase>> MireUI::GetAllWindows() {
    List<Ref<MireWidgetBase>> windows = FindWidgetsOfGenericType(TypeOf<MireWindowBase>());
    for (const Weak<MireWidgetBase>& cached : windowsCache.Values()) {
        // AddUnique keeps a window that is both in the scenes and in the cache from being listed
        // twice.
        if (cached) windows.AddUnique(cached);
    }
    return windows;
}

List<Ref<MireWidgetBase>> MireUI::FindWidgetsOfGenericType(const TypeInfo& family) {
    const auto widgets = Scenes::FindComponents<MireWidgetBase>(Inactive::Include);
    return widgets.FindAll([&](const Ref<MireWidgetBase>& widget) { return TypeOf(*widget).IsA(family); });
}

float MireUI::ScaleFactor() { return scaleFactor; }

// Only records the number; SetCanvasScaleFactor also applies it to the canvas.
void MireUI::SetScaleFactor(float factor) { scaleFactor = factor; }

void MireUI::SetCanvasScaleFactor(float factor) {
    if (AssertInitialized()) return;
    canvasScaler->SetScaleFactor(factor);
    scaleFactor = factor;
}

Bounds MireUI::GetScreenBounds() {
    const Rect area = safeZones.value_or(Canvas::SafeArea());
    // Built from centre and size, not from two corners: an area at (100, 0) of 1720 by 1080 gives
    // the centre (960, 540) and the size (1720, 1080).
    return {{area.Center().x, area.Center().y, 0}, {area.width, area.height, 0}};
}

void MireUI::SetSafeZones(const Rect& area) { safeZones = area; }

REFLECT(MireUIElementManager, Behaviour) {}

Ref<MireUIElementManager> MireUIElementManager::Instance() {
    // Covers calls that come before the manager's OnCreate has set the pointer.
    if (!instance) instance = Scenes::FindComponent<MireUIElementManager>();
    if (!instance) Log::Error("MireUIElementManager.Instance error: Couldn't find a MireUIElementManager object.");
    return instance;
}

bool MireUIElementManager::TryRegisterElement(const Ref<IMireUIElementWithId>& element) {
    const Ref<MireUIElementManager> manager = Instance();
    if (!manager) return false;

    const std::string& id = element->MireUIElementId();
    if (id.empty()) Log::Warning("#mire_ui# Trying to register elementWithId with empty id!");
    for (const Weak<IMireUIElementWithId>& other : manager->elements) {
        if (other && other != element && other->MireUIElementId() == id) {
            Log::Warning("#mire_ui# Duplicate elementWithId id:[{}]!", id);
        }
    }
    // An empty or duplicate id is only warned about and the element is still added. With two
    // elements of one id, the later one is found once the first has been removed.
    return manager->elements.AddUnique(element);
}

bool MireUIElementManager::TryUnregisterElement(const Ref<IMireUIElementWithId>& element) {
    // Uses the pointer itself rather than Instance(), so unregistering while a scene is torn down
    // neither searches for a manager nor logs an error.
    return instance && instance->elements.Remove(element);
}

bool MireUIElementManager::TryGetById(std::string_view id, Ref<IMireUIElementWithId>& element) {
    const Ref<MireUIElementManager> manager = Instance();
    // The first test skips elements destroyed without being unregistered.
    const auto hasId = [&](const auto& candidate) { return candidate && candidate->MireUIElementId() == id; };
    element = manager ? manager->elements.Find(hasId) : nullptr;
    return static_cast<bool>(element);
}

}  // namespace MirelightTechnology
