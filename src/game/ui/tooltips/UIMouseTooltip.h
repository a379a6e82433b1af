#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace hollowmere {

// A hover text on an interface element.
class UIMouseTooltip : public Behaviour {
public:
    // None for a missing object.
    static Ref<UIMouseTooltip> Attach(const Ref<SceneObject>& object, std::string textId,
                                      const Ref<RectTransform>& overrideTarget = {}, bool addRaycastTarget = false,
                                      bool disableChildRaycasts = false, Insets edges = {}, Vector2 appearOffset = {},
                                      std::string headerId = {});
    // A hover that runs its own show action in place of a text.
    static Ref<UIMouseTooltip> AttachCustom(const Ref<SceneObject>& object, Callback<> customShow,
                                            bool addRaycastTarget = false, bool disableChildRaycasts = false,
                                            Insets edges = {}, Vector2 appearOffset = {});

    Vector2 AppearOffset() const { return appearOffset; }
    Insets Edges() const { return edges; }

private:
    REFLECTED(UIMouseTooltip);

    Insets edges;
    Vector2 appearOffset;
};

}  // namespace hollowmere
