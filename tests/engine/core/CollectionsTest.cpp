/*
 * Pins down how List and OrderedMap order their elements, refuse bad indices and keys, and bear
 * changes made from within their own loops, with each test building containers of its own.
 */
#include <gmock/gmock.h>

#include "engine/core/Core.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(List, MayChangeDuringItsOwnLoop) {
    List<std::string> names{"ash", "birch", "cedar"};
    List<std::string> seen;
    // The loop goes by position: removing ash slides birch into the place just visited, so cedar
    // comes next. The name stays readable after its element is gone.
    for (const std::string& name : names) {
        if (name == "ash") names.Remove(name);
        if (name == "cedar") names.AddRange({"elm", "fir"});
        if (name == "elm") names.Clear();
        seen.Add(name);
    }
    EXPECT_THAT(seen, ElementsAre("ash", "cedar", "elm"));
}

TEST(List, RefusesBadIndices) {
    List<int> numbers{1, 2};
    EXPECT_THROW(numbers[2], ArgumentOutOfRangeException);
    EXPECT_THROW(numbers.RemoveAt(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(numbers.Insert(3, 0), ArgumentOutOfRangeException);
    // Two elements from index 1 would reach one past the end of a list of two.
    EXPECT_THROW(numbers.RemoveRange(1, 2), ArgumentOutOfRangeException);
    EXPECT_THROW(List<bool>().Last(), ArgumentOutOfRangeException);
}

TEST(List, SortsStablyAndSurvivesAContradictoryOrder) {
    List<int> numbers{31, 12, 39, 10, 25, 11, 30};
    numbers.SortBy([](int number) { return number / 10; });
    EXPECT_THAT(numbers, ElementsAre(12, 10, 11, 25, 31, 39, 30));

    // A comparison that is true both ways is undefined behaviour for std::sort; here the elements
    // must survive, in whatever order.
    numbers.Sort([](int, int) { return true; });
    EXPECT_EQ(numbers.RemoveAll([](int number) { return number >= 25; }), 4);
    EXPECT_THAT(numbers, testing::UnorderedElementsAre(10, 11, 12));
}

TEST(OrderedMap, KeepsInsertionOrderThroughGrowthAndRemoval) {
    OrderedMap<int, int> squares;
    for (int i = 99; i >= 0; --i) squares.Add(i, i * i);
    squares.RemoveAll([](int key, int) { return key % 40 != 0; });
    squares.Remove(80);
    // 80 was removed, so it rejoins at the end, while 40 keeps its place and takes the new value.
    squares.Set(80, 1);
    squares.Set(40, 2);

    const OrderedMap<int, int> copy = squares;
    squares.Clear();
    EXPECT_THAT(copy.Keys(), ElementsAre(40, 0, 80));
    EXPECT_THAT(copy.Values(), ElementsAre(2, 0, 1));
}

TEST(OrderedMap, ReadingNeverInsertsAndAddingNeverReplaces) {
    OrderedMap<std::string, int> stock{{"wood", 3}};
    EXPECT_THROW(stock["stone"], KeyNotFoundException);
    EXPECT_THROW(stock.Add("wood", 4), ArgumentException);
    EXPECT_EQ(stock.Count(), 1);

    for (const auto& [id, count] : stock) {
        stock.Remove(id);
        EXPECT_EQ(id, "wood");
    }
    EXPECT_TRUE(stock.IsEmpty());
}

}  // namespace
}  // namespace engine
