/*
 * Pins down the binary payload that MireSerializer writes and reads: the exact bytes of a small
 * record, round trips through a buffer and a stream, and payloads it refuses. Several tests take a
 * sound payload, overwrite bytes at known offsets and read it back. A field that the target lacks
 * is only logged, whereas damaged bytes or a value that can't be read throw
 * SerializationException.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/reflect/Reflect.h"
#include "game/foundation/SGuid.h"
#include "game/saves/files/MireSerializer.h"
#include "support/LogCapture.h"

namespace hollowmere {
namespace {

using Bytes = std::vector<uint8_t>;

// The header ends here. A four-byte field count follows, then the first field's name hash at BODY
// + 4, its one-byte tag at BODY + 8 and its value from BODY + 9; the tests below patch payloads at
// these offsets.
constexpr size_t BODY = 80;

// The field has the same name, and so the same hash, in each alias, which lets a payload written
// from one be read into another with only the value's type differing.
template <class T>
struct Single {
    T a{};
};
using SingleInt = Single<int>;
using SingleFloat = Single<float>;
using SingleText = Single<std::string>;
using SingleShort = Single<int16_t>;
using SingleList = Single<List<int>>;
using SingleUnsigned = Single<uint32_t>;
using SingleLong = Single<uint64_t>;
REFLECT(SingleInt) { FIELD(a); }
REFLECT(SingleFloat) { FIELD(a); }
REFLECT(SingleText) { FIELD(a); }
REFLECT(SingleShort) { FIELD(a); }
REFLECT(SingleList) { FIELD(a); }
REFLECT(SingleUnsigned) { FIELD(a); }
REFLECT(SingleLong) { FIELD(a); }

// A kind of wick that only its subclasses make: no object of this very type can be made to read one into.
struct Wick : Object {
    virtual void Burn() = 0;
};
REFLECT(Wick, Object) {}

struct Lamp : Object {
    Ref<Wick> wick;
};
REFLECT(Lamp, Object) { FIELD(wick); }

enum class Wax { Tallow, Bees };
REFLECT_ENUM(Wax);

struct Candle : Object, IMireCustomSerialize {
    void OnMirePreSerialize() override { hooks += "pre "; }
    void OnMirePostDeserialize() override { hooks += "post "; }

    List<std::string> words;
    Wax wax = Wax::Tallow;
    Vector3 place;
    SGuid id;
    std::optional<List<uint8_t>> soot;
    Ref<Candle> litFrom;
    std::string hooks;
};
REFLECT(Candle, Object) {
    FIELD(words);
    FIELD(wax);
    FIELD(place);
    FIELD(id);
    FIELD(soot);
    FIELD(litFrom);
    // Kept out of the payload, or the receiver would start with the sender's "pre " and a second
    // write of the same candle would give different bytes.
    FIELD(hooks).Unsaved();
}

Ref<Candle> Candles() {
    Ref<Candle> candle = New<Candle>();
    // A repeated word, an empty one, non-ASCII text, and one of 31 characters, the length at which
    // a text's tag changes from 10 to 9.
    candle->words = {"wick", "", "wick", "свеча 🕯", std::string(31, 'Z')};
    candle->wax = Wax::Bees;
    candle->place = {1, 2, 3};
    candle->id = SGuid::NewGuid();
    candle->soot = List<uint8_t>{7, 0, 255};
    candle->litFrom = New<Candle>();
    return candle;
}

TEST(TaggedFormat, MatchesBytesWorkedByHand) {
    Bytes expected(BODY);
    // The header opens with the offset of the closing table: 80 + 4 (field count) + 4 (hash) + 1
    // (tag) + 4 (value) = 93. The last four zeros are that table, without entries.
    expected[0] = 93;
    expected[16] = 1;
    expected.insert(expected.end(), {1, 0, 0, 0, 0xBD, 0xB7, 0x2C, 0x16, 3, 5, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(MireSerializer::Serialize(SingleInt{5}), expected);
    EXPECT_EQ(MireSerializer::GetStableHashCode(""), 371857150);

    // The tag follows from the value as well as the type: the int 5 above has tag 3, while the int
    // 1 has tag 17.
    const auto tagOf = [](const auto& record) { return MireSerializer::Serialize(record)[BODY + 8]; };
    EXPECT_EQ(tagOf(SingleInt{1}), 17);
    EXPECT_EQ(tagOf(SingleFloat{-0.0f}), 18);
    EXPECT_EQ(tagOf(SingleText{std::string(30, 'x')}), 10);
    EXPECT_EQ(tagOf(SingleText{std::string(31, 'x')}), 9);
}

TEST(TaggedFormat, AnObjectComesBackWithItsHooksRun) {
    const Ref<Candle> sent = Candles();
    const Ref<Candle> received = MireSerializer::Deserialize<Candle>(MireSerializer::Serialize(*sent));
    EXPECT_EQ(received->words, sent->words);
    EXPECT_EQ(std::tie(received->wax, received->place, received->id, received->soot),
              std::tie(sent->wax, sent->place, sent->id, sent->soot));
    EXPECT_FALSE(received->litFrom->soot);
    EXPECT_EQ(sent->hooks + sent->litFrom->hooks + received->hooks + received->litFrom->hooks, "pre pre post post ");
}

TEST(TaggedFormat, UnknownFieldsAreSkippedAndNumbersConvert) {
    const LogCapture log;
    SingleFloat number{9};
    EXPECT_TRUE(MireSerializer::DeserializeInto(number, MireSerializer::Serialize(*Candles())));
    // A candle has no field named a, so the 9 stays, and the call still reports success.
    EXPECT_EQ(number.a, 9);
    EXPECT_TRUE(log.Contains("Couldn't find a field to deserialize"));

    MireSerializer::DeserializeInto(number, MireSerializer::Serialize(SingleInt{5}));
    EXPECT_EQ(number.a, 5);
}

// Unsigned fields, such as a peer's id, travel as the signed number that holds them.
TEST(TaggedFormat, UnsignedNumbersComeBackWhole) {
    // 4'000'000'000 lies above the largest 32-bit signed number, 2'147'483'647, and 1 << 40 below
    // would be cut to 0 in 32 bits, so a wrong width shows up as a wrong number.
    for (const uint32_t number : {0u, 7u, 4'000'000'000u}) {
        SingleUnsigned back;
        EXPECT_TRUE(MireSerializer::DeserializeInto(back, MireSerializer::Serialize(SingleUnsigned{number})));
        EXPECT_EQ(back.a, number);
    }
    for (const uint64_t number : {uint64_t{1}, uint64_t{1} << 40}) {
        SingleLong back;
        EXPECT_TRUE(MireSerializer::DeserializeInto(back, MireSerializer::Serialize(SingleLong{number})));
        EXPECT_EQ(back.a, number);
    }
}

TEST(TaggedFormat, WhatCannotBeTrustedFailsTheCall) {
    const auto refuses = [](const Bytes& bytes) {
        SingleList list;
        EXPECT_THROW(MireSerializer::DeserializeInto(list, bytes), SerializationException);
    };
    const Bytes sound = MireSerializer::Serialize(SingleList{{2, 3}});
    // Numbers are stored low byte first, so 0x7F in a top byte makes them huge. In turn this
    // spoils the table offset, the field count, the tag, the four bytes after the tag and the end
    // of the closing table.
    for (const size_t spoiled : {size_t{3}, BODY + 3, BODY + 8, BODY + 12, sound.size() - 1}) {
        Bytes bytes = sound;
        bytes[spoiled] = 0x7F;
        refuses(bytes);
    }
    for (size_t length = 0; length < sound.size(); ++length) refuses({sound.begin(), sound.begin() + length});
    refuses(MireSerializer::Serialize(SingleText{"no list"}));

    Bytes nested(sound.begin(), sound.begin() + BODY + 8);
    // One flipped bit in the hash makes the field unknown, so its value has to be skipped rather
    // than read into the list. The offset is set to 80 + 8 + 500'000 = 500'088 and four zeros form
    // an empty table there, which leaves the body as the reason for the refusal.
    nested[BODY + 4] ^= 1;
    for (int i = 0; i < 100'000; ++i) nested.insert(nested.end(), {100, 1, 0, 0, 0});
    const uint64_t tableOffset = nested.size();
    std::memcpy(nested.data(), &tableOffset, sizeof tableOffset);
    nested.resize(tableOffset + 4);
    refuses(nested);

    EXPECT_THROW(MireSerializer::Serialize(SingleShort{1}), SerializationException);
}

TEST(TaggedFormat, AValueOfATagWithoutAReaderIsNamedInTheFailure) {
    for (const auto& [tag, name] : {std::pair<uint8_t, std::string>{12, "Json"}, {99, "99"}}) {
        Bytes bytes = MireSerializer::Serialize(SingleInt{5});
        bytes[BODY + 8] = tag;
        SingleInt back;
        try {
            MireSerializer::DeserializeInto(back, bytes);
            ADD_FAILURE() << "tag " << int{tag} << " was read";
        } catch (const SerializationException& failure) {
            // The message is compared in full, so a tag with a known name must appear by that name
            // and one without as its number.
            EXPECT_STREQ(failure.what(), ("Not implemented deserialization of a field type: " + name).c_str());
        }
    }
}

// A stream takes the same bytes as a buffer; it has to be empty, as the payload's table offset counts from its start.
TEST(TaggedFormat, AStreamTakesAndGivesThePayloadFromItsStart) {
    const Ref<Candle> sent = Candles();
    std::stringstream stream;
    MireSerializer::Serialize(*sent, stream);
    const std::string written = stream.str();
    EXPECT_EQ(Bytes(written.begin(), written.end()), MireSerializer::Serialize(*sent));
    EXPECT_THROW(MireSerializer::Serialize(*sent, stream), ArgumentException) << "the stream holds a payload already";

    stream.seekg(40);
    // Whatever the write left cached is dropped, so the read can't lean on it.
    MireSerializer::ClearCache();
    const Ref<Candle> received = MireSerializer::Deserialize<Candle>(stream);
    ASSERT_TRUE(received) << "read from the beginning, wherever the stream stood";
    EXPECT_EQ(received->words, sent->words);
}

TEST(TaggedFormat, AFieldOfAKindThatCannotBeMadeEndsTheReadAndIsNamed) {
    const LogCapture log;
    Bytes bytes = MireSerializer::Serialize(SingleInt{5});
    const int hash = MireSerializer::GetStableHashCode("wick");
    std::memcpy(bytes.data() + BODY + 4, &hash, sizeof hash);
    bytes[BODY + 8] = 250;
    // Four bytes go out and four come in, so the payload keeps its length and the table offset of
    // 93 still holds.
    bytes.erase(bytes.begin() + BODY + 9, bytes.begin() + BODY + 13);
    bytes.insert(bytes.begin() + BODY + 9, {0, 0, 0, 0});  // a body without fields
    Lamp lamp;
    EXPECT_THROW(MireSerializer::DeserializeInto(lamp, bytes), SerializationException);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error deserializing object: Wick, name = wick, ex: ")) << log.ToString();
}

}  // namespace
}  // namespace hollowmere
