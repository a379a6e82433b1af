/*
 * Gives enum values their names and reads names back. AddEnum only files a signature and its
 * values under the enum's type; the first Find of that enum pulls the names out of the signature,
 * and NameOf and TryParse then search the finished entries. The registry has no lock, so adding
 * must be over before other threads look anything up.
 */
#include "engine/core/EnumNames.h"

#include <mutex>
#include <typeindex>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/text/Strings.h"

namespace engine {

namespace {

// Most enums are never asked for their names in a run, so the signature is read on first use.
class RegisteredEnum {
public:
    EnumInfo info;
    // A view, so the text given to AddEnum must still exist at the first lookup.
    std::string_view signature;
    std::vector<int64_t> candidates;

    const EnumInfo& Completed() {
        // Threads that ask at the same moment wait here until one of them has read the entries.
        std::call_once(entriesRead, [this] { ReadEntries(); });
        return info;
    }

private:
    void ReadEntries();

    std::once_flag entriesRead;
};

// Filled before main and only read afterwards, so any thread may use it.
std::unordered_map<std::type_index, RegisteredEnum>& Registry() {
    // Made on first use, so it is there for initializers of other files in whatever order they
    // run, and never destroyed, so it serves code running after main too.
    static auto* registry = new std::unordered_map<std::type_index, RegisteredEnum>;
    return *registry;
}

// The signature ends like "VALUES = <Door::Kind::Oak, (Door::Kind)1>]". Commas may also stand inside a scope's
// template arguments.
std::vector<std::string_view> SpelledValues(std::string_view signature) {
    constexpr std::string_view OPENING = "VALUES = <";
    std::vector<std::string_view> spelled;
    size_t start = signature.find(OPENING) + OPENING.size();
    int depth = 1;
    for (size_t i = start; i < signature.size() && depth > 0; ++i) {
        if (signature[i] == '<') ++depth;
        if (signature[i] == '>') --depth;
        // Only a comma at depth 1 parts two values; the ">" that brings the depth to 0 ends the
        // last.
        if (depth == 0 || (depth == 1 && signature[i] == ',')) {
            spelled.push_back(signature.substr(start, i - start));
            start = i + 1;
        }
    }
    return spelled;
}

// "Door::Kind::Oak" leaves "Oak" and "(Door::Kind)-1" leaves "1". With none of these characters
// npos + 1 is 0, which keeps the whole name.
std::string_view Unqualified(std::string_view name) { return name.substr(name.find_last_of(": )-") + 1); }

void RegisteredEnum::ReadEntries() {
    const std::vector<std::string_view> spelled = SpelledValues(signature);
    for (size_t i = 0; i < spelled.size(); ++i) {
        const std::string_view name = Unqualified(spelled[i]);
        const bool isNumber = name.front() >= '0' && name.front() <= '9';
        // A value spelled as a number has no enumerator. Of candidates with equal values the first
        // stays. candidates[i] must belong to the i-th spelled value.
        if (!isNumber && !info.IsDefined(candidates[i])) info.entries.push_back({name, candidates[i]});
    }
    std::ranges::sort(info.entries, {}, &EnumEntry::value);
    candidates = {};
}

const EnumEntry* FindEntry(const EnumInfo& info, int64_t value) {
    const auto found = std::ranges::find(info.entries, value, &EnumEntry::value);
    return found == info.entries.end() ? nullptr : &*found;
}

// Empty unless the names cover every bit.
std::string NamesOfFlags(const EnumInfo& info, int64_t bits) {
    List<std::string_view> names;
    // From the largest value down, so a combined name wins over its parts: with A = 1, B = 2, AB =
    // 3 and D = 4, bits 7 give "AB, D". This relies on the entries being sorted.
    for (auto entry = info.entries.rbegin(); entry != info.entries.rend(); ++entry) {
        if (entry->value == 0 || (bits & entry->value) != entry->value) continue;
        names.Insert(0, entry->name);
        bits &= ~entry->value;
    }
    return bits == 0 ? Strings::Join(", ", names) : "";
}

bool FitsInBytes(int64_t value, size_t size) {
    // Shifting by 64 bits would be undefined. Smaller sizes accept signed and unsigned values
    // alike: one byte takes -128 to 255.
    if (size >= sizeof(int64_t)) return true;
    const int64_t valueCount = int64_t{1} << (size * 8);
    return value >= -valueCount / 2 && value < valueCount;
}

std::optional<int64_t> ParseOne(const EnumInfo& info, std::string_view text, bool ignoreCase) {
    const std::string name = Strings::Trim(text);
    for (const EnumEntry& entry : info.entries) {
        if (ignoreCase ? Strings::EqualsIgnoreCase(entry.name, name) : entry.name == name) return entry.value;
    }
    int64_t number = 0;
    // A number need not match an entry, only fit the enum's size.
    if (Strings::TryParse(name, number) && FitsInBytes(number, info.size)) return number;
    return std::nullopt;
}

}  // namespace

const EnumInfo* EnumInfo::Find(const std::type_info& type) {
    const auto found = Registry().find(type);
    return found == Registry().end() ? nullptr : &found->second.Completed();
}

const EnumInfo* EnumInfo::Find(std::string_view typeName) {
    // With "::" in front, "Kind" finds "Door::Kind" but not "DoorKind".
    const std::string scopedName = "::" + std::string(typeName);
    RegisteredEnum* best = nullptr;
    // Of several with this name the least nested wins, whatever order they were registered in.
    const auto rank = [](const EnumInfo& info) {
        return std::pair(std::ranges::count(info.fullName, ':'), info.fullName);
    };
    for (auto& [type, candidate] : Registry()) {
        if (candidate.info.fullName != typeName && !candidate.info.fullName.ends_with(scopedName)) continue;
        if (!best || rank(candidate.info) < rank(best->info)) best = &candidate;
    }
    return best ? &best->Completed() : nullptr;
}

const EnumInfo& EnumInfo::Get(const std::type_info& type) {
    if (const EnumInfo* info = Find(type)) return *info;
    throw InvalidOperationException(Format("The enum {} has no REFLECT_ENUM.", Demangle(type.name())));
}

bool EnumInfo::IsDefined(int64_t value) const { return FindEntry(*this, value) != nullptr; }

std::string EnumInfo::NameOf(int64_t value) const {
    if (const EnumEntry* entry = FindEntry(*this, value)) return std::string(entry->name);
    const std::string names = isFlags ? NamesOfFlags(*this, value) : "";
    return names.empty() ? ToString(value) : names;
}

bool EnumInfo::TryParse(std::string_view text, int64_t& value, bool ignoreCase) const {
    if (!isFlags && Strings::Contains(text, ',')) return false;
    int64_t combined = 0;
    for (const std::string& part : Strings::Split(text, ',')) {
        const std::optional<int64_t> parsed = ParseOne(*this, part, ignoreCase);
        if (!parsed) return false;
        // Names and numbers may be mixed, and `value` is written only once every part has parsed.
        combined |= *parsed;
    }
    value = combined;
    return true;
}

int64_t EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
    int64_t value = 0;
    if (!TryParse(text, value, ignoreCase)) throw ArgumentException(Format("'{}' is not a value of {}.", text, name));
    return value;
}

std::string EnumName(const std::type_info& type, int64_t value) {
    const EnumInfo* info = EnumInfo::Find(type);
    return info ? info->NameOf(value) : ToString(value);
}

void detail::AddEnum(const std::type_info& type, size_t size, bool isFlags, std::string_view signature,
                     std::span<const int64_t> values) {
    const std::string fullName = Demangle(type.name());
    // The map never moves its elements, so pointers that Find gave out stay valid as it grows.
    RegisteredEnum& added = Registry()[type];
    added.info = {&type, std::string(Unqualified(fullName)), fullName, size, isFlags};
    added.signature = signature;
    added.candidates.assign(values.begin(), values.end());
}

}  // namespace engine
