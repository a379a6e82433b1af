/*
 * Checks how building parts look up their bounds, show their models and find repaired
 * replacements. The bounds and visibility tests work on single objects in a scene. The replacement
 * tests build configs in code and query them directly, then through the static service, which
 * picks a config by the preset at the start of a model id. Lookups report success by their return
 * value and hand the result back through an out parameter, and several checks make sure that a
 * failed lookup leaves no old value there.
 */
#include "game/world/objects/ConstructorPart.h"
#include "game/world/objects/ConstructorPartBoundsConfig.h"
#include "game/world/objects/ConstructorPartReplacementConfig.h"
#include "game/world/objects/ConstructorPartReplacementService.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

using ConstructorPartTest = SceneTest;

// Gives both members of the pair the same box, so a test needs to check just one of them.
ChunkBoundsPair LocalBounds(Vector3 center, Vector3 size) { return {Bounds(center, size), Bounds(center, size)}; }

TEST_F(ConstructorPartTest, BoundsOfAPathAreKeptOnceAndScaledInTheWorld) {
    ConstructorPartBoundsCollection collection;
    collection.SetBounds("ruins-wall", LocalBounds({0, 1, 0}, {1, 2, 1}));
    // The second call for the path replaces the first, and the empty path below is not stored,
    // which leaves one entry.
    collection.SetBounds("ruins-wall", LocalBounds({0, 0.5f, 0}, {2, 1, 1}));
    collection.SetBounds("", LocalBounds({}, {9, 9, 9}));
    EXPECT_EQ(collection.Count(), 1);

    BurstableChunkBoundsPair world;
    // The stored centre (0, 0.5, 0) is added to the position (10, 0, 5) as it is. The size (2, 1,
    // 1) is multiplied by the absolute scale, so -2 gives a width of 4 and never a negative one.
    ASSERT_TRUE(collection.TryGetBounds("ruins-wall", {10, 0, 5}, {-2, 1, 1}, world));
    EXPECT_EQ(world.withShadows.center, Vector3(10, 0.5f, 5)) << "the offset is neither scaled nor turned";
    EXPECT_EQ(world.withShadows.size, Vector3(4, 1, 1)) << "a mirrored piece is as wide as it is scaled";

    EXPECT_FALSE(collection.TryGetBounds("ruins-door", {1, 1, 1}, {1, 1, 1}, world));
    // A miss must reset the output, which still held the size (4, 1, 1) from the lookup before.
    EXPECT_EQ(world.withShadows.size, Vector3());
}

TEST_F(ConstructorPartTest, APartWithoutAModelStaysHiddenAndHidingTwiceIsHarmless) {
    const Ref<ConstructorPart> part = New<SceneObject>("ruins-wall-1")->AddComponent<ConstructorPart>();
    EXPECT_FALSE(part->HasChildPath());
    part->UpdateChunkVisibility(false);
    EXPECT_FALSE(part->IsVisible());

    // A path is set, but no model can be loaded from it. HasChildPath looks at the text alone,
    // while IsVisible needs a real model.
    part->constructorPartChildData->pathToObject = "Assets/Constructor/nothing-here.prefab";
    EXPECT_TRUE(part->HasChildPath());
    part->UpdateChunkVisibility(true);
    EXPECT_FALSE(part->IsVisible()) << "without a model the next show tries again";
}

TEST_F(ConstructorPartTest, ThePresetIsTheTextBeforeTheFirstDash) {
    // A leading dash and a missing dash both give an empty preset, so callers need not tell the
    // two apart.
    EXPECT_EQ(ConstructorPartReplacementService::ExtractPresetId("ruins-wall-3"), "ruins");
    EXPECT_EQ(ConstructorPartReplacementService::ExtractPresetId("-wall"), "");
    EXPECT_EQ(ConstructorPartReplacementService::ExtractPresetId("wall"), "");
    EXPECT_EQ(ConstructorPartReplacementService::ExtractPresetId(""), "");
}

class ReplacementConfigTest : public SceneTest {
protected:
    static Ref<ConstructorPartReplacementConfig> Config(std::string presetId) {
        const Ref<ConstructorPartReplacementConfig> config = New<ConstructorPartReplacementConfig>();
        // The name is built before presetId is moved from. The service finds a config by this name
        // as well as by its preset.
        config->SetName(presetId + "_replacements");
        config->presetId = std::move(presetId);
        return config;
    }

    // Leaves repairedAssetPath unset, as these tests look up the repaired model by id.
    static ConstructorPartReplacementConfig::ReplacementMapping Mapping(List<std::string> broken,
                                                                        List<std::string> paths, std::string repaired) {
        ConstructorPartReplacementConfig::ReplacementMapping mapping;
        mapping.brokenModelIds = std::move(broken);
        mapping.brokenAssetPaths = std::move(paths);
        mapping.repairedModelId = std::move(repaired);
        return mapping;
    }
};

TEST_F(ReplacementConfigTest, AMappingWithoutAPathLetsTheNextOneAnswer) {
    const Ref<ConstructorPartReplacementConfig> config = Config("ruins");
    // Ids and paths are matched by position. The id ruins-b is second in this mapping, which has a
    // single path, so the path lookup moves on and finds broken/b in the next mapping. The lookup
    // of the repaired model doesn't move on: it takes ruins-whole from here.
    config->mappings.Add(Mapping({"ruins-a", "ruins-b"}, {"broken/a"}, "ruins-whole"));
    config->mappings.Add(Mapping({"ruins-b"}, {"broken/b"}, "ruins-other"));

    std::string path;
    EXPECT_TRUE(config->TryGetBrokenAssetPath("ruins-b", path));
    EXPECT_EQ(path, "broken/b");
    std::string repaired;
    EXPECT_TRUE(config->TryGetRepairedModel("ruins-b", repaired));
    EXPECT_EQ(repaired, "ruins-whole") << "the first mapping that lists the id decides";
    EXPECT_FALSE(config->TryGetBrokenAssetPath("ruins-c", path));
}

TEST_F(ReplacementConfigTest, LutPathsAreTidiedAndKeepTheirEnding) {
    const Ref<ConstructorPartReplacementConfig> config = Config("ruins");
    // Mixes both kinds of slash and ends in one, so the result must use forward slashes and must
    // not double the last. The ending .png is added if the name has none, and an existing .PNG
    // keeps its case.
    config->repairedLutsDirectoryPath = "Assets\\Luts\\Repaired/";
    struct Case {
        bool repaired;
        std::string name;
        bool found;
        std::string path;
    };
    const List<Case> cases = {
        {true, "lut_07", true, "Assets/Luts/Repaired/lut_07.png"},
        {true, "lut_07.PNG", true, "Assets/Luts/Repaired/lut_07.PNG"},
        {true, "NO LUT", false, ""},
        {true, "", false, ""},
        {false, "lut_07", false, ""},  // no folder for broken pieces
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Starts with a leftover value to prove that a failed lookup empties the path.
        std::string path = "stale";
        EXPECT_EQ(config->TryGetLutAssetPath(each.repaired, each.name, path), each.found);
        EXPECT_EQ(path, each.path);
    }
}

TEST_F(ReplacementConfigTest, ThePresetsOwnConfigDecidesAlone) {
    ConstructorPartReplacementService::Initialize();  // registering comes after the first load
    const Ref<ConstructorPartReplacementConfig> ruins = Config("ruins");
    const Ref<ConstructorPartReplacementConfig> other = Config("chapel");
    // Only the chapel config lists ruins-wall. The preset of that id is ruins, whose own config
    // has no mapping, so the lookup must fail and not fall through to the chapel.
    other->mappings.Add(Mapping({"ruins-wall"}, {}, "chapel-wall"));
    ConstructorPartReplacementService::RegisterConfig(ruins);
    ConstructorPartReplacementService::RegisterConfig(other);
    // A second config for the same preset is logged and ignored, so the lookup by preset still
    // returns the first.
    ConstructorPartReplacementService::RegisterConfig(Config("ruins"));
    EXPECT_TRUE(log.Contains("Duplicate preset ID 'ruins' found. Using first config."));

    std::string repaired;
    EXPECT_FALSE(ConstructorPartReplacementService::TryGetRepairedModel("ruins-wall", repaired));
    EXPECT_EQ(ConstructorPartReplacementService::GetReplacementConfigForPreset("ruins"), ruins);
    EXPECT_EQ(ConstructorPartReplacementService::GetReplacementConfig("chapel_replacements"), other);
    EXPECT_FALSE(ConstructorPartReplacementService::GetReplacementConfig(""));
}

}  // namespace
}  // namespace hollowmere
