#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "support/PlayTest.h"

namespace engine {

Ref<SceneObject> PlayTest::FindShown(std::string_view pathEnd) {
    const std::string wanted = "/" + std::string(pathEnd);
    for (const Ref<Canvas>& canvas : Canvas::RootCanvases()) {
        for (const Ref<RectTransform>& rect : canvas->GetComponentsInChildren<RectTransform>()) {
            if (("/" + rect->GetSceneObject()->Path()).ends_with(wanted)) return rect->GetSceneObject();
        }
    }
    return {};
}

Vector2 PlayTest::CenterOnScreen(const Ref<Component>& element) {
    Canvas::ForceUpdateCanvases();
    return RectTransform::Of(element->GetSceneObject())->WorldRect().Center();
}

void PlayTest::Hover(std::string_view pathEnd) {
    Canvas::ForceUpdateCanvases();
    const Ref<RectTransform> target = RectTransform::Of(FindShown(pathEnd));
    if (!target) throw ArgumentException(Format("No canvas shows [{0}]", pathEnd));

    const Vector2 point = target->WorldRect().Center();
    const Ref<SceneObject> hit = EventSystem::ObjectAt(point);
    if (!hit || !hit->GetTransform()->IsChildOf(target)) {
        throw InvalidOperationException(Format("Over [{0}] the pointer hits [{1}]", pathEnd, hit ? hit->Path() : ""));
    }
    MoveMouse(point);
}

void PlayTest::Click(std::string_view pathEnd, KeyCode button) {
    Hover(pathEnd);
    PressKey(button);
}

}  // namespace engine
