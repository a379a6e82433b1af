#include "game/definitions/BuildingDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameConsts.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/items/OutputItems.h"
#include "game/rendering/EasySpritesCollection.h"
#include "support/game/BalanceTest.h"
#include "support/game/ShippedContent.h"

namespace hollowmere {
namespace {

// The pictures a window draws when the one it was asked for is missing: a question mark, on paper or on a blueprint.
bool IsPlaceholder(std::string_view spriteName) {
    return spriteName == "i_placeholder" || spriteName == "placeholder_icon" ||
           spriteName == GameConsts::Icons::PLACEHOLDER_CRAFT_RESULT_ICON;
}

// Stand for a pocket, for nothing, or for what a spitter's mouth throws: no cell ever shows them.
const std::set<std::string> NEVER_DRAWN_ITEMS{
    "inventory", "craftInventory", "toolBeltInventory", "military_base_buildings", "empty", "spit"};

// The pictures of every window's images.
std::set<std::string> PicturesOfWindowImages() {
    std::set<std::string> pictures;
    const auto addPicture = [&](const engine::Document& image) {
        if (image.IsMap() && image["sprite"].IsScalar()) pictures.insert(image["sprite"].AsText());
    };
    for (const engine::Document& file : ShippedContent::YamlFiles("templates")) {
        ShippedContent::ForEachValueOf(file, "Image", addPicture);
    }
    return pictures;
}

// A craft that a station's window lists among its recipes.
bool IsListedAtACraftStation(const CraftDef& craft) {
    return craft.craftsIn.Any([](const std::string& stationId) {
        const Ref<WGODef> station = GameBalance::Me()->GetDataOrNull<WGODef>(stationId);
        return station && station->interactionType == WGODef::InteractionType::Craft;
    });
}

class ShippedIconsTest : public BalanceTest {
protected:
    // Why the picture would fall back on the question mark, or nothing when it is drawn as it is.
    std::string FallbackOf(const std::string& spriteName) {
        if (spriteName.empty()) return "no picture named";
        if (IsPlaceholder(spriteName)) return "names the placeholder itself";
        if (!sprites->HasSprite(spriteName)) return "no sprite " + spriteName;
        return {};
    }

    Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
};

TEST_F(ShippedIconsTest, EveryBuildDeskEntryShowsAPictureOfItsOwn) {
    ASSERT_TRUE(sprites);
    for (const Ref<BuildingDef>& building : GameBalance::Me()->buildingDefs) {
        if (building->buildsIn.IsEmpty()) continue;
        EXPECT_EQ(FallbackOf(building->BuildResultIcon()), "") << building->id;
    }
}

TEST_F(ShippedIconsTest, EveryItemAndEveryCraftsResultShowsAPictureOfItsOwn) {
    ASSERT_TRUE(sprites);
    for (const Ref<ItemDef>& item : GameBalance::Me()->itemDefs) {
        if (NEVER_DRAWN_ITEMS.contains(item->id)) continue;
        EXPECT_EQ(FallbackOf(item->iconId), "") << item->id;
    }
    for (const Ref<CraftDef>& craft : GameBalance::Me()->craftDefs) {
        if (craft->isHidden || !IsListedAtACraftStation(*craft)) continue;
        EXPECT_EQ(FallbackOf(craft->GetCraftResultIcon()), "") << craft->id;
        EXPECT_EQ(FallbackOf(craft->GetOutputPreview()->IconId()), "") << craft->id;
    }
}

// The blueprint's question mark that a template names is a picture in its own right, not a fallback.
TEST_F(ShippedIconsTest, EveryPictureTheWindowsNameIsShipped) {
    ASSERT_TRUE(sprites);
    const std::set<std::string> named = PicturesOfWindowImages();
    ASSERT_GT(named.size(), 100u);
    for (const std::string& spriteName : named) {
        EXPECT_TRUE(sprites->HasSprite(spriteName)) << spriteName;
    }
}

}  // namespace
}  // namespace hollowmere
