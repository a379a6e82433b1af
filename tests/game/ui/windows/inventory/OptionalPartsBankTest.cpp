/*
 * Tests the bank that lends item cells their seldom shown parts, first by itself and then through
 * the cells that use it. A part is captured once as a template under a key and a part name,
 * spawned as a copy when a cell has to show it, and released for the next taker. A cell enters
 * this cycle through PreparePooledOptionalParts, which strips it, and gives its parts back in
 * OnPoolableObjReleased. Since the bank outlives a single test, the bank tests keep apart by key,
 * while the cell tests compare with an unstripped cell or with the very objects handed out.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemType.h"
#include "game/items/Item.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCellOptionalBank.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

class OptionalPartsBankTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        owner = AddToRoot("{rect: stretch, children: {First: {rect: stretch}, Second: {rect: stretch}}}");
        glow = AddToRoot("{rect: {size: [40, 40]}, Image: {color: '#f4d06b'}}");
    }

    // Asks for sibling index 1, which is between First and Second, so a part merely appended at
    // the end would be noticed.
    Ref<SceneObject> Spawn(std::string_view part) const {
        return UIItemCellOptionalBank::SpawnObject(key, std::string(part), owner->GetTransform(), 1);
    }

    // Each test has its own key, since the bank is shared by the whole process.
    const std::string key = testing::UnitTest::GetInstance()->current_test_info()->name();
    Ref<SceneObject> owner;
    Ref<SceneObject> glow;
};

TEST_F(OptionalPartsBankTest, NothingIsSpawnedWithoutATemplateAParentOrAKey) {
    // Nothing has been captured under this key yet, so there is no template to copy.
    EXPECT_FALSE(Spawn("glow"));
    UIItemCellOptionalBank::Capture(key, "glow", glow);
    EXPECT_FALSE(UIItemCellOptionalBank::SpawnObject(key, "glow", nullptr, 0));
    EXPECT_FALSE(UIItemCellOptionalBank::SpawnObject("", "glow", owner->GetTransform(), 0));
    // The key is known by now, but a template counts for one part name only.
    EXPECT_FALSE(Spawn("other part"));
}

TEST_F(OptionalPartsBankTest, ASpawnedPartIsAnInactiveCopyOfTheFirstTemplateAtTheGivenPlace) {
    UIItemCellOptionalBank::Capture(key, "glow", glow);
    // A second capture under the same key and name must change nothing. This object has no Image,
    // so the typed spawn below would come back empty if it had replaced the first.
    UIItemCellOptionalBank::Capture(key, "glow", AddToRoot("{rect: {size: [8, 8]}}"));
    // Painted after the capture: a bank that kept the source itself instead of a copy would hand
    // out black parts.
    glow->GetComponent<Image>()->SetColor(Color::BLACK);

    const Ref<SceneObject> part = Spawn("glow");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->Name(), "glow");
    EXPECT_FALSE(part->IsActiveSelf());
    EXPECT_EQ(part->GetTransform()->Parent(), owner->GetTransform());
    EXPECT_EQ(part->GetTransform()->SiblingIndex(), 1);
    ASSERT_TRUE(UIItemCellOptionalBank::Spawn<Image>(key, "glow", owner->GetTransform(), 0));
    EXPECT_NE(part->GetComponent<Image>()->GetColor(), Color::BLACK) << "the template is a copy, not the source";
}

TEST_F(OptionalPartsBankTest, AReleasedPartIsReusedAndOneDestroyedMeanwhileIsSkipped) {
    UIItemCellOptionalBank::Capture(key, "glow", glow);
    const Ref<SceneObject> first = Spawn("glow");
    const Ref<SceneObject> second = Spawn("glow");
    UIItemCellOptionalBank::Release(key, "glow", first);
    UIItemCellOptionalBank::Release(key, "glow", second);
    EXPECT_NE(second->GetTransform()->Parent(), owner->GetTransform()) << "an idle part waits outside the widget";
    EXPECT_FALSE(second->IsActiveSelf());

    // Destroyed while it waits in the bank. The next spawn has to pass over it and return the
    // first part; after that no idle part is left, so the one that follows is a new copy.
    DestroyNow(second);
    EXPECT_EQ(Spawn("glow"), first);
    const Ref<SceneObject> fresh = Spawn("glow");
    EXPECT_TRUE(fresh);
    EXPECT_NE(fresh, first);
}

// ---- Pooled item cells ----

class PooledItemCellTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GameBalance::LoadGameBalance();
    }

    // Gives a cell that is already stripped. The yaml can override the template, which one test
    // uses to get a star of another size.
    Ref<UIItemCell> PooledCell(std::string_view yaml = "{extends: inventory/item_cell}") {
        const Ref<UIItemCell> cell = AddToRoot(yaml)->GetComponent<UIItemCell>();
        cell->PreparePooledOptionalParts();
        return cell;
    }

    static int ChildCount(const Ref<UIItemCell>& cell) { return cell->GetTransform()->ChildCount(); }
};

TEST_F(PooledItemCellTest, APooledCellKeepsOnlyWhatItAlwaysShowsAndTakesAPartBackWhenItShowsIt) {
    // Stays unstripped and serves as the measure for the child count and for the size of the
    // returned star.
    const Ref<UIItemCell> plain = AddToRoot("{extends: inventory/item_cell}")->GetComponent<UIItemCell>();
    const Ref<UIItemCell> cell = PooledCell();
    EXPECT_EQ(ChildCount(cell), ChildCount(plain) - 7) << "star, status, two frames, mark, placeholder and price go";
    EXPECT_FALSE(cell->StarIcon());
    EXPECT_FALSE(cell->PriceLabel());

    cell->Draw(New<Item>("stick", 3));
    EXPECT_FALSE(cell->StarIcon()) << "a plain item needs none of them";
    // The star is fetched by the call that has to show it; drawing the plain stick above left the
    // cell without one.
    cell->UpdateQualityIcon(2);
    ASSERT_TRUE(cell->StarIcon());
    EXPECT_TRUE(cell->StarIcon()->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(cell->StarIcon()->GetTransform()->Parent(), cell->GetTransform());
    // A part moved to another parent could lose its size, so it is compared with the star that
    // never left its cell.
    EXPECT_EQ(cell->StarIcon()->GetRectTransform()->SizeDelta(), plain->StarIcon()->GetRectTransform()->SizeDelta());

    cell->DrawEmptyWithState(ItemRelatedWidgetState::Disabled);
    const Ref<Transform> mark = cell->GetTransform()->Find("nonInteractable");
    ASSERT_TRUE(mark) << "a disabled cell takes its mark back";
    EXPECT_TRUE(mark->GetSceneObject()->IsActiveSelf());
    cell->UpdateStatusIcon(CraftStatus::NotEnoughSpaceInWgo, ItemType::None);
    EXPECT_TRUE(cell->IsStatusIconShown());
    cell->UpdatePriceLabel(250);
    ASSERT_TRUE(cell->PriceLabel()) << "a price comes back from the bank without an error";
    EXPECT_TRUE(cell->PriceLabel()->GetSceneObject()->IsActiveSelf());
}

TEST_F(PooledItemCellTest, AReleasedCellGivesItsPartsBackForTheNextCellToReuse) {
    const Ref<UIItemCell> first = PooledCell();
    first->UpdateQualityIcon(1);
    // Kept by reference, because the cell itself forgets its star on release and the test must
    // recognise the object later.
    const Ref<SceneObject> star = first->StarIcon()->GetSceneObject();
    first->OnPoolableObjReleased();
    EXPECT_FALSE(first->StarIcon());
    EXPECT_NE(star->GetTransform()->Parent(), first->GetTransform());

    const Ref<UIItemCell> second = PooledCell();
    second->UpdateQualityIcon(1);
    ASSERT_TRUE(second->StarIcon());
    EXPECT_EQ(second->StarIcon()->GetSceneObject(), star);
    // The only idle star now belongs to the second cell, so the first must get a different one and
    // not pull it back.
    first->UpdateQualityIcon(1);
    ASSERT_TRUE(first->StarIcon()) << "a cell given back can take a part again";
    EXPECT_NE(first->StarIcon()->GetSceneObject(), star);
}

TEST_F(PooledItemCellTest, HidingAPartNeverTakesOneFromTheBank) {
    const Ref<UIItemCell> cell = PooledCell();
    cell->Draw(New<Item>("stick", 1));
    // These calls reach for parts the cell doesn't have. They must cope with a missing part and
    // not fetch one just to hide it.
    cell->HideStar();
    cell->HideStatus();
    cell->HideSelectionFrame();
    cell->ClearPriceLabel();
    cell->OnOut();
    EXPECT_FALSE(cell->StarIcon());
    EXPECT_FALSE(cell->StatusIcon());
    EXPECT_FALSE(cell->PriceLabel());
}

TEST_F(PooledItemCellTest, PartsUnderALayoutStayAndCellsOfAnotherLayoutGetTheirOwnParts) {
    const Ref<UIItemCell> laidOut = AddToRoot("{extends: inventory/item_cell}")->GetComponent<UIItemCell>();
    // The layout has to be there before the cell is prepared, since that is when it is decided
    // which parts may leave.
    laidOut->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    const int before = ChildCount(laidOut);
    laidOut->PreparePooledOptionalParts();
    EXPECT_EQ(ChildCount(laidOut), before) << "taking a part out of a layout would move its siblings";
    EXPECT_TRUE(laidOut->StarIcon());

    const Ref<UIItemCell> standard = PooledCell();
    // Both cells come from the same template and differ only in the star. If they shared one
    // template in the bank, one of them would show the other's size, 9 by 9 in place of 20 by 20.
    const Ref<UIItemCell> bigStar =
        PooledCell("{extends: inventory/item_cell, children: {Star: {rect: {size: [20, 20]}}}}");
    standard->UpdateQualityIcon(1);
    bigStar->UpdateQualityIcon(1);
    EXPECT_EQ(standard->StarIcon()->GetRectTransform()->SizeDelta(), Vector2(9, 9));
    EXPECT_EQ(bigStar->StarIcon()->GetRectTransform()->SizeDelta(), Vector2(20, 20));
}

TEST_F(PooledItemCellTest, StrippedPartsComeBackInTheDrawingOrderOfTheTemplate) {
    const Ref<UIItemCell> plain = AddToRoot("{extends: inventory/item_cell}")->GetComponent<UIItemCell>();
    const Ref<UIItemCell> cell = PooledCell();
    for (const Ref<UIItemCell>& each : {plain, cell}) {
        // Called as star, frame, mark, while the template stacks them as mark, star, frame.
        each->UpdateQualityIcon(1);
        each->ShowSelection();
        each->ShowNonInteractable();
    }
    // Taken back in another order than the template's, they still stack as it does.
    const auto order = [](const Ref<UIItemCell>& each) {
        List<std::string> names;
        for (int i = 0; i < each->GetTransform()->ChildCount(); ++i) {
            const Ref<SceneObject> child = each->GetTransform()->GetChild(i)->GetSceneObject();
            std::string name = child->Name();
            // Compares names without regard to the case of the first letter, so "Star" and "star"
            // count as the same part. It also makes the check for "count" below catch "Count".
            name[0] = static_cast<char>(std::tolower(name[0]));
            // The plain cell still holds its hidden parts as inactive children and the stripped
            // one doesn't, so only active children can be compared.
            if (child->IsActiveSelf() && name != "count") names.Add(name);
        }
        return names;
    };
    EXPECT_EQ(order(cell), order(plain));
    EXPECT_EQ(order(cell).Count(), 4) << "icon, mark, star and frame";
}

}  // namespace
}  // namespace hollowmere
