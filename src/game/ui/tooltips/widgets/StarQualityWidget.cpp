/*
 * Shows a craft's quality total as three bars and two percentage labels, filled from bronze
 * through silver to gold. Each redraw clears them all and then fills in what the total reaches, so
 * a record without craft data leaves the display empty.
 */
#include "game/ui/tooltips/widgets/StarQualityWidget.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftParamsData.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

namespace {

// The percentage toward the next star, whole, with halves to even.
std::string Percent(float share) { return Format("{0}%", Math::ToInt(Math::Round(share))); }

}  // namespace

REFLECT(StarQualityWidgetData, MireWidgetDataBase) { FIELD(CraftParams); }

REFLECT(StarQualityWidget, MireWidgetBase) {
    FIELD(bronzeChanceSlider);
    FIELD(silverChanceSlider);
    FIELD(goldChanceSlider);
    FIELD(silverChanceField);
    FIELD(goldChanceField);
}

// A total of 1 makes bronze certain, 2 silver and 3 gold; the part above a whole number is the chance of the next.
void StarQualityWidget::RedrawQualityBar() {
    // The branches below set just the parts they need, so without this reset a gold bar from an
    // earlier record would stay beside a silver total.
    silverChanceField->SetText({});
    goldChanceField->SetText({});
    bronzeChanceSlider->SetValue(0);
    silverChanceSlider->SetValue(0);
    goldChanceSlider->SetValue(0);
    if (!data || !data->CraftParams) return;

    // A total that is not a number fails each comparison below and leaves the cleared display.
    const float total = data->CraftParams->total;
    if (total <= 1) {
        bronzeChanceSlider->SetValue(1);
    } else if (total <= 2) {
        // A total of 1.25 gives 125 - 100 = 25, shown as "25%" with the bar at 0.25. Rounding
        // first keeps label and bar on the same whole percent.
        const float silver = Math::Round(total * 100 - 100);
        silverChanceField->SetText(Percent(silver));
        bronzeChanceSlider->SetValue(1);
        silverChanceSlider->SetValue(silver / 100);
    } else if (total <= 3) {
        // A total of 2.4 gives 240 - 200 = 40 percent toward gold, with silver already full.
        const float gold = Math::Round(total * 100 - 200);
        silverChanceField->SetText("100%");
        goldChanceField->SetText(Percent(gold));
        bronzeChanceSlider->SetValue(1);
        silverChanceSlider->SetValue(1);
        goldChanceSlider->SetValue(gold / 100);
    } else if (total > 3) {
        silverChanceField->SetText("100%");
        goldChanceField->SetText("100%");
        bronzeChanceSlider->SetValue(1);
        silverChanceSlider->SetValue(1);
        goldChanceSlider->SetValue(1);
    }
}

void StarQualityWidget::TestDraw() {
    const Ref<WgoData> table = New<WgoData>("autopsy_table_1", Vector3());
    Draw(New<StarQualityWidgetData>(
        New<CraftParamsData>("extract_bones", table, CraftParamsData::CraftParamsType::Common, -1)));
}

}  // namespace hollowmere
