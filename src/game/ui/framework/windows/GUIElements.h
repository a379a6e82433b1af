/*
 * Gives the rest of the game one place to reach the shared parts of the interface: the world
 * corners, the zone and NPC widgets and the canvas scaler. These objects are held by weak
 * references, so an accessor can give null once its target is destroyed. The object also holds the
 * current window size type, with a separate map of loaded windows for the small and the big size.
 * Listeners hear of a new size type through a static event, which needs no instance to subscribe
 * to.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/IntVector.h"
#include "game/ui/framework/windows/UIWindowSizeType.h"

namespace engine {
class CanvasGroup;
class CanvasScaler;
class RectTransform;
}  // namespace engine

namespace MirelightTechnology {
class GamepadDynamicSelector;
class IMireGUIElement;
class MireWidgetBase;
}  // namespace MirelightTechnology

namespace hollowmere {

class UIFitter;
class UINpcWidget;
class WorldZoneWidget;

// The root of the game's interface: it loads the windows and follows the resolution.
class GUIElements : public Behaviour {
public:
    // The fixed layers. Windows are drawn from 400 upwards.
    static constexpr int OBJECT_BUBBLE_DEFAULT_SORTING_ORDER_VALUE = 40;
    static constexpr int SLEEP_BLACKOUT_DEFAULT_SORTING_ORDER_VALUE = 49;
    // One above the sleep blackout at 49, so the HUD stays visible over it, and one below the
    // tutorial arrow at 51, which must point at the HUD from on top.
    static constexpr int HUD_DEFAULT_SORTING_ORDER_VALUE = 50;
    static constexpr int TUTORIAL_DEFAULT_ARROW_SORTING = 51;
    static constexpr int CINEMATIC_DEFAULT_SORTING_ORDER_VALUE = 300;
    static constexpr int SPEECH_DEFAULT_SORTING_ORDER_VALUE = 350;
    // Windows start at 400, which leaves them the 300 orders from 400 to 699 before one would
    // reach the tooltips.
    static constexpr int TOOLTIP_DEFAULT_SORTING_ORDER_VALUE = 700;
    static constexpr int BLACKOUT_DEFAULT_SORTING_ORDER_VALUE = 800;
    static constexpr int OVER_BLACKOUT_SORTING_ORDER_VALUE = 900;

    static inline Event<UIWindowSizeType> OnWindowSizeTypeChanged;

    static Ref<GUIElements> Instance();

    Ref<RectTransform> Root();
    Ref<Transform> WorldMin() const { return worldMin; }
    Ref<Transform> WorldMax() const { return worldMax; }
    Ref<WorldZoneWidget> GetWorldZoneWidget() const { return worldZoneWidget; }
    // The scaler of the game's own interface, which outlives the start-up scenes.
    Ref<CanvasScaler> GetCanvasScaler() const;
    Ref<UINpcWidget> NpcWidget() const { return npcWidget; }
    UIWindowSizeType GetUIWindowSizeType() const { return uiWindowSizeType; }

    // Follows `MireUI::Init`.
    void Initialize();
    void PreloadWindows();
    Ref<MireWidgetBase> LoadWindowFrom(std::string windowTypeName);
    void SetUIMode(UIWindowSizeType type);

    // Speech, cinematics and fades stay visible while the rest is hidden.
    void SetVisibilityState(bool isVisible);
    void ApplyUiForResolution();
    void OnResolutionChanged(IntVector2 resolution);
    void UpdateInputMapperType();
    void UpdateLocalizedLabels();
    void Clear();

private:
    REFLECTED(GUIElements);
    using LoadedWindows = OrderedMap<std::string, Weak<MireWidgetBase>>;

    Ref<MireWidgetBase> InstantiateWindow(const Ref<SceneObject>& windowTemplate);
    void HideWorldZoneWidget();
    void RefreshLayouts();
    Routine ApplyUiForResolutionNextFrame();
    void KeepOverlayVisible(const Ref<IMireGUIElement>& overlay, bool whileHidden);

    // Weak, so this pointer does not keep the object alive and reads as null once the object is
    // gone.
    static inline Weak<GUIElements> instance;

    // Plain strings, so the compiler does not notice when one of these window classes is renamed.
    List<std::string> windowsWithSmallVersion{"CharacterWindow", "UIMapWindow"};
    Weak<CanvasGroup> canvasGroup;
    Weak<CanvasScaler> canvasScaler;
    Weak<UIFitter> uiFitter;
    Weak<GamepadDynamicSelector> dynamicSelector;
    Weak<Transform> worldMin;
    Weak<Transform> worldMax;
    Weak<WorldZoneWidget> worldZoneWidget;
    Weak<UINpcWidget> npcWidget;

    bool isVisuallyHidden = false;
    OrderedMap<Weak<IMireGUIElement>, bool> storedGroupStates;
    // In both maps an entry can outlive its window, so test the reference before use.
    LoadedWindows smallSizeWindows;
    LoadedWindows bigSizeWindows;
    // Big until something sets another type, so the getter has an answer from the start.
    UIWindowSizeType uiWindowSizeType = UIWindowSizeType::Big;
    RoutineHandle delayedResolutionApply;
};

}  // namespace hollowmere
