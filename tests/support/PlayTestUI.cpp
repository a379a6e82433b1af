/*
 * Lets a test find, point at, click and scroll to interface elements as a player would. Positions
 * are taken after a forced canvas update, and EventSystem::ObjectAt tells what the pointer would
 * hit there. Hover and ScrollIntoView throw when something else is hit, so a click built on them
 * does not silently land on another element.
 */
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/EventSystem.h"
#include "support/PlayTest.h"

namespace engine {
namespace {

// More than any list of the game needs to bring its last entry up from its first.
constexpr int MAX_WHEEL_NOTCHES = 40;

Vector2 MiddleOf(const Ref<SceneObject>& element) {
    Canvas::ForceUpdateCanvases();
    return RectTransform::Of(element)->WorldRect().Center();
}

Ref<SceneObject> HitAtTheMiddleOf(const Ref<SceneObject>& element) { return EventSystem::ObjectAt(MiddleOf(element)); }

std::string PathOrNothing(const Ref<SceneObject>& object) { return object ? object->Path() : std::string("nothing"); }

}  // namespace

Ref<SceneObject> PlayTest::FindShown(std::string_view pathEnd) {
    // The slash in front makes the match start at a whole name: "Close" finds "Chest/Close" but
    // not "Chest/AutoClose". The path gets one as well, so that a complete path matches too.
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
    // A hit on something inside the target counts, such as a label on a button.
    if (!hit || !hit->GetTransform()->IsChildOf(target)) {
        throw InvalidOperationException(Format("Over [{0}] the pointer hits [{1}]", pathEnd, hit ? hit->Path() : ""));
    }
    // A player who points at a thing moves his mouse onto it, even where the pointer already lay.
    if (Input::MousePosition() == point) MoveMouse(point + Vector2(1, 0));
    // If the pointer already lay at (10, 5), it has gone to (11, 5) and now comes back, which
    // takes two frames in place of one.
    MoveMouse(point);
}

void PlayTest::Click(std::string_view pathEnd, KeyCode button) {
    Hover(pathEnd);
    PressKey(button);
}

bool PlayTest::IsHitAtItsMiddle(const Ref<SceneObject>& element) {
    if (!element || !element->IsActiveInHierarchy() || !RectTransform::Of(element)) return false;
    const Ref<SceneObject> hit = HitAtTheMiddleOf(element);
    return hit && hit->GetTransform()->IsChildOf(element->GetTransform());
}

// The wheel turned up brings up what lies above the view, turned down what lies below it.
void PlayTest::ScrollIntoView(const Ref<SceneObject>& element) {
    if (!element || !element->IsActiveInHierarchy()) {
        throw ArgumentException(Format("[{0}] is not shown at all", PathOrNothing(element)));
    }
    const Ref<ScrollRect> list = element->GetComponentInParent<ScrollRect>();
    // An element outside any list skips the loop and goes straight to the check below. Otherwise
    // the side is worked out anew for each notch, so a turn that went too far is followed by one
    // back.
    for (int notch = 0; list && notch < MAX_WHEEL_NOTCHES && !IsHitAtItsMiddle(element); ++notch) {
        const Rect view = list->Viewport()->WorldRect();
        const bool liesAbove = MiddleOf(element).y > view.Center().y;
        // The wheel acts where the pointer is, so the pointer goes over the list first.
        MoveMouse(view.Center());
        TurnWheel(liesAbove ? 1.0f : -1.0f);
        RunFor(0.2f);
    }
    if (!IsHitAtItsMiddle(element)) {
        throw InvalidOperationException(Format("[{0}] is not shown{1}: the pointer at its middle hits [{2}]",
                                               element->Path(), list ? " for any turn of the wheel" : "",
                                               PathOrNothing(HitAtTheMiddleOf(element))));
    }
}

void PlayTest::ClickInView(const Ref<SceneObject>& element, KeyCode button) {
    ScrollIntoView(element);
    // The middle is measured again, because scrolling has moved the element.
    ClickAt(MiddleOf(element), button);
}

}  // namespace engine
