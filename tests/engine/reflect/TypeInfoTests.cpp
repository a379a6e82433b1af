/*
 * Checks type lookup, calls by name, field paths and the hook that runs before fields are read,
 * mostly on the pantry model. Till keeps part of its total aside, so a reader that skips the hook
 * gives a total that is too low.
 */
#include <gmock/gmock.h>

#include "Pantry.h"
#include "engine/reflect/Cloner.h"
#include "engine/reflect/FieldPath.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Yaml.h"

namespace engine::pantry {
namespace {

// Keeps what it takes in beside its saved total, and adds it only when someone reads the total.
struct Till : Object {
    int total = 0;
    int owed = 0;
    int timesSettled = 0;

    void Settle() {
        total += owed;
        // Clearing the debt makes a second call harmless: the same amount is never added twice.
        owed = 0;
        ++timesSettled;
    }
};

REFLECT(Till, Object) {
    FIELD(total);
    BEFORE_FIELDS_READ(Settle);
}

struct CornerTill : Till {
    int corner = 2;
};

// Only corner is named here; the total and the Settle hook have to come from Till.
REFLECT(CornerTill, Till) { FIELD(corner); }

Ref<CornerTill> TillOwing(int owed) {
    const Ref<CornerTill> till = New<CornerTill>();
    till->total = 10;
    till->owed = owed;
    return till;
}

TEST(TypeInfo, FindsBasesThroughUnreflectedClassesAndCreatesByName) {
    EXPECT_TRUE(TypeOf<HoneyJar>().IsA<Jar>());
    EXPECT_THAT(TypesDerivedFrom(TypeOf<IEdible>()), testing::ElementsAre(&TypeOf<HoneyJar>()));
    // The registered name differs from the class name HoneyJar. A new jar has 100 grams, and 100 *
    // 3 = 300.
    EXPECT_EQ(CreateByName<IEdible>("HoneyPot")->Calories(), 300);
    // A Jar is not an IEdible, so asking for one as such gives nothing.
    EXPECT_FALSE(CreateByName<IEdible>("Jar"));
}

TEST(TypeInfo, CallsMethodsByName) {
    const Ref<Shelf> shelf = New<Shelf>();
    TypeOf<Shelf>().FindMethod("Push")->Invoke(*shelf, ParseYaml("[Right, cat]"));
    EXPECT_EQ(shelf->lastCall, "Push Right cat");
    // No arguments are passed, so the declared default of 15 degrees is used.
    TypeOf<Shelf>().FindMethod("Tilt")->Invoke(*shelf);
    EXPECT_EQ(shelf->lastCall, "Tilt 15");
    EXPECT_THROW(TypeOf<Shelf>().FindMethod("Knock")->Invoke(*New<Jar>()), InvalidCastException);
}

TEST(FieldPath, SetsPartsOfFieldsAndTellsTheObject) {
    const Ref<Shelf> shelf = New<Shelf>();
    const auto path = [](const char* name) { return FieldPath::Find(TypeOf<Shelf>(), name); };
    path("tint.a")->SetNumber(*shelf, 0.25f);
    // SetNumber rounds to the nearest whole number for an int field: 2.7 becomes 3, not 2.
    path("glow")->SetNumber(*shelf, 2.7f);
    path("snack")->SetReference(*shelf, New<HoneyJar>().Get());

    EXPECT_EQ(path("tint")->Get<Color>(*shelf).a, 0.25f);
    EXPECT_EQ(shelf->glow, 3);
    EXPECT_EQ(shelf->snack->Calories(), 300);
    // One OnSet for each of the three paths set, also when only a part of a field changed.
    EXPECT_EQ(shelf->timesSet, 3);
    EXPECT_FALSE(path("glow.x"));
    // Set wants the field's exact type and does not convert as SetNumber does.
    EXPECT_THROW(path("glow")->Set(*shelf, 1.5f), InvalidCastException);
}

TEST(TypeInfo, EveryReaderOfTheFieldsLetsTheObjectBringThemUpToDateFirst) {
    // 10 + 5 = 15. The fields owed and timesSettled are not reflected, so they are absent.
    EXPECT_EQ(ToJson(TillOwing(5)), R"({"total":15,"corner":2})");
    EXPECT_EQ(DeserializeGraph<CornerTill>(SerializeGraph(TillOwing(5)))->total, 15);
    EXPECT_EQ(DeepClone(TillOwing(5))->total, 15);
    EXPECT_EQ(CloneSavedState(TillOwing(5))->total, 15);

    const Ref<CornerTill> till = TillOwing(3);
    // 10 + 3 = 13 settles the debt; the next read adds only the new 4, giving 17.
    EXPECT_EQ(FieldPath::Find(TypeOf<Till>(), "total")->Get<int>(*till), 13);
    till->owed = 4;
    EXPECT_EQ(FieldPath::Find(TypeOf<CornerTill>(), "total")->GetNumber(*till), 17.0f);
    EXPECT_EQ(till->timesSettled, 2);
}

}  // namespace
}  // namespace engine::pantry
