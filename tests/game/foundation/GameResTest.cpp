/*
 * Checks sets of named amounts: their text forms, arithmetic and comparison, the systems that can
 * serve a name, and the conditions tested against them. Two tests cover the layout, a number that
 * stays the same while only values change, and the places that let a repeated read skip the search
 * by name without ever giving a stale value. Asking a set whether it is empty also removes its
 * zeros, so the order of calls matters in several tests.
 */
#include <gtest/gtest.h>

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Yaml.h"
#include "game/foundation/GameRes.h"
#include "game/foundation/GameResCondition.h"
#include "game/foundation/GameResStr.h"
#include "game/foundation/GameResSystemBase.h"

namespace hollowmere {
namespace {

// Reads a set of amounts unless another type is named.
template <class T = GameRes>
T FromYaml(std::string_view text) {
    return Read<T>(ParseYaml(text));
}

TEST(GameRes, ReadsItsShortFormsAndSurvivesJson) {
    const GameRes res = FromYaml("{money: 50, energy: 2.5}");
    EXPECT_EQ(res.ToString(), "[GameRes: money=50, energy=2.5]");
    // Compared as text, which also covers the order of the names and not only the amounts.
    EXPECT_EQ(FromJson<GameRes>(ToJson(res)).ToString(), res.ToString());
    EXPECT_EQ(FromYaml<GameResAtom>("{energy: 5}"), GameResAtom("energy", 5));
    // Both keys hold the same value, and the first one is returned.
    EXPECT_EQ(FromYaml<GameResStr>("{skin: miller, hat: miller}").GetKeyByValue("miller"), "skin");
    EXPECT_THROW(FromYaml("{money: plenty}"), DocumentException);
}

// A zombie's held work point and its squad's flag are such texts: each goes alone, wherever it stands, and a key that
// is not there takes nothing.
TEST(GameRes, ATextIsRemovedByItsKeyWhereverItStands) {
    // The removals cover the last key, one that is absent and then the first. After the last of
    // them the text of flag has moved to the front, so a key shifted without its text would show
    // in Get.
    GameResStr texts = FromYaml<GameResStr>("{skin: miller, flag: north, point: well}");
    texts.Remove("point");
    texts.Remove("shoes");
    EXPECT_EQ(texts.Keys(), (List<std::string>{"skin", "flag"}));
    texts.Remove("skin");
    EXPECT_EQ(texts.Keys(), List<std::string>{"flag"});
    EXPECT_EQ(texts.Get("flag"), "north");
}

// A save edited by hand may name other types than its amounts hold; the amounts decide.
TEST(GameRes, NamesThatDisagreeWithTheAmountsFollowThemOnLoading) {
    struct Case {
        std::string_view types;
        std::vector<std::string> expected;
    };
    // The names agree, are swapped, are too few, or are missing altogether. If the swapped names
    // were believed, stone would read 5 instead of 2.
    for (const Case& test :
         {Case{R"(["money", "stone"])", {"money", "stone"}}, Case{R"(["stone", "money"])", {"money", "stone"}},
          Case{R"(["money"])", {"money", "stone"}}, Case{"[]", {"money", "stone"}}}) {
        // Doubled braces are how Format writes a single one; the lone pair at the end takes the
        // names.
        const auto res = FromJson<GameRes>(Format(
            R"({{"resValues": [{{"type": "money", "value": 5}}, {{"type": "stone", "value": 2}}], "resType": {}}})",
            test.types));
        EXPECT_EQ(std::vector(res.TypesList().Items().begin(), res.TypesList().Items().end()), test.expected)
            << test.types;
        EXPECT_EQ(res.Get("stone"), 2) << test.types;
    }
}

TEST(GameRes, KeepsZerosUntilAskedWhetherItIsEmpty) {
    GameRes res("a", 2);
    // 2 - 2 leaves an entry of 0, which Has still finds. IsEmpty then removes it, so the three
    // checks below only hold in this order.
    res.Sub("a", 2);
    EXPECT_TRUE(res.Has("a"));
    EXPECT_TRUE(res.IsEmpty());
    EXPECT_FALSE(res.Has("a"));
    EXPECT_EQ(GameRes(List<GameResAtom>{{"a", 1}, {"b", 0}, {"", 5}}).ToString(), "[GameRes: a=1]");
}

TEST(GameRes, ArithmeticReversesTheOrderAndComparesWithTolerance) {
    // The left side comes out backwards, b before a, and the name that only the right side has
    // follows at the end.
    EXPECT_EQ((FromYaml("{a: 1, b: 2}") + GameRes("c", 3)).ToString(), "[GameRes: b=2, a=1, c=3]");
    EXPECT_EQ((FromYaml("{a: 1, b: 0}") / 4).ToString(), "[GameRes: a=0.25]");

    const GameRes less("a", 5);
    const GameRes more = FromYaml("{a: 5, b: 1}");
    // The amounts of a are equal, and b, absent from the first set, counts as 0 against 1.
    EXPECT_TRUE(less < more && less <= more && more > less && less != more);
    EXPECT_FALSE(less >= more);
    EXPECT_TRUE(less == GameRes("a", 5.00001f));
    // Equality forgives a difference of 0.00001, but IsEnough does not.
    EXPECT_FALSE(GameRes("a", 0.99999f).IsEnough("a", 1));
}

TEST(GameRes, ASystemServesItsNameButNeitherCopiesNorOutlivesTheSet) {
    // Held by pointer so that the set can be destroyed while its system lives on.
    auto res = std::make_unique<GameRes>();
    const auto system = New<GameResSystemBase>("energy", *res);
    List<float> announced;
    system->onValueChanged = {Unowned, [&](float value) { announced.Add(value); }};
    res->SetSystems({{"energy", system}});

    // Energy goes through the system, which announces 3 and, once doubled, 6. Money has no system
    // and announces nothing.
    res->Add(FromYaml("{energy: 3, money: 1}"));
    res->Multiply("energy", 2);
    GameRes copy = *res;
    // The copy holds the amount but not the system, so this change is not announced.
    copy.Add("energy", 1);
    EXPECT_EQ(announced, (List<float>{3, 6}));
    EXPECT_THROW(copy.GetSystem("energy"), KeyNotFoundException);

    res.reset();
    // The system only refers to the set, so after the set is gone a read must throw instead of
    // touching freed memory.
    EXPECT_THROW(system->Get(), NullReferenceException);
}

TEST(GameRes, ALayoutLastsUntilANameComesGoesOrMovesOrSystemsAreSet) {
    GameRes res = FromYaml("{a: 1, b: 2}");
    const uint64_t first = res.Layout();
    // Both names are already there, so no entry is added, removed or moved.
    res.Set("a", 5);
    res.Add("b", 1);
    EXPECT_EQ(res.Layout(), first) << "only values changed";
    EXPECT_NE(GameRes(res).Layout(), first) << "a copy is a set of its own";
    EXPECT_NE(FromJson<GameRes>(ToJson(res)).Layout(), first) << "so is a set read back";

    const auto byNameBackwards = [](const GameResAtom& x, const GameResAtom& y) { return x.type > y.type; };
    // The changes run in turn on the same set and build on each other: the second one can only
    // bring c to zero because the first one set it to 1.
    const std::pair<std::function<void(GameRes&)>, const char*> changes[] = {
        {[](GameRes& set) { set.Set("c", 1); }, "a name added"},
        {[](GameRes& set) {
             // Subtracting leaves c as a zero, and it is IsEmpty that takes the entry out and so
             // changes the layout.
             set.Sub("c", 1);
             EXPECT_FALSE(set.IsEmpty());
         },
         "a zero removed"},
        {[&](GameRes& set) { set.Sort(byNameBackwards); }, "sorted"},
        {[](GameRes& set) { set = GameRes("a", 1); }, "assigned"},
        {[](GameRes& set) { set.Clear(); }, "cleared"},
        {[](GameRes& set) { set.SetSystems({}); }, "systems set"},
    };
    for (const auto& [change, what] : changes) {
        const uint64_t before = res.Layout();
        change(res);
        EXPECT_NE(res.Layout(), before) << what;
    }
}

// Doubles what it serves, so that a read through it shows.
class DoublingSystem : public GameResSystemBase {
public:
    // Makes it visible whether a value came through the system: a stored 3 reads as 6.
    float Get() override { return 2 * GameResSystemBase::Get(); }
};

TEST(GameRes, AReadByPlaceGivesTheValueAsItIsNowInAnySet) {
    GameRes res = FromYaml("{a: 1, b: 2}");
    GameRes other("b", 7);
    // Kept across all the steps below, so it must notice by itself when the position it remembers
    // no longer fits.
    GameResPlace place;
    GameResPlace missing;
    const auto byNameBackwards = [](const GameResAtom& x, const GameResAtom& y) { return x.type > y.type; };
    // Each step starts from what the one before left; the number is what b must read afterwards.
    // Sorting and adding z leave it at 3, the system doubles it to 6, and without the system it is
    // 3 again.
    const std::pair<std::function<void()>, float> steps[] = {
        {[] {}, 2},
        {[&] { res.Set("b", 3); }, 3},
        {[&] { res.Sort(byNameBackwards); }, 3},
        {[&] { res.Set("z", 4); }, 3},
        {[&] { res.SetSystems({{"b", New<DoublingSystem>("b", res)}}); }, 6},
        {[&] { res.SetSystems({}); }, 3},
        {[&] { res = GameRes("b", 8); }, 8},
        {[&] { res.Set("b", 9); }, 9},
        {[&] { res.Clear(); }, 0},
    };
    for (const auto& [change, expected] : steps) {
        change();
        EXPECT_EQ(res.Get("b", place), expected);
        // Reading the other set between the steps means the place was last used elsewhere each
        // time the first set is read again.
        EXPECT_EQ(other.Get("b", place), 7) << "the same place read in another set";
        // The name z is absent at first, added in the fourth step and lost again on assignment, so
        // a place that found nothing must not go on reporting that.
        EXPECT_EQ(res.Get("z", missing), res.Get("z"));
    }
    GameResPlace fresh;
    EXPECT_EQ(GameRes("c", 5).Get("c", fresh), 5) << "a place not found yet, in a set that nobody asked for its layout";
}

TEST(GameRes, ConditionsTestWholeAmounts) {
    const auto condition = FromYaml<GameResCondition>("{resType: [x], resValues: [3], resCond: [MoreEq]}");
    // 4 - 1 leaves 3, which just meets the condition. Removing 5 from 3 then returns false and
    // leaves 0, not -2.
    GameResInt amounts;
    amounts.Add("x", 4);
    EXPECT_TRUE(amounts.Remove("x", 1));
    EXPECT_TRUE(condition.CheckCondition(amounts));
    EXPECT_FALSE(amounts.Remove("x", 5));
    EXPECT_EQ(amounts.Get("x"), 0);
    // 2.99 must not be rounded up to the required 3.
    EXPECT_FALSE(condition.CheckCondition(GameRes("x", 2.99f)));
}

TEST(GameRes, AConditionWithoutAComparisonFailsByItsName) {
    const auto condition = FromYaml<GameResCondition>("{resType: [x], resValues: [3], resCond: [Null]}");
    // A plain check for the exception would not look at its text, so it is caught here. Null is
    // accepted on reading and only fails once the condition is tested.
    try {
        condition.CheckCondition(GameRes("x", 3));
        ADD_FAILURE() << "a Null condition compared";
    } catch (const NotSupportedException& failure) {
        EXPECT_STREQ(failure.what(), "Condition Null not implemented.");
    }
}

}  // namespace
}  // namespace hollowmere
