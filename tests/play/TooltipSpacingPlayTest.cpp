#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/MireLoc.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/tooltips/UITooltip.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class TooltipSpacingPlayTest : public GamePlayTest {
protected:
    struct LabelGaps {
        float widestBlankInBlanks = 0;  // in blanks of its own font
        int lines = 0;
    };

    static LabelGaps GapsOf(const Ref<TextLabel>& label) {
        LabelGaps gaps;
        float narrowest = 0;
        for (const CharacterInfo& character : label->Characters()) {
            gaps.lines = std::max(gaps.lines, character.line + 1);
            if (character.character != U' ') continue;
            const float width = character.bounds.width;
            gaps.widestBlankInBlanks = std::max(gaps.widestBlankInBlanks, width);
            narrowest = narrowest == 0 ? width : std::min(narrowest, width);
        }
        gaps.widestBlankInBlanks = narrowest > 0 ? gaps.widestBlankInBlanks / narrowest : 0;
        return gaps;
    }

    static List<LabelGaps> GapsOfShownBubble() {
        List<LabelGaps> gaps;
        for (const Ref<TextLabel>& label : UITooltip::Instance()->GetTransform()->GetComponentsInChildren<TextLabel>())
            gaps.Add(GapsOf(label));
        return gaps;
    }

    // The widest blank of the shown bubble, in blanks of its own font.
    static float WidestBlankInBlanks() {
        float widest = 0;
        for (const LabelGaps& label : GapsOfShownBubble()) widest = std::max(widest, label.widestBlankInBlanks);
        return widest;
    }

    // A text of one or two lines is set with even gaps: only a longer paragraph is justified.
    static void ExpectShortTextsSetEvenly(const std::string& what) {
        for (const LabelGaps& label : GapsOfShownBubble()) {
            if (label.lines > 2 || label.widestBlankInBlanks == 0) continue;
            EXPECT_FLOAT_EQ(label.widestBlankInBlanks, 1) << what << ": " << label.lines << " lines";
        }
    }
};

// A hover text without a header is justified; none of the game's is spread word by word across its bubble, as a
// line would be that a long word ends early ("Für" alone above "Untersuchungen" in German).
TEST_F(TooltipSpacingPlayTest, NoHoverTextIsSpreadIntoScatteredWords) {
    constexpr float LOOSEST_GAP_IN_BLANKS = 4;
    StartNewGame();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
    RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    const Ref<Component> counter = MireUI::Get<HUD>()->GetHudLabel("happiness");
    const std::string shipped = MireLoc::CurrentLang();
    for (const std::string& language : {shipped, std::string(shipped == "de" ? "en" : "de")}) {
        MireLoc::LoadLanguageResource(language);
        const Ref<MireLoc> table = Assets::Load<MireLoc>(Format("Locales/lng_{0}", language));
        int shown = 0;
        for (int index = 0; index < table->TextEntryCount(); ++index) {
            const std::string& id = table->GetTextIdAt(index);
            if (!id.starts_with("tt_")) continue;
            UITooltip::ShowSimpleInfo(counter, MireLoc::L(id));
            Step(2);
            ++shown;
            EXPECT_LE(WidestBlankInBlanks(), LOOSEST_GAP_IN_BLANKS) << language << " " << id;
            ExpectShortTextsSetEvenly(language + " " + id);
            if (id == "tt_study_faith") Screenshot("tooltip_spacing_" + language);
        }
        UITooltip::ShowSimpleInfo(counter, MireLoc::L("pr_machine_can_load_only_on_day"));
        Step(2);
        ExpectShortTextsSetEvenly(language + " pr_machine_can_load_only_on_day");
        EXPECT_GT(shown, 50) << language;
    }
    MireLoc::LoadLanguageResource(shipped);
}

}  // namespace
}  // namespace hollowmere
