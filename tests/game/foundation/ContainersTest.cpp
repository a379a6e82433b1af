/*
 * Checks the containers and integer vectors at their edges: bounds, duplicates, deleted cells,
 * half alpha and division by zero. The tests share no state; each builds its own small container
 * and compares what is left in it with a result worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "game/foundation/containers/Dynamic2DArray.h"
#include "game/foundation/containers/FastPixelsArray.h"
#include "game/foundation/containers/ListDictionary.h"
#include "game/foundation/containers/QuadTree.h"
#include "game/foundation/containers/SerializableDictionary.h"

namespace hollowmere {
namespace {

// A point has no size, so top equals bottom and left equals right.
struct PointBounds : IQuadTreeObjectBounds<IntVector2> {
    float GetTop(const IntVector2& point) const override { return point.y; }
    float GetRight(const IntVector2& point) const override { return point.x; }
    float GetBot(const IntVector2& point) const override { return point.y; }
    float GetLeft(const IntVector2& point) const override { return point.x; }
};

// Rows from y = 0, with "#" for an opaque pixel.
std::string Sketch(const FastPixelsArray& pixels) {
    std::string sketch;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) sketch += pixels.IsTransparent(x, y) ? '.' : '#';
        sketch += '|';
    }
    return sketch;
}

TEST(QuadTree, FindsAndRemovesObjectsThatASplitHasMoved) {
    const PointBounds bounds;
    QuadTreeRoot<IntVector2> tree(0, 0, 16, 16, bounds, 2, 2);
    tree.InsertRange({{1, 1}, {15, 15}, {8, 1}, {1, 2}});
    // 17 lies outside the tree's 16 by 16 area, so the point is refused and the tree keeps four.
    EXPECT_FALSE(tree.Insert({17, 0}));
    // The searched area covers x from 8 to 16. {8, 1} lies exactly on its left edge and is not
    // returned.
    EXPECT_EQ(tree.FindObjects({8, 0, 8, 16}), (List<IntVector2>{{15, 15}}));

    EXPECT_TRUE(tree.Remove({1, 1}));
    EXPECT_FALSE(tree.Remove({1, 1}));
    EXPECT_EQ(tree.Count(), 3);
    tree.Clear();
    EXPECT_FALSE(tree.Remove({15, 15}));
}

TEST(Dynamic2DArray, WalksColumnByColumn) {
    Dynamic2DArray<char> grid;
    // Cells are set out of order and one has a negative x. The walk goes by x and then by y: (-3,
    // 2), (1, 0), (1, 1).
    grid.Set(1, 1, 'c');
    grid.Set(-3, 2, 'a');
    grid.Set(1, 0, 'b');
    grid.Set(5, 7, 'd');
    grid.Delete(5, 7);

    std::string walked;
    for (const auto& cell : grid) walked += cell.value;
    EXPECT_EQ(walked, "abc");
    // The deleted cell at (5, 7) still counts, since deleting does not shrink the bounds.
    EXPECT_EQ(grid.MaxY(), 7);
}

TEST(Dictionaries, KeepTheirLookupsInStep) {
    ListDictionary<char> letters;
    // The second 'b' is refused, leaving a, b, c. Removing 'a' moves the others down, and setting
    // place 0 then replaces 'b', which gives d, c.
    for (char letter : {'a', 'b', 'c', 'b'}) letters.TryAdd(letter);
    letters.Remove('a');
    letters.Set(0, 'd');
    EXPECT_EQ(letters.IndexOf('c'), 1);
    EXPECT_FALSE(letters.Contains('b'));
    EXPECT_EQ(letters.ToString(), "ListDictionary<char>(2): d,c");

    SerializableDictionary<int, char> map;
    map.Add(1, 'a');
    map.OnBeforeSerialize();
    // This change comes after the entries were copied for saving, so rebuilding the map from that
    // copy brings 'a' back.
    map.Set(1, 'z');
    map.OnAfterDeserialize();
    EXPECT_EQ(map[1], 'a');
}

TEST(FastPixelsArray, FillsShapesAndCallsHalfAlphaTransparent) {
    FastPixelsArray circle(3, 3, {1, 1, 1, 0.5f});
    // The background's alpha of 0.5 counts as transparent and 0.6 as opaque. Of the circle's
    // outermost pixels the left and top ones are filled, the right and bottom ones are not.
    circle.DrawFilledCircle({1, 1}, 1, {1, 1, 1, 0.6f});
    EXPECT_EQ(Sketch(circle), ".#.|##.|...|");

    FastPixelsArray triangle(4, 3);
    triangle.DrawFilledTriangle({0, 0}, {0, 3}, {4, 3}, {1, 1, 1, 1});
    EXPECT_EQ(Sketch(FastPixelsArray(triangle.GetTexture())), "#...|##..|###.|");
}

TEST(IntVector, RoundsHalvesToEvenAndDividesWithoutTraps) {
    EXPECT_EQ(IntVector2(2.5f, -3.5f), IntVector2(2, -4));
    // 7 / 0 gives 0, -7 / 2 is cut towards zero to -3, and MIN_INT / -1, whose result does not fit
    // an int, stays MIN_INT.
    EXPECT_EQ(IntVector3(7, -7, Math::MIN_INT) / IntVector3(0, 2, -1), IntVector3(0, -3, Math::MIN_INT));
}

}  // namespace
}  // namespace hollowmere
