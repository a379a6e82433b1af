/*
 * Registers the pantry's sample types for reflection and builds the stocked shelf that the
 * document and graph tests read, copy and save. The shelf starts as YAML that passes through the
 * registered fields and their special forms, after which code adds the links between objects that
 * the text does not give. LabelStore turns its one label into an address and back.
 */
#include "Pantry.h"

#include "engine/core/Format.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"

namespace engine::pantry {

REFLECT_ENUM(Side);

// A batch is one piece of text, such as C-12, and not an object with fields.
REFLECT(Batch) { TEXT_FORM(Parse, ToString); }

REFLECT(Recipe) {
    FIELD(spices);
    FIELD(pinches);
    // Accepts a recipe given as amounts by spice, where the keys are no field names.
    READ_WITH(ReadAmounts);
}

// Allows "rule: hp > 0" in place of an object with an expression inside.
REFLECT(Rule, Object) { FIELD(expression).ShortForm(); }

REFLECT(Label, Object) {}

REFLECT(Jar, Object) {
    FIELD(id);
    FIELD(grams).Formerly("weight");
    FIELD(shelf);
    FIELD(next);
}

REFLECT(HoneyJar, Jar, IEdible) {
    FORMERLY("HoneyPot");
    FIELD(sweetness);
    FIELD(type);
}

REFLECT(Shelf, Object) {
    FIELD(favourite);
    FIELD(jars);
    FIELD(snack);
    FIELD(label);
    FIELD(rule);
    FIELD(side);
    FIELD(isLocked);
    FIELD(serial);
    FIELD(position);
    FIELD(tint);
    FIELD(batch);
    FIELD(recipe);
    FIELD(dealers);
    FIELD(size);
    FIELD(prices);
    FIELD(ends);
    FIELD(tags);
    FIELD(log);
    FIELD(notes);
    // YAML can still set it, as StockedShelf does, but saves leave it out.
    FIELD(glow).Unsaved();
    METHOD(Knock);
    METHOD(Push);
    METHOD_TAKING(Tilt);
    AFTER_LOAD(OnLoaded);
    AFTER_FIELD_SET(OnSet);
}

Batch Batch::Parse(std::string_view text) {
    // The length is checked first, so that text[1] exists. "C-12" gives row C and number 12.
    if (text.size() < 3 || text[1] != '-') throw FormatException("not a batch");
    return {text[0], std::stoi(std::string(text.substr(2)))};
}

std::string Batch::ToString() const { return Format("{}-{}", row, number); }

bool Recipe::ReadAmounts(const Document& node, ReadContext&) {
    // Keeps the names but only the sum of the amounts: {salt: 2, dill: 1} gives the spices salt
    // and dill and 3 pinches. Both are added to what the recipe already holds.
    for (const Document& amount : node) {
        spices.Add(amount.Key());
        pinches += amount.AsInt();
    }
    return true;
}

void Shelf::Push(Side toward, const std::string& who) { lastCall = Format("Push {} {}", toward, who); }

void Shelf::Tilt(float degrees) { lastCall = Format("Tilt {}", degrees); }

// Compares identity, not content: a different label with equal content has no address.
std::string LabelStore::AddressOf(const Object& object) { return honey == &object ? "labels/honey" : ""; }

Ref<Object> LabelStore::Load(std::string_view address, const TypeInfo&) {
    return address == "labels/honey" ? honey : nullptr;
}

// Needs a living LabelStore, because the text names its label by address.
Ref<Shelf> StockedShelf() {
    auto shelf = Read<Ref<Shelf>>(ParseYaml(R"(
        jars:
          - {id: 007, weight: 250}
          - {class: HoneyJar, id: honey, sweetness: 0.1, type: clover}
          - null
        label: labels/honey
        rule: hp > 0
        side: Right
        isLocked: true
        serial: 18446744073709551615
        position: [1, 2.5, -3]
        tint: "#ff0000"
        batch: C-12
        recipe: {salt: 2, dill: 1}
        dealers: []
        size: [3, 4]
        prices: {wood: 2, stone: 5}
        tags: [dry, dark]
        log: [4, 5]
        notes: {any: [thing]}
        glow: 9
    )"));
    // One jar is placed in four spots and points back to its shelf. This sharing and this ring are
    // what the graph tests look for in a copy, so replacing the jar in one spot by an equal one
    // would break them.
    const Ref<Jar> honey = shelf->jars[1];
    honey->shelf = shelf;
    shelf->snack = As<IEdible>(honey);
    shelf->favourite = honey;
    shelf->ends.Add(Side::Right, honey);
    return shelf;
}

}  // namespace engine::pantry
