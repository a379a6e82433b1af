/*
 * Holds the math types to values worked out by hand, from rounding and rotations to curves and
 * random draws. The expected numbers also fix the conventions: angles are in degrees, z points
 * forward, and a positive turn about y takes forward to right. Vector results that pass through
 * several roundings go through ExpectNear, which allows a distance below a thousandth.
 */
#include <gtest/gtest.h>

#include <thread>
#include <unordered_set>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Gradient.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(Vector3::Distance(actual, expected), 1e-3f) << actual.ToString();
}

TEST(Math, IsDefinedAtTheEdges) {
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
    EXPECT_EQ(Math::ToInt(NAN), 0);
    EXPECT_EQ(Math::ToInt(Math::INFINITE), Math::MAX_INT);
    EXPECT_EQ(Math::DeltaAngle(350, 10), 20);
    EXPECT_TRUE(Vector3(1e-6f, 0, 0).Normalized().Equals(Vector3::ZERO));
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    float value = 0;
    // At 500 a second and 0.02 seconds a frame, this speed alone would cover the whole distance of
    // 10 in the first frame.
    float velocity = 500;
    for (int frame = 0; frame < 200; ++frame) {
        value = Math::SmoothDamp(value, 10, velocity, 0.3f, Math::INFINITE, 0.02f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3f);
}

TEST(Quaternion, TurnsLeftHandedAndConvertsBack) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::FORWARD, Vector3::RIGHT);
    // Opposite directions have a zero cross product, so the turn's axis has to be chosen some
    // other way.
    ExpectNear(Quaternion::FromToRotation(Vector3::UP, Vector3::DOWN) * Vector3::UP, Vector3::DOWN);
    // The shorter way to 270 degrees is -90, and half of that is -45, read back as 315.
    ExpectNear(Quaternion::Slerp({}, Quaternion::Euler(0, 270, 0), 0.5f).EulerAngles(), {0, 315, 0});
    // The second, third and fourth are close to half turns about y, x and z, where w is near zero
    // and cannot serve as the divisor when a matrix is read back. At 90 about x, the y and z turns
    // share an axis, so the split between them is not unique and z is expected as 0.
    for (const Vector3 angles : {Vector3(10, 20, 30), {350, 170, 5}, {5, 175, 185}, {5, 10, 175}, {90, 40, 0}}) {
        const Quaternion rotation = Quaternion::Euler(angles);
        ExpectNear(rotation.EulerAngles(), angles);
        EXPECT_TRUE(Matrix4::Rotate(rotation).Rotation() == rotation) << angles.ToString();
    }
}

TEST(Matrix4, InvertsAProjectedTransform) {
    const Matrix4 projection = Matrix4::Perspective(60, 1.5f, 1, 10);
    const Matrix4 matrix = projection * Matrix4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 1, 3});
    ExpectNear(matrix.Inverse().MultiplyPoint(matrix.MultiplyPoint({1, -1, 2})), {1, -1, 2});
    ExpectNear(projection.MultiplyPoint({0, 0, 1}), {0, 0, -1});
    // The point lies on the right edge, the bottom edge and the far plane, which map to 1, -1 and
    // 1.
    ExpectNear(Matrix4::Ortho(0, 4, 0, 2, 1, 9).MultiplyPoint({4, 0, 9}), {1, -1, 1});
}

TEST(Bounds, AreHitOnlyByRaysThatPointAtThem) {
    const Bounds box({0, 0, 5}, {2, 2, 2});
    float distance = 0;
    EXPECT_TRUE(box.IntersectRay({Vector3::ZERO, Vector3::FORWARD}, distance));
    // A size of 2 about a centre at z 5 spans 4 to 6, so the ray enters at 4.
    EXPECT_EQ(distance, 4);
    EXPECT_FALSE(box.IntersectRay({Vector3::ZERO, Vector3::BACK}, distance));
    EXPECT_FALSE(box.IntersectRay({{2, 0, 0}, Vector3::FORWARD}, distance));
}

TEST(Color, ConvertsTextAndHsv) {
    Color color;
    ASSERT_TRUE(Color::TryParse("#f80", color));
    EXPECT_FALSE(Color::TryParse("#12345", color));
    EXPECT_EQ(color.ToHexRgba(), "FF8800FF");
    Vector3 hsv;
    Color(0.2f, 0.4f, 0.7f).ToHsv(hsv.x, hsv.y, hsv.z);
    EXPECT_TRUE(Color::FromHsv(hsv.x, hsv.y, hsv.z) == Color(0.2f, 0.4f, 0.7f));
}

TEST(Curve, InterpolatesAndWraps) {
    Curve line = Curve::Linear(1, 0, 3, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 1);
    EXPECT_EQ(line.Evaluate(9), 4);
    line.postWrap = CurveWrap::PingPong;
    // 3.5 is 0.5 past the end at 3, so it is folded back to 2.5, where the line holds (2.5 - 1) *
    // 2 = 3.
    EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 3);
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_TRUE(Gradient::Between(Color::CLEAR, Color::RED).Evaluate(0.5f) == Color(0.5f, 0, 0, 0.5f));
    EXPECT_TRUE(Gradient().Evaluate(0.5f) == Color::WHITE);
}

TEST(Random, ASeedRepeatsNumbersButNotGuids) {
    const auto draw = [] {
        Random::SetSeed(7);
        return std::pair(Random::Range(Math::MIN_INT, Math::MAX_INT), Guid::NewGuid());
    };
    EXPECT_EQ(draw().first, draw().first);
    EXPECT_NE(draw().second, draw().second);

    std::unordered_set<int> seen;
    // The upper bound of an integer range is left out, so 2 must not turn up.
    for (int i = 0; i < 100; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_EQ(seen, (std::unordered_set{-1, 0, 1}));
}

// Every thread draws from a source of its own: none may repeat another's GUIDs, and each is a version 4 GUID.
TEST(Random, GuidsOfEveryThreadAreDistinctVersionFourGuids) {
    constexpr int COUNT = 20000;
    const auto draw = [](std::vector<Guid>& guids) {
        for (int i = 0; i < COUNT; ++i) guids.push_back(Guid::NewGuid());
    };
    std::vector<Guid> mine;
    std::vector<Guid> theirs;
    draw(mine);
    std::thread(draw, std::ref(theirs)).join();

    std::unordered_set<Guid> seen(mine.begin(), mine.end());
    seen.insert(theirs.begin(), theirs.end());
    EXPECT_EQ(seen.size(), 2u * COUNT);
    for (const Guid& guid : {mine.front(), theirs.back()}) {
        const std::string text = guid.ToString();
        // Character 14 opens the third group and holds the version; character 19 opens the fourth,
        // where the variant allows 8, 9, a or b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string_view("89ab").find(text[19]), std::string_view::npos) << text;
    }
}

}  // namespace
}  // namespace engine
