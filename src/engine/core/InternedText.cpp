#include "engine/core/InternedText.h"

#include <unordered_map>

namespace engine {

namespace {

// Keyed by a view of the entry's own characters, which stay where they are as long as the entry lives. Never
// destroyed: static objects still let go of their texts while the program exits.
std::unordered_map<std::string_view, void*>& Table() {
    static auto& table = *new std::unordered_map<std::string_view, void*>;
    return table;
}

}  // namespace

InternedText::InternedText(std::string_view text) {
    if (text.empty()) return;
    auto& table = Table();
    if (const auto found = table.find(text); found != table.end()) {
        entry = static_cast<Entry*>(found->second);
    } else {
        entry = new Entry{std::string(text)};
        table.emplace(entry->text, entry);
    }
    Hold();
}

int InternedText::DistinctCount() { return static_cast<int>(Table().size()); }

const std::string& InternedText::Empty() {
    static const auto& empty = *new std::string;
    return empty;
}

void InternedText::Forget(Entry* entry) {
    Table().erase(entry->text);
    delete entry;
}

}  // namespace engine
