#include <gtest/gtest.h>

#include <array>
#include <typeinfo>
#include <utility>

#include "engine/scene/TypeAnswers.h"

namespace engine::detail {
namespace {

template <int N>
struct Kind {};

// More kinds than the answers have slots, so that kinds share slots and push each other out.
template <int... N>
std::array<const std::type_info*, sizeof...(N)> KindsOf(std::integer_sequence<int, N...>) {
    return {&typeid(Kind<N>)...};
}

TEST(TypeAnswers, AnswersEveryTypeRightAndAsksOnceWhileItKeepsItsSlot) {
    const auto kinds = KindsOf(std::make_integer_sequence<int, 100>());
    TypeAnswers answers;
    int asked = 0;
    for (int round = 0; round < 3; ++round) {
        for (int index = 0; index < static_cast<int>(kinds.size()); ++index) {
            const bool expected = index % 3 == 0;
            const bool answer = answers.Answer(*kinds[index], [&] {
                ++asked;
                return expected;
            });
            EXPECT_EQ(answer, expected) << "kind " << index << " in round " << round;
        }
    }

    asked = 0;
    const auto askAndCount = [&asked] {
        ++asked;
        return false;
    };
    for (int again = 0; again < 5; ++again) answers.Answer(*kinds[7], askAndCount);
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace engine::detail
