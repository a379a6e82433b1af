#pragma once

#include "engine/reflect/Reflected.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Removes the components that only serve authoring content (snapping aids, baking markers, gizmos, debug aids) from
// the loaded scenes and from whatever the game makes from a template.
namespace EditorOnlyComponentStripper {

// The kinds removed, by reflected name; a kind derived from one of them goes too.
std::span<const std::string_view> TypesToStrip();

void StripAll();
// A template is stripped once; every instance made from it is stripped.
void StripCreated(const Ref<SceneObject>& root);
void StripInHierarchy(const Ref<SceneObject>& root);
void StripAllOf(const TypeInfo& type);
void TryDestroyEditorOnly(const Ref<Component>& component);
bool ShouldStrip(const TypeInfo& type);

}  // namespace EditorOnlyComponentStripper

}  // namespace hollowmere
