/*
 * Checks how sprites are found by name across several atlases, how atlases are loaded, protected
 * and released, and how a single atlas looks up its items. Two atlases claim the same name in the
 * shared setup, so their order in the list decides which one owns it. Failures come in two kinds:
 * a sprite lookup that misses returns null without logging, while loading or unloading something
 * unknown logs an error.
 */
#include "engine/render/Sprite.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/rendering/sprites/MireAtlas.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class SpriteCollectionTest : public SceneTest {
protected:
    // Two real sprite folders that both claim the axe icon.
    static Ref<EasySpritesCollection> TwoAtlases() {
        const Ref<EasySpritesCollection> collection = New<EasySpritesCollection>();
        collection->SetAtlasInfoList({
            {.atlasName = "items", .path = "sprites/items", .spriteNames = {"i_axe", "i_apple"}},
            {.atlasName = "symbols", .path = "sprites/symbols", .spriteNames = {"i_axe", "default_quest_icon"}},
        });
        return collection;
    }

    // The asset id holds the folder, so it tells which atlas answered and not merely that a sprite
    // was found.
    static std::string AtlasOf(const Ref<Sprite>& sprite) { return sprite ? sprite->AssetId() : "none"; }
};

TEST_F(SpriteCollectionTest, TheFirstAtlasKeepsADuplicateNameAndTheFallbackComesFromItsOwnAtlas) {
    const Ref<EasySpritesCollection> collection = TwoAtlases();
    log.ExpectError("#sprites# Sprite i_axe from atlas symbols has duplicate (i_axe items");

    EXPECT_EQ(AtlasOf(collection->GetSprite("i_axe")), "sprites/items/i_axe");
    EXPECT_EQ(AtlasOf(collection->GetSprite("i_unknown", "default_quest_icon")), "sprites/symbols/default_quest_icon");
    EXPECT_FALSE(collection->GetSprite("i_unknown"));
    // A fallback that is missing too gives null, again without an error.
    EXPECT_FALSE(collection->GetSprite("i_unknown", "i_unknown_too"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a miss logs nothing";
}

TEST_F(SpriteCollectionTest, ProtectedAtlasesStayAndLaterOnesAreReleased) {
    const Ref<EasySpritesCollection> collection = TwoAtlases();
    log.ExpectError("has duplicate");
    EXPECT_FALSE(collection->HasSprite(""));
    ASSERT_TRUE(collection->EnsureSpriteAtlasWithNameLoaded("items"));
    // Protection covers the atlases loaded at this moment. The symbols atlas is loaded afterwards,
    // so the next unload takes it and leaves items.
    collection->ProtectAtlases();
    ASSERT_TRUE(collection->EnsureSpriteAtlasWithSpriteLoaded("default_quest_icon"));

    collection->UnloadAtlases(false);
    EXPECT_TRUE(collection->IsAtlasLoaded("items"));
    EXPECT_FALSE(collection->IsAtlasLoaded("symbols"));

    collection->UnprotectAtlases();
    // With protection lifted, the same call that spared items now releases it.
    collection->UnloadAtlases(false);
    EXPECT_FALSE(collection->IsAtlasLoaded("items"));

    log.ExpectError("#sprites# Cannot unload atlas items: atlas not loaded.");
    collection->UnloadAtlas("items");
    log.ExpectError("#sprites# Cannot find meta info about atlas with name: ui");
    EXPECT_FALSE(collection->EnsureSpriteAtlasWithNameLoaded("ui"));
    log.ExpectError("#sprites# Cannot find atlas for sprite name: i_nowhere");
    EXPECT_FALSE(collection->EnsureSpriteAtlasWithSpriteLoaded("i_nowhere"));
}

// The game's own collection lists the content's folders when it is first asked.
TEST_F(SpriteCollectionTest, TheGamesCollectionFindsIconsDigitsAndDefaults) {
    const Ref<EasySpritesCollection> collection = EasySpritesCollection::Instance();
    ASSERT_TRUE(collection);
    for (const char* name : {"i_apple", "default_quest_icon", "i_tech_tree_tab_placeholder", "sprfont_0", "sprfont_9",
                             "portrait_icon_hero"}) {
        // The name must be listed, and asking for it must also bring a sprite.
        EXPECT_TRUE(collection->HasSprite(name)) << name;
        EXPECT_TRUE(collection->GetSprite(name)) << name;
    }
    EXPECT_FALSE(collection->HasSprite("no_such_sprite"));
}

TEST(MireAtlasLookups, TheFirstItemOfANameWinsAndAnAbsentOneIsMinusOne) {
    const Ref<MireAtlas> atlas = New<MireAtlas>();
    // The second coin differs in its offset and scale, yet a lookup by name must give index 0.
    atlas->items = {{.name = "coin"}, {.name = "gem"}, {.name = "coin", .offsetAndScale = {1, 1, 1, 1}}};
    EXPECT_EQ(atlas->GetItemIndexByName("coin"), 0);
    EXPECT_EQ(atlas->GetItemIndexByName("ruby"), -1);
    EXPECT_EQ(atlas->GetItemByName("coin"), atlas->GetItemByIndex(0));
    // Three items make 2 the last index, so 3 is one past the end; it gives null, as a negative
    // index does.
    EXPECT_EQ(atlas->GetItemByIndex(3), nullptr);
    EXPECT_EQ(atlas->GetItemByIndex(-1), nullptr);
    EXPECT_EQ(atlas->GetItemByItemNameHash(MireAtlas::NameHash("gem")), atlas->GetItemByIndex(1));
    EXPECT_EQ(atlas->GetItemByItemNameHash(MireAtlas::NameHash("ruby")), nullptr);
}

}  // namespace
}  // namespace hollowmere
