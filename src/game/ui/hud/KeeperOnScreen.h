#pragma once

#include <optional>

#include "engine/core/math/Rect.h"
#include "game/Prelude.h"

namespace engine {
class Component;
}

namespace hollowmere {

class WgoData;

// The screen rectangle around the sprites drawn standing under `root`, its shadows left out; none where it draws none.
std::optional<Rect> SpritesOnScreen(const Component& root);

class KeeperOnScreen {
public:
    // The keeper as drawn, from his feet to the top of his head, about two thirds as wide as he is tall, and up to the
    // top of what he carries over it; none while he is not shown.
    static std::optional<Rect> Figure();
};

class SpeakerOnScreen {
public:
    // The one the keeper talks to, as drawn; none while he is not in the world or not shown.
    static std::optional<Rect> Figure(const Ref<WgoData>& speaker);
};

}  // namespace hollowmere
