#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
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

    Ref<SceneObject> Spawn(std::string_view part) const {
        return UIItemCellOptionalBank::SpawnObject(key, std::string(part), owner->GetTransform(), 1);
    }

    // Each test has its own key, since the bank is shared by the whole process.
    const std::string key = testing::UnitTest::GetInstance()->current_test_info()->name();
    Ref<SceneObject> owner;
    Ref<SceneObject> glow;
};

TEST_F(OptionalPartsBankTest, NothingIsSpawnedWithoutATemplateAParentOrAKey) {
    EXPECT_FALSE(Spawn("glow"));
    UIItemCellOptionalBank::Capture(key, "glow", glow);
    EXPECT_FALSE(UIItemCellOptionalBank::SpawnObject(key, "glow", nullptr, 0));
    EXPECT_FALSE(UIItemCellOptionalBank::SpawnObject("", "glow", owner->GetTransform(), 0));
    EXPECT_FALSE(Spawn("other part"));
}

TEST_F(OptionalPartsBankTest, ASpawnedPartIsAnInactiveCopyOfTheFirstTemplateAtTheGivenPlace) {
    UIItemCellOptionalBank::Capture(key, "glow", glow);
    UIItemCellOptionalBank::Capture(key, "glow", AddToRoot("{rect: {size: [8, 8]}}"));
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

    DestroyNow(second);
    EXPECT_EQ(Spawn("glow"), first);
    const Ref<SceneObject> fresh = Spawn("glow");
    EXPECT_TRUE(fresh);
    EXPECT_NE(fresh, first);
}

}  // namespace
}  // namespace hollowmere
