/*
 * Shows that ItemFromInventoryDrawer turns its item object on or off according to the first entry
 * in the inventory of the object its part belongs to. The test first joins the part to a shelf,
 * then enables the drawer, adds an item and finally empties that entry.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemFromInventoryDrawer.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

constexpr std::string_view ROWS = R"(
wgoDefs:
  - {id: shelf, inventorySize: 4}
itemDefs:
  - {id: jar, customIcon: i_jar, stackCount: 10}
)";

// A shelf's part that shows what lies on it.
constexpr std::string_view PART = R"(
WgoPart:
ItemFromInventoryDrawer: {wgoPart: ., itemObject: Shown, spriteRenderer: Shown}
children:
  Shown: {SpriteRenderer: {}}
)";

class ItemFromInventoryDrawerTest : public BalanceTest {};

TEST_F(ItemFromInventoryDrawerTest, ShowsTheFirstItemAndHidesWhenThereIsNone) {
    UseBalance(ROWS);
    const Ref<Wgo> view = New<SceneObject>("shelf")->AddComponent<Wgo>();
    // The data gives the shelf its inventory, so it is set before the part is tied to the view and
    // the drawer looks for items.
    view->SetData(New<WgoData>("shelf", Vector3{}));
    const Ref<SceneObject> part = Spawn(PART);
    part->GetComponent<WgoPart>()->Init(view);
    const Ref<ItemFromInventoryDrawer> drawer = part->GetComponent<ItemFromInventoryDrawer>();
    const Ref<SceneObject> shown = part->GetTransform()->Find("Shown")->GetSceneObject();
    drawer->SetEnabled(false);  // enabled again now that the part knows its object, as a part taken from its pool is
    drawer->SetEnabled(true);
    EXPECT_FALSE(shown->IsActiveSelf()) << "an empty shelf shows nothing";

    // An add through the Inventory is what the drawer hears about; no Redraw is called before the
    // next check.
    const Ref<Inventory> inventory = view->Data()->GetInventory();
    inventory->AddItemToInventory(New<Item>("jar", 2));
    EXPECT_TRUE(shown->IsActiveSelf()) << "the add redraws it";
    // The entry stays first in the list but now holds nothing. The count is changed on the item
    // itself and not through the Inventory, so the test asks for the redraw.
    inventory->Data()->GetInventory()[0]->SetCount(0);
    drawer->Redraw();
    EXPECT_FALSE(shown->IsActiveSelf()) << "a first entry of count 0 hides it";
}

}  // namespace
}  // namespace hollowmere
