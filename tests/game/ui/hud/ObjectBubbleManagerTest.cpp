/*
 * Shows bubbles over graves with two small kinds of record and widget, and checks which bubble and
 * widgets result. A grave supplies an id, a position and a list of records; the manager is asked
 * for its bubble by that id. RequestDisplay takes effect only once a frame has been stepped, while
 * Display acts at once. The fixture adds a template for each widget before it initialises the
 * template container, since the bubbles are built from those templates.
 */
#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireWidgetContainer.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "support/game/WindowTest.h"

namespace hollowmere {

class NameplateData : public MireWidgetDataBase {
public:
    std::string name;
};
// Has no fields, so only its type sets it apart. That is all the tests on list shape and on hiding
// by type need.
class CandleData : public MireWidgetDataBase {};

class Nameplate : public MireWidget<NameplateData> {
public:
    // Keeps the name seen by the last Redraw, so a test can tell a redrawn widget from one still
    // showing an older record.
    std::string shownName;
    void Redraw() override { shownName = data->name; }
    void TestDraw() override {}
};
class Candle : public MireWidget<CandleData> {
public:
    void TestDraw() override {}
};
// The class names also appear as text in the templates of SetUp and in the lists expected from
// ShownWidgetTypes, so a rename has to reach those places too.
REFLECT(NameplateData, MireWidgetDataBase) {}
REFLECT(CandleData, MireWidgetDataBase) {}
REFLECT(Nameplate, MireWidgetBase) {}
REFLECT(Candle, MireWidgetBase) {}

namespace {

// A grave that shows whatever records the test gives it.
class Grave : public Object, public IBubbleDrawable {
public:
    // Each grave gets a fresh id, so two graves never share a bubble, and the order of two ids
    // differs from run to run.
    SGuid id = SGuid::NewGuid();
    Vector3 position{100, 100, 0};
    // Tests replace this list between calls to change what the next display receives.
    List<Ref<MireWidgetDataBase>> widgets;

    SGuid BubbleDrawableUniqueId() const override { return id; }
    List<Ref<MireWidgetDataBase>> BubbleDrawableWidgets() override { return widgets; }
    Vector3 BubbleDrawablePosition() const override { return position; }
};

Ref<NameplateData> Plate(std::string name) {
    const Ref<NameplateData> record = New<NameplateData>();
    record->name = std::move(name);
    return record;
}

class ObjectBubbleManagerTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const Ref<Transform> templates = GUIElements::Instance()->Root()->Find("WidgetTemplates/Templates");
        for (const auto* yaml : {"{rect: {size: [40, 10]}, Nameplate: {}}", "{rect: {size: [10, 10]}, Candle: {}}"}) {
            Instantiate(Template::Parse(yaml, "Widget")->Root(), templates);
        }
        // Has to follow the loop: a container initialised earlier would not have had these two
        // templates to find.
        MireWidgetTemplateContainer::Instance()->Init();
        manager = UIObjectBubbleManager::Instance();
    }

    // The graves share x and y, so apart from their records they differ only in z and id, the two
    // things that decide the drawing order.
    Ref<Grave> NewGrave(List<Ref<MireWidgetDataBase>> widgets, float z = 0) {
        const Ref<Grave> grave = New<Grave>();
        grave->widgets = std::move(widgets);
        grave->position.z = z;
        return grave;
    }

    // The reference starts out null and stays so when the manager has no bubble for the id, so a
    // false result means "not displayed".
    Ref<UIObjectBubble> BubbleOf(const Ref<Grave>& grave) const {
        Ref<UIObjectBubble> bubble;
        manager->TryGetDisplayedBubble(grave->id, bubble);
        return bubble;
    }

    // Lists the type names of the active widgets in their order. A widget that is hidden but still
    // in displayedWidgets is left out.
    static List<std::string> ShownWidgetTypes(const Ref<UIObjectBubble>& bubble) {
        List<std::string> types;
        for (const Weak<MireWidgetBase>& widget : bubble->displayedWidgets) {
            if (widget->GetSceneObject()->IsActiveSelf()) types.Add(std::string(TypeOf(*widget).Name()));
        }
        return types;
    }

    Ref<UIObjectBubbleManager> manager;
};

TEST_F(ObjectBubbleManagerTest, RequestsAreCarriedOutAfterTheFrameOncePerTarget) {
    const Ref<Grave> grave = NewGrave({Plate("first")});
    manager->RequestDisplay(grave);
    // Two requests for one grave in the same frame show the records it held last, here "second".
    grave->widgets = {Plate("second")};
    manager->RequestDisplay(grave);
    EXPECT_FALSE(BubbleOf(grave));

    Step();
    const Ref<UIObjectBubble> bubble = BubbleOf(grave);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(As<Nameplate>(Ref<MireWidgetBase>(bubble->displayedWidgets[0]))->shownName, "second");

    // Hide also withdraws a request that is still waiting for the end of the frame.
    const Ref<Grave> withdrawn = NewGrave({Plate("gone")});
    manager->RequestDisplay(withdrawn);
    manager->Hide(withdrawn);
    Step();
    EXPECT_FALSE(BubbleOf(withdrawn));

    // Displaying an empty list takes the bubble away. The reference fetched earlier lets the test
    // see that its object is switched off although the lookup by id now fails.
    grave->widgets = {};
    manager->RequestDisplay(grave);
    Step();
    EXPECT_FALSE(BubbleOf(grave));
    EXPECT_FALSE(bubble->GetSceneObject()->IsActiveSelf());
}

TEST_F(ObjectBubbleManagerTest, AListOfTheSameShapeRedrawsInPlaceAndAnotherRebuilds) {
    const Ref<Grave> grave = NewGrave({Plate("a"), New<CandleData>()});
    manager->Display(grave);
    const Ref<UIObjectBubble> bubble = BubbleOf(grave);
    const List<Ref<MireWidgetDataBase>> firstRecords = bubble->dataList;

    // The types still come in the order nameplate, candle, so the widgets are redrawn. The
    // bubble's dataList keeps the first records even though "b" is shown, so after a redraw it
    // does not tell the current content.
    grave->widgets = {Plate("b"), New<CandleData>()};
    manager->Display(grave);
    EXPECT_EQ(bubble->dataList, firstRecords) << "a redraw keeps the list it was built from";
    EXPECT_EQ(As<Nameplate>(Ref<MireWidgetBase>(bubble->displayedWidgets[0]))->shownName, "b");

    // The same two types in another order count as another shape: the record list is replaced and
    // the widgets follow the new order.
    grave->widgets = {New<CandleData>(), Plate("c")};
    manager->Display(grave);
    EXPECT_EQ(bubble->dataList, grave->widgets);
    EXPECT_EQ(ShownWidgetTypes(bubble), (List<std::string>{"Candle", "Nameplate"}));
}

// After one widget was hidden alone, the records no longer pair with the widgets by place.
TEST_F(ObjectBubbleManagerTest, AWidgetHiddenAloneComesBackWithTheNextDisplay) {
    const Ref<Grave> grave = NewGrave({New<CandleData>(), Plate("a")});
    manager->Display(grave);
    // The widget is picked by the type of its record. The grave's own list still holds both
    // records.
    manager->HideWidget<CandleData>(grave);
    const Ref<UIObjectBubble> bubble = BubbleOf(grave);
    EXPECT_EQ(ShownWidgetTypes(bubble), (List<std::string>{"Nameplate"}));

    // The list has the same shape as at the first display, so comparing shapes alone would find
    // nothing to rebuild. Both widgets must return all the same, with "a" on the nameplate in
    // second place.
    manager->Display(grave);
    EXPECT_EQ(ShownWidgetTypes(bubble), (List<std::string>{"Candle", "Nameplate"}));
    EXPECT_EQ(As<Nameplate>(Ref<MireWidgetBase>(bubble->displayedWidgets[1]))->shownName, "a");

    // Hiding the last visible widget takes the whole bubble down.
    manager->HideWidget<CandleData>(grave);
    manager->HideWidget<NameplateData>(grave);
    EXPECT_FALSE(BubbleOf(grave));
    EXPECT_FALSE(bubble->GetSceneObject()->IsActiveSelf());
}

TEST_F(ObjectBubbleManagerTest, NearerTargetsAndThePutOnTopTargetAreDrawnAbove) {
    const Ref<Grave> far = NewGrave({Plate("far")}, 0.75f);
    const Ref<Grave> near = NewGrave({Plate("near")}, 0.25f);
    Ref<Grave> sameDepth = NewGrave({Plate("twin")}, 0.25f);
    // The near grave is requested before the far one, so simply stacking bubbles in the order of
    // the calls would put the far one on top and fail.
    for (const Ref<Grave>& grave : {near, far, sameDepth}) manager->RequestDisplay(grave);
    Step();
    const auto place = [&](const Ref<Grave>& grave) { return BubbleOf(grave)->GetTransform()->SiblingIndex(); };
    EXPECT_GT(place(near), place(far));
    EXPECT_GT(place(sameDepth), place(far));
    // At equal depth the id decides. Ids are new in each run, so the expected order is worked out
    // from them instead of being fixed.
    EXPECT_EQ(place(near) > place(sameDepth), near->id > sameDepth->id) << "the larger id is drawn above";

    // The far grave is the deepest of the three, so only the put-on-top id can lift it above the
    // others.
    manager->SetPutOnTopTargetId(far->id);
    manager->RequestDisplay(far);
    Step();
    EXPECT_GT(place(far), place(near));
    EXPECT_GT(place(far), place(sameDepth));
}

TEST_F(ObjectBubbleManagerTest, DepthKeysAreTenthsOfZRoundedToEven) {
    // The first three cases are exact ties: 2.5 goes to 2, 7.5 to 8 and -12.5 to -12. Rounding
    // halves away from zero would give 3 and -13. The last one, 31.4, is no tie and goes to 31.
    const std::pair<float, int64_t> cases[] = {{0.25f, 2}, {0.75f, 8}, {-1.25f, -12}, {0, 0}, {3.14f, 31}};
    for (const auto& [z, key] : cases) EXPECT_EQ(UIObjectBubbleManager::GetDepthKey(z), key) << z;
}

TEST_F(ObjectBubbleManagerTest, ClearReturnsEveryBubble) {
    const Ref<Grave> first = NewGrave({Plate("a")});
    const Ref<Grave> second = NewGrave({New<CandleData>()});
    manager->Display(first);
    manager->Display(second);
    // Fetched before Clear, because afterwards the lookup finds nothing.
    const Ref<UIObjectBubble> bubble = BubbleOf(first);
    manager->Clear();
    EXPECT_FALSE(BubbleOf(first));
    EXPECT_FALSE(BubbleOf(second));
    EXPECT_FALSE(bubble->GetSceneObject()->IsActiveSelf());
}

// A game's bubbles, shown or idle, and the records they showed go when the game is left for the menu.
TEST_F(ObjectBubbleManagerTest, LeavingTheGameLetsGoOfItsBubblesAndTheirRecords) {
    const Ref<Grave> shown = NewGrave({Plate("shown")});
    const Ref<Grave> hidden = NewGrave({Plate("hidden"), New<CandleData>()});
    manager->Display(shown);
    manager->Display(hidden);
    // Weak references keep the test itself from holding the bubbles and the record alive, which
    // would make the checks below fail.
    const Weak<UIObjectBubble> shownBubble = BubbleOf(shown);
    const Weak<UIObjectBubble> idleBubble = BubbleOf(hidden);
    const Weak<MireWidgetDataBase> record = hidden->widgets[0];
    // Hiding leaves this bubble idle, so the test covers both a shown and an idle one. Emptying
    // the grave's list then drops the test's own hold on the records.
    manager->Hide(hidden);
    hidden->widgets = {};

    manager->ForgetTheGame();
    Step();
    EXPECT_FALSE(BubbleOf(shown));
    EXPECT_FALSE(shownBubble);
    EXPECT_FALSE(idleBubble);
    EXPECT_FALSE(record) << "no idle widget keeps the record it showed last";

    // The grave outlives the game it was shown in and can be displayed again under the same id.
    manager->Display(shown);
    ASSERT_TRUE(BubbleOf(shown)) << "the next game's bubbles are made anew";
    EXPECT_EQ(ShownWidgetTypes(BubbleOf(shown)), (List<std::string>{"Nameplate"}));
}

}  // namespace
}  // namespace hollowmere
