#include <gtest/gtest.h>

#include "Pantry.h"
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
    OrderedMap<std::string, Vector3> retired{{"lid", {}}};
    int id = 3;
};

REFLECT(OldJar) {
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
    FIELD(grams).Formerly("weight");
    FIELD(id);
    FIELD(isSealed);
}

class ObjectGraph : public testing::Test {
protected:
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

    LabelStore labels;
    Ref<Shelf> shelf = StockedShelf();
};

TEST_F(ObjectGraph, KeepsSubtypesSharingAndBackLinks) {
    ExpectFaithfulCopy(DeepClone(shelf), 9);
    ExpectFaithfulCopy(CloneSavedState(shelf), 7);
    ExpectFaithfulCopy(DeserializeGraph<Shelf>(SerializeGraph(shelf)), 7);

    const Ref<Shelf> existing = New<Shelf>();
    DeserializeGraphInto(SerializeGraph(*shelf), *existing);
    ExpectFaithfulCopy(existing, 7);
}

TEST_F(ObjectGraph, ALinkOutOfTheGraphIsKeptByACloneAndLostInASave) {
    EXPECT_TRUE(DeepClone(shelf->jars[1])->shelf == shelf);
    EXPECT_FALSE(DeserializeGraph<Jar>(SerializeGraph(shelf->jars[1]))->shelf);
}

TEST_F(ObjectGraph, ALongRingOfOwnersSurvives) {
    constexpr int LENGTH = 50'000;
    const Ref<Jar> first = New<Jar>();
    Ref<Jar> last = first;
    for (int i = 1; i < LENGTH; ++i) last = last->next = New<Jar>();
    last->next = first;

    for (const Ref<Jar>& start : {DeserializeGraph<Jar>(SerializeGraph(first)), DeepClone(first), first}) {
        Ref<Jar> jar = start;
        for (int i = 0; i < LENGTH; ++i) jar = std::exchange(jar->next, nullptr);
        EXPECT_TRUE(jar == start);
    }
}

TEST_F(ObjectGraph, ToleratesRenamedRetypedRetiredAndNewFields) {
    NewJar jar;
    DeserializeGraphInto(SerializeGraph(OldJar{}), jar);
    EXPECT_EQ(ToJson(jar), R"({"grams":40,"id":"unnamed","isSealed":true})");
}

TEST_F(ObjectGraph, RejectsDamagedAndHostileBytes) {
    const std::vector<uint8_t> bytes = SerializeGraph(shelf);
    for (size_t i = 1; i < bytes.size(); ++i) {
        std::vector<uint8_t> flipped = bytes;
        flipped[i] ^= 1 << (i % 8);
        EXPECT_THROW(DeserializeGraph<Shelf>(flipped), SerializationException);
        EXPECT_THROW(DeserializeGraph<Shelf>(std::span(bytes).first(i)), SerializationException);
        const auto sealedStump = graph_format::Seal(graph_format::Unseal(bytes).first(i / 2));
        EXPECT_THROW(DeserializeGraph<Shelf>(sealedStump), SerializationException);
    }
    const uint8_t billionLayouts[] = {0xff, 0xff, 0xff, 0xff, 0x03};
    EXPECT_THROW(DeserializeGraph<Shelf>(graph_format::Seal(billionLayouts)), SerializationException);
    EXPECT_THROW(DeserializeGraph<Jar>(bytes), SerializationException);
    EXPECT_FALSE(DeserializeGraph<Shelf>(std::vector<uint8_t>(64)));
}

}  // namespace
}  // namespace engine::pantry
