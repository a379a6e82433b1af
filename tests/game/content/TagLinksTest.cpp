#include <set>

#include "game/definitions/MireConsts.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/GamePlayTest.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

// The custom tags of a new game's world objects, as the scenes' content parts place them.
class TagLinksTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
    }

    static std::set<std::string> TagsOfTheWorld() {
        std::set<std::string> tags;
        for (const Ref<GameSceneData>& scene : MainGame::GetWorldData()->gameSceneDataList) {
            for (const Ref<WgoData>& record : scene->wgoDataList) {
                if (!record->CustomTag().empty()) tags.insert(record->CustomTag());
            }
        }
        return tags;
    }
};

// The rule functions whose first argument is the custom tag of the object they act on.
constexpr std::string_view TAG_RULES[] = {"HasWgoByTag",
                                          "SetWgoHiddenStateByTag",
                                          "SetWGOParByTag",
                                          "AddPerkToWgoByTag",
                                          "RemovePerkFromWgoByTag",
                                          "AttachArrowTutorial",
                                          "TutorialModeAddToExclude",
                                          "TutorialModeRemoveFromExclude"};

// The node that hides the belts of a workshop, with the tags of the workshop's pieces; no shipped world has one, so
// its tags are wanted only once a script uses it.
constexpr std::string_view WORKSHOP_NODE = "Flow_DisableWorkshopConveyors";
const std::set<std::string> WORKSHOP_TAGS{"conveyor_chest_workshop_input", "conveyor_chest_workshop_output",
                                          "conveyor_workbench_workshop"};
// The garden beds' approach points carry this tag, and are made with the beds.
constexpr std::string_view APPROACH_POINT_TAG = "garden_bed_approach";

bool SomeScriptUses(std::string_view node) {
    bool used = false;
    for (const Document& script : ShippedContent::YamlFiles("scripts"))
        ShippedContent::ForEachValueOf(script, node, [&](const Document&) { used = true; });
    return used;
}

// The tags that the game's code looks objects up by: its tag constants, whole tags and not prefixes.
std::set<std::string> TagsOfTheCode() {
    static const std::regex named(R"re(\b\w*TAG\w*(?:\[\])?\s*=\s*"([a-z][a-z0-9_]*[a-z0-9])")re");
    const bool workshopWanted = SomeScriptUses(WORKSHOP_NODE);
    std::set<std::string> tags{MireConsts::WgoCustomTags::PANIC_REDUCTION_MACHINE_TAG};
    for (const ShippedContent::SourceText& found : ShippedContent::SourceTexts(named)) {
        if (found.text == APPROACH_POINT_TAG) continue;
        if (!workshopWanted && WORKSHOP_TAGS.contains(found.text)) continue;
        tags.insert(found.text);
    }
    return tags;
}

// The tags that the content's scripts and rules look objects up by.
std::set<std::string> TagsOfTheContent() {
    std::set<std::string> tags = ShippedContent::TextsOf(ShippedContent::YamlFiles("scripts"), "customTag");
    for (std::string_view rule : TAG_RULES) tags.merge(ShippedContent::ArgumentsOfCalls(rule));
    return tags;
}

TEST_F(TagLinksTest, EveryTagThatTheCodeOrTheContentLooksForIsOnAnObjectOfANewGamesWorld) {
    const std::set<std::string> world = TagsOfTheWorld();
    ASSERT_GE(world.size(), 5u);
    const std::set<std::string> ofTheCode = TagsOfTheCode();
    const std::set<std::string> ofTheContent = TagsOfTheContent();
    ASSERT_GE(ofTheCode.size(), 2u);
    for (const auto& [names, whose] : {std::pair{&ofTheCode, "the code"}, std::pair{&ofTheContent, "the content"}}) {
        for (const std::string& tag : *names)
            EXPECT_TRUE(world.contains(tag)) << tag << ", looked for by " << whose << ", is on no object";
    }
}

// Two objects with one tag would leave it to chance which of them a lookup finds.
TEST_F(TagLinksTest, NoTwoObjectsOfANewGamesWorldShareATag) {
    for (const std::string& tag : TagsOfTheWorld()) {
        EXPECT_EQ(MainGame::GetWorldData()->GetWgoDataListByCustomTag(tag)->Count(), 1) << tag;
    }
}

}  // namespace
}  // namespace hollowmere
