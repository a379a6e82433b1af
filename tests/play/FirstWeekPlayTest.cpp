#include "game/localization/MireLoc.h"
#include "support/game/PlayLanguage.h"
#include "support/game/YardWorkersWeek.h"

namespace hollowmere {
namespace {

// The first week in the starter world, played on from the first morning as a new player plays it: in English, in
// German and in a language pack from the mods folder.
class FirstWeekPlayTest : public YardWorkersWeek, public testing::WithParamInterface<PlayLanguage> {
protected:
    FirstWeekPlayTest() {
        if (GetParam() != PlayLanguage::English) picturePrefix += LanguageIdOf(GetParam()) + "_";
    }

    // A pack is put in the mods folder between two starts of the game, as a player puts it there; the language is
    // chosen with the mouse in the menu's settings window, before the first game starts.
    void PlayTheFirstDayInTheLanguage() {
        if (GetParam() == PlayLanguage::Pack) {
            BootToMenu();
            PutThePackInTheModsFolder();
            Shutdown();
        }
        BootToMenu();
        RunFor(1);
        Click("Column/Settings");
        RunFor(0.3f);
        const std::string language = LanguageIdOf(GetParam());
        const int offered = MireLoc::GetAvailableLanguageNamesRange().Count();
        for (int step = 0; step < offered && MireLoc::CurrentLang() != language; ++step) {
            Click("Language/Next");
            Step();
        }
        ASSERT_EQ(MireLoc::CurrentLang(), language) << "the settings offer the language";
        Look("settings_" + language);
        Click("Content/Ok");
        RunFor(0.3f);
        ExpectReads(FindShown("Column/NewGame"), "ui_new_game");
        PlayTheFirstDay();
    }
};

TEST_P(FirstWeekPlayTest, TheWeekWithKeysAndMouse) {
    PlayTheFirstDayInTheLanguage();

    PlayTheSecondToTheSixthDay();

    // The seventh morning, a day of pride again: a sermon, and the first fight.
    QuitAndContinueTheWeek();
    LeaveTheHut();
    HoldASermon();
    SellTheWeeksLeftoversToThePedlar();
    WinTheFirstFight();

    EXPECT_EQ(log.ProblemCount(), 0) << Problems();
    // Warnings that told of a fault once: a lookup of a quest's absent character, a desk entry's absent object or a
    // store's missing row, and a navigation cut made twice or released when it was never made.
    for (const char* fault :
         {"with id = \"\"", "[WGODef] with id = \"offering\"", "[ItemDef]", "usedUnits", "active units"}) {
        EXPECT_FALSE(log.Contains(LogLevel::Warning, fault)) << fault;
    }
}

// No prefix, so that the week's tests keep the suite's name at the front.
INSTANTIATE_TEST_SUITE_P(, FirstWeekPlayTest,
                         testing::Values(PlayLanguage::English, PlayLanguage::German, PlayLanguage::Pack),
                         LanguageTestName);

}  // namespace
}  // namespace hollowmere
