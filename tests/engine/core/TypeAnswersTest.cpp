/*
 * Checks a cache that remembers, per dynamic type, where a part such as an interface lies inside
 * an object, and the casts CachedCast and As. The cache tests pass a counting callback to
 * PartOffset, so a callback that runs again shows that the answer was not kept. The cast tests
 * compare with dynamic_cast, and repeat their rounds so that answers given after the first lookup
 * are compared too.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeAnswers.h"

namespace engine::detail {
namespace {

// Each N makes a type of its own with its own type_info, which gives the tests as many cache keys
// as they like.
template <int N>
struct Kind {};

// More kinds than the answers have slots, so that kinds share home slots and some find no room.
template <int... N>
std::array<const std::type_info*, sizeof...(N)> KindsOf(std::integer_sequence<int, N...>) {
    // Keeping bare pointers is fine here, as type_info objects live until the program ends.
    return {&typeid(Kind<N>)...};
}

constexpr int KIND_COUNT = 300;
// With no more kinds than slots, nothing would be turned away and the first test would prove
// nothing about a full cache.
static_assert(KIND_COUNT > static_cast<int>(TypeAnswers::SLOT_COUNT));

const std::array<const std::type_info*, KIND_COUNT>& AllKinds() {
    static const auto kinds = KindsOf(std::make_integer_sequence<int, KIND_COUNT>());
    return kinds;
}

// Parts before and after their objects, and types without one.
std::ptrdiff_t ExpectedOffset(int index) { return index % 3 == 0 ? TypeAnswers::NO_PART : (index - 50) * 8; }

TEST(TypeAnswers, KeepsEveryAnswerUntilTheSlotsRunOutAndAsksEveryTimeAfterThat) {
    const auto& kinds = AllKinds();
    TypeAnswers answers;
    std::array<int, KIND_COUNT> asked{};
    for (int round = 0; round < 3; ++round) {
        for (int index = 0; index < KIND_COUNT; ++index) {
            // Index 1 expects (1 - 50) * 8 = -392, index 50 expects 0 and index 51, divisible by
            // three, expects NO_PART, so negative, zero and missing parts are all kept and read
            // back.
            const std::ptrdiff_t offset = answers.PartOffset(*kinds[index], [&] {
                ++asked[index];
                return ExpectedOffset(index);
            });
            EXPECT_EQ(offset, ExpectedOffset(index)) << "kind " << index << " in round " << round;
        }
    }
    for (int index = 0; index < KIND_COUNT; ++index) {
        // Round 0 fills the slots in index order, so the first SLOT_COUNT kinds are asked once.
        // The later kinds find no room and are asked in each of the three rounds.
        const int expectedAsks = index < static_cast<int>(TypeAnswers::SLOT_COUNT) ? 1 : 3;
        EXPECT_EQ(asked[index], expectedAsks) << "kind " << index;
    }
}

// Two types that start at one slot took turns pushing each other out of it, so that casts of objects of both kinds
// were asked again and again.
TEST(TypeAnswers, TypesThatShareAHomeSlotAreEachAskedOnce) {
    const auto& kinds = AllKinds();
    std::array<int, TypeAnswers::SLOT_COUNT> firstAtSlot;
    // Kind indices start at 0, so -1 can mark a slot that no kind has claimed yet.
    firstAtSlot.fill(-1);
    int first = -1;
    int second = -1;
    // Searches for a colliding pair instead of naming one, because the home slot of a type may
    // differ between compilers and builds. The loop ends at the first pair.
    for (int index = 0; index < KIND_COUNT && second < 0; ++index) {
        int& holder = firstAtSlot[TypeAnswers::HomeSlotOf(*kinds[index])];
        if (holder >= 0) {
            first = holder;
            second = index;
        }
        holder = index;
    }
    // Must stop the test on failure, since first and second are used as indices below.
    ASSERT_GE(second, 0);

    TypeAnswers answers;
    int askedFirst = 0;
    int askedSecond = 0;
    const auto findFirst = [&askedFirst] {
        ++askedFirst;
        return std::ptrdiff_t{8};
    };
    const auto findSecond = [&askedSecond] {
        ++askedSecond;
        // That a type lacks the part is an answer too, and must be remembered like an offset.
        return TypeAnswers::NO_PART;
    };
    // Alternating the two kinds is what matters: if one evicted the other, each counter would
    // reach 4 instead of 1.
    for (int round = 0; round < 4; ++round) {
        EXPECT_EQ(answers.PartOffset(*kinds[first], findFirst), 8);
        EXPECT_EQ(answers.PartOffset(*kinds[second], findSecond), TypeAnswers::NO_PART);
    }
    EXPECT_EQ(askedFirst, 1);
    EXPECT_EQ(askedSecond, 1);
}

TEST(TypeAnswers, AsksEveryTimeForAPartTooFarToKeep) {
    TypeAnswers answers;
    int asked = 0;
    const auto farAway = [&asked] {
        ++asked;
        // An offset of 1,048,576 bytes must come back unchanged although it is not stored, so the
        // callback runs on each of the three calls.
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
    // Talkers and shouters alternate and hold ISpeaks at different offsets, so an offset
    // remembered for one type and used for the other would give a wrong pointer.
    const List<Ref<Object>> objects{New<Plain>(), New<Talker>(), New<Shouter>(), New<Talker>(), New<Shouter>()};
    for (int round = 0; round < 2; ++round) {
        for (const Ref<Object>& object : objects) {
            EXPECT_EQ(CachedCast<ISpeaks>(*object), dynamic_cast<ISpeaks*>(object.AsObject()));
            EXPECT_EQ(CachedCast<Plain>(*object), dynamic_cast<Plain*>(object.AsObject()));
        }
    }
    // Calling through the pointer shows that it reaches the right virtual table, not just an equal
    // address.
    EXPECT_EQ(CachedCast<ISpeaks>(*objects[2])->Volume(), 9);
}

struct IListens {
    virtual ~IListens() = default;
    virtual int Patience() const = 0;
};

// Its interfaces lie before its object.
struct Whisperer : ISpeaks, IListens, Object {
    int Volume() const override { return 1; }
    int Patience() const override { return 5; }
};

// Gets ISpeaks through its base Talker and IListens directly, so the two interfaces sit at
// different depths of the hierarchy.
struct Interpreter : Talker, IListens {
    int Patience() const override { return 3; }
};

template <class T>
void ExpectAsAgreesWithDynamicCast(const Ref<Object>& object) {
    // dynamic_cast is the reference answer, and null where the object has no T. The same value is
    // then expected from a Ref, a Weak and a raw pointer.
    T* expected = dynamic_cast<T*>(object.AsObject());
    const Object& target = *object;
    const std::string type = typeid(target).name();
    EXPECT_EQ(As<T>(object).Get(), expected) << type;
    EXPECT_EQ(As<T>(Weak<Object>(object)).Get(), expected) << type;
    EXPECT_EQ(As<T>(object.Get()).Get(), expected) << type;
    // A cast may also start from an interface, whose address differs from that of the object.
    // Plain has no ISpeaks and skips this part.
    if (ISpeaks* speaker = dynamic_cast<ISpeaks*>(object.AsObject())) {
        EXPECT_EQ(As<T>(Weak<ISpeaks>(speaker)).Get(), expected) << type;
        EXPECT_EQ(As<T>(static_cast<const ISpeaks*>(speaker)).Get(), expected) << type;
    }
}

TEST(As, AnswersAsADynamicCastDoesForInterfacesAtEveryPlace) {
    const List<Ref<Object>> objects{New<Plain>(),     New<Talker>(),      New<Shouter>(),
                                    New<Whisperer>(), New<Interpreter>(), New<Whisperer>()};
    for (int round = 0; round < 2; ++round) {
        for (const Ref<Object>& object : objects) {
            ExpectAsAgreesWithDynamicCast<ISpeaks>(object);
            ExpectAsAgreesWithDynamicCast<IListens>(object);
            ExpectAsAgreesWithDynamicCast<const IListens>(object);
            ExpectAsAgreesWithDynamicCast<Plain>(object);
            ExpectAsAgreesWithDynamicCast<Talker>(object);
            ExpectAsAgreesWithDynamicCast<Object>(object);
        }
    }
    EXPECT_EQ(As<IListens>(objects[3])->Patience(), 5);
    EXPECT_EQ(As<ISpeaks>(objects[4])->Volume(), 2);
    EXPECT_EQ(As<IListens>(objects[4])->Patience(), 3);
}

TEST(As, GivesNoneForNoneAndForFreedMemory) {
    EXPECT_FALSE(As<ISpeaks>(Ref<Object>()));
    EXPECT_FALSE(As<ISpeaks>(static_cast<const Object*>(nullptr)));
    EXPECT_FALSE(As<Talker>(static_cast<const ISpeaks*>(nullptr)));

    // The Weak is taken while the talker lives. Clearing the last Ref and then calling
    // FreeUnreferenced comes before the cast, so the cast meets an object that is gone.
    Ref<Talker> talker = New<Talker>();
    const Weak<Object> gone = talker;
    talker = nullptr;
    FreeUnreferenced();
    EXPECT_FALSE(As<ISpeaks>(gone));
}

}  // namespace
}  // namespace engine::detail
