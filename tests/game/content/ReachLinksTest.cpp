#include <set>

#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/presets/ConveyorPreset.h"
#include "game/saves/ConveyorSaveSystem.h"
#include "support/SceneTest.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

using Names = std::set<std::string>;
using ReachLinksTest = SceneTest;

// The rows of the balance lists under a folder.
std::vector<Document> Rows(std::string_view folder) {
    std::vector<Document> rows;
    for (const Document& file : ShippedContent::YamlFiles(folder)) {
        for (const Document& list : file) {
            for (const Document& row : list) {
                if (row.IsMap() && row.Contains("id")) rows.push_back(row);
            }
        }
    }
    return rows;
}

Names Ids(std::string_view folder) {
    Names ids;
    for (const Document& row : Rows(folder)) ids.insert(row["id"].AsText());
    return ids;
}

void Add(Names& names, const Names& more) { names.insert(more.begin(), more.end()); }

// A building's object: the one it names, or the one of its id without the building's suffix.
std::string BuiltObject(const Document& building) {
    if (!building["wgoId"].IsNull()) return building["wgoId"].AsText();
    const std::string id = building["id"].AsText();
    for (std::string_view suffix : {"_cp", "_p", "_fp", "_s"}) {
        if (id.ends_with(suffix)) return id.substr(0, id.size() - suffix.size());
    }
    return {};
}

// The objects that a new game's world holds or that the keeper can bring into it: placed in the scenes or on the
// fighting levels, laid out by a shipped belt preset, built, risen as a town building's tier, spawned or turned into by
// the rules.
Names ReachableObjects() {
    Names reached;
    for (std::string_view folder : {"templates/world", "scenes", "templates/fights/levels"}) {
        for (const Document& file : ShippedContent::YamlFiles(folder)) {
            ShippedContent::ForEachValueOf(file, "wgos", [&](const Document& placed) {
                for (const Document& entry : placed) {
                    reached.insert(entry.IsList() ? entry.At(0).AsText() : entry["id"].AsText());
                }
            });
            Add(reached, ShippedContent::TextsOf({file}, "wgoId"));
        }
    }
    for (const Ref<ConveyorPreset>& preset :
         ConveyorSaveSystem::ReadConveyorPresets(ConveyorPreset::CONVEYOR_PRESETS_ADDRESSABLES_FOLDER)) {
        for (const Ref<ConveyorWgoData>& piece : preset->wgoData) reached.insert(piece->id);
    }
    for (const Document& building : Rows("balance/buildings")) reached.insert(BuiltObject(building));
    for (std::string_view field : {"replaceToWgoOnDie", "replaceWgoId"})
        Add(reached, ShippedContent::TextsOf(ShippedContent::YamlFiles("balance"), field));
    for (std::string_view call : {"SpawnWgo", "SpawnWgoOnGDPoint", "ChangeWgo", "ReplaceWgoByIds"})
        Add(reached, ShippedContent::ArgumentsOfCalls(call));
    return reached;
}

// The belts' pieces, the stores they take from or give to among them, and the church's places come into the world
// only by the content.
TEST_F(ReachLinksTest, EveryPieceOfTheBeltsAndEveryPlaceOfTheChurchIsPlacedOrBuilt) {
    const Names reached = ReachableObjects();
    int checked = 0;
    for (const Document& object : Rows("balance/wgos")) {
        const bool isBeltPiece = !object["conveyorType"].IsNull() && object["conveyorType"].AsText() != "None";
        if (!isBeltPiece && object["interactionType"].AsText() != "ChoirPlace") continue;
        ++checked;
        EXPECT_TRUE(reached.contains(object["id"].AsText())) << object["id"].AsText() << " is never placed or built";
    }
    EXPECT_GE(checked, 5);
}

// A fighter of the wild side is met where a fight's phases or a level's ambushes send it, or where the code makes
// one (the squads' copies of the keeper's zombies, the developers' test grid).
TEST_F(ReachLinksTest, EveryFighterIsMetInAFight) {
    Names met = ReachableObjects();
    for (std::string_view folder : {"config/fights", "templates/fights/levels"})
        Add(met, ShippedContent::TextsOf(ShippedContent::YamlFiles(folder), "id"));
    for (const auto& found : ShippedContent::SourceTexts(std::regex(R"re("([a-z][a-z0-9_]+)")re")))
        met.insert(found.text);
    int wild = 0;
    for (const std::string& fighter : Ids("balance/fighters")) {
        if (!fighter.starts_with("zmb")) continue;  // the wild side's, by the balance's own naming
        ++wild;
        EXPECT_TRUE(met.contains(fighter)) << fighter << " never fights";
    }
    EXPECT_GE(wild, 5);
}

TEST_F(ReachLinksTest, EveryTownBuildingRisesOnAPlaceOfTheWorld) {
    const Names reached = ReachableObjects();
    for (const Document& building : Rows("balance/town_buildings")) {
        const std::string id = building["id"].AsText();
        EXPECT_GT(building["craftsIn"].Count(), 0) << id << " has no place to rise on";
        for (const Document& place : building["craftsIn"])
            EXPECT_TRUE(reached.contains(place.AsText()))
                << id << " rises on " << place.AsText() << ", which is nowhere";
    }
}

// A fight is played on its level, by the phases of its preset.
TEST_F(ReachLinksTest, EveryFightHasItsLevelAndItsPhases) {
    const Names fights = Ids("balance/fights");
    ASSERT_FALSE(fights.empty());
    for (const std::string& fight : fights) {
        EXPECT_TRUE(std::filesystem::exists(ShippedContent::Folder("templates/fights/levels/" + fight + "Data.yaml")))
            << fight << " has no level";
        EXPECT_TRUE(std::filesystem::exists(ShippedContent::Folder("config/fights/presets/" + fight + "Preset.yaml")))
            << fight << " has no phases";
    }
}

}  // namespace
}  // namespace hollowmere
