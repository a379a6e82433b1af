#include <algorithm>
#include <cctype>
#include <regex>

#include "engine/assets/Assets.h"
#include "engine/core/text/Unicode.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Markup.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/FightDef.h"
#include "game/definitions/FishingDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/GameConsts.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/WGODef.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/localization/MireLoc.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "game/ui/windows/stations/UICraftStatusInfoWidget.h"
#include "game/world/data/WgoData.h"
#include "game/world/interactions/CustomInteraction.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// What a new player reads where he is stuck must say what unsticks him, in each language the game ships.
class ShippedHintTexts : public WindowTest {
protected:
    ~ShippedHintTexts() override { MireLoc::LoadLanguageResource("en"); }
};

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char letter) { return std::isspace(letter); });
}

// The words an object's hint puts after its key: those the interactions name, those the objects' own offers name, and
// every hint text either language holds.
List<std::string> HintTextIds() {
    namespace Hints = GameConsts::Hints;
    List<std::string> ids = {Hints::CRAFT,
                             Hints::OPEN,
                             Hints::INSPECT,
                             Hints::TAKE,
                             Hints::PUT,
                             Hints::TAKE_ALL,
                             Hints::WORK,
                             Hints::PLACE_BODY,
                             Hints::BUILD,
                             Hints::CLIMB,
                             Hints::PRAY,
                             Hints::INTERACT,
                             Hints::INTERACTION,
                             Hints::FISHING,
                             Hints::PUT_ZOMBIE,
                             Hints::SURVEY,
                             Hints::MIX,
                             Hints::PLACE_FLAG,
                             Hints::TAKE_FLAG,
                             Hints::PLANT,
                             Hints::FERTILIZE,
                             Hints::CREMATE_BODY,
                             Hints::DROP_BODY,
                             Hints::GRAVE,
                             Hints::USE_CLOTHES,
                             Hints::USE_SEEDS,
                             Hints::USE_READ,
                             "hint_draw_water",
                             "hint_take_water",
                             "hint_take_money",
                             "hint_lay_zombie_on_table",
                             "hint_bring_a_zombie",
                             "ui_use"};
    for (const Ref<WGODef>& object : GameBalance::Me()->wgoDefs) {
        for (const Ref<CustomInteraction>& offer : {object->customInteraction, object->customInteraction2}) {
            if (offer && !offer->hint.empty() && !offer->IsToolHint()) ids.Add(offer->hint);
        }
    }
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        const Ref<MireLoc> table = Assets::Load<MireLoc>(Format("Locales/lng_{0}", language));
        for (int index = 0; index < table->TextEntryCount(); ++index) {
            if (table->GetTextIdAt(index).starts_with("hint_")) ids.Add(table->GetTextIdAt(index));
        }
    }
    return ids;
}

// A tool taken from a chest lands in the pockets, where it does no work.
TEST_F(ShippedHintTexts, TheHammerItsQuestAndTheMissingToolNameTheToolBelt) {
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        const std::string belt = Lowered(MireLocBase::L("ui_tool_belt"));
        for (const std::string textId : {"hint_use_tool_belt", "ui_craft_status_DoesntHaveRequiredTool",
                                         "quest_open_learn_masonry_d", "masonry_d"}) {
            EXPECT_NE(Lowered(MireLocBase::L(textId)).find(belt), std::string::npos) << language << " " << textId;
        }
    }
}

// A new player on the lane looks for the yard and for his red points where the first day's steps send him: the yard
// lies through the lane's gate, and the points show on the character window's Techs page.
TEST_F(ShippedHintTexts, TheFirstDaysStepsSayWhereTheYardAndTheRedPointsAre) {
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        const std::string pedlar = Lowered(MireLocBase::L("quest_open_meet_the_pedlar_d"));
        EXPECT_NE(pedlar.find(Lowered(MireLocBase::L("temple_north_gate"))), std::string::npos) << language;
        const std::string masonry = MireLocBase::L("quest_open_learn_masonry_d");
        EXPECT_NE(masonry.find(MireLocBase::L("char_page_techs")), std::string::npos) << language;
    }
}

// A fight's spoils and the grave's paper come with no use of their own to guess from.
TEST_F(ShippedHintTexts, EveryFightsRewardsAndTheExhumationCertificateSayWhatTheyAreFor) {
    List<std::string> itemIds = {"exhume_certificate"};
    for (const Ref<FightDef>& fight : GameBalance::Me()->fightDefinitions) {
        for (const Ref<NeedItemData>& reward : fight->rewards) itemIds.Add(reward->id);
    }
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        for (const std::string& itemId : itemIds) {
            EXPECT_TRUE(TooltipLines::HasText(itemId + "_d")) << language << " " << itemId;
        }
    }
}

// Items a player never meets in a cell of his own, so their tooltip never shows: the grids themselves, the
// placeholder of an empty slot, the resources that are counted in bars and on the tech page rather than held (faith,
// fuel, tech points), what a spitter throws, the porter's filler for a big load's second slot, the buildings the
// barracks count for building mode, and the arms and the note kept for the developers' test squad and
// test page.
const List<std::string>& ItemsNeverSeenInACell() {
    static const List<std::string> ids = {"inventory",
                                          "craftInventory",
                                          "toolBeltInventory",
                                          "military_base_buildings",
                                          "empty",
                                          "faith",
                                          "fire",
                                          "game_res_tech_red",
                                          "game_res_tech_green",
                                          "game_res_tech_blue",
                                          "spit",
                                          "fake_porter_slot_filler",
                                          "barricade_pre",
                                          "tower_pre",
                                          "bow_0",
                                          "armor_0",
                                          "test_note"};
    return ids;
}

// An item in the pockets, a chest, the pedlar's cart or a station's cells shows only its name unless its own words
// (or, for a starred crop or loaf, its kind's) say what it is and what it is good for.
TEST_F(ShippedHintTexts, EveryItemAPlayerHoldsSaysWhatItIsGoodFor) {
    ASSERT_FALSE(GameBalance::Me()->itemDefs.IsEmpty());
    ASSERT_FALSE(GameBalance::Me()->fishingDefs.IsEmpty());
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        for (const Ref<ItemDef>& item : GameBalance::Me()->itemDefs) {
            if (ItemsNeverSeenInACell().Contains(item->id)) continue;
            EXPECT_TRUE(TooltipLines::HasText(item->GetDescriptionLocale())) << language << " " << item->id;
        }
        for (const Ref<FishingDef>& fish : GameBalance::Me()->fishingDefs) {
            EXPECT_TRUE(TooltipLines::HasText(fish->fishId + "_d")) << language << " " << fish->fishId;
        }
    }
}

// A station's sign names its queued work: by the craft's own words, or else by what it makes. A craft with neither
// reads "this work: waits for you to work it" over the embalming table, so each one has words in English and in German.
TEST_F(ShippedHintTexts, EveryCraftHasANameForTheSignOverItsStation) {
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        for (const Ref<CraftDef>& craft : GameBalance::Me()->craftDefs) {
            // A town building's craft is raised by the village and named by the building, never by a station's sign.
            if (craft->id.starts_with(MireConsts::TOWN_BUILDING_CRAFT_PREFIX)) continue;
            const Ref<OutputPreview> preview = craft->GetOutputPreview();
            const bool namedByWhatItMakes = preview && MireLocBase::HasL(preview->itemId);
            EXPECT_TRUE(MireLocBase::HasL(craft->id) || namedByWhatItMakes) << language << " " << craft->id;
        }
    }
}

// A recipe the keeper lacks the goods for names them in its tooltip, its queue line and its setup, rather than saying
// that something is missing: every shipped recipe, at an empty station of its own, in English and in German. What it
// takes from the station itself, the furnace's fuel, is named too: an unlit furnace's nails are "Missing: Iron ore
// ×1, Fuel ×2".
TEST_F(ShippedHintTexts, EveryRecipeShortOfGoodsNamesWhatItLacks) {
    const std::string generic[] = {"Something it needs is missing", "Es fehlt etwas"};
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        for (const Ref<CraftDef>& craft : GameBalance::Me()->craftDefs) {
            const bool needsSomething = !craft->needItems.IsEmpty() || !craft->needItemsFromWgo.IsEmpty();
            if (!needsSomething || craft->craftsIn.IsEmpty()) continue;
            const auto station = New<WgoData>(craft->craftsIn.First(), Vector3());
            const std::string why =
                UICraftStatusInfoWidgetData::DescribeStatusFor(CraftStatus::NotEnoughResources, station, craft);
            const std::string setup =
                UICraftStatusInfoWidgetData::DescribeMissingGoods(station, craft, craft->needItems, 1);
            EXPECT_EQ(setup, why) << language << " " << craft->id;
            for (const std::string& vague : generic) EXPECT_NE(why, vague) << language << " " << craft->id;
            for (const auto* needs : {&craft->needItems, &craft->needItemsFromWgo}) {
                for (const Ref<NeedItemData>& need : *needs) {
                    EXPECT_TRUE(MireLocBase::HasL(need->id)) << language << " " << craft->id << " needs " << need->id;
                    const std::string named =
                        Format("{0} \u00D7{1}", MireLocBase::L(need->id), need->GetCount(station));
                    EXPECT_NE(why.find(named), std::string::npos) << language << " " << craft->id << ": " << why;
                }
            }
        }
    }
}

// An area named after its station is spelt as the station's prompt and window spell it: "Belt store", not "Belt Store".
TEST_F(ShippedHintTexts, AnAreaNamedAfterAThingSpellsItAsTheThingDoes) {
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        const Ref<MireLoc> table = Assets::Load<MireLoc>(Format("Locales/lng_{0}", language));
        ASSERT_TRUE(table) << language;
        OrderedMap<std::string, std::string> namesByLowered;
        List<std::string> areaIds;
        for (int index = 0; index < table->TextEntryCount(); ++index) {
            const std::string id = table->GetTextIdAt(index);
            if (id.starts_with("wz_")) {
                areaIds.Add(id);
            } else if (const std::string* text = table->FindStoredText(id)) {
                namesByLowered.GetOrAdd(Lowered(*text)) = *text;
            }
        }
        ASSERT_FALSE(areaIds.IsEmpty()) << language;
        for (const std::string& id : areaIds) {
            const std::string* area = table->FindStoredText(id);
            const std::string* thing = area ? namesByLowered.Find(Lowered(*area)) : nullptr;
            if (thing) EXPECT_EQ(*area, *thing) << language << " " << id;
        }
    }
}

// One thing, one word, in each language. The lying body is "Body" on the ground as on the table's button ("Pick up:
// Corpse" beside "Take the body" reads as two things), German "Leichnam", not now and then "Leiche" (the morgue,
// "Leichenhalle", is a word of its own). The village's smile counter is its contentment, as its tooltip says, not
// "happiness" in the sermon's report. The villagers and the tooltips call the player "Wächter", as his own name in the
// game does, not now and then "Hüter" or "Wärter" (the zombies who keep the stations supplied are "Versorger").
TEST_F(ShippedHintTexts, EachLanguageNamesTheBodyTheVillagesMoodAndTheKeeperWithOneWordEach) {
    struct Thing {
        const char* language;
        const char* word;
        const char* otherWord;
        int leastUses;
    };
    const Thing things[] = {{"en", R"(\b[Bb]od(y|ies)\b)", R"(\b[Cc]orpses?\b)", 20},
                            {"en", R"(\b[Cc]ontent(ment)?\b)", R"(\b[Hh]appiness\b)", 6},
                            {"de", "Leichnam", R"((^|[^A-Za-zäöüß])Leiche(n)?($|[^A-Za-zäöüß]))", 20},
                            {"de", "Wächter", R"((^|[^A-Za-zäöüß])(Hüter|Wärter)(s|n)?($|[^A-Za-zäöüß]))", 5}};
    for (const Thing& thing : things) {
        MireLoc::LoadLanguageResource(thing.language);
        const Ref<MireLoc> table = Assets::Load<MireLoc>(Format("Locales/lng_{0}", thing.language));
        ASSERT_TRUE(table) << thing.language;
        const std::regex word(thing.word);
        const std::regex otherWord(thing.otherWord);
        int uses = 0;
        for (int index = 0; index < table->TextEntryCount(); ++index) {
            const std::string id = table->GetTextIdAt(index);
            const std::string* text = table->FindStoredText(id);
            if (!text) continue;
            if (std::regex_search(*text, word)) ++uses;
            EXPECT_FALSE(std::regex_search(*text, otherWord)) << thing.word << ", " << id << ": \"" << *text << "\"";
        }
        EXPECT_GE(uses, thing.leastUses) << thing.language << " " << thing.word;
    }
}

// The man at the cart is "Hausierer" on his name card and in his trade window. A German tooltip that sends the
// player to "der Händler" for a collar or a rod sends him to the orders board's traders, who sell nothing.
TEST_F(ShippedHintTexts, AGermanTextNamesThePedlarAsHisNameCardDoes) {
    MireLoc::LoadLanguageResource("en");
    const Ref<MireLoc> english = Assets::Load<MireLoc>("Locales/lng_en");
    MireLoc::LoadLanguageResource("de");
    const Ref<MireLoc> german = Assets::Load<MireLoc>("Locales/lng_de");
    ASSERT_TRUE(english && german);
    const std::regex pedlar(R"(\b[Pp]edlar)");
    int checked = 0;
    for (int index = 0; index < english->TextEntryCount(); ++index) {
        const std::string id = english->GetTextIdAt(index);
        const std::string* text = english->FindStoredText(id);
        const std::string* translated = german->FindStoredText(id);
        if (!text || !translated || !std::regex_search(*text, pedlar)) continue;
        ++checked;
        EXPECT_TRUE(translated->find("Hausierer") != std::string::npos &&
                    translated->find("Händler") == std::string::npos)
            << id << ": \"" << *translated << "\"";
    }
    EXPECT_GT(checked, 30) << "the pedlar's wares and the stations that send the player to him";
}

// "Fuel left: 3. Load more before it runs out" reads as cut short: a text of two sentences or more ends as the first
// one does. A one-line status such as "Waits for a zombie" may go without.
TEST_F(ShippedHintTexts, ATextOfMoreThanOneSentenceEndsWithItsStop) {
    const std::regex markup("<[^>]*>");
    const std::regex sentenceBreak("[.!?] +[^ ]");
    const std::regex finished("([.!?…:)\"»“”]|%[0-9])$");
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        const Ref<MireLoc> table = Assets::Load<MireLoc>(Format("Locales/lng_{0}", language));
        ASSERT_TRUE(table) << language;
        int sentences = 0;
        for (int index = 0; index < table->TextEntryCount(); ++index) {
            const std::string id = table->GetTextIdAt(index);
            const std::string* stored = table->FindStoredText(id);
            if (!stored) continue;
            std::string text = std::regex_replace(*stored, markup, "");
            while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
            if (!std::regex_search(text, sentenceBreak)) continue;
            ++sentences;
            EXPECT_TRUE(std::regex_search(text, finished)) << language << " " << id << ": \"" << text << "\"";
        }
        EXPECT_GT(sentences, 20) << language;
    }
}

// A hint that loses its verb in one language reads "[E] : Pedlar": each one says its words in English and in German.
TEST_F(ShippedHintTexts, EveryHintSaysItsWordsInEachShippedLanguage) {
    const List<std::string> ids = HintTextIds();
    EXPECT_TRUE(ids.Contains("hint_talk")) << "the pedlar's own offer is among them";
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        const Ref<MireLoc> table = Assets::Load<MireLoc>(Format("Locales/lng_{0}", language));
        ASSERT_TRUE(table) << language;
        for (const std::string& id : ids) {
            const std::string* text = table->FindStoredText(id);
            EXPECT_TRUE(text && !IsBlank(*text)) << language << " " << id;
        }
    }
}

// A letter the game's own face lacks is drawn from a fallback of another look, or not at all: every character the
// shipped texts show, in English and in German, comes from the same face as their plain letters, in each of the
// game's fonts.
TEST_F(ShippedHintTexts, EveryCharacterOfTheShippedTextsHasAGlyphInTheGamesOwnFaces) {
    const char* fontNames[] = {"fonts/default", "fonts/bold", "fonts/small", "fonts/title"};
    for (const std::string language : {"en", "de"}) {
        MireLoc::LoadLanguageResource(language);
        const Ref<MireLoc> table = Assets::Load<MireLoc>(Format("Locales/lng_{0}", language));
        ASSERT_TRUE(table) << language;
        std::u32string shown;
        for (int index = 0; index < table->TextEntryCount(); ++index) {
            for (const MarkupElement& element : ParseMarkup(MireLoc::L(table->GetTextIdAt(index))).elements) {
                const char32_t character = element.character;
                const bool drawn = element.kind == MarkupElement::Kind::Character &&
                                   !Unicode::IsWhiteSpace(character) && !Unicode::IsControl(character);
                if (drawn && shown.find(character) == std::u32string::npos) shown += character;
            }
        }
        if (language == "de") EXPECT_NE(shown.find(U'ß'), std::u32string::npos) << "German texts were read";
        for (const char* fontName : fontNames) {
            const Ref<Font> font = Assets::Load<Font>(fontName);
            ASSERT_TRUE(font) << fontName;
            const int size = font->DefaultSize();
            const FontFace* ownFace = &font->FaceFor(U'a', size);
            for (const char32_t character : shown) {
                EXPECT_EQ(&font->FaceFor(character, size), ownFace)
                    << language << ", " << fontName << ": \"" << Unicode::ToUtf8(std::u32string(1, character))
                    << "\" U+" << std::hex << static_cast<int>(character);
            }
        }
    }
}

}  // namespace
}  // namespace hollowmere
