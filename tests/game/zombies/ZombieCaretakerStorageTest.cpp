#include <map>

#include "game/zombies/roles/ZombieCaretakerRole.h"
#include "support/game/ZombieWorkFixture.h"

namespace hollowmere {
namespace {

// What each chest holds before the caretaker looks for a place for its three wood: nothing, "holds" (one wood),
// "full" (two full stacks of planks) or "holdsButFull" (a full stack of wood and one of planks).
struct StorageChoice {
    std::string_view name;
    std::string_view nearStock, farStock, closeStock;
    std::string_view expected;  // "near", "far", "close" or "none"
};

// Three chests at different distances from the caretakers' post; the closest was added last.
class ZombieCaretakerStorageTest : public ZombieWorkFixture {
protected:
    void SetUp() override {
        ZombieWorkFixture::SetUp();
        post = Home()->AddWgoData("zombie_post", {2, 0, 4});
        chests = {{"near", Home()->AddWgoData("chest", {2, 0, 8})},
                  {"far", Home()->AddWgoData("chest", {9, 0, 9})},
                  {"close", Home()->AddWgoData("chest", {2, 0, 5})},
                  {"none", nullptr}};
    }

    void Fill(std::string_view chestName, std::string_view stock) {
        const Ref<Inventory> inventory = chests.at(chestName)->GetInventory();
        inventory->Clear();
        if (stock == "holds") inventory->AddItemToInventory(New<Item>("wood", 1));
        if (stock == "full") inventory->AddItemToInventory(New<Item>("plank", 20));
        if (stock == "full" || stock == "holdsButFull") inventory->AddItemToInventory(New<Item>("plank", 20));
        if (stock == "holdsButFull") inventory->AddItemToInventory(New<Item>("wood", 5));
    }

    Ref<WgoData> post;
    std::map<std::string_view, Ref<WgoData>> chests;
};

TEST_F(ZombieCaretakerStorageTest, TheLoadGoesToTheNearestChestThatHoldsItElseToTheNearestWithRoom) {
    const Ref<ZombieWgoData> caretaker = MakePlaced();
    caretaker->AttachToStationWgoData(post->UniqueId(), caretaker->zombieItem, {});
    caretaker->SetPosition(post->Position());
    caretaker->SetCaretakerPortableItem(New<Item>("wood", 3));
    const StorageChoice cases[] = {
        {"every chest empty", "", "", "", "close"},
        {"only the far one holds wood", "", "holds", "", "far"},
        {"two hold wood", "", "holds", "holds", "close"},
        {"the first two hold wood", "holds", "holds", "", "near"},
        {"the closest is full", "", "", "full", "near"},
        {"the one holding wood is full", "", "holdsButFull", "full", "near"},
        {"every chest full", "full", "holdsButFull", "full", "none"},
    };
    for (const StorageChoice& choice : cases) {
        SCOPED_TRACE(choice.name);
        Fill("near", choice.nearStock);
        Fill("far", choice.farStock);
        Fill("close", choice.closeStock);
        EXPECT_EQ(ZombieCaretakerRole(*caretaker).CaretakerGetNearestInventoryWithSpaceForPortableItem(),
                  chests.at(choice.expected));
    }
}

}  // namespace
}  // namespace hollowmere
