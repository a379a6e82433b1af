/*
 * Reads YAML and JSON into the pantry's reflected types and checks the result, mostly by writing
 * it back as JSON and comparing the text. Mistakes in the input must end in a DocumentException
 * that tells where they are. The cases that use the stocked shelf create a LabelStore first,
 * because the shelf's label is looked up by its address while it is read.
 */
#include <gmock/gmock.h>

#include "Pantry.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Gradient.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Yaml.h"

namespace engine::pantry {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DocumentReader, ReadsEveryFormAndKeepsDefaults) {
    LabelStore labels;
    // The id stays the text "007", "weight" arrives as grams, and the honey jar shows grams it was
    // never given. Omitting nulls applies to fields only: the null in the list stays, as it holds
    // a position. The honey jar is written out in full wherever it is shared, and Side::Right
    // appears as 5, also as a key.
    EXPECT_EQ(ToJson(StockedShelf(), JsonStyle::Compact, JsonNulls::Omit),
              R"({"jars":[{"id":"007","grams":250},)"
              R"({"class":"HoneyJar","id":"honey","grams":100,"sweetness":0.1,"type":"clover"},null],)"
              R"("snack":{"class":"HoneyJar","id":"honey","grams":100,"sweetness":0.1,"type":"clover"},)"
              R"("label":"labels/honey","rule":{"expression":"hp > 0"},"side":5,"isLocked":true,)"
              R"("serial":18446744073709551615,"position":{"x":1,"y":2.5,"z":-3},"tint":{"r":1,"g":0,"b":0,"a":1},)"
              R"("batch":"C-12","recipe":{"spices":["salt","dill"],"pinches":3},"dealers":[],"size":[3,4],)"
              R"("prices":{"wood":2,"stone":5},)"
              R"("ends":{"5":{"class":"HoneyJar","id":"honey","grams":100,"sweetness":0.1,"type":"clover"}},)"
              R"("tags":["dry","dark"],"log":{"items":[4,5]},"notes":{"any":["thing"]}})");
}

TEST(DocumentReader, NamesFileLineAndFieldOfAMistake) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"colour: red", "shelf.yaml:2: colour: Shelf has no such field"},
        {"side: Up", "shelf.yaml:2: side: 'Up' is no Side (Left, Right)"},
        {"side: 300", "shelf.yaml:2: side: 300 is out of range"},
        {"size: [1, 1.5]", "shelf.yaml:2: size: expected a whole number, found '1.5'"},
        {"jars:\n- {type: Shelf}", "shelf.yaml:3: type: there is no Jar called 'Shelf'"},
        {"label: nowhere", "shelf.yaml:2: label: there is no Label at 'nowhere'"},
        {"batch: 7", "shelf.yaml:2: batch: not a batch"},
        {"glow: 2", "shelf.yaml:2: glow: this key is given twice"},
        {"tags: [a, b}", "shelf.yaml:2: "},
    };
    for (const auto& [line, message] : mistakes) {
        EXPECT_THAT([&] { Read<Ref<Shelf>>(ParseYaml("glow: 1\n" + line, "shelf.yaml")); },
                    ThrowsMessage<DocumentException>(HasSubstr(message)));
    }
}

TEST(DocumentReader, ReadsCurvesAndGradientsFromLists) {
    // The keys are pairs of time and value, here joined by a straight line of slope 2, so 0.5
    // gives 1.
    EXPECT_FLOAT_EQ(Read<Curve>(ParseYaml("[[0, 0], [2, 4]]")).Evaluate(0.5f), 1);
    // A colour of three numbers is opaque, while the hex form ends with its alpha, here 00.
    // Halfway between them the red is unchanged and alpha is 0.5.
    EXPECT_EQ(Read<Gradient>(ParseYaml("[[0, [1, 0, 0]], [1, '#ff000000']]")).Evaluate(0.5f), Color(1, 0, 0, 0.5f));
}

TEST(Document, MergesAnchorsAndOverrides) {
    Document document = ParseYaml("a: &a {x: 1, y: +2}\nb: {<<: *a, x: 3}");
    // The merge goes key by key, so a keeps its y while the list replaces x, and b stays as it
    // was. The quoted '5' remains text, whereas +2 became the number 2.
    document.Merge(ParseYaml("a: {x: [4]}\nc: '5'"));
    EXPECT_EQ(WriteJson(document), R"({"a":{"x":[4],"y":2},"b":{"x":3,"y":2},"c":"5"})");
}

TEST(Json, RoundTripsAndOverwritesOnlyWhatItMentions) {
    LabelStore labels;
    const Ref<Shelf> shelf = StockedShelf();
    // Quotes, a letter outside ASCII, a line break and a control character must all survive being
    // written and read.
    shelf->jars[0]->id = "\"é\"\n\x01";
    const std::string json = ToJson(shelf, JsonStyle::Indented);
    EXPECT_EQ(ToJson(FromJson<Ref<Shelf>>(json), JsonStyle::Indented), json);

    // The later of two equal keys wins, so side ends at 0, which is Left. Unlike the YAML mistakes
    // above, an unknown key is passed over here, and glow keeps its 9 because the field is marked
    // as unsaved.
    FromJsonOverwrite(R"({"side": 5, "side": 0, "retired": 1, "glow": 1})", *shelf);
    EXPECT_EQ(shelf->side, Side::Left);
    EXPECT_EQ(shelf->glow, 9);
    EXPECT_EQ(shelf->jars.Count(), 3);
    EXPECT_EQ(ToJson(*labels.honey, JsonStyle::Indented), "{}");
}

TEST(Json, RejectsBadText) {
    // Nothing at all, something after the value, and nesting 100,000 deep, which would exhaust the
    // stack of a parser that recursed without a limit.
    for (const std::string& text : {std::string(), std::string("{} x"), std::string(100'000, '[')}) {
        EXPECT_THROW(ParseJson(text), DocumentException);
    }
    EXPECT_THAT([] { ParseJson("{\n\"a\": 1,\n\"b\" 2\n}", "mod.json"); },
                ThrowsMessage<DocumentException>(HasSubstr("mod.json:3:")));
}

}  // namespace
}  // namespace engine::pantry
