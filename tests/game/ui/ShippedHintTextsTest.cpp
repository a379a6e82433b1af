#include <algorithm>
#include <cctype>

#include "game/definitions/FightDef.h"
#include "game/definitions/GameBalance.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLoc.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// What a new player reads where he is stuck must say what unsticks him, in each language the game ships.
class ShippedHintTexts : public WindowTest {
protected:
    ~ShippedHintTexts() override { MireLoc::LoadLanguageResource("en"); }
};

// A tool taken from a chest lands in the pockets, where it does no work.
TEST_F(ShippedHintTexts, TheHammerItsQuestAndTheMissingToolNameTheToolBelt) {
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        const std::string belt = Lowered(MireLocBase::L("ui_tool_belt"));
        for (const std::string textId : {"hint_use_tool_belt", "ui_craft_status_DoesntHaveRequiredTool",
                                         "quest_open_learn_masonry_d", "masonry_d"}) {
            EXPECT_NE(Lowered(MireLocBase::L(textId)).find(belt), std::string::npos) << language << " " << textId;
        }
    }
}

// A new player on the lane looks for the yard and for his red points where the first day's steps send him: the yard
// lies through the lane's gate, and the points show on the character window's Techs page.
TEST_F(ShippedHintTexts, TheFirstDaysStepsSayWhereTheYardAndTheRedPointsAre) {
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        const std::string pedlar = Lowered(MireLocBase::L("quest_open_meet_the_pedlar_d"));
        EXPECT_NE(pedlar.find(Lowered(MireLocBase::L("temple_north_gate"))), std::string::npos) << language;
        const std::string masonry = MireLocBase::L("quest_open_learn_masonry_d");
        EXPECT_NE(masonry.find(MireLocBase::L("char_page_techs")), std::string::npos) << language;
    }
}

// A fight's spoils and the grave's paper come with no use of their own to guess from.
TEST_F(ShippedHintTexts, EveryFightsRewardsAndTheExhumationCertificateSayWhatTheyAreFor) {
    List<std::string> itemIds = {"exhume_certificate"};
    for (const Ref<FightDef>& fight : GameBalance::Me()->fightDefinitions) {
        for (const Ref<NeedItemData>& reward : fight->rewards) itemIds.Add(reward->id);
    }
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        for (const std::string& itemId : itemIds) {
            EXPECT_TRUE(TooltipLines::HasText(itemId + "_d")) << language << " " << itemId;
        }
    }
}

}  // namespace
}  // namespace hollowmere
