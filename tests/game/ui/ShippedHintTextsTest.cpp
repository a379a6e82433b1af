#include <algorithm>
#include <cctype>

#include "game/ui/framework/localization/MireLoc.h"
#include "game/ui/framework/localization/MireLocBase.h"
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
        for (const std::string textId :
             {"hammer_d", "ui_craft_status_DoesntHaveRequiredTool", "quest_open_learn_masonry_d", "masonry_d"}) {
            EXPECT_NE(Lowered(MireLocBase::L(textId)).find(belt), std::string::npos) << language << " " << textId;
        }
    }
}

}  // namespace
}  // namespace hollowmere
