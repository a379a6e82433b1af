/*
 * Checks how records find their definitions in a balance by id, how they keep their identity
 * through saving, and when a changed list shows in lookups. The fixture fills a balance with honey
 * and jam and installs it as the global instance, through which a linked record resolves its id.
 * Lookups use a cache that InitCache builds, so what is added to a list later is found only after
 * the next build.
 */
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"
#include "game/foundation/GameBalanceBase.h"
#include "game/foundation/ObjectExtensions.h"
#include "game/foundation/ObjectLinkedToDefinition.h"
#include "game/foundation/SGuid.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

struct JarDef : BalanceBaseObject {};
REFLECT(JarDef, BalanceBaseObject) {}

struct JarBalance : GameBalanceBase {
    List<Ref<JarDef>> jarDefs;
};
REFLECT(JarBalance, GameBalanceBase) { FIELD(jarDefs).BALANCE_TAB("Jars", -1); }

struct LinkedJar : ObjectLinkedToDefinition<JarDef> {
    SGuid uniqueId;
};
// The field has to be reflected to be written to JSON and read back.
REFLECT(LinkedJar, DefinitionLink) { FIELD(uniqueId); }

class BalanceBase : public SceneTest {
protected:
    // The balance is declared below but already exists here, because member initializers run
    // before the constructor's body.
    BalanceBase() {
        ReadInto(ParseYaml("jarDefs: [{id: honey}, {id: jam}]"), *balance);
        GameBalanceBase::SetInstance(balance);
    }

    Ref<JarBalance> balance = New<JarBalance>();
};

TEST_F(BalanceBase, ARecordFollowsItsIdAndWarnsOnceForAnUnknownOne) {
    balance->InitCache();
    const auto jar = New<LinkedJar>("honey");
    EXPECT_EQ(jar->Definition(), balance->jarDefs[0]);
    // Only the id changes, so a definition remembered from the lookup of honey must not be
    // returned.
    jar->id = "jam";
    EXPECT_EQ(jar->Definition(), balance->jarDefs[1]);
    EXPECT_EQ(jar->ToString(), "LinkedJar (jam)");
    EXPECT_FALSE(New<LinkedJar>("")->Definition());

    jar->id = "tar";
    EXPECT_FALSE(jar->Definition());
    EXPECT_FALSE(jar->Definition());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("JarDef] with id = \"tar\""));
}

TEST_F(BalanceBase, ARecordKeepsItsIdentityThroughSaving) {
    const auto jar = New<LinkedJar>("honey");
    jar->uniqueId = SGuid::NewGuid();
    const std::string json = ToJson(jar);
    EXPECT_TRUE(Strings::Contains(json, Format("\"uniqueId\":\"{}\"", jar->uniqueId))) << json;

    // Both ways of copying must keep the id, and a set must find the loaded one equal to the
    // first.
    for (const auto& loaded : {FromJson<Ref<LinkedJar>>(json), ObjectExtensions::DeepCloneBySerializer(jar)}) {
        EXPECT_TRUE(OrderedSet<SGuid>{jar->uniqueId}.Contains(loaded->uniqueId));
        EXPECT_EQ(loaded->Definition(), jar->Definition());
    }
    EXPECT_THROW(SGuid("honey"), FormatException);
}

TEST_F(BalanceBase, AddedDefinitionsReachTheCacheAtItsNextBuild) {
    balance->InitCache();
    const auto pickle = New<JarDef>();
    pickle->id = "pickle";
    EXPECT_EQ(balance->AddData(pickle), "");
    // The first call put pickle in the list, which now holds 3, so the same id is refused. The
    // cache still dates from before, so the lookup finds nothing until InitCache runs again.
    EXPECT_EQ(balance->AddDataUniversal(pickle), "Can't add. Same id already exist: pickle");
    EXPECT_EQ(balance->GetDataCollection<JarDef>().Count(), 3);
    EXPECT_FALSE(balance->GetDataOrNull<JarDef>("pickle"));
    balance->InitCache();
    EXPECT_EQ(balance->GetDataOrNull<JarDef>("pickle"), pickle);

    // Adding to the list directly skips the check for a duplicate id, so the next build of the
    // cache is what throws.
    balance->jarDefs.Add(pickle);
    EXPECT_THROW(balance->InitCache(), ArgumentException);
    balance->ClearBalance();
    EXPECT_FALSE(balance->GetDataOrNull<JarDef>("honey"));
}

TEST_F(BalanceBase, OnlyTheExactTypeOfAListIsFound) {
    // The error has to be announced before the lookup that logs it. Honey exists, but as a JarDef,
    // and asking for its base type does not reach that list.
    log.ExpectError("No data for object [MirelightTechnology.BalanceBaseObject] with id = [honey]");
    EXPECT_FALSE(balance->GetDataOrNull<BalanceBaseObject>("honey"));
}

}  // namespace
}  // namespace hollowmere
