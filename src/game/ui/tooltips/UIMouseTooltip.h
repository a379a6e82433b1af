#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/Prelude.h"

namespace engine {
class Collider2D;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
}  // namespace MirelightTechnology

namespace hollowmere {

// How far a hover area reaches past its rectangle: negative values enlarge it, positive ones shrink it.
struct UIMouseTooltipEdges {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    constexpr UIMouseTooltipEdges() = default;
    constexpr UIMouseTooltipEdges(float left, float right, float top, float bottom)
        : left(left), right(right), top(top), bottom(bottom) {}
    // The layout toolkit's own order of edges.
    constexpr UIMouseTooltipEdges(const Insets& insets)  // NOLINT(google-explicit-constructor)
        : left(insets.left), right(insets.right), top(insets.top), bottom(insets.bottom) {}

    static constexpr UIMouseTooltipEdges All(float value) { return {value, value, value, value}; }
    constexpr bool IsZero() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
    constexpr Insets ToInsets() const { return {left, top, right, bottom}; }
};

// A hover text on an interface element: shown while the mouse rests on it or the arrow keys light it, never while a
// pad drives the game.
class UIMouseTooltip : public UIBehaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
    // None for a missing object. Attaching again updates the component in place.
    static Ref<UIMouseTooltip> Attach(const Ref<SceneObject>& object, std::string textId,
                                      const Ref<RectTransform>& overrideTarget = {}, bool addRaycastTarget = false,
                                      bool disableChildRaycasts = false, UIMouseTooltipEdges edges = {},
                                      Vector2 appearOffset = {}, std::string headerId = {});
    // A hover that runs its own show action in place of a text.
    static Ref<UIMouseTooltip> AttachCustom(const Ref<SceneObject>& object, Callback<> customShow,
                                            bool addRaycastTarget = false, bool disableChildRaycasts = false,
                                            UIMouseTooltipEdges edges = {}, Vector2 appearOffset = {});
    // False when there is nothing to show: no target, a pad in use, or no text in the current language.
    static bool TryShow(const Ref<RectTransform>& target, const std::string& textId, Vector2 appearOffset,
                        const std::string& headerId);
    static void HideIfShowingAt(const Ref<RectTransform>& target, bool immediately);
    static bool IsAvailable();

    static void EnsureRaycastTarget(const Ref<SceneObject>& object);
    static void DisableChildRaycasts(const Ref<SceneObject>& object);

    // Hover areas for elements without a rectangle of their own: a child that ignores layout.
    static Ref<RectTransform> GetOrCreateOverlay(const Ref<RectTransform>& parent, const std::string& name);
    static void FitOverlayToWorldRects(const Ref<RectTransform>& overlay, const List<Ref<RectTransform>>& targets);
    static void FitOverlayExtendRight(const Ref<RectTransform>& overlay, const Ref<RectTransform>& source,
                                      float widthMultiplier);
    static void FitOverlayToPreferredSize(const Ref<RectTransform>& overlay, const Ref<RectTransform>& source);

    void SetLocalizationId(std::string textId);
    const std::string& LocalizationId() const { return lngId; }
    void HideTooltip(bool immediately);
    // The appear offset, lowered by the top edge.
    Vector2 GetResolvedAppearOffset() const;
    void ApplyEdgePadding();
    Ref<RectTransform> Target() const;

    Vector2 AppearOffset() const { return appearOffset; }
    UIMouseTooltipEdges Edges() const { return {left, right, top, bottom}; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    REFLECTED(UIMouseTooltip);

    void OnEnable() override;
    void OnDisable() override;
    void ShowNow();
    bool IsShowingForAnInnerElement() const;
    void OnInputChanged();
    void OnLanguageChanged();
    void OnLitByTheKeys(Ref<GamepadNavigationItem> item);
    void OnLeftByTheKeys(Ref<GamepadNavigationItem> item);
    bool IsLitItem(const Ref<GamepadNavigationItem>& item) const;

    std::string lngId;
    Weak<RectTransform> overrideTarget;
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    Vector2 appearOffset;  // reference pixels
    std::string headerLngId;
    Callback<> customShow;
};

// A hover text for a thing in the world, tested against its 2D collider every frame.
class UIMouseTooltipCollider : public Behaviour {
public:
    // None for a missing collider.
    static Ref<UIMouseTooltipCollider> Attach(const Ref<Collider2D>& collider, std::string textId,
                                              const Ref<RectTransform>& overrideTarget = {});

    void SetLocalizationId(std::string textId);
    void HideTooltip(bool immediately);
    bool IsMouseOvered() const;
    Ref<RectTransform> Target() const;

private:
    REFLECTED(UIMouseTooltipCollider);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnInputOrLanguageChanged();

    std::string lngId;
    Weak<Collider2D> collisionCollider;
    Weak<RectTransform> overrideTarget;
    bool entered = false;  // the pointer was over the collider at the last check
};

// An editor-made hover text that also swaps its element's picture while hovered.
class UICustomTooltipComponent : public UIBehaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
    using Listener = Callback<void(Ref<UICustomTooltipComponent>)>;

    void Show();
    void Hide(bool immediately);
    void SetCallbacks(Listener over, Listener out);
    void SetLocale(std::string textId) { langToken = std::move(textId); }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    REFLECTED(UICustomTooltipComponent);

    void OnDisable() override;

    Listener onImageTooltipOver;
    Listener onImageTooltipOut;
    std::string langToken;
    Weak<RectTransform> target;
    Weak<SceneObject> selectedImage;
    Weak<Image> selfImage;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> notSelectedSprite;
};

}  // namespace hollowmere
