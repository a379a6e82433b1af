#pragma once

#include "game/Prelude.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace hollowmere {

// Effects played inside the interface, which destroy themselves once their particles are done.
namespace HudFX {

Ref<SceneObject> Spawn(const Ref<RectTransform>& parent, std::string fxName);
// Seconds until the longest of its particle systems is over, with a little to spare.
float GetLifetime(const Ref<SceneObject>& instance);

}  // namespace HudFX

}  // namespace hollowmere
