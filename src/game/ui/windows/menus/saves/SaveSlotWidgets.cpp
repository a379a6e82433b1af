/*
 * Keeps released slot widgets in a list used as a stack, so they are reused before the prototype
 * is copied.
 */
#include "game/ui/windows/menus/saves/SaveSlotWidgets.h"

#include "game/foundation/SceneComponentExtensions.h"
#include "game/ui/windows/menus/saves/UISaveSlot.h"

namespace hollowmere::SaveSlotWidgets {

Ref<UISaveSlot> Take(List<Ref<UISaveSlot>>& idle, const Ref<UISaveSlot>& prototype) {
    if (idle.IsEmpty()) return SceneComponentExtensions::Copy(prototype, {}, false);
    return idle.TakeLast();
}

void Release(List<Ref<UISaveSlot>>& idle, const Ref<UISaveSlot>& widget) {
    widget->GetSceneObject()->SetActive(false);
    idle.Add(widget);
}

void ReleaseAll(List<Ref<UISaveSlot>>& idle, List<Ref<UISaveSlot>>& shown) {
    // Going backwards leaves the first widget on top: after showing A, B, C the next Take returns
    // A.
    for (int index = shown.Count() - 1; index >= 0; --index) Release(idle, shown[index]);
    shown.Clear();
}

}  // namespace hollowmere::SaveSlotWidgets
