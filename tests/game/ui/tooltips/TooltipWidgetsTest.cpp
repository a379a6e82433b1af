/*
 * Draws the small widgets that tooltips are made of and reads back their texts, widths, pixels and
 * active objects. A test usually makes one widget from its template through Add, hands it data,
 * and looks up its children by path. Tables of cases often draw the same widget row after row, so
 * their order also checks that an earlier look is cleared. The last three tests go through the
 * shared bubble instead, with a target placed under the GUI root, and read what its container ends
 * up with.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/TalentDef.h"
#include "game/items/NeedItemData.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/customization/SkinPresetPartHM2.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireWidgetContainer.h"
#include "game/ui/tooltips/ProgressBarWiget_Simplified.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/MoneyWidget.h"
#include "game/ui/tooltips/widgets/StarQualityWidget.h"
#include "game/ui/tooltips/widgets/UIProgressCellsInfoWidget.h"
#include "game/ui/tooltips/widgets/UITooltipNeedsItemWidget.h"
#include "game/ui/tooltips/widgets/UITooltipProgressTicksWidget.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"
#include "game/ui/tooltips/widgets/UIWorkerIcon.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftStatusInfoWidget.h"
#include "game/ui/windows/stations/UIMixInfoWidget.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

class TooltipWidgetsTest : public WindowTest {
protected:
    // The template must carry the asked component on its top object, because it is looked for
    // there.
    template <class Widget>
    Ref<Widget> Add(std::string_view templateName) {
        return AddToRoot(Format("extends: {0}", templateName))->GetComponent<Widget>();
    }

    // Asks for real visibility, parents included, and takes a missing object as hidden. The
    // overload below reads only the object's own flag, so a child can count as shown while its
    // parent is off.
    static bool IsShown(const Ref<SceneObject>& object) { return object && object->IsActiveInHierarchy(); }

    static bool IsShown(const Ref<Transform>& root, std::string_view path) {
        const Ref<Transform> found = root->Find(path);
        return found && found->GetSceneObject()->IsActiveSelf();
    }

    static Ref<SkinPresetPartHM2> Part(int id) {
        const Ref<SkinPresetPartHM2> part = New<SkinPresetPartHM2>();
        part->id = id;
        return part;
    }

    // The arms take the body's id. Beard and hairstyle get a part even when left out, with id 0,
    // so no part of the preset is ever null.
    static Ref<SkinPresetHM2> Preset(bool isPlayer, int body, int head, int beard = 0, int hairstyle = 0) {
        const Ref<SkinPresetHM2> preset = New<SkinPresetHM2>();
        preset->isPlayerPreset = isPlayer;
        preset->body = Part(body);
        preset->head = Part(head);
        preset->arms = Part(body);
        preset->beard = Part(beard);
        preset->hairstyle = Part(hairstyle);
        return preset;
    }

    // What the mastery widget's cells show, in order: G full, P partly filled, E empty, C a chance.
    static std::string CellLooks(const Ref<UIProgressCellsInfoWidget>& widget) {
        std::string looks;
        const Ref<Transform> cells = widget->GetTransform()->Find("Cells");
        for (int index = 0; index < cells->ChildCount(); index++) {
            const Ref<Transform> cell = cells->GetChild(index);
            // Cells that are switched off are skipped, so the string is as long as the row the
            // player sees.
            if (!cell->GetSceneObject()->IsActiveSelf()) continue;
            // The looks are tested one by one and not as alternatives: a cell that wrongly shows
            // two adds two letters, and the comparison fails.
            if (IsShown(cell, "Green")) looks += 'G';
            if (IsShown(cell, "Percent")) looks += 'P';
            if (IsShown(cell, "Empty")) looks += 'E';
            if (IsShown(cell, "Chance")) looks += 'C';
        }
        return looks;
    }
};

TEST_F(TooltipWidgetsTest, TheStarWidgetFillsABarPerStarAndNamesTheChanceOfTheNext) {
    const Ref<StarQualityWidget> widget = Add<StarQualityWidget>("tooltips/star_quality");
    struct Case {
        float total;
        std::string silver, gold;
        float bronzeBar, silverBar, goldBar;
    };
    // The bronze bar is full even at 0.2. Silver fills from 1 to 2 and gold from 2 to 3, both held
    // between 0 and 1: a total of 2.5 gives silver 1 and gold 0.5, and 3.4 gives no more than full
    // bars. A chance is named only once its bar has begun to fill.
    const Case cases[] = {
        {1, "", "", 1, 0, 0},
        {1.5f, "50%", "", 1, 0.5f, 0},
        {2, "100%", "", 1, 1, 0},
        {2.5f, "100%", "50%", 1, 1, 0.5f},
        {3.4f, "100%", "100%", 1, 1, 1},
        {0.2f, "", "", 1, 0, 0},
    };
    const Ref<Transform> root = widget->GetTransform();
    // One widget draws all rows, and the last one goes from 3.4 back to 0.2, so old chances and
    // fills have to be cleared.
    for (const Case& each : cases) {
        const Ref<CraftParamsData> params = New<CraftParamsData>();
        params->total = each.total;
        widget->Draw(New<StarQualityWidgetData>(params));
        EXPECT_EQ(root->Find("Silver/Chance")->GetSceneObject()->GetComponent<TextLabel>()->Text(), each.silver)
            << each.total;
        EXPECT_EQ(root->Find("Gold/Chance")->GetSceneObject()->GetComponent<TextLabel>()->Text(), each.gold)
            << each.total;
        EXPECT_FLOAT_EQ(root->Find("Bronze/Bar")->GetSceneObject()->GetComponent<Slider>()->Value(), each.bronzeBar);
        EXPECT_FLOAT_EQ(root->Find("Silver/Bar")->GetSceneObject()->GetComponent<Slider>()->Value(), each.silverBar);
        EXPECT_FLOAT_EQ(root->Find("Gold/Bar")->GetSceneObject()->GetComponent<Slider>()->Value(), each.goldBar);
    }
}

TEST_F(TooltipWidgetsTest, TheCompactBarIsSevenPixelsACellWithItsFillsClampedAndItsStarsOverTheirLevels) {
    const Ref<ProgressBarWiget_Simplified> bar = Add<ProgressBarWiget_Simplified>("tooltips/progress_bar");
    const Ref<Transform> root = bar->GetTransform();
    const Ref<CraftDef> starCraft = New<CraftDef>();
    starCraft->isStarCraft = true;
    // The levels are counts of ticks and start at one, so the gold level 5 belongs to the fifth
    // cell. In a bar of four that is one past the end, in a bar of three it is two past.
    starCraft->bronzeLevel = 2;
    starCraft->silverLevel = 3;
    starCraft->goldLevel = 5;
    struct Case {
        int cells, green, red;
        Ref<CraftDef> craft;
        float width, greenFill, redFill;
        bool gold;
    };
    // Widths are cells times 7, and fills are clamped to the bar: 5 green of 3 cells give 21 and
    // not 35, and -1 red gives 0. With no cells, both fills stay at 0.
    const Case cases[] = {
        {0, 2, 1, nullptr, 0, 0, 0, false},     // no cells: nothing to fill
        {3, 5, -1, nullptr, 21, 21, 0, false},  // more done than cells fills the bar
        {4, 1, 1, starCraft, 28, 7, 7, true},   // gold one past the last cell still shows
        {3, 1, 0, starCraft, 21, 7, 0, false},  // gold two past does not
    };
    for (const Case& each : cases) {
        bar->Apply(each.cells, each.green, each.red, each.craft);
        // The rectangles below are the result of layout, so it is brought up to date before they
        // are read.
        Canvas::ForceUpdateCanvases();
        const std::string label = Format("{0} cells, {1} green, {2} red", each.cells, each.green, each.red);
        EXPECT_FLOAT_EQ(bar->GetRectTransform()->GetRect().width, each.width) << label;
        EXPECT_FLOAT_EQ(bar->GreenFillRect()->GetRect().width, each.greenFill) << label;
        const Ref<Slider> red = root->Find("Red")->GetSceneObject()->GetComponent<Slider>();
        EXPECT_FLOAT_EQ(red->FillRect()->GetRect().width, each.redFill) << label;
        EXPECT_EQ(IsShown(root, "Markers/Gold"), each.gold) << label;
        // The bronze mark depends on the craft alone here, since its level 2 lies inside the bar
        // in both rows that have one.
        EXPECT_EQ(IsShown(root, "Markers/Bronze"), each.craft != nullptr) << label;
    }
    const Ref<RectTransform> gold = RectTransform::Of(root->Find("Markers/Gold")->GetSceneObject());
    bar->Apply(4, 1, 1, starCraft);
    // The mark stands at the left edge of its cell: (5 - 1) * 7 = 28.
    EXPECT_FLOAT_EQ(gold->AnchoredPosition().x, 28) << "the gold level's cell, one past the last";

    // Moves the mark by hand as a trace: if Apply draws, it goes back to 28, and if it skips the
    // work, it stays at 0.
    gold->SetAnchoredPosition({0, 0});
    bar->Apply(4, 1, 1, starCraft);
    EXPECT_FLOAT_EQ(gold->AnchoredPosition().x, 0) << "the same values on a shown bar draw nothing";
    // Equal values alone must not skip the drawing: a hidden bar would otherwise stay hidden when
    // it is asked for again with the values it had.
    bar->GetSceneObject()->SetActive(false);
    bar->Apply(4, 1, 1, starCraft);
    EXPECT_TRUE(bar->GetSceneObject()->IsActiveSelf()) << "a hidden bar is drawn and shown again";
    EXPECT_FLOAT_EQ(gold->AnchoredPosition().x, 28);
}

// Looks at the bar's pixels: each cell from the strip of looks, the ends rounded and a lone cell rounded on both sides.
TEST_F(TooltipWidgetsTest, TheCompactBarsBackgroundDrawsACellForEachTickWithRoundedEnds) {
    const Ref<ProgressBarWiget_Simplified> bar = Add<ProgressBarWiget_Simplified>("tooltips/progress_bar");
    const Color32 ink(0x1f, 0x18, 0x20);
    const Color32 face(0x4b, 0x46, 0x53);
    const Color32 shadow(0x33, 0x2a, 0x36);
    // One cell is rounded on both sides, two are both ends, and five add cells in the middle.
    for (const int cells : {1, 2, 5}) {
        bar->Apply(cells, 0, 0, nullptr);
        const Picture picture = Screenshot(Format("tooltips_compact_bar_{0}", cells));
        const Rect area = bar->GetRectTransform()->WorldRect();
        // Screen pixels for each of the bar's own, as a cell is 7 of them wide whatever the size
        // on the screen.
        const float scale = area.width / static_cast<float>(cells * 7);
        // The colour of one of the bar's own pixels, counted from its bottom left.
        const auto pixel = [&](int x, int y) {
            // The half moves the sample to the middle of the bar's pixel, away from its edges. At
            // a scale of 3, column 3 is read at floor(3.5 * 3) = 10 pixels from the left.
            return picture.At(Math::FloorToInt(area.x + (x + 0.5f) * scale),
                              Math::FloorToInt(area.y + (y + 0.5f) * scale));
        };
        // The background is sampled just beyond the lower left corner, so a rounded corner can be
        // compared with whatever lies behind the bar.
        const Color32 outside = picture.At(Math::FloorToInt(area.x) - 4, Math::FloorToInt(area.y) - 4);
        // The last column: 34 for five cells, which take the columns 0 to 34.
        const int right = cells * 7 - 1;
        for (int cell = 0; cell < cells; ++cell) {
            EXPECT_EQ(pixel(cell * 7 + 3, 3), face) << cells << " cells, cell " << cell;
            EXPECT_EQ(pixel(cell * 7 + 3, 5), shadow) << cells << " cells, cell " << cell;
            // Both edge columns of a cell carry ink, so where two cells meet there are two ink
            // columns side by side, 6 and 7 for the first pair.
            EXPECT_EQ(pixel(cell * 7, 3), ink) << cells << " cells, cell " << cell << "'s left edge";
            EXPECT_EQ(pixel(cell * 7 + 6, 3), ink) << cells << " cells, cell " << cell << "'s right edge";
        }
        // The bar is 7 pixels high too, so its four corners lie in the rows 0 and 6.
        for (const auto [x, y] : {std::pair(0, 0), std::pair(0, 6), std::pair(right, 0), std::pair(right, 6)}) {
            EXPECT_EQ(pixel(x, y), outside) << cells << " cells: the corner " << x << ", " << y << " is rounded off";
        }
        if (cells > 1) EXPECT_EQ(pixel(6, 6), ink) << "cells join without a gap";
    }
}

// Asking where the strip lies puts it onto an atlas page, which an undrawn yard full of bars should never make.
TEST_F(TooltipWidgetsTest, TheCompactBarAsksWhereItsStripLiesOnlyOnceItIsDrawn) {
    const ShaderProperty stripUv("_CellStripUv");
    const Ref<Sprite> strip = Sprite::Find("ui_progress_cell_strip");
    ASSERT_TRUE(strip);
    // The strip may already be on a page before this test begins, so the check is that the state
    // does not change, not that the strip is off.
    const bool wasOnTexture = strip->IsOnTexture();
    const Ref<ProgressBarWiget_Simplified> bar = Add<ProgressBarWiget_Simplified>("tooltips/progress_bar");
    bar->Apply(3, 0, 0, nullptr);
    // Steps without drawing, which runs updates but must not make the bar ask for its strip.
    Step(2);
    const Ref<Image> image = bar->GetComponent<Image>();
    EXPECT_EQ(strip->IsOnTexture(), wasOnTexture) << "an undrawn bar leaves its strip off the pages";
    // The missing value can be expected only if the strip was not placed before the test.
    if (!wasOnTexture) EXPECT_EQ(image->MaterialValues().Find(stripUv), nullptr);

    StepAndDraw();
    // Read only now, since the test's own question would otherwise be what places the strip.
    const Rect uv = strip->UvRect();
    EXPECT_EQ(image->MaterialValues().GetVector(stripUv), Vector4(uv.x, uv.y, uv.width, uv.height));

    // Off and on again, with its mesh kept, it still has the strip's place.
    bar->GetSceneObject()->SetActive(false);
    // Taken away while the bar is off, so the value found afterwards can only have been set by
    // switching it on again.
    image->RemoveMaterialValue(stripUv);
    bar->GetSceneObject()->SetActive(true);
    EXPECT_EQ(image->MaterialValues().GetVector(stripUv), Vector4(uv.x, uv.y, uv.width, uv.height));
}

TEST_F(TooltipWidgetsTest, MoneyShowsZeroAsBronzeAndReadsItsAmountAtEveryRedraw) {
    const Ref<MoneyWidget> widget = Add<MoneyWidget>("tooltips/money");
    int amount = 0;
    const Ref<MoneyWidgetData> record = New<MoneyWidgetData>();
    // The record holds a function and not a number, and the function reads the local variable by
    // reference. The variable therefore has to outlive the widget's last redraw.
    record->Money = {Unowned, [&amount] { return amount; }};
    widget->Draw(record);
    const std::string zero = widget->MoneyLabel()->Text();
    EXPECT_TRUE(zero.ends_with("0")) << zero;
    EXPECT_NE(zero.find("brz"), std::string::npos) << "the bronze picture: " << zero;

    amount = 10000;
    // No new record is handed over: the redraw has to call the function again to see the changed
    // amount.
    widget->Redraw();
    const std::string gold = widget->MoneyLabel()->Text();
    // 10000 makes exactly one gold, so the pictures of the smaller coins are left out rather than
    // shown with a zero. Zero is the exception above, where bronze is kept so that the label is
    // not blank.
    EXPECT_NE(gold.find("gld"), std::string::npos) << gold;
    EXPECT_EQ(gold.find("brz"), std::string::npos) << "nothing but one gold: " << gold;
}

TEST_F(TooltipWidgetsTest, APortraitShowsThePartsOfItsKindOfPreset) {
    const Ref<UIWorkerIcon> icon = Add<UIWorkerIcon>("tooltips/worker_icon");
    const Ref<Transform> portrait = icon->GetTransform()->Find("Portrait");

    icon->ShowWithoutTalent(nullptr, Preset(false, 1001, 1001));
    EXPECT_TRUE(IsShown(portrait, "Head") && IsShown(portrait, "Body") && IsShown(portrait, "Stone"));
    EXPECT_FALSE(IsShown(portrait, "Beard") || IsShown(portrait, "Hair") || IsShown(portrait, "Arms"))
        << "a zombie has neither beard, hair nor arms of its own";

    // A pooled icon shown again without a talent must not keep the zombie it showed before.
    icon->Show(nullptr, Preset(true, 9003, 9003, 9002, 9002), nullptr);
    // The same icon goes from a zombie to a player, so parts that were hidden have to come back
    // and the stone has to go.
    EXPECT_TRUE(IsShown(portrait, "Head") && IsShown(portrait, "Beard") && IsShown(portrait, "Hair") &&
                IsShown(portrait, "Arms"));
    EXPECT_FALSE(IsShown(portrait, "Stone")) << "the player never wears the stone";
    const Ref<Image> head = portrait->Find("Head")->GetSceneObject()->GetComponent<Image>();
    // The sprite's name is made from the id of the part, here 9003, which shows that the new
    // preset replaced the earlier head of 1001.
    EXPECT_EQ(head->GetSprite()->Name(), "9003_hed_static_down");
    EXPECT_FALSE(IsShown(icon->GetTransform(), "Talent"));
    EXPECT_TRUE(IsShown(portrait, "HeadColour")) << "the colour layer follows its part";
}

TEST_F(TooltipWidgetsTest, ATalentWithoutABadgeLeavesThePortraitWithoutOne) {
    // Has to come before the drawing that logs it.
    log.ExpectError("No view data for talent talent_unknown");
    const Ref<UIWorkerIcon> icon = Add<UIWorkerIcon>("tooltips/worker_icon");
    // Made here and not taken from the balance, so its id has no view data to find.
    const Ref<TalentDef> unknown = New<TalentDef>();
    unknown->id = "talent_unknown";
    icon->Show(nullptr, Preset(false, 1001, 1001), unknown);
    EXPECT_TRUE(IsShown(icon->GetTransform()->Find("Portrait"), "Head"));
    EXPECT_FALSE(IsShown(icon->GetTransform(), "Talent"));

    const Ref<TalentDef> known = GameBalance::Me()->GetData<TalentDef>("talent_orange");
    // The failed lookup must not spoil the icon: a known talent brings the badge back without the
    // portrait being drawn again.
    icon->SetTalentValue(known, 7);
    EXPECT_TRUE(IsShown(icon->GetTransform(), "Talent"));
    EXPECT_EQ(icon->GetTransform()->Find("Talent/Value")->GetSceneObject()->GetComponent<TextLabel>()->Text(), "7");
}

TEST_F(TooltipWidgetsTest, MasteryCellsFillOneCellPerLockUpToWhatOneHitFills) {
    const Ref<UIProgressCellsInfoWidget> widget = Add<UIProgressCellsInfoWidget>("tooltips/progress_cells_info");
    const Ref<TalentDef> talent = GameBalance::Me()->GetData<TalentDef>("talent_orange");
    struct Case {
        int value, lock;
        bool isStar;
        std::string looks;  // empty: the widget hides
        std::string chance;
    };
    // One hit fills at most three cells in the shipped balance.
    const Case cases[] = {
        {25, 10, false, "GGP", ""}, {60, 10, false, "GGG", ""}, {20, 10, false, "GGE", ""}, {10, 10, false, "GEE", ""},
        {5, 10, false, "", ""},     {5, 10, true, "C", "50%"},  {2, 3, true, "C", "66%"},   {7, 0, false, "", ""},
    };
    for (const Case& each : cases) {
        // Hides and then switches the widget on, so each row starts visible and a hidden widget is
        // the work of Draw, not left from the row before.
        widget->Hide();
        widget->GetSceneObject()->SetActive(true);
        widget->Draw(
            New<UIProgressCellsInfoWidgetData>(each.value, each.lock, talent, each.isStar, "tt_craft_tick", 0));
        const std::string label = Format("{0} of {1}", each.value, each.lock);
        if (each.looks.empty()) {
            EXPECT_FALSE(widget->GetSceneObject()->IsActiveSelf()) << label;
            // A hidden widget has no cells or chance worth reading.
            continue;
        }
        ASSERT_TRUE(widget->GetSceneObject()->IsActiveSelf()) << label;
        EXPECT_EQ(CellLooks(widget), each.looks) << label;
        const Ref<SceneObject> chance = widget->GetTransform()->Find("Chance")->GetSceneObject();
        EXPECT_EQ(chance->IsActiveSelf(), !each.chance.empty()) << label;
        if (!each.chance.empty()) EXPECT_EQ(chance->GetComponent<TextLabel>()->Text(), each.chance) << label;
    }
}

TEST_F(TooltipWidgetsTest, TheMasteryHoverSplitsOffWhatPerksAdd) {
    // The value already contains the bonus, so the bonus is taken off first and then written with
    // its sign: 12 with 3 is 9+3, and 12 with -2 is 14-2. A bonus of 0 leaves the plain value.
    const struct {
        int value, bonus;
        std::string text;
    } cases[] = {{12, 0, "12"}, {12, 3, "9+3"}, {12, -2, "14-2"}};
    for (const auto& each : cases) {
        const Ref<UIProgressCellsInfoWidgetData> record =
            New<UIProgressCellsInfoWidgetData>(each.value, 10, nullptr, false, "", each.bonus);
        EXPECT_EQ(record->FormatPlayerMasteryValue(), each.text);
    }
}

TEST_F(TooltipWidgetsTest, MasteryTicksShowFullTicksAPartlyFilledOneAndItsChance) {
    // A stand for the bubble to point at; the tooltip needs a target rectangle under the GUI root.
    const Ref<RectTransform> probe = RectTransform::Create("Probe", GUIElements::Instance()->Root());
    probe->SetSize({20, 20});
    const Ref<TalentDef> talent = GameBalance::Me()->GetData<TalentDef>("talent_orange");
    struct Case {
        int value, lock;
        int cells, green;
        std::string chance;  // empty: no chance shown
        bool plus;
    };
    // A partly filled tick takes a cell of its own but no green: 15 of 10 gives two cells, one of
    // them green, and a 50% chance for the rest. The plus shows only when a full tick and a chance
    // stand together. 60 of 10 would be six ticks and is cut to four.
    const Case cases[] = {
        {5, 10, 1, 0, "50%", false},
        {10, 10, 1, 1, "", false},
        {15, 10, 2, 1, "50%", true},
        {60, 10, 4, 4, "", false},
    };
    for (const Case& each : cases) {
        UITooltip::ShowProgressTicksInfo(probe, each.value, each.lock, true, talent);
        Step();
        // Looked up again for each row, after the step, so the checks read the widget that belongs
        // to the records shown last.
        const Ref<UITooltipProgressTicksWidget> ticks =
            UITooltip::Instance()->GetSceneObject()->GetComponentInChildren<UITooltipProgressTicksWidget>();
        ASSERT_TRUE(ticks);
        const std::string label = Format("{0} of {1}", each.value, each.lock);
        const Ref<ProgressBarWiget_Simplified> bar =
            ticks->GetTransform()->Find("Ticks")->GetSceneObject()->GetComponent<ProgressBarWiget_Simplified>();
        EXPECT_FLOAT_EQ(bar->GetRectTransform()->GetRect().width, each.cells * 7.0f) << label;
        EXPECT_FLOAT_EQ(bar->GreenFillRect()->GetRect().width, each.green * 7.0f) << label;
        const Ref<SceneObject> chance = ticks->GetTransform()->Find("Chance")->GetSceneObject();
        EXPECT_EQ(chance->IsActiveSelf(), !each.chance.empty()) << label;
        if (!each.chance.empty()) EXPECT_EQ(chance->GetComponent<TextLabel>()->Text(), each.chance) << label;
        EXPECT_EQ(ticks->GetTransform()->Find("Plus")->GetSceneObject()->IsActiveSelf(), each.plus) << label;
        if (each.plus) Screenshot("tooltip_mastery_ticks");
    }
}

TEST_F(TooltipWidgetsTest, EveryKindOfRecordThatReachesTheBubbleHasItsWidget) {
    const Ref<RectTransform> probe = RectTransform::Create("Probe", GUIElements::Instance()->Root());
    probe->SetSize({20, 20});
    // The separator stands between other records, because separators at the end are dropped and
    // would make the count fall short. Several records carry null or empty data, so their widgets
    // have to cope with that too.
    const UITooltip::Records records = {
        New<UITooltipTextWidgetData>("A line"),
        New<UITooltipSeparatorWidgetData>(),
        New<UITooltipNeedsItemWidgetData>(List<Ref<NeedItemData>>{}, nullptr, nullptr),
        New<UITooltipProgressTicksWidgetData>(15, 10, true, GameBalance::Me()->GetData<TalentDef>("talent_orange")),
        New<UITooltipProgressCellWidgetData>(nullptr, GameBalance::Me()->GetData<ItemDef>("axe")),
        New<UICraftStatusInfoWidgetData>("Waiting", Alignment::Center, nullptr, nullptr),
        New<UIMixInfoWidgetData>(nullptr),
        New<UITooltipTextWidgetData>("The last line"),
    };
    UITooltip::Show(records, probe, ForceCornerPosition::Auto, true, TooltipPlacementPriority::TopRight);
    Step();
    const Ref<MireWidgetContainer> container =
        UITooltip::Instance()->GetSceneObject()->GetComponent<MireWidgetContainer>();
    // A record without a widget of its own would leave the container one short.
    EXPECT_EQ(container->DisplayedWidgetsCount(), records.Count());
}

TEST_F(TooltipWidgetsTest, TrailingSeparatorsAreDroppedAndAnEmptyListKeepsWhatWasShown) {
    const Ref<RectTransform> first = RectTransform::Create("First", GUIElements::Instance()->Root());
    const Ref<RectTransform> second = RectTransform::Create("Second", GUIElements::Instance()->Root());
    // Takes the list by value so that it can be moved on into the bubble.
    const auto show = [](UITooltip::Records records, const Ref<RectTransform>& target) {
        UITooltip::Show(std::move(records), target, ForceCornerPosition::Auto, true,
                        TooltipPlacementPriority::TopRight);
    };
    const Ref<MireWidgetContainer> container =
        UITooltip::Instance()->GetSceneObject()->GetComponent<MireWidgetContainer>();

    show({New<UITooltipTextWidgetData>("A line"), New<UITooltipSeparatorWidgetData>(),
          New<UITooltipSeparatorWidgetData>()},
         first);
    // Both separators go, not just the last one, and the line before them stays.
    EXPECT_EQ(container->DisplayedWidgetsCount(), 1);

    // An empty list and a list of separators take different paths. The empty one leaves the shown
    // widgets alone and only moves the target; the other is a real list that becomes empty when
    // its separators are dropped, so it replaces the line with nothing.
    show({}, second);
    EXPECT_EQ(container->DisplayedWidgetsCount(), 1) << "nothing new to show keeps the line";
    EXPECT_EQ(UITooltip::Instance()->Target(), second) << "but follows the new element";

    show({New<UITooltipSeparatorWidgetData>()}, first);
    EXPECT_TRUE(UITooltip::Instance()->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(container->DisplayedWidgetsCount(), 0) << "separators alone leave an empty bubble";
}

}  // namespace
}  // namespace hollowmere
