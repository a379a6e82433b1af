/*
 * Exercises PerksWidgetData, a filtered list of the active perks, against a perk system started
 * from a few definitions. Perks are added and removed through the system, or passed straight to
 * the list, and the list's events are collected in two fields that the tests compare. PassSeconds
 * moves time on.
 */
#include "game/progression/PerkData.h"
#include "game/progression/PerkSystem.h"
#include "game/ui/windows/character/PerksWidget.h"
#include "support/LogCapture.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

// warmth is the one perk the Buff list should show: hunch is a Buff but hidden, and knack names no
// perkType.
constexpr std::string_view PERKS = R"(
    perkDefs:
      - {id: warmth, perkType: Buff, perkAddType: AsNew, duration: 30}
      - {id: hunch, perkType: Buff, isHidden: true, duration: 30}
      - {id: knack}
)";

// What a list of buffs hears from its record.
class PerksWidgetDataTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Begin(PERKS);
    }

    Ref<PerksWidgetData> BuffList() {
        // The handlers are attached after construction, so a perk already active at that point
        // enters the list without leaving an entry in heard.
        const Ref<PerksWidgetData> list = New<PerksWidgetData>(game->gameSave, List<PerkType>{PerkType::Buff});
        list->OnPerkAdded.Add(Unowned, [this](Ref<PerkData> perk) { heard.Add("added " + perk->id); });
        list->OnPerkRemoved.Add(Unowned, [this](Ref<PerkData> perk) { heard.Add("removed " + perk->id); });
        list->OnPerkUpdated.Add(Unowned, [this](Ref<PerkData> perk) { updated.Add(perk); });
        return list;
    }

    void PassSeconds(int seconds) const {
        for (int i = 0; i < seconds; ++i) game->perkSystem->CustomUpdate(1);
    }

    List<std::string> heard;
    // Keeps the records themselves, since two records of one perk share an id and only the
    // reference tells them apart.
    List<Ref<PerkData>> updated;
};

TEST_F(PerksWidgetDataTest, APerkActiveTwiceIsListedOnceAndStaysWhileEitherRecordLasts) {
    perks->AddPerk("warmth");
    // Made between the two additions, so the list takes its first record on creation and meets the
    // second as a repeat.
    const Ref<PerksWidgetData> list = BuffList();
    perks->AddPerk("warmth");
    ASSERT_EQ(perks->activePerks.Count(), 2);
    ASSERT_EQ(list->perks.Count(), 1);
    const Ref<PerkData> older = perks->activePerks[0];
    const Ref<PerkData> younger = perks->activePerks[1];

    LogCapture log;
    perks->RemovePerk(older);
    EXPECT_EQ(list->perks, List<Ref<PerkData>>{younger}) << "the other record takes the entry over";
    EXPECT_EQ(updated, List<Ref<PerkData>>{younger});
    EXPECT_TRUE(heard.IsEmpty()) << heard.Count();

    // Cleared so that the next check sees only what the tick reports: one update, for the
    // surviving record.
    updated.Clear();
    PassSeconds(1);
    EXPECT_EQ(updated, List<Ref<PerkData>>{younger});
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.ToString();

    perks->RemovePerk(younger);
    EXPECT_TRUE(list->perks.IsEmpty());
    EXPECT_EQ(heard, List<std::string>{"removed warmth"});
}

TEST_F(PerksWidgetDataTest, HiddenPerksAndPerksOfOtherTypesNeverReachTheList) {
    const Ref<PerksWidgetData> list = BuffList();
    LogCapture log;
    for (const char* id : {"hunch", "knack", "warmth"}) perks->AddPerk(id);
    PassSeconds(1);
    perks->RemovePerk("knack");
    perks->RemovePerk("hunch");
    EXPECT_EQ(heard, List<std::string>{"added warmth"});
    EXPECT_EQ(list->perks.Count(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.ToString();
}

TEST_F(PerksWidgetDataTest, ARecordAddedAgainIsRefusedWithAWarning) {
    perks->AddPerk("warmth");
    const Ref<PerksWidgetData> list = BuffList();
    LogCapture log;
    // Calls the list directly, past the perk system, with the record it took in on creation.
    list->AddPerkData(perks->activePerks[0]);
    EXPECT_EQ(list->perks.Count(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[PerkWidgetData]: perk [warmth] has been already added"));
    list->RemovePerkData(perks->activePerks[0]);
    list->RemovePerkData(perks->activePerks[0]);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[PerksWidgetData]: perk [warmth] has been already removed"));
}

}  // namespace
}  // namespace hollowmere
