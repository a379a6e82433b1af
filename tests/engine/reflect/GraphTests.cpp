/*
 * Sends linked objects through the cloners and the binary save format and checks that subtypes,
 * shared objects and rings come out as they went in. Small types declared here play the older and
 * newer layouts of one class, to show how fields are matched when a save is older than the code.
 * The pantry's shelf serves as the large example, also for damaged bytes and for the exact bytes
 * of a save. A plain clone and a save differ on purpose: the clone keeps unsaved fields and links
 * that leave the graph, the save does not.
 */
#include <gtest/gtest.h>

#include "Pantry.h"
#include "engine/core/text/Encoding.h"
#include "engine/reflect/Cloner.h"
#include "engine/reflect/GraphFormat.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Serializer.h"

namespace engine::pantry {
namespace {

// A jar as an earlier version of the game might have saved it.
struct OldJar {
    float weight = 40;
    // NewJar has no such field, so the reader must step over a map of vectors to reach the values
    // after it.
    OrderedMap<std::string, Vector3> retired{{"lid", {}}};
    // NewJar has an id too, but as text. The saved 3 is not converted, and "unnamed" stays.
    int id = 3;
};

REFLECT(OldJar) {
    // Registered first, so that an error in skipping it would also spoil the two fields that
    // follow.
    FIELD(retired);
    FIELD(id);
    FIELD(weight);
}

struct NewJar {
    int grams = 0;
    std::string id = "unnamed";
    bool isSealed = true;
};

REFLECT(NewJar) {
    // The saved float 40 finds its way here by the old name and becomes the whole number 40.
    FIELD(grams).Formerly("weight");
    FIELD(id);
    FIELD(isSealed);
}

// Counts the lids made, to show which of the crate's constructors the reader picked.
struct Lid : Object {
    Lid() { ++made; }
    static inline int made = 0;
};

struct Crate : Object {
    Crate() = default;
    // Leaves both references empty, so that the reader does not make two lids only to replace
    // them.
    explicit Crate(ForReading) : lid(), spare() {}

    Ref<Lid> lid = New<Lid>();
    Ref<Lid> spare = New<Lid>();
};

REFLECT(Lid, Object) {}

REFLECT(Crate, Object) {
    // Lets a crate saved under the older class name be read as a Crate.
    FORMERLY("CrateWithoutSpare");
    FIELD(lid);
    FIELD(spare);
}

// A crate as saved before it had a spare lid.
struct CrateWithoutSpare : Object {
    Ref<Lid> lid = New<Lid>();
};

REFLECT(CrateWithoutSpare, Object) { FIELD(lid); }

// Both versions of the crate sit in the same kind of list under the same field name, so a save of
// one stack can be read into the other.
template <class CrateType>
struct Stack {
    List<Ref<CrateType>> crates;
};

REFLECT(Stack<Crate>) { FIELD(crates); }
REFLECT(Stack<CrateWithoutSpare>) { FIELD(crates); }

class ObjectGraph : public testing::Test {
protected:
    // Comparing JSON shows equal values but not sharing, so the references are compared as well:
    // the copy needs one honey jar of its own, reached by every path, whose back link leads to the
    // copy and not to the original. The label is the exception and stays the store's object. The
    // glow expected is 9 where unsaved fields are copied and 7 where they are not.
    void ExpectFaithfulCopy(const Ref<Shelf>& copy, int glow) const {
        EXPECT_EQ(ToJson(copy), ToJson(shelf));
        const Ref<Jar> honey = copy->jars[1];
        EXPECT_FALSE(honey == shelf->jars[1]);
        EXPECT_TRUE(honey == copy->snack && honey == copy->favourite && honey == copy->ends[Side::Right]);
        EXPECT_TRUE(honey->shelf == copy);
        EXPECT_TRUE(copy->label == labels.honey);
        EXPECT_EQ(copy->glow, glow);
        EXPECT_EQ(copy->timesLoaded, 1);
    }

    // Must stand before the shelf: members are initialised in this order, and stocking the shelf
    // looks up a label in the store.
    LabelStore labels;
    Ref<Shelf> shelf = StockedShelf();
};

TEST_F(ObjectGraph, KeepsSubtypesSharingAndBackLinks) {
    ExpectFaithfulCopy(DeepClone(shelf), 9);
    ExpectFaithfulCopy(CloneSavedState(shelf), 7);
    ExpectFaithfulCopy(DeserializeGraph<Shelf>(SerializeGraph(shelf)), 7);

    // Here the root object already exists, so the honey jar's back link has to lead to it and not
    // to a newly made shelf.
    const Ref<Shelf> existing = New<Shelf>();
    DeserializeGraphInto(SerializeGraph(*shelf), *existing);
    ExpectFaithfulCopy(existing, 7);
}

TEST_F(ObjectGraph, ALinkOutOfTheGraphIsKeptByACloneAndLostInASave) {
    // With the jar as the root, its shelf lies outside what is copied: the clone points at the
    // original shelf, while the save has nothing to point at.
    EXPECT_TRUE(DeepClone(shelf->jars[1])->shelf == shelf);
    EXPECT_FALSE(DeserializeGraph<Jar>(SerializeGraph(shelf->jars[1]))->shelf);
}

TEST_F(ObjectGraph, ALongRingOfOwnersSurvives) {
    // Long enough that following the links by recursion, one call for each jar, would risk running
    // out of stack.
    constexpr int LENGTH = 50'000;
    const Ref<Jar> first = New<Jar>();
    Ref<Jar> last = first;
    // The new jar is first hung on the old last one and then becomes the last itself.
    for (int i = 1; i < LENGTH; ++i) last = last->next = New<Jar>();
    last->next = first;

    for (const Ref<Jar>& start : {DeserializeGraph<Jar>(SerializeGraph(first)), DeepClone(first), first}) {
        Ref<Jar> jar = start;
        // Each step takes the link out as it follows it, so the walk checks the length and takes
        // the ring apart at once. The original comes last in the list, after both copies were made
        // from it.
        for (int i = 0; i < LENGTH; ++i) jar = std::exchange(jar->next, nullptr);
        EXPECT_TRUE(jar == start);
    }
}

TEST_F(ObjectGraph, ToleratesRenamedRetypedRetiredAndNewFields) {
    NewJar jar;
    DeserializeGraphInto(SerializeGraph(OldJar{}), jar);
    EXPECT_EQ(ToJson(jar), R"({"grams":40,"id":"unnamed","isSealed":true})");
}

TEST_F(ObjectGraph, MakesNoDefaultThatTheSaveReplacesButKeepsThoseThatAnOlderSaveLacks) {
    Stack<Crate> saved;
    saved.crates = {New<Crate>(), New<Crate>()};
    saved.crates[1]->spare = nullptr;
    const std::vector<uint8_t> bytes = SerializeGraph(saved);

    Stack<Crate> read;
    // The counter is never reset and already includes the lids made above, so only the difference
    // counts.
    const int lidsBefore = Lid::made;
    DeserializeGraphInto(bytes, read);
    // Two for the first crate and one for the second, whose spare was saved as none. The default
    // constructor would have added two more for each crate.
    EXPECT_EQ(Lid::made - lidsBefore, 3) << "only the saved lids are made";
    ASSERT_EQ(read.crates.Count(), 2);
    EXPECT_TRUE(read.crates[0]->lid && read.crates[0]->spare && read.crates[1]->lid);
    EXPECT_FALSE(read.crates[1]->spare) << "a spare saved as none stays none";

    Stack<CrateWithoutSpare> old;
    old.crates = {New<CrateWithoutSpare>()};
    Stack<Crate> upgraded;
    DeserializeGraphInto(SerializeGraph(old), upgraded);
    ASSERT_EQ(upgraded.crates.Count(), 1);
    EXPECT_TRUE(upgraded.crates[0]->lid);
    EXPECT_TRUE(upgraded.crates[0]->spare) << "a field missing from the save keeps its default";
}

TEST_F(ObjectGraph, RejectsDamagedAndHostileBytes) {
    const std::vector<uint8_t> bytes = SerializeGraph(shelf);
    // Each round tries one flipped bit, moving along with i (byte 9 has bit 1 flipped), then a
    // save cut short, then a stump sealed anew. The stump's seal is valid, so there the reader
    // itself must notice that the content ends too early.
    for (size_t i = 1; i < bytes.size(); ++i) {
        std::vector<uint8_t> flipped = bytes;
        flipped[i] ^= 1 << (i % 8);
        EXPECT_THROW(DeserializeGraph<Shelf>(flipped), SerializationException);
        EXPECT_THROW(DeserializeGraph<Shelf>(std::span(bytes).first(i)), SerializationException);
        const auto sealedStump = graph_format::Seal(graph_format::Unseal(bytes).first(i / 2));
        EXPECT_THROW(DeserializeGraph<Shelf>(sealedStump), SerializationException);
    }
    const uint8_t billionLayouts[] = {0xff, 0xff, 0xff, 0xff, 0x03};
    // Sealed properly as well, so the refusal has to come from reading the content, which ends
    // after five bytes.
    EXPECT_THROW(DeserializeGraph<Shelf>(graph_format::Seal(billionLayouts)), SerializationException);
    // The bytes are intact but hold a Shelf, which is no Jar.
    EXPECT_THROW(DeserializeGraph<Jar>(bytes), SerializationException);
    // Zero bytes alone give an empty reference and not an exception.
    EXPECT_FALSE(DeserializeGraph<Shelf>(std::vector<uint8_t>(64)));
}

// A save holds far more objects than a clone; the writer of the second save makes room for them at once, where the
// first grew step by step. Both must write the same bytes, and a lid that many crates share stays one lid.
TEST_F(ObjectGraph, WritesAGraphOfThousandsAlikeEveryTime) {
    constexpr int CRATES = 3000;
    Stack<Crate> stack;
    const Ref<Lid> sharedSpare = New<Lid>();
    // Each crate keeps its own lid and gives up its own spare for the shared one, which makes 3000
    // crates, 3000 lids and 1 spare: 6001 objects.
    for (int i = 0; i < CRATES; ++i) {
        stack.crates.Add(New<Crate>());
        stack.crates.Last()->spare = sharedSpare;
    }
    const std::vector<uint8_t> first = SerializeGraph(stack);
    const std::vector<uint8_t> second = SerializeGraph(stack);
    EXPECT_EQ(first, second);

    Stack<Crate> copy;
    DeserializeGraphInto(second, copy);
    ASSERT_EQ(copy.crates.Count(), CRATES);
    // The first and last crate are compared because they lie furthest apart in the save.
    EXPECT_TRUE(copy.crates[0]->spare == copy.crates[CRATES - 1]->spare);
    EXPECT_FALSE(copy.crates[0]->lid == copy.crates[1]->lid);
}

// Saves written before must read as they did, and a faster writer must not change a byte. These are the shelf's bytes
// as the format has always had them; a change in what is written, or in its order, shows here.
TEST_F(ObjectGraph, WritesTheBytesItHasAlwaysWritten) {
    constexpr std::string_view EXPECTED =
        "484d535601000000080200008cca842a08055368656c6613096661766f7572697465046a61727305736e61636b056c61"
        "62656c0472756c6504736964650869734c6f636b65640673657269616c08706f736974696f6e0474696e740562617463"
        "6806726563697065076465616c6572730473697a650670726963657304656e64730474616773036c6f67056e6f746573"
        "07566563746f72330301780179017a05436f6c6f72040172016701620161065265636970650206737069636573077069"
        "6e63686573034a617204026964056772616d73057368656c66046e65787408486f6e65794a617206026964056772616d"
        "73057368656c66046e6578740973776565746e65737304747970650452756c65010a65787072657373696f6e0f536861"
        "7265644c6973743c696e743e01056974656d7305010206ae0105a40107c80108d0010a000a0108030a020a01000a010b"
        "0c6c6162656c732f686f6e65790a03030a0203010701040000803f040000204004000040c00702040000803f04000000"
        "000400000000040000803f0604432d313207030802060473616c74060464696c6c030608000802030603080902060477"
        "6f6f640304060573746f6e65030a0901030a0a010802060364727906046461726b0a0406117b22616e79223a5b227468"
        "696e67225d7d060330303703f40300000605686f6e657903c8010a000004cdcccc3d0606636c6f76657206066870203e"
        "203008020308030a";
    // The bytes depend on what StockedShelf puts on the shelf as well as on the writer, so a
    // different saved value there changes them too. Comparing hex text lets a failure show where
    // they part.
    EXPECT_EQ(Encoding::ToHex(SerializeGraph(shelf)), EXPECTED);
}

}  // namespace
}  // namespace engine::pantry
