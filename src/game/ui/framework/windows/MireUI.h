#pragma once

#include "engine/reflect/TypeInfo.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class CanvasScaler;
}  // namespace engine

namespace MirelightTechnology {

// The way to the interface: the one window of each type, and the one scene element of each type.
class MireUI {
public:
    using WindowLoader = Callback<Ref<MireWidgetBase>(std::string windowTypeName)>;

    // Sets up and registers every element of the loaded scenes. Without a scaler it takes the first one there.
    static void Init(Ref<CanvasScaler> scaler = {});
    static bool IsInitialized();
    // True, with an error, when the caller has to stop.
    static bool AssertInitialized();

    // Throws when no element has exactly this type.
    template <class T>
    static Ref<T> GetElement() {
        return As<T>(GetElement(TypeOf<T>()));
    }
    template <class T>
    static Ref<T> Get() {
        return GetElement<T>();
    }
    template <class T>
    static bool Has() {
        return Has(TypeOf<T>());
    }
    static bool TryAddGUIElement(const Ref<IMireGUIElement>& element);

    // Found in the scene, or loaded, on first use.
    template <class T>
    static Ref<T> GetWindow() {
        return As<T>(GetWindow(TypeOf<T>()));
    }
    static Ref<MireWidgetBase> GetWindow(const TypeInfo& type);
    template <class T>
    static Ref<T> GetWindowByInterface(std::string windowTypeName) {
        return As<T>(GetWindowByInterface(TypeOf<T>(), std::move(windowTypeName)));
    }
    static void SetWindowLoadAction(WindowLoader loader);
    // Whether a window that is not in the scenes yet can be loaded: there is an interface to load it into.
    static bool CanLoadWindows();
    // Destroys the closed ones now, and the open ones when they close.
    static void ClearWindowsFromCache(const List<std::string>& windowTypeNames);
    static List<Ref<MireWidgetBase>> GetAllWindows();
    // A family of widgets is named by its common base, such as MireWindowBase.
    static List<Ref<MireWidgetBase>> FindWidgetsOfGenericType(const TypeInfo& family);

    // Screen pixels per canvas unit.
    static float ScaleFactor();
    static void SetScaleFactor(float factor);
    static void SetCanvasScaleFactor(float factor);

    // The part of the screen that bubbles keep to.
    static Bounds GetScreenBounds();
    static void SetSafeZones(const Rect& area);

private:
    static Ref<IMireGUIElement> GetElement(const TypeInfo& type);
    static bool Has(const TypeInfo& type);
    static Ref<MireWidgetBase> GetWindowByInterface(const TypeInfo& interface, std::string windowTypeName);
};

}  // namespace MirelightTechnology
