/*
 * Drives CharacterWindow::CyclePage with a start page, a signed step and a lock predicate, and
 * checks the page it returns.
 */
#include <gtest/gtest.h>

#include "game/ui/windows/character/CharacterWindow.h"

namespace hollowmere {
namespace {

struct CycleCase {
    CharPage from;
    int step;
    List<CharPage> locked;
    CharPage expected;
};

TEST(CharacterWindowTabs, CyclingWrapsAroundTheRowAndSkipsLockedPages) {
    // The expected row is Main, TechTree, Inspiration, QuestTree, Map: stepping back from Main
    // with Map and QuestTree locked lands on Inspiration. Undefined steps forward to Main.
    const List<CycleCase> cases{
        {CharPage::Main, 1, {}, CharPage::TechTree},
        {CharPage::Main, 1, {CharPage::TechTree}, CharPage::Inspiration},
        {CharPage::Map, 1, {}, CharPage::Main},
        {CharPage::Main, -1, {}, CharPage::Map},
        {CharPage::Main, -1, {CharPage::Map, CharPage::QuestTree}, CharPage::Inspiration},
        {CharPage::QuestTree, 1, {CharPage::Map}, CharPage::Main},
        {CharPage::Undefined, 1, {}, CharPage::Main},
    };
    for (const CycleCase& test : cases) {
        const auto isLocked = [&test](CharPage page) { return test.locked.Contains(page); };
        EXPECT_EQ(CharacterWindow::CyclePage(test.from, test.step, isLocked), test.expected)
            << "from " << static_cast<int>(test.from) << " by " << test.step;
    }
}

TEST(CharacterWindowTabs, CyclingStopsWhenEveryOtherPageIsLocked) {
    const auto allButMain = [](CharPage page) { return page != CharPage::Main; };
    // Stepping from Main passes the locked pages and comes back round to Main itself.
    EXPECT_EQ(CharacterWindow::CyclePage(CharPage::Main, 1, allButMain), CharPage::Main);
    EXPECT_EQ(CharacterWindow::CyclePage(CharPage::Map, -1, allButMain), CharPage::Main);
}

}  // namespace
}  // namespace hollowmere
