/*
 * Checks a cache that keeps, per type, the offset of a part within an object, and the cast built
 * on it. PartOffset takes a type and a callback that works out the answer, so counting callback
 * runs tells kept answers from fresh ones. CachedCast is compared with dynamic_cast on the same
 * objects.
 */
#include <gtest/gtest.h>

#include <array>
#include <typeinfo>
#include <utility>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/TypeAnswers.h"

namespace engine::detail {
namespace {

template <int N>
struct Kind {};

// More kinds than the answers have slots, so that kinds share slots and push each other out.
template <int... N>
std::array<const std::type_info*, sizeof...(N)> KindsOf(std::integer_sequence<int, N...>) {
    // The type_info objects behind typeid live as long as the program, so keeping their addresses
    // is fine.
    return {&typeid(Kind<N>)...};
}

// Parts before and after their objects, and types without one.
std::ptrdiff_t ExpectedOffset(int index) { return index % 3 == 0 ? TypeAnswers::NO_PART : (index - 50) * 8; }

TEST(TypeAnswers, GivesEveryTypeItsPartAndAsksOnceWhileItKeepsItsSlot) {
    const auto kinds = KindsOf(std::make_integer_sequence<int, 300>());
    TypeAnswers answers;
    for (int round = 0; round < 3; ++round) {
        for (int index = 0; index < static_cast<int>(kinds.size()); ++index) {
            // Kind 6 has no part, kind 7 expects (7 - 50) * 8 = -344 and kind 100 expects 400. An
            // answer left by another kind in a shared slot would show as a wrong offset.
            const std::ptrdiff_t offset = answers.PartOffset(*kinds[index], [&] { return ExpectedOffset(index); });
            EXPECT_EQ(offset, ExpectedOffset(index)) << "kind " << index << " in round " << round;
        }
    }

    int asked = 0;
    const auto askAndCount = [&asked] {
        ++asked;
        return std::ptrdiff_t{16};
    };
    // Kind 7 was -344 before. Getting 16 on the first call requires that later kinds pushed it
    // out; the other four calls then use the kept answer.
    for (int again = 0; again < 5; ++again) EXPECT_EQ(answers.PartOffset(*kinds[7], askAndCount), 16);
    EXPECT_EQ(asked, 1);
}

TEST(TypeAnswers, AsksEveryTimeForAPartTooFarToKeep) {
    TypeAnswers answers;
    int asked = 0;
    const auto farAway = [&asked] {
        ++asked;
        // 1048576 is too far to keep, so the callback runs on each call and the answer still comes
        // back whole.
        return std::ptrdiff_t{1} << 20;
    };
    for (int again = 0; again < 3; ++again) EXPECT_EQ(answers.PartOffset(typeid(Kind<0>), farAway), 1 << 20);
    EXPECT_EQ(asked, 3);
}

struct ISpeaks {
    virtual ~ISpeaks() = default;
    virtual int Volume() const = 0;
};

struct Plain : Object {
    int weight = 1;
};

struct Talker : Object, ISpeaks {
    int Volume() const override { return 2; }
    double spacer = 0;
};

// Its interface lies further from its object than a talker's.
struct Shouter : Plain, ISpeaks {
    int Volume() const override { return 9; }
};

TEST(CachedCast, FindsThePartADynamicCastFinds) {
    const List<Ref<Object>> objects{New<Plain>(), New<Talker>(), New<Shouter>(), New<Talker>(), New<Shouter>()};
    // The second round meets types that have been asked about before, and null results have to
    // repeat as well.
    for (int round = 0; round < 2; ++round) {
        for (const Ref<Object>& object : objects) {
            EXPECT_EQ(CachedCast<ISpeaks>(*object), dynamic_cast<ISpeaks*>(object.AsObject()));
            EXPECT_EQ(CachedCast<Plain>(*object), dynamic_cast<Plain*>(object.AsObject()));
        }
    }
    // A virtual call through the result works only if the pointer really lands on the interface.
    EXPECT_EQ(CachedCast<ISpeaks>(*objects[2])->Volume(), 9);
}

}  // namespace
}  // namespace engine::detail
