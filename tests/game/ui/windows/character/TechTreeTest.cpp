/*
 * Checks two parts of the tech tree page: the tab cycling in TechTreePageWidget::CycleTab and the
 * lines that TechTreeConnector draws between nodes. The connector tests build one line from a text
 * template, hang nodes on it with hand-set port positions, call Draw and read the name and size of
 * the piece shown. The line is reused from draw to draw, so leftovers of an earlier draw would
 * show up in a later size or piece.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/definitions/TechDef.h"
#include "game/progression/QuestData.h"
#include "game/ui/framework/controls/MireScrollRect.h"
#include "game/ui/windows/character/TechTreeConnector.h"
#include "game/ui/windows/character/TechTreePageWidget.h"
#include "game/ui/windows/character/TreeElementBaseWidgetData.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

struct TabCase {
    TechTreeTab from;
    int step;
    List<TechTreeTab> locked;
    TechTreeTab expected;
};

TEST(TechTreeTabs, TheTabKeysWrapAroundAndSkipLockedTabs) {
    // The expected row is Building, Metallurgy, Farming, Theology, Anatomy, Cooking, closed into a
    // ring. From Farming with the next three locked, a step of 1 runs past the end and reaches
    // Building.
    const List<TabCase> cases{
        {TechTreeTab::Building, 1, {}, TechTreeTab::Metallurgy},
        {TechTreeTab::Building, 1, {TechTreeTab::Metallurgy, TechTreeTab::Farming}, TechTreeTab::Theology},
        {TechTreeTab::Cooking, 1, {}, TechTreeTab::Building},
        {TechTreeTab::Building, -1, {}, TechTreeTab::Cooking},
        {TechTreeTab::Building, -1, {TechTreeTab::Cooking, TechTreeTab::Anatomy}, TechTreeTab::Theology},
        {TechTreeTab::Farming,
         1,
         {TechTreeTab::Theology, TechTreeTab::Anatomy, TechTreeTab::Cooking},
         TechTreeTab::Building},
    };
    for (const TabCase& test : cases) {
        const auto isLocked = [&test](TechTreeTab tab) { return test.locked.Contains(tab); };
        EXPECT_EQ(TechTreePageWidget::CycleTab(test.from, test.step, isLocked), test.expected)
            << "from " << static_cast<int>(test.from) << " by " << test.step;
    }
}

TEST(TechTreeTabs, TheTabStaysWhenEveryTabIsLocked) {
    const auto everyTab = [](TechTreeTab) { return true; };
    // With no open tab to find, the search must still end and hand back the start tab, in both
    // directions.
    EXPECT_EQ(TechTreePageWidget::CycleTab(TechTreeTab::Farming, 1, everyTab), TechTreeTab::Farming);
    EXPECT_EQ(TechTreePageWidget::CycleTab(TechTreeTab::Farming, -1, everyTab), TechTreeTab::Farming);
}

// A line whose straight pieces overlap the nodes by a few pixels each way.
constexpr std::string_view OVERLAPPING_LINE = R"(
rect: {anchor: bottom-left, size: [0, 0]}
TechTreeConnector: {angleDownUp: Up, angleUpDown: Down, horizontal: Across, verticalDown: Below, verticalUp: Above}
children:
  Up: {rect: {sizeDelta: [8, 8]}, Image: {}, TechTreeConnectorElement: {image: ., extraSize: [0, 4]}}
  Down: {rect: {sizeDelta: [8, 8]}, Image: {}, TechTreeConnectorElement: {image: ., extraSize: [0, 4]}}
  Across: {rect: {sizeDelta: [8, 4]}, Image: {}, TechTreeConnectorElement: {image: ., extraSize: [3, 3]}}
  Above: {rect: {sizeDelta: [4, 8]}, Image: {}, TechTreeConnectorElement: {image: ., extraSize: [2, 6]}}
  Below: {rect: {sizeDelta: [4, 8]}, Image: {}, TechTreeConnectorElement: {image: ., extraSize: [2, 6]}}
)";

class TechTreeConnectorTest : public WindowTest {
protected:
    // A node of a finished quest with its four ports around the given place.
    Ref<MireScrollableElement> Node(Vector2 place) {
        const Ref<TreeElementBaseWidgetData> data = New<TreeElementBaseWidgetData>();
        data->questData = New<QuestData>("done");
        data->questData->status = QuestStatus::Completed;
        // Ports sit 10 units from the centre, so two nodes 90 apart in a column leave 90 - 10 - 10
        // = 70 between the facing ports.
        data->leftConnectorPos = place + Vector2{-10, 0};
        data->rightConnectorPos = place + Vector2{10, 0};
        data->upConnectorPos = place + Vector2{0, 10};
        data->downConnectorPos = place + Vector2{0, -10};
        // The node becomes a child of the line, so SetUp must have made the line first.
        const Ref<MireScrollableElement> node = RectTransform::Create("Node", line->GetTransform())
                                                    ->GetSceneObject()
                                                    ->AddComponent<MireScrollableElement>();
        node->SetData(data);
        return node;
    }

    // Needs a shown piece: ShownPiece() is null when the two ports coincide.
    Vector2 ShownSize() const { return line->ShownPiece()->GetRectTransform()->SizeDelta(); }

    void SetUp() override {
        WindowTest::SetUp();
        line = AddToRoot(OVERLAPPING_LINE)->GetComponent<TechTreeConnector>();
    }

    Ref<TechTreeConnector> line;
};

TEST_F(TechTreeConnectorTest, ARedrawnLineKeepsTheThicknessOfItsTemplate) {
    const Ref<MireScrollableElement> lower = Node({100, 0});
    const Ref<MireScrollableElement> upper = Node({100, 90});
    // Repeated draws show that extraSize is added to the template's size and not to the last
    // result: the width stays 4 + 2 = 6 instead of reaching 8 on the second draw.
    for (int drawing = 0; drawing < 3; ++drawing) {
        line->Draw(lower, upper, false);
        EXPECT_EQ(ShownSize(), (Vector2{4 + 2, 70 + 6})) << "drawing " << drawing;
        line->Draw(upper, lower, true);
        EXPECT_EQ(ShownSize(), (Vector2{4 + 2, 70 + 6})) << "drawing " << drawing;
    }
    const Ref<MireScrollableElement> beside = Node({200, 0});
    for (int drawing = 0; drawing < 3; ++drawing) {
        // From the right port at x = 110 to the left port at x = 190 is 80. The across piece keeps
        // its height of 4; its extraSize of 3 by 3 is not added.
        line->Draw(lower, beside, false);
        EXPECT_EQ(ShownSize(), (Vector2{80, 4})) << "across, drawing " << drawing;
    }
    EXPECT_TRUE(line->IsConnectorActive()) << "the quest before it is done";
}

TEST_F(TechTreeConnectorTest, OnlyThePieceThatJoinsTheTwoPortsIsShown) {
    const Ref<MireScrollableElement> from = Node({0, 0});
    line->Draw(from, Node({100, 50}), false);
    EXPECT_EQ(line->ShownPiece()->GetSceneObject()->Name(), "Up");
    // The slanted piece spans from (10, 0) to (90, 50), which is 80 by 50, and its extraSize adds
    // 4 to the height only.
    EXPECT_EQ(ShownSize(), (Vector2{80, 50 + 4}));
    line->Draw(from, Node({100, -50}), false);
    EXPECT_EQ(line->ShownPiece()->GetSceneObject()->Name(), "Down");
    // A child straight below is joined vertically, from (0, -10) to (0, -80), instead of from a
    // right port to a left one.
    line->Draw(from, Node({0, -90}), false);
    EXPECT_EQ(line->ShownPiece()->GetSceneObject()->Name(), "Below");
    EXPECT_EQ(ShownSize(), (Vector2{4 + 2, 70 + 6}));
    line->Draw(from, Node({20, 0}), false);
    EXPECT_EQ(line->ShownPiece(), nullptr) << "the child's left port is the parent's right one";
}

}  // namespace
}  // namespace hollowmere
