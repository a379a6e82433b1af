#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class UISaveSlot;

// The idle slot widgets of a list, taken from the top; an empty stack makes an inactive copy of the prototype beside
// it.
namespace SaveSlotWidgets {

Ref<UISaveSlot> Take(List<Ref<UISaveSlot>>& idle, const Ref<UISaveSlot>& prototype);
void Release(List<Ref<UISaveSlot>>& idle, const Ref<UISaveSlot>& widget);
// From the last shown to the first.
void ReleaseAll(List<Ref<UISaveSlot>>& idle, List<Ref<UISaveSlot>>& shown);

}  // namespace SaveSlotWidgets

}  // namespace hollowmere
