/*
 * Small helpers are checked here by value, mostly without a scene: identifier comparison, combined
 * flags, change notices, directions, text and byte conversion, lists, rounding and sampling. Most
 * tests call a function and compare its result with a literal, picked at a boundary where a
 * near-miss implementation would differ. A few objects keep state between calls, namely the flags,
 * the notificator and the rotation preset, and there the order of the calls is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "game/foundation/Common.h"
#include "game/foundation/Direction.h"
#include "game/foundation/GarbagelessStrings.h"
#include "game/foundation/ListExtensions.h"
#include "game/foundation/MathUtilities.h"
#include "game/foundation/MultiFlag.h"
#include "game/foundation/SameId.h"
#include "game/foundation/Sampling.h"
#include "game/foundation/ValueExtensions.h"
#include "game/foundation/VariableNotificator.h"
#include "game/rendering/SteppedRotationPreset.h"
#include "support/LogCapture.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

enum class Requester { Dialog, Sleep };

// The comparison reads ids of up to 16 letters as overlapping words: a letter that differs anywhere must show.
TEST(SameId, EveryLetterCountsWhateverTheLength) {
    // The 25 letters take the loop from the empty id, through the lengths read as overlapping
    // words, to those beyond 16.
    const std::string letters = "conveyor_cell_end_of_line";
    for (std::size_t size = 0; size <= letters.size(); ++size) {
        const std::string id = letters.substr(0, size);
        const std::string copy = id;
        EXPECT_TRUE(IsSameId(id, copy)) << id;
        for (std::size_t place = 0; place < size; ++place) {
            std::string other = id;
            other[place] = '#';
            EXPECT_FALSE(IsSameId(id, other)) << id << " at " << place;
        }
        // An id must also differ from itself with one more letter, which a comparison that stops
        // at the shorter length would miss.
        if (size < letters.size()) EXPECT_FALSE(IsSameId(id, letters.substr(0, size + 1))) << id;
    }
}

TEST(MultiFlag, AnAndFlagTurnsTrueOnlyWhenEveryVetoIsReleased) {
    List<bool> changes;
    MultiFlagAND<Requester> mayWalk;
    // The flag starts out true and the four updates below give just two notices: false at the
    // first veto and true when the last is lifted. The second veto and the first release leave the
    // result as it was, so they are silent.
    mayWalk.Init({Unowned, [&](bool value) { changes.Add(value); }}, true);
    mayWalk.UpdateFlag(Requester::Dialog, false);
    mayWalk.UpdateFlag(Requester::Sleep, false);
    mayWalk.UpdateFlag(Requester::Dialog, true);
    EXPECT_FALSE(mayWalk.ResultFlag());
    // Leaving Sleep out, the remaining Dialog flag is true again, so the result without Sleep is
    // true although the full result is still false.
    EXPECT_TRUE(mayWalk.GetResultFlagExceptFlagTypes({Requester::Sleep}));
    EXPECT_FALSE(mayWalk.AreFlagsSet({Requester::Sleep}));

    mayWalk.UpdateFlag(Requester::Sleep, true);
    EXPECT_EQ(changes, (List<bool>{false, true}));
}

TEST(MultiFlag, AnOrFlagIsTrueWhileAnyoneAsks) {
    MultiFlagOR<Requester> paused;
    // A requester that has not been heard from reads as false.
    EXPECT_FALSE(paused.GetFlag(Requester::Dialog));
    paused.UpdateFlag(Requester::Dialog, true);
    paused.UpdateFlag(Requester::Sleep, false);
    EXPECT_TRUE(paused.ResultFlag());
    // The argument is not the new value of the flag: after the reset the result is false although
    // true was passed.
    paused.Reset(true);
    EXPECT_FALSE(paused.ResultFlag());
}

TEST(VariableNotificator, AnnouncesEvenTheSmallestChange) {
    int changes = 0;
    VariableNotificator<Vector2> position;
    position.ValueChanged.Add(Unowned, [&](Vector2) { ++changes; });
    position.SetValue({0, 0});
    // The first value equals the starting one and is not announced. The second differs by a
    // billionth, which a comparison with a tolerance would take for no change.
    position.SetValue({1e-9f, 0});
    EXPECT_EQ(changes, 1);
}

TEST(Directions, SnapToTheNearestFacingAndDiagonalsToTheHorizontal) {
    using enum Direction;
    // On an exact diagonal the horizontal direction wins, so {1, 1} is Right, while {1, 1.001}
    // leans far enough to be Up. A zero vector has no direction and falls back to Right.
    const std::pair<Vector2, Direction> cases[] = {{{1, 1}, Right},  {{-1, 1}, Left},   {{1, -1}, Right},
                                                   {{-1, -1}, Left}, {{1, 1.001f}, Up}, {{0, -1}, Down},
                                                   {{0, 0}, Right},  {{-1, 0}, Left}};
    for (const auto& [ground, facing] : cases) {
        EXPECT_EQ(DirectionExtensions::ConvertFromVector2(ground), facing) << ground.ToString();
    }
    EXPECT_EQ(DirectionExtensions::ConvertFromSignedAngle(89), Right);
    // A signed angle runs from -180 to 180, so 200 lies outside it and gives None instead of being
    // wrapped.
    EXPECT_EQ(DirectionExtensions::ConvertFromSignedAngle(200), None);
    EXPECT_EQ(DirectionExtensions::OppositeDir(Up), Down);
}

TEST(Directions, SmoothSnappingWaitsForEnoughDrift) {
    const auto preset = New<BasicNpcSteppedRotationPreset>();
    EXPECT_EQ(preset->ComputeAngle(MathUtilities::AngleToVector2(40)), 0);
    // The preset remembers earlier calls. 51 degrees is nearer to 90 than to 0, yet the first
    // smooth call keeps 0 and the same input a second time turns to 90, so an extra call would
    // change the answer.
    EXPECT_EQ(preset->ComputeAngleSmooth(MathUtilities::AngleToVector2(51)), 0);
    EXPECT_EQ(preset->ComputeAngleSmooth(MathUtilities::AngleToVector2(51)), 90);
}

TEST(Common, Base64ReadsWhatItWroteWithOrWithoutPadding) {
    // One, two and three bytes cover the three possible remainders of Base64's groups of three,
    // which standard padding would fill with two, one and no signs.
    for (const Common::Bytes& bytes : {Common::Bytes{0xFB}, {0xFB, 0xFF}, {0xFB, 0xFF, 0xFE}}) {
        EXPECT_EQ(Common::Base64Decode(Common::Base64Encode(bytes)), bytes);
    }
    // The bits of FB FF FE split into the six-bit values 62, 63, 63, 62. These are the two places
    // where the URL alphabet differs from the standard one, with '-' for '+' and '_' for '/'.
    EXPECT_EQ(Common::Base64Encode(Common::Bytes{0xFB, 0xFF, 0xFE}), "-__-");
    EXPECT_EQ(Common::Base64Encode("ab"), "YWI");
    EXPECT_EQ(Common::Base64Decode("YWI="), Common::StringToByteArray("ab"));
}

TEST(Common, WritesNumbersTimesAndAddresses) {
    // Some cases show what is dropped or kept. 93900 seconds are one day, 2 hours and 5 minutes,
    // and with days present the seconds are left out. 1572864 bytes are one and a half megabytes,
    // written as 1. In the URL a percent sign passes through as it is, while the colon, slash and
    // line end are escaped.
    const std::pair<std::string, std::string> cases[] = {
        {Common::FormatInt(-123), "-123"},
        {Common::FormatInt(-1234567), "-1 234 567"},
        {Common::FormatTime(5, "", ":", ":", ""), "00:05"},
        {Common::FormatTime(3665, "", ":", ":", ""), "1:01:05"},
        {Common::FormatTime(93900, "d ", ":", ":", ""), "1d 2:05"},
        {Common::ToBase62(62), "10"},
        {Common::ToAnyBase(1999999999, "0123456789"), "1999999999"},
        {Common::URLEncode("a:b/c%\n"), "a%3Ab%2Fc%%0A"},
        {Common::MemoryToString(1572864), "1 Mb"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    EXPECT_EQ(Common::FromBase62(Common::ToBase62(Math::MAX_INT)), Math::MAX_INT);
    // The day comes first: this is 2 January, one day of 86400 seconds after the epoch. Read month
    // first it would be 1 February, 31 days after it.
    EXPECT_EQ(Common::ConvertStringDateToTimestamp("02.01.1970"), 86400);
}

// A belt preset is stored as bytes that include line ends, zeros and values above 127: all of them must come through.
TEST(Common, ABinaryResourceGivesBackEveryByteOfItsFile) {
    std::ifstream file(ShippedContent::Folder("conveyor_presets/yard_belts.bytes"), std::ios::binary);
    const Common::Bytes onDisk{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Had the file not opened, onDisk would be empty, and the comparison would say nothing about
    // the bytes.
    ASSERT_GT(onDisk.size(), 100u);
    EXPECT_EQ(Common::ReadBinaryResource("conveyor_presets/yard_belts.bytes"), onDisk);

    // The length is given because the zero inside the literal would otherwise end the string after
    // one character. The line end and the space are there because formatted stream input would
    // skip them as whitespace.
    std::istringstream stream(std::string("\n\0\xFF ", 4), std::ios::binary);
    EXPECT_EQ(Common::ReadBinaryDataFromStream(stream), (Common::Bytes{'\n', 0, 0xFF, ' '}));

    LogCapture log;
    EXPECT_FALSE(Common::ReadBinaryResource("no_such_preset"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error ReadBinaryResource 'no_such_preset' !"));
}

TEST(Common, PacksTheLargestSquaresFirst) {
    // Squares of side 2 and 1 fill a rectangle 3 wide and 2 high. The large one goes to the
    // origin, and the column left at x = 2 takes two small ones: 4 + 1 + 1 = 6, the whole area.
    EXPECT_EQ(Common::FillRectWithSquares({2, 1}, {3, 2}), (List<Rect>{{0, 0, 2, 2}, {2, 0, 1, 1}, {2, 1, 1, 1}}));
}

TEST(Extensions, ListsMoveAndShuffle) {
    List<std::string> letters = {"a", "b", "c"};
    ListExtensions::Move(letters, letters.Last(), 0);
    // With three entries the last valid place is 2. The refused move must leave the list
    // untouched, as the order checked next shows.
    EXPECT_THROW(ListExtensions::Move(letters, "a", 3), ArgumentOutOfRangeException);
    EXPECT_EQ(ListExtensions::FormatString(letters, ","), "c,a,b");

    List<int> pair = {1, 2};
    // No seed is set, so the expected order holds only if a shuffled pair is exchanged every time
    // and not now and then left in place.
    ListExtensions::Shuffle(pair);
    EXPECT_EQ(pair, (List<int>{2, 1}));
}

TEST(Extensions, NumbersRoundAndWrap) {
    // Halves go up, towards positive infinity: 0.5 gives 1 and -2.5 gives -2. Rounding halves to
    // even would give 0 for the first, rounding away from zero -3 for the second.
    EXPECT_EQ(FloatExtensions::Round05(0.5f), 1);
    EXPECT_EQ(FloatExtensions::Round05(-2.5f), -2);
    // The number does not fit into 32 bits, so the fallback 7 is returned instead of a wrapped
    // value.
    EXPECT_EQ(NumericExtensions::ToInt32Invariant("99999999999", 7), 7);
    // The two overloads treat the upper end differently. As a float, 24 is the same point as 0,
    // like midnight on a clock; as an integer, 24 belongs to the range and stays.
    EXPECT_EQ(MathUtilities::ClampCycleWithinRange(24.0f, 0.0f, 24.0f), 0);
    EXPECT_EQ(MathUtilities::ClampCycleWithinRange(24, 0, 24), 24);
}

TEST(GarbagelessStrings, BuildsAndHashesANameInPlace) {
    std::array<char16_t, 8> buffer{};
    EXPECT_EQ(GarbagelessStrings::GetHashCode(buffer), 371857150);
    GarbagelessStrings::StringToChars("h_xxx", buffer);
    // The number 7 is written three digits wide from place 2 on, over the three letters x, which
    // turns "h_xxx" into "h_007".
    GarbagelessStrings::IntToCharsWithLeadingZeros(7, buffer, 3, 2);
    EXPECT_EQ(GarbagelessStrings::CharsToString(buffer), "h_007");
    // Eight letters would fill all eight places and leave no zero to mark the end, so they are
    // refused.
    EXPECT_THROW(GarbagelessStrings::StringToChars("12345678", buffer), ArgumentOutOfRangeException);
}

TEST(PoissonDiskSampler3D, KeepsItsSamplesApartAndInside) {
    Random::SetSeed(3);
    const List<Vector3> samples = PoissonDiskSampler3D(4, 1, 4, 0.6f).Samples();
    EXPECT_GT(samples.Count(), 10);
    for (const Vector3& sample : samples) {
        EXPECT_TRUE(PoissonDiskSampler3D::IsContains(sample, {4, 1, 4}));
        // The sample counts itself at distance 0, so exactly one hit means that no other lies
        // nearer than 0.6; a duplicate point would make it two.
        EXPECT_EQ(samples.CountIf([&](Vector3 other) { return Vector3::Distance(sample, other) < 0.6f; }), 1);
    }
}

}  // namespace
}  // namespace hollowmere
