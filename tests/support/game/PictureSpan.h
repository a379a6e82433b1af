#pragma once

#include <optional>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Prelude.h"

namespace hollowmere {

inline bool IsShadowPicture(const SpriteRenderer& renderer) {
    return renderer.pose == SpritePose::Ground && renderer.sprite->Name().starts_with("shadow");
}

// The span of x over which the pictures under `root` show something, without their clear margins: those that stand
// up, and what lies flat on the ground, such as a log, but not the shadows under them. None where nothing shows.
inline std::optional<std::pair<float, float>> PictureSpan(const Ref<SceneObject>& root) {
    std::optional<std::pair<float, float>> span;
    for (const Ref<SpriteRenderer>& renderer : root->GetComponentsInChildren<SpriteRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->GetSceneObject()->IsActiveInHierarchy()) continue;
        if (!renderer->sprite || IsShadowPicture(*renderer)) continue;
        const Bounds bounds = renderer->GetBounds();
        const Rect share = renderer->sprite->VisibleShare();
        const bool mirrored = renderer->flipX != (renderer->GetTransform()->WorldScale().x < 0);
        const float width = bounds.Max().x - bounds.Min().x;
        const float from = mirrored ? 1 - share.XMax() : share.XMin();
        const float to = mirrored ? 1 - share.XMin() : share.XMax();
        const float west = bounds.Min().x + from * width;
        const float east = bounds.Min().x + to * width;
        if (!span) span = std::pair{west, east};
        span->first = std::min(span->first, west);
        span->second = std::max(span->second, east);
    }
    return span;
}

}  // namespace hollowmere
