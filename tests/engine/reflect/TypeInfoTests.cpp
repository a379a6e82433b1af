#include <gmock/gmock.h>

#include "Pantry.h"
#include "engine/reflect/FieldPath.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Yaml.h"

namespace engine::pantry {
namespace {

TEST(TypeInfo, FindsBasesThroughUnreflectedClassesAndCreatesByName) {
    EXPECT_TRUE(TypeOf<HoneyJar>().IsA<Jar>());
    EXPECT_THAT(TypesDerivedFrom(TypeOf<IEdible>()), testing::ElementsAre(&TypeOf<HoneyJar>()));
    EXPECT_EQ(CreateByName<IEdible>("HoneyPot")->Calories(), 300);
    EXPECT_FALSE(CreateByName<IEdible>("Jar"));
}

TEST(TypeInfo, CallsMethodsByName) {
    const Ref<Shelf> shelf = New<Shelf>();
    TypeOf<Shelf>().FindMethod("Push")->Invoke(*shelf, ParseYaml("[Right, cat]"));
    EXPECT_EQ(shelf->lastCall, "Push Right cat");
    TypeOf<Shelf>().FindMethod("Tilt")->Invoke(*shelf);
    EXPECT_EQ(shelf->lastCall, "Tilt 15");
    EXPECT_THROW(TypeOf<Shelf>().FindMethod("Knock")->Invoke(*New<Jar>()), InvalidCastException);
}

TEST(FieldPath, SetsPartsOfFieldsAndTellsTheObject) {
    const Ref<Shelf> shelf = New<Shelf>();
    const auto path = [](const char* name) { return FieldPath::Find(TypeOf<Shelf>(), name); };
    path("tint.a")->SetNumber(*shelf, 0.25f);
    path("glow")->SetNumber(*shelf, 2.7f);
    path("snack")->SetReference(*shelf, New<HoneyJar>().Get());

    EXPECT_EQ(path("tint")->Get<Color>(*shelf).a, 0.25f);
    EXPECT_EQ(shelf->glow, 3);
    EXPECT_EQ(shelf->snack->Calories(), 300);
    EXPECT_EQ(shelf->timesSet, 3);
    EXPECT_FALSE(path("glow.x"));
    EXPECT_THROW(path("glow")->Set(*shelf, 1.5f), InvalidCastException);
}

}  // namespace
}  // namespace engine::pantry
