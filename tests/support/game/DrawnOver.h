#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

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
    // Of the pixels left to show, those that lie lower on the screen than a covered pixel of the same column, in a row
    // that the other covers at least `COVER_ACROSS` pixels of: the boots under a table top, the chest between a roof
    // and a log, but not what shows under a cord that crosses the thing. A thing that stands behind the other, or
    // beside it, is hidden from the bottom up and shows none of these; one that stands inside its picture does.
    int seenUnderCover = 0;
    // Of the pixels left to show, those in a row that the other covers at least `COVER_ACROSS` pixels of: a boot seen
    // past a table's end while the top hides the other leg. A thing wholly behind the other, or wholly past its end,
    // shows none of these.
    int seenBesideCover = 0;

    // The thing's pixels in the top `HEAD_SHARE` of the rows that show it, and those of them covered: a keeper's head
    // and shoulders, which must show over whatever he stands behind.
    int ownHead = 0;
    int coveredHead = 0;
    // The same for the top `UPPER_BODY_SHARE` of the rows: his head, shoulders, chest and belt, of which nothing he
    // stands behind may hide more than a hand's width, nor cross his face.
    int ownUpperBody = 0;
    int coveredUpperBody = 0;

    static constexpr int COVER_ACROSS = 6;
    static constexpr float HEAD_SHARE = 0.3f;
    // The keeper's figure facing the screen, in the rows of its 64-pixel frames: the top of his hair in row 19, the
    // lowest row of his belt in row 50 and the soles of his boots in row 63. His upper body runs from his hair down
    // to under his belt.
    static constexpr int TOP_OF_HIS_HAIR = 19;
    static constexpr int UNDER_HIS_BELT = 51;
    static constexpr int UNDER_HIS_BOOTS = 64;
    static constexpr float UPPER_BODY_SHARE =
        static_cast<float>(UNDER_HIS_BELT - TOP_OF_HIS_HAIR) / static_cast<float>(UNDER_HIS_BOOTS - TOP_OF_HIS_HAIR);

    float Share() const { return own > 0 ? static_cast<float>(covered) / static_cast<float>(own) : 0; }
    float HeadShare() const { return ownHead > 0 ? static_cast<float>(coveredHead) / static_cast<float>(ownHead) : 0; }
    float UpperBodyShare() const {
        return ownUpperBody > 0 ? static_cast<float>(coveredUpperBody) / static_cast<float>(ownUpperBody) : 0;
    }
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

// The screen drawn with the clocks held and the interface hidden, with a thing and another shown or not (row 0 at
// the bottom, as the screen counts).
struct DrawnPair {
    Picture neither;
    Picture thingAlone;
    Picture both;
    Picture otherAlone;
};

// `drawFrame` draws one frame and reads the screen back.
inline DrawnPair DrawPair(const List<Ref<Renderer>>& thing, const List<Ref<Renderer>>& other,
                          const std::function<Picture()>& drawFrame) {
    const auto show = [](const List<Ref<Renderer>>& renderers, bool shown) {
        for (const Ref<Renderer>& renderer : renderers) renderer->forceRenderingOff = !shown;
    };
    const List<Ref<Canvas>> canvases = Scenes::FindComponents<Canvas>();
    for (const Ref<Canvas>& canvas : canvases) canvas->SetEnabled(false);
    const float timeScale = Time::TimeScale();
    Time::SetTimeScale(0);
    DrawnPair drawn;
    show(thing, false);
    show(other, false);
    drawn.neither = drawFrame();
    show(thing, true);
    drawn.thingAlone = drawFrame();
    show(other, true);
    drawn.both = drawFrame();
    show(thing, false);
    drawn.otherAlone = drawFrame();
    show(thing, true);
    Time::SetTimeScale(timeScale);
    for (const Ref<Canvas>& canvas : canvases) canvas->SetEnabled(true);
    return drawn;
}

// Whether the other's own colour stands where the thing's was: a pixel covered by a picture of much the same shade,
// as in the dusk, where the change is too small to be told from the light that the other throws.
inline bool IsDrawnOver(const DrawnPair& drawn, size_t index) {
    constexpr int SAME = 2;
    const auto near = [](Color32 a, Color32 b, int most) {
        const auto channel = [](uint8_t x, uint8_t y) { return std::abs(static_cast<int>(x) - static_cast<int>(y)); };
        return std::max({channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)}) <= most;
    };
    const Color32 both = drawn.both.pixels[index];
    return near(both, drawn.otherAlone.pixels[index], 0) && !near(both, drawn.thingAlone.pixels[index], SAME);
}

// The lowest and the highest row of the screen that show the thing, or -1 for none.
struct RowsShown {
    int lowest = -1;
    int highest = -1;
};

// The rows in which at least a few pixels change: a lone pixel that the thing's light or shade touches far from it,
// on a flower or a pebble, is no row of the thing, and would stretch the thing down to it.
inline RowsShown RowsOfAFigure(const std::vector<int>& changedInRow) {
    constexpr int LEAST_CHANGED = 3;
    RowsShown rows;
    for (size_t row = 0; row < changedInRow.size(); ++row) {
        if (changedInRow[row] < LEAST_CHANGED) continue;
        if (rows.lowest < 0) rows.lowest = static_cast<int>(row);
        rows.highest = static_cast<int>(row);
    }
    return rows;
}

// Counts the thing's own pixels in the top `share` of the rows that show it into `ownTop`, and the covered ones among
// them into `coveredTop`.
inline void CountTheTopRows(float share, const RowsShown& rows, int& ownTop, int& coveredTop,
                            const std::vector<bool>& own, const std::vector<bool>& covered, size_t width) {
    if (rows.highest < 0) return;
    const auto extent = static_cast<float>(rows.highest - rows.lowest);
    const float topFrom = static_cast<float>(rows.highest) - extent * share;
    for (size_t index = 0; index < own.size(); ++index) {
        if (!own[index] || static_cast<float>(index / width) < topFrom) continue;
        ++ownTop;
        if (covered[index]) ++coveredTop;
    }
}

// A pixel is the thing's where it differs drawn alone from drawn with neither, and covered where both drawn differ
// from the thing alone. It is seen where both drawn show the thing alone and the other alone would not, so that a
// pixel in which the two are drawn in the same colour counts as neither. With `within`, only the pixels inside that
// rectangle of the screen count. With `leastChange`, a pixel differs only where one of its channels changes by more
// than that, so that the faint light and shade that one thing throws on the other is not taken for the thing itself.
// With `sameShadeCovers`, a pixel that changed less is covered too where the other's own colour stands in it: a
// picture of much the same shade drawn over the thing, as in the dusk.
inline Coverage CoverageOf(const List<Ref<Renderer>>& thing, const List<Ref<Renderer>>& other,
                           const std::function<Picture()>& drawFrame, std::optional<Rect> within = std::nullopt,
                           int leastChange = 0, bool sameShadeCovers = false) {
    const DrawnPair drawn = DrawPair(thing, other, drawFrame);
    const auto differs = [leastChange](Color32 a, Color32 b) {
        const auto channel = [](uint8_t x, uint8_t y) { return std::abs(static_cast<int>(x) - static_cast<int>(y)); };
        const int change = std::max({channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)});
        return change > leastChange;
    };
    Coverage coverage;
    const auto width = static_cast<size_t>(drawn.both.width);
    const auto height = static_cast<size_t>(drawn.both.height);
    std::vector<bool> own(drawn.both.pixels.size(), false);
    std::vector<bool> seen(drawn.both.pixels.size(), false);
    std::vector<bool> covered(drawn.both.pixels.size(), false);
    std::vector<int> coveredInRow(height, 0);
    // The head is the top of the rows that his own pixels stand in. Where his chest ends is told from all the rows
    // that change at all, so that dark boots and trousers on dark ground, too faint a change to count as his, still
    // count as rows of him: his upper body is measured down from his hat to his boots, not to his belt.
    std::vector<int> changedInRow(height, 0);
    RowsShown ownRows;
    for (size_t index = 0; index < drawn.both.pixels.size(); ++index) {
        const Color32 alone = drawn.thingAlone.pixels[index];
        const Vector2 pixel(static_cast<float>(index % width) + 0.5f, static_cast<float>(index / width) + 0.5f);
        if (within && !within->Contains(pixel)) continue;
        if (alone != drawn.neither.pixels[index]) ++changedInRow[index / width];
        if (!differs(alone, drawn.neither.pixels[index])) continue;
        ++coverage.own;
        own[index] = true;
        ownRows.lowest = ownRows.lowest < 0 ? static_cast<int>(index / width) : ownRows.lowest;
        ownRows.highest = static_cast<int>(index / width);
        if (differs(drawn.both.pixels[index], alone) || (sameShadeCovers && IsDrawnOver(drawn, index))) {
            ++coverage.covered;
            covered[index] = true;
            ++coveredInRow[index / width];
        } else {
            seen[index] = differs(alone, drawn.otherAlone.pixels[index]);
        }
    }
    const RowsShown rows = RowsOfAFigure(changedInRow);
    CountTheTopRows(Coverage::HEAD_SHARE, ownRows, coverage.ownHead, coverage.coveredHead, own, covered, width);
    CountTheTopRows(Coverage::UPPER_BODY_SHARE, rows, coverage.ownUpperBody, coverage.coveredUpperBody, own, covered,
                    width);
    std::vector<int> highestCover(width, -1);  // the highest row of each column covered across, or -1
    for (size_t index = 0; index < covered.size(); ++index) {
        const size_t row = index / width;
        if (covered[index] && coveredInRow[row] >= Coverage::COVER_ACROSS)
            highestCover[index % width] = std::max(highestCover[index % width], static_cast<int>(row));
    }
    for (size_t index = 0; index < seen.size(); ++index) {
        if (!seen[index]) continue;
        if (static_cast<int>(index / width) < highestCover[index % width]) ++coverage.seenUnderCover;
        if (coveredInRow[index / width] >= Coverage::COVER_ACROSS) ++coverage.seenBesideCover;
    }
    return coverage;
}

// Of the other's picture, the pixels that the thing is drawn over in the lowest `share` of the rows that show the
// thing: a bed's foot board seen behind a keeper's legs, as if he stood on it rather than before it. A pixel counts
// as the thing's or the other's where it changes by more than `leastChange` as each is drawn alone.
inline int OtherCoveredByItsLowestRows(const DrawnPair& drawn, float share, int leastChange) {
    const auto differs = [leastChange](Color32 a, Color32 b) {
        const auto channel = [](uint8_t x, uint8_t y) { return std::abs(static_cast<int>(x) - static_cast<int>(y)); };
        return std::max({channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)}) > leastChange;
    };
    const auto width = static_cast<size_t>(drawn.both.width);
    RowsShown rows;
    for (size_t index = 0; index < drawn.both.pixels.size(); ++index) {
        if (!differs(drawn.thingAlone.pixels[index], drawn.neither.pixels[index])) continue;
        const auto row = static_cast<int>(index / width);
        rows.lowest = rows.lowest < 0 ? row : rows.lowest;
        rows.highest = row;
    }
    if (rows.highest < 0) return 0;
    const float upTo = static_cast<float>(rows.lowest) + static_cast<float>(rows.highest - rows.lowest) * share;
    int covered = 0;
    for (size_t index = 0; index < drawn.both.pixels.size(); ++index) {
        if (static_cast<float>(index / width) > upTo) break;
        const Color32 other = drawn.otherAlone.pixels[index];
        if (differs(other, drawn.neither.pixels[index]) && differs(drawn.both.pixels[index], other)) ++covered;
    }
    return covered;
}

// What the pictures `figures` draw over the keeper's own pixels. Light thrown on him changes a channel by less, but a
// picture of his own shade drawn over him in the dusk hides him all the same.
inline Coverage HiddenOfTheKeeper(const Ref<Component>& keeper, const List<Ref<Renderer>>& figures,
                                  const std::function<Picture()>& drawFrame) {
    constexpr int LEAST_CHANGE = 32;
    constexpr bool SAME_SHADE_COVERS = true;
    return CoverageOf(FiguresOf(keeper), figures, drawFrame, std::nullopt, LEAST_CHANGE, SAME_SHADE_COVERS);
}

}  // namespace hollowmere
