#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/Prelude.h"
#include "support/game/PictureSpan.h"

namespace hollowmere {

// How much of one thing's picture something else is drawn over, on the screen as the game draws it.
struct Coverage {
    int own = 0;      // the screen pixels that show the thing
    int covered = 0;  // of those, the ones that the other draws over

    float Share() const { return own > 0 ? static_cast<float>(covered) / static_cast<float>(own) : 0; }
};

// The shown renderers under a root, without the shadows on the ground, which rightly lie under what stands by them.
inline List<Ref<Renderer>> FiguresOf(const Ref<Component>& root) {
    List<Ref<Renderer>> figures;
    for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const Ref<SpriteRenderer> sprite = As<SpriteRenderer>(renderer);
        if (sprite && (!sprite->sprite || IsShadowPicture(*sprite))) continue;
        figures.Add(renderer);
    }
    return figures;
}

// Draws the screen three times with the clocks held and the interface hidden: with neither, with the thing alone,
// and with both (row 0 at the bottom, as the screen counts). A pixel is the thing's where the second differs from the
// first, and covered where the third differs from the second. `drawFrame` draws one frame and reads the screen back.
// With `within`, only the pixels inside that rectangle of the screen count. With `leastChange`, a pixel differs only
// where one of its channels changes by more than that, so that the faint light and shade that one thing throws on the
// other is not taken for the thing itself.
inline Coverage CoverageOf(const List<Ref<Renderer>>& thing, const List<Ref<Renderer>>& other,
                           const std::function<Picture()>& drawFrame, std::optional<Rect> within = std::nullopt,
                           int leastChange = 0) {
    const auto show = [](const List<Ref<Renderer>>& renderers, bool shown) {
        for (const Ref<Renderer>& renderer : renderers) renderer->forceRenderingOff = !shown;
    };
    const List<Ref<Canvas>> canvases = Scenes::FindComponents<Canvas>();
    for (const Ref<Canvas>& canvas : canvases) canvas->SetEnabled(false);
    const float timeScale = Time::TimeScale();
    Time::SetTimeScale(0);
    show(thing, false);
    show(other, false);
    const Picture neither = drawFrame();
    show(thing, true);
    const Picture alone = drawFrame();
    show(other, true);
    const Picture both = drawFrame();
    Time::SetTimeScale(timeScale);
    for (const Ref<Canvas>& canvas : canvases) canvas->SetEnabled(true);

    const auto differs = [leastChange](Color32 a, Color32 b) {
        const auto channel = [](uint8_t x, uint8_t y) { return std::abs(static_cast<int>(x) - static_cast<int>(y)); };
        const int change = std::max({channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)});
        return change > leastChange;
    };
    Coverage coverage;
    for (size_t index = 0; index < both.pixels.size(); ++index) {
        if (!differs(alone.pixels[index], neither.pixels[index])) continue;
        const Vector2 pixel(static_cast<float>(index % both.width) + 0.5f,
                            static_cast<float>(index / both.width) + 0.5f);
        if (within && !within->Contains(pixel)) continue;
        ++coverage.own;
        if (differs(both.pixels[index], alone.pixels[index])) ++coverage.covered;
    }
    return coverage;
}

}  // namespace hollowmere
