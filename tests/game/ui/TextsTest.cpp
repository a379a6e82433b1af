/*
 * Checks how the game turns text ids, dates and styles into what the player reads. Most tests load
 * a language first, either a shipped one by its id or a pack made in memory, and then compare the
 * result of a lookup, a label or a formatter with literal text. The loaded language and the two
 * LanguageModHooks are shared state, so within a test the order of setting a hook, loading and
 * reading matters. Labels and styled texts are refreshed by a separate call after a load. Arabic
 * shaping and CJK wrapping are plain string functions and are tested without the window fixture.
 */
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/core/Environment.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/ArabicShaper.h"
#include "game/localization/CjkWrapper.h"
#include "game/localization/CultureDateFormat.h"
#include "game/localization/LanguageModHooks.h"
#include "game/localization/MireLoc.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/windows/menus/saves/UISaveSlot.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

class Texts : public WindowTest {
protected:
    // Makes a pack the current language. The hook has to be in place before LoadLanguageResource,
    // which gets the pack through it. Left without texts, the pack still makes its id loadable,
    // which is enough for tests that depend on the language alone.
    static Ref<MireLoc> UsePack(const std::string& langId, const OrderedMap<std::string, std::string>& texts = {}) {
        const Ref<MireLoc> pack = New<MireLoc>();
        pack->id = langId;
        for (auto [textId, text] : texts) pack->AddLangString(textId, text);
        LanguageModHooks::TryGetLanguage = {Unowned, [pack](std::string wanted, Ref<MireLocBase>& language) {
                                                // The out parameter is filled for a foreign id too,
                                                // so it is the return value that tells whether the
                                                // pack answers for the wanted language.
                                                language = pack;
                                                return wanted == pack->id;
                                            }};
        MireLoc::LoadLanguageResource(langId);
        return pack;
    }
};

TEST_F(Texts, MarkupIsFilledInAndFollowsRebindingAndTheDevice) {
    // In the first lookup @(GameKeyInteraction) becomes the bound key [E], #(jar) the text of that
    // id, whose own (*gld*) becomes a sprite tag, and %1 and %2 the arguments 5 and 1.5. The
    // typographic apostrophe comes out as a plain one.
    const std::string source = "Drück @(GameKeyInteraction)#(jar) für %1’s %2";
    const Ref<MireLoc> pack = UsePack("xx", {{"take", source}, {"jar", "(*gld*)Glas"}, {"bad", "a@(GameKeyNope)b"}});
    EXPECT_EQ(MireLoc::L("take", 5, 1.5f), "Drück [E]<sprite name=\"gld\">Glas für 5's 1.5");
    // The pack keeps the text as written; filling the markup happens on lookup, which is why the
    // later lookups can follow a new key or device.
    EXPECT_EQ(pack->GetTextWithMarkup(0), source);

    const auto isInteraction = [](const Ref<KeyBinding>& binding) { return binding->gameKey == GameKey::Interaction; };
    // The key is changed directly in the binding, so the icon library is updated by hand before
    // the text is read again.
    MireInput::GetGameBindings()->keyBindings.Find(isInteraction)->keyCode = KeyCode::LeftShift;
    ControllerIconLibrary::UpdateStandaloneIcons();
    // The comparison stops at the bracket that opens the gld sprite, so it says nothing about %1
    // and %2, which get no arguments here.
    EXPECT_TRUE(MireLoc::L("take").starts_with("Drück [Left Shift]<"));
    ConnectPad({.family = PadFamily::DualSense});
    EXPECT_TRUE(MireLoc::L("take").starts_with("Drück <sprite name=\"pad_cross\"><"));

    // The unknown key is logged and replaced by nothing, so a@(GameKeyNope)b leaves ab. The error
    // has to be announced before the lookup that causes it.
    log.ExpectError("Can't parse LocaleReplacementRuleSet value:[GameKeyNope]");
    EXPECT_EQ(MireLoc::L("bad"), "ab");
}

TEST_F(Texts, RunawayNestingEndsInTheId) {
    // A reference back to a text still being filled yields its bare id. For ping, each #(pong)
    // gives o and then the id ping, so i + oping + oping makes iopingoping.
    OrderedMap<std::string, std::string> texts{{"self", "a#(self)"}, {"ping", "i#(pong)#(pong)"}, {"pong", "o#(ping)"}};
    // The deep chain tests the limit on depth: after 16 replacements the id deep16 is left
    // standing. The wide one has ten references per text, so 16 levels would still mean 10^16
    // pieces; a limit on depth alone would not keep the result under 100,000 bytes.
    for (int level = 0; level < 100; ++level) {
        texts.Add(Format("deep{0}", level), Format("#(deep{0})", level + 1));
        texts.Add(Format("wide{0}", level), Strings::Repeat(Format("#(wide{0})", level + 1), 10));
    }
    UsePack("xx", texts);

    EXPECT_EQ(MireLoc::L("self"), "aself");
    EXPECT_EQ(MireLoc::L("ping"), "iopingoping");
    EXPECT_EQ(MireLoc::L("deep0"), "deep16");
    EXPECT_LT(MireLoc::L("wide0").size(), 100'000u);
}

TEST_F(Texts, AliasesReachEveryLanguageAndMissingOnesFallBackToEnglish) {
    // The lists are read in pairs: leave stands for tip_back, and loop for itself, which has to
    // end in the id instead of going round forever. The aliases are added once, before any load,
    // and still hold after the change of language below.
    MireLoc::AddAliases({"leave", "loop"}, {"tip_back", "loop"});
    MireLoc::LoadLanguageResource("de");
    EXPECT_EQ(MireLoc::L("leave"), "Zurück");
    EXPECT_EQ(MireLoc::L("loop"), "loop");
    EXPECT_TRUE(MireLoc::HasLocalizedValueForCurrentLang("leave"));
    EXPECT_EQ(MireLoc::L("zombie_name_8"), "Agnes");
    // L finds Agnes through the English fallback, yet this asks about the current language alone
    // and so says no.
    EXPECT_FALSE(MireLoc::HasLocalizedValueForCurrentLang("zombie_name_8")) << "a name that German keeps as it is";

    MireLoc::LoadLanguageResource("fr");
    EXPECT_EQ(MireLoc::CurrentLang(), "en");
    EXPECT_EQ(MireLoc::L("leave"), "Back");
    // An index past the end gives the last language, which is de as long as no pack adds another.
    EXPECT_EQ(MireLoc::GetAvailableLanguageInfoByIndex(99).id, "de");
    EXPECT_EQ(MireLoc::GetLocaleNameByCode("xx"), "?");
}

// The build list sets a name and its description a little apart for these languages' taller letters.
TEST_F(Texts, OnlyChineseJapaneseAndKoreanAreTakenForAsianLanguages) {
    const std::pair<const char*, bool> cases[] = {{"en", false},    {"de", false}, {"xx", false}, {"zh_cn", true},
                                                  {"zh_cht", true}, {"ja", true},  {"ko", true}};
    for (const auto& [languageId, asian] : cases) {
        // The packs are empty because the id alone decides; xx shows that an unknown id does not
        // count as Asian.
        UsePack(languageId);
        EXPECT_EQ(MireLoc::IsCurrentLangAsian(), asian) << languageId;
    }
}

TEST_F(Texts, DatesAndTimesAreWrittenInTheLanguagesOwnWay) {
    // One-digit day and month and an hour after noon bring out the differences: 18 h is 6 PM in
    // English, and Turkish pads the month but not the day.
    const DateTime evening(2031, 3, 2, 18, 5, 9);
    struct Case {
        const char* languageId;
        const char* general;
        const char* shortDate;
    };
    const Case cases[] = {
        {"en", "3/2/2031 6:05:09 PM", "3/2/2031"},   {"de", "02.03.2031 18:05:09", "02.03.2031"},
        {"fr", "02/03/2031 18:05:09", "02/03/2031"}, {"ja", "2031/03/02 18:05:09", "2031/03/02"},
        {"ko", "2031-03-02 18:05:09", "2031-03-02"}, {"tr", "2.03.2031 18:05:09", "2.03.2031"},
        {"xx", "3/2/2031 6:05:09 PM", "3/2/2031"},  // a language of a mod without its own way
    };
    for (const Case& each : cases) {
        const CultureDateFormat& culture = CultureDateFormat::ForLanguage(each.languageId);
        EXPECT_EQ(culture.General(evening), each.general) << each.languageId;
        EXPECT_EQ(culture.ShortDate(evening), each.shortDate) << each.languageId;
    }
}

TEST_F(Texts, ASaveSlotShowsItsDateInTheInterfacesLanguage) {
    // The same moment is formatted twice with nothing but the language changed in between, so the
    // format has to be looked up at the call.
    const DateTime morning(2031, 3, 2, 9, 30, 0);
    MireLoc::LoadLanguageResource("en");
    EXPECT_EQ(UISaveSlot::GetStyledSaveDateTime(morning, nullptr), "3/2/2031 9:30:00 AM");
    MireLoc::LoadLanguageResource("de");
    EXPECT_EQ(UISaveSlot::GetStyledSaveDateTime(morning, nullptr), "02.03.2031 09:30:00");
}

// A pack that brings texts of these languages, as the mods folder's loader answers.
void OfferPacks(const List<std::string>& packIds) {
    // The hook holds its own copy of the ids and stays set after the function returns, so tests
    // that call this clear it when they are done.
    LanguageModHooks::AppendLanguages = {Unowned, [packIds](MireLocBase::Languages& offered) {
                                             for (const std::string& id : packIds) {
                                                 // An id already offered keeps its entry and its
                                                 // name.
                                                 if (!offered.Contains(id)) offered.Add(id, {id, id, "Pack " + id});
                                             }
                                         }};
}

TEST_F(Texts, OnlyLanguagesWithTextsAreOffered) {
    struct Case {
        List<std::string> packs;
        List<std::string> offered;
        List<std::string> names;
    };
    // A pack adds its language after the shipped ones. The name it brings shows for eo, but fr,
    // which the game knows, appears as Français.
    const Case cases[] = {
        {{}, {"en", "de"}, {"English", "Deutsch"}},
        {{"eo"}, {"en", "de", "eo"}, {"English", "Deutsch", "Pack eo"}},
        {{"fr", "eo"}, {"en", "de", "fr", "eo"}, {"English", "Deutsch", "Français", "Pack eo"}},
    };
    for (const Case& each : cases) {
        OfferPacks(each.packs);
        EXPECT_EQ(MireLoc::GetAvailableLanguagesRange(), each.offered) << each.packs.Count() << " packs";
        EXPECT_EQ(MireLoc::GetAvailableLanguageNamesRange(), each.names) << each.packs.Count() << " packs";
    }
    // With the packs gone, fr is again a language that is known but not offered, which the last
    // check relies on.
    LanguageModHooks::AppendLanguages = {};

    EXPECT_TRUE(MireLoc::HasShippedTexts("de"));
    EXPECT_FALSE(MireLoc::HasShippedTexts("fr")) << "known, but without texts";
    EXPECT_FALSE(MireLoc::HasShippedTexts("xx"));
    EXPECT_FALSE(MireLoc::GetLanguageInfoById("fr").has_value());
}

TEST_F(Texts, FirstStartTakesTheSystemLanguageIfItsTextsAreThere) {
    struct Case {
        const char* locale;
        List<std::string> packs;
        const char* expected;
    };
    // The language part of the locale decides, provided its texts are offered: fr_FR gives en
    // until a pack brings fr, and that pack does nothing for tr_TR.
    const Case cases[] = {
        {"de_DE", {}, "de"},     {"en_US", {}, "en"},     {"fr_FR", {}, "en"},
        {"tr_TR", {}, "en"},     {"zh_CN", {}, "en"},     {"it_IT", {}, "en"},
        {"fr_FR", {"fr"}, "fr"}, {"tr_TR", {"fr"}, "en"}, {"de_DE", {"fr"}, "de"},
    };
    for (const Case& each : cases) {
        OfferPacks(each.packs);
        Environment::Override("LANGUAGE", each.locale);
        EXPECT_EQ(MireLoc::GetCurrentLocaleCode(), each.expected) << each.locale << " with " << each.packs.Count();
    }
    LanguageModHooks::AppendLanguages = {};
}

TEST_F(Texts, ChangingTheLanguageChangesEveryLabelAndNeverAddsUpSizes) {
    MireLoc::LoadLanguageResource("en");
    AddToRoot(R"(
children:
  Agree: {extends: kit/label, LocalizedLabel: btn_yes, LocalizedSize: {deltaX: 10}}
  Back: {extends: kit/label, LocalizedLabel: tip_back}
)");
    // The load comes first so that the refresh reads the new texts.
    const auto switchTo = [](const std::string& langId) {
        MireLoc::LoadLanguageResource(langId);
        GUIElements::Instance()->UpdateLocalizedLabels();
    };
    const Ref<TextLabel> yes = Shown<TextLabel>("Agree");
    EXPECT_EQ(yes->Text(), "Yes");
    switchTo("de");
    EXPECT_EQ(yes->Text(), "Ja");
    EXPECT_EQ(Shown<TextLabel>("Back")->Text(), "Zurück");

    UsePack("ja");
    // The base width is 100 and deltaX adds 10 in Japanese. Loading ja again must give 110, not
    // 120, and English must return to 100, so the size is always worked out from the base. The
    // hook from UsePack still answers for ja and turns en down.
    for (const auto& [langId, width] : {std::pair{"ja", 110}, {"ja", 110}, {"en", 100}}) {
        switchTo(langId);
        EXPECT_EQ(yes->GetRectTransform()->Size().x, width);
    }
}

TEST_F(Texts, AStyleOverridesEachEffectOnItsOwn) {
    AddToRoot(R"(
TextLabel: Jar
TextStyleComponent:
  increaseLineSpacingForAsianFonts: true
  icnIfJapanese: true
  textStyle:
    mireFont: font_bold
    data: {containsFontColor: true, fontColor: "#ff0000", containsShadow: true, shadowOutlineColor: "#000000"}
    overrideDataList: [{languages: [ja], data: {containsOutline: true, outlineColor: "#0000ff"}}]
)");
    const Ref<TextLabel> label = Scenes::FindComponents<TextStyleComponent>().Last()->GetComponent<TextLabel>();
    // Kept to show that a refresh without any change returns the very same material instead of
    // building a new one.
    const Ref<Material> english = label->GetMaterial();
    TextStyleComponent::RefreshAll();
    EXPECT_EQ(label->GetMaterial(), english);
    EXPECT_EQ(label->GetFont()->Name(), "bold");
    EXPECT_EQ(TextEffects::Of(*english), TextEffects{.shadow = Color::BLACK});

    UsePack("ja");
    TextStyleComponent::RefreshAll();
    // The Japanese override names an outline only, so the black shadow and the red font colour of
    // the base data have to survive it. The colour is set on the label and is not part of the
    // material's effects.
    EXPECT_EQ(TextEffects::Of(*label->GetMaterial()), (TextEffects{.outline = Color::BLUE, .shadow = Color::BLACK}));
    EXPECT_EQ(label->GetColor(), Color::RED);
    EXPECT_EQ(label->LineSpacing(), 12);
}

TEST_F(Texts, BracketsAreColorized) {
    const Ref<TextStyle> style = Assets::Load<TextStyle>("style_bad");
    // The material is the font's in the language shown.
    const std::string material = MireLocBase::CurrentLang() + ":style_bad_dynamic";
    const std::string b = "<font=\"default\" material=\"" + material + "\"><color=#CF6560>b</color></font>";
    EXPECT_EQ(style->ColorizeTags("a [b] c [b]"), "a " + b + " c " + b);
    // A closing bracket ahead of the first opening one leaves the whole text as it is, even the
    // well-formed [y].
    EXPECT_EQ(style->ColorizeTags("x] [y]"), "x] [y]");
    EXPECT_TRUE(Font::FindMaterial(material));
}

TEST(ArabicShaperTest, JoinsLettersAndTurnsLeftToRightRuns) {
    // Three joined letters take their initial, medial and final forms, and lam with alef becomes
    // one ligature, with the vowel mark moved behind it. Other runs are turned round within their
    // line, brackets and digits included, so (+12%) becomes )%21+(, while tags stay readable. The
    // last case shows that this happens even without Arabic letters.
    const std::pair<std::string, std::string> cases[] = {
        {"\u0628", "\uFE8F"},
        {"\u0628\u0628\u0628", "\uFE91\uFE92\uFE90"},
        {"\u0644\u064E\u0627", "\uFEFB\u064E"},
        {"\u064A\u0644\u0627\u0621", "\uFEF3\uFEFC\uFE80"},
        {"\u0628 (+12%) <color=#fff>\u0628", "\uFE8F )%21+( <color=#fff>\uFE8F"},
        {"ab <nobr>(c)\nde", ")c(<nobr> ba\ned"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ArabicShaper::ShapeForRender(text), expected);
    // With false the vowel mark is dropped.
    EXPECT_EQ(ArabicShaper::ShapeForRender("\u0628\u064E", false), "\uFE8F");
}

TEST(CjkWrapperTest, KeepsTheRulesOfLineStartsAndEnds) {
    // A full-width character counts as two columns, so two fit into a width of 4. A full stop may
    // not start a line and hangs over the edge, an opening bracket may not end one, and a small
    // kana takes the character before it along. Both \r\n and \r become \n.
    const std::pair<std::string, std::string> cases[] = {
        {"漢字漢字漢", "漢字\n漢字\n漢"}, {"漢字。漢", "漢字。\n漢"}, {"漢「字", "漢\n「字"},
        {"あきょ", "あ\nきょ"},           {"a\r\nb\rc", "a\nb\nc"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(CjkWrapper::Wrap(text, 4), expected);
    // Oikomi squeezes the small kana onto the full line instead, six columns in a width of 4.
    EXPECT_EQ(CjkWrapper::Wrap("あきょ", 4, SmallKanaKinsoku::Oikomi), "あきょ");
    // Even a width of 0 puts one character on each line, so wrapping still moves forward.
    EXPECT_EQ(CjkWrapper::Wrap("漢字", 0), "漢\n字");
}

}  // namespace
}  // namespace hollowmere
