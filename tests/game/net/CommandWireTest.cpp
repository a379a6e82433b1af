/*
 * Serializes commands and packages, reads them back and checks both the bytes and the refusals.
 * SampleMove is the shared input, a command with known field values, and SamplePackage fills a
 * package with numbered copies of it. The tests go from the inside out: a single command's header
 * and body, the table of class numbers, damaged commands, then whole packages. A refusal is a
 * SerializationException; another type of exception would fail the tests that feed in bad bytes.
 */
#include <gmock/gmock.h>

#include "engine/reflect/Serializer.h"
#include "game/net/channels/CommandPackageFormat.h"
#include "game/net/commands/CommandFactory.h"
#include "game/net/commands/GameCommands.h"
#include "game/net/packages/CommandPackage.h"
#include "game/rendering/animation/AnimationState.h"

namespace hollowmere {
namespace {

Ref<CharMoveCommand> SampleMove() {
    const Ref<CharMoveCommand> move = New<CharMoveCommand>();
    move->playerId = 3;
    move->position = {1.5f, -2, 40};
    move->direction = {0, -1};
    move->animState = AnimationState::Walk;
    return move;
}

Ref<CommandPackage> SamplePackage(int commands) {
    // The eight bytes of the id all differ, so a lost or swapped byte shows when the id is
    // compared after reading.
    const Ref<CommandPackage> package = New<CommandPackage>(uint64_t{0x1122334455667788});
    for (int index = 0; index < commands; ++index) {
        const Ref<CharMoveCommand> move = SampleMove();
        // Numbering the moves makes the serialized commands differ, so a swapped or repeated one
        // fails the list comparison.
        move->playerId = index;
        package->serializedCommands.Add(CommandFactory::SerializeCommand(move));
    }
    return package;
}

TEST(CommandWireTest, OneCommandIsItsClassNumberItsLengthAndItsBody) {
    const std::vector<uint8_t> bytes = CommandFactory::SerializeCommand(SampleMove());
    ASSERT_GE(bytes.size(), CommandFactory::HEADER_BYTES);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 0);
    // The length is little-endian in bytes 2 to 5, after the two-byte class number. The top byte
    // is widened to unsigned first, since shifting a promoted int by 24 would put a byte of 0x80
    // or more into the sign bit.
    const uint32_t length = bytes[2] | bytes[3] << 8 | bytes[4] << 16 | uint32_t{bytes[5]} << 24;
    EXPECT_EQ(length, bytes.size() - CommandFactory::HEADER_BYTES);

    const Ref<CharMoveCommand> back = As<CharMoveCommand>(CommandFactory::DeserializeCommand(bytes));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->playerId, 3);
    EXPECT_EQ(back->position, (Vector3{1.5f, -2, 40}));
    EXPECT_EQ(back->direction, (Vector2{0, -1}));
    EXPECT_EQ(back->animState, AnimationState::Walk);
}

TEST(CommandWireTest, TheCommandsKeepTheirNumbersAndOnlyMovesMarkTheirFields) {
    const std::array<std::string_view, 6> names = {"CharacterControllerCommand", "CharMoveCommand", "WgoDataCommand",
                                                   "WorldDataCommand",           "DropCommand",     "WeatherCommand"};
    EXPECT_EQ(CommandFactory::RegisteredCount(), 6);
    for (uint16_t id = 1; id <= 6; ++id) EXPECT_EQ(CommandFactory::GetTypeData(id).type, names[id - 1]);
    EXPECT_EQ(CommandFactory::GetTypeData(2).fields.Count(), 4);
    EXPECT_EQ(CommandFactory::GetTypeData(4).fields.Count(), 0);
    EXPECT_EQ(CommandFactory::GetTypeData(5).fields.Count(), 0);
}

TEST(CommandWireTest, ACommandOfWrongShapeIsRefused) {
    const std::vector<uint8_t> good = CommandFactory::SerializeCommand(SampleMove());
    std::vector<uint8_t> unknownId = good;
    unknownId[0] = 9;
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    // In order: no bytes, an end inside the header, a class number past the six registered, one
    // byte more than the stated length, and one byte less.
    const std::vector<std::vector<uint8_t>> bad = {{}, {2, 0, 1}, unknownId, longer, {good.begin(), good.end() - 1}};
    for (const std::vector<uint8_t>& bytes : bad)
        EXPECT_THROW(CommandFactory::DeserializeCommand(bytes), SerializationException) << bytes.size();
}

TEST(CommandWireTest, APackageComesBackWithItsIdAndCommands) {
    // Zero covers the empty package, and 300 is more than one byte can count.
    for (const int commands : {0, 1, 4, 5, 300}) {
        const Ref<CommandPackage> package = SamplePackage(commands);
        const Ref<CommandPackage> back = CommandPackageFormat::Read(CommandPackageFormat::Write(*package));
        EXPECT_EQ(back->packageId, package->packageId);
        EXPECT_EQ(back->serializedCommands, package->serializedCommands) << commands;
    }
}

// Whatever is cut off or changed is either read as the same layout or refused; nothing else gets through.
TEST(CommandWireTest, APackageOfAnyOtherLayoutIsRefused) {
    const std::vector<uint8_t> good = CommandPackageFormat::Write(*SamplePackage(3));
    for (size_t length = 0; length < good.size(); ++length) {
        const std::span<const uint8_t> cut(good.data(), length);
        EXPECT_THROW(CommandPackageFormat::Read(cut), SerializationException) << length;
    }
    std::vector<uint8_t> longer = good;
    longer.push_back(11);
    EXPECT_THROW(CommandPackageFormat::Read(longer), SerializationException);
    for (size_t index = 0; index < good.size(); ++index) {
        std::vector<uint8_t> changed = good;
        // XOR with a nonzero mask changes whichever byte it meets. A changed package id may still
        // read well, so a successful read is accepted as long as it holds three commands.
        changed[index] ^= 0x5a;
        try {
            const Ref<CommandPackage> read = CommandPackageFormat::Read(changed);
            EXPECT_EQ(read->serializedCommands.Count(), 3) << index;
        } catch (const SerializationException&) {
        }
    }
}

}  // namespace
}  // namespace hollowmere
