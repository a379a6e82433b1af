/*
 * Checks how achievement counts and unlocks reach the store client, using a fake that records what
 * it is sent. The fixture installs the fake and begins a game with one counted achievement, one
 * plain one and one whose id is -1. Tests trigger or unlock, often reload in between, and compare
 * the recorded lists, where an achievement sent twice would appear twice.
 */
#include "game/foundation/platform/StoreClient.h"
#include "support/game/InstalledStore.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

struct FakeStore : StoreClient {
    bool isUp = true;
    List<std::string> unlocks;
    List<int> stats;

    bool IsUp() const override { return isUp; }
    // Answers from the recorded unlocks, so an achievement that was sent counts as achieved from
    // then on.
    bool IsAchieved(const std::string& id) const override { return unlocks.Contains(id); }
    void SetAchievement(const std::string& id) override { unlocks.Add(id); }
    // Keeps the value and drops the stat's name, which is enough while a test moves a single
    // counter.
    bool SetStat(const std::string&, int value) override {
        stats.Add(value);
        return true;
    }
};

class AchievementsTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Begin("achievementDefs: [{id: angler, countTrigger: fish_caught, counter: 3}, {id: plain}, {id: '-1'}]");
    }

    Ref<FakeStore> store = New<FakeStore>();
    // Declared after store because members are initialised in order and this one takes the store.
    InstalledStore installed{store};
};

TEST_F(AchievementsTest, ACountUnlocksExactlyOnceAcrossReloads) {
    // A negative amount must neither lower the count nor reach the store, or the stats below would
    // not begin at 1.
    achievements->TriggerCountable("fish_caught", -4);
    // Five catches against a goal of 3: the third unlocks, and the last two send neither a stat
    // nor a second unlock.
    for (int i = 0; i < 5; ++i) {
        achievements->TriggerCountable("fish_caught", 1);
        Reload();
        achievements->VerifyAndSetMissedAchievements();
    }
    EXPECT_EQ(store->stats, (List<int>{1, 2, 3}));
    EXPECT_EQ(store->unlocks, Ids{"angler"});
}

TEST_F(AchievementsTest, ALoweredTargetCompletesOnTheNextLoad) {
    achievements->TriggerCountable("fish_caught", 2);
    // The saved count of 2 is above the new goal of 1, so loading sends the stat as 1 and unlocks.
    Reload("achievementDefs: [{id: angler, countTrigger: fish_caught, counter: 1}]");
    EXPECT_EQ(store->stats, (List<int>{2, 1}));
    EXPECT_EQ(store->unlocks, Ids{"angler"});
}

TEST_F(AchievementsTest, AnUnlockMadeOfflineReachesTheStoreLater) {
    store->isUp = false;
    achievements->Unlock("plain");
    // The id -1 is not passed on to the store, even once it is up again.
    achievements->Unlock("-1");
    store->isUp = true;
    Reload();
    // Reloading alone sends nothing; the verification below does.
    EXPECT_TRUE(store->unlocks.IsEmpty());

    achievements->VerifyAndSetMissedAchievements();
    EXPECT_EQ(store->unlocks, Ids{"plain"});
}

TEST_F(AchievementsTest, WrongCallsAreLoggedAndUnlockNothing) {
    log.ExpectError("Trying to unlock countable achievement:[angler] with common unlock method.");
    achievements->Unlock("angler");
    log.ExpectError("No achievement definition found for id:[unheard_of]");
    achievements->Unlock("unheard_of");
    log.ExpectError("No achievement data found for trigger:[bird_caught]");
    achievements->TriggerCountable("bird_caught", 1);
    EXPECT_TRUE(store->unlocks.IsEmpty());
}

}  // namespace
}  // namespace hollowmere
