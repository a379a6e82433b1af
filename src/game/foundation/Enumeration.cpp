/*
 * Keeps a table of member names and numbers for each enumeration type and searches it both ways.
 * Static initialisers fill the tables through Register, so lookups belong after start-up.
 */
#include "game/foundation/Enumeration.h"

#include <typeindex>

#include "engine/reflect/Document.h"
#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {

REFLECT(Enumeration) { FIELD(value).ShortForm(); }

bool Enumeration::Register(const std::type_info& type, std::string_view name, int number) {
    return MembersOf(type).TryAdd(name, number);
}

bool Enumeration::ReadMember(const std::type_info& type, const Document& node) {
    if (!node.IsText()) return false;
    if (!MembersOf(type).TryGet(node.AsText(), value)) {
        node.Fail(Format("{} has no member {}", TypeOf(type).Name(), node.AsText()));
    }
    return true;
}

OrderedMap<std::string, int>& Enumeration::MembersOf(const std::type_info& type) {
    // A local static is built on first use, so Register can run from static initialisers in any
    // source file, whatever their order.
    static std::unordered_map<std::type_index, OrderedMap<std::string, int>> membersByType;
    return membersByType[type];
}

int Enumeration::ValueOf(const std::type_info& type, std::string_view name) {
    if (const int* number = MembersOf(type).Find(name)) return *number;
    Log::Error("Can't get static field for class:[T] input name:[{}]", name);
    return NO_VALUE;
}

std::string Enumeration::NameOf(const std::type_info& type, int number) {
    for (const auto& [name, candidate] : MembersOf(type)) {
        // Two names may share a number; the one registered first is given.
        if (candidate == number) return name;
    }
    return {};
}

}  // namespace MirelightTechnology
