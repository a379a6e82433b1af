#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

#include "engine/core/Exception.h"
#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

constinit const TypeRegistration* newestRegistration = nullptr;

struct DirectBase {
    const std::type_info* id;
    ptrdiff_t offset;
    bool isVirtual;
};

// Bases come from the compiler's own tables, so no REFLECT block can forget one and lose its fields in a save.
std::vector<DirectBase> DirectBasesOf(const std::type_info& id) {
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&id)) {
        return {{single->__base_type, 0, false}};
    }
    std::vector<DirectBase> bases;
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&id)) {
        for (const auto& base : std::span(&multiple->__base_info[0], multiple->__base_count)) {
            bases.push_back({base.__base_type, base.__offset(), base.__is_virtual_p()});
        }
    }
    return bases;
}

// "game::Box<game::Jar>" becomes "Box<Jar>".
std::string WithoutScopes(std::string_view qualified) {
    constexpr std::string_view UNNAMED = "(anonymous namespace)";
    std::string name;
    while (!qualified.empty()) {
        if (qualified.starts_with(UNNAMED)) {
            qualified.remove_prefix(UNNAMED.size());
        } else if (qualified.starts_with("::")) {
            name.erase(name.find_last_of("<, ") + 1);
            qualified.remove_prefix(2);
        } else {
            name += qualified.front();
            qualified.remove_prefix(1);
        }
    }
    return name;
}

bool IsInUnnamedNamespace(const std::type_info& id) {
    return std::string_view(id.name()).find("_GLOBAL__N") != std::string_view::npos;
}

}  // namespace

class TypeRegistry {
public:
    // Never destroyed: static objects may use their types until the very end.
    static TypeRegistry& Instance() {
        static TypeRegistry& registry = *new TypeRegistry;
        if (newestRegistration) registry.TakeRegistrations();
        return registry;
    }

    const TypeInfo& Get(const std::type_info& id) {
        Entry& entry = RecentEntryOf(id);
        if (!entry.isBuilt) Build(entry);
        return entry.type;
    }

    const TypeInfo* Find(std::string_view name, const TypeInfo* base) const {
        const auto found = byName.find(name);
        if (found == byName.end()) return nullptr;
        for (const TypeInfo* type : found->second) {
            if (!base || type->IsA(*base)) return type;
        }
        return nullptr;
    }

    std::vector<const TypeInfo*> ReflectedTypes() const {
        std::vector<const TypeInfo*> types;
        for (const auto& entry : entries) {
            if (entry->type.isReflected) types.push_back(&entry->type);
        }
        std::ranges::sort(types, {}, &TypeInfo::Name);
        return types;
    }

private:
    struct Entry {
        TypeInfo type;
        void (*describe)(TypeBuilder&) = nullptr;
        bool isBuilt = false;
    };

    // Tables are made afresh, since one asked for during static initialisation may lack a base that came later.
    void TakeRegistrations() {
        for (auto* next = std::exchange(newestRegistration, nullptr); next; next = next->next) Register(*next);
        byName.clear();
        for (const auto& entry : entries) entry->isBuilt = false;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i]->isBuilt) Build(*entries[i]);
        }
        IndexNames();
    }

    void Register(const TypeRegistration& registration) {
        const TypeDeclaration& declaration = registration.declaration;
        Entry& entry = EntryOf(*declaration.id);
        entry.describe = registration.describe;
        entry.type.isReflected = true;
        entry.type.valueType.size = declaration.size;
        entry.type.create = declaration.create;
        entry.type.createForReading = declaration.createForReading;
        if (declaration.name) entry.type.name = declaration.name;
    }

    // A current name wins over another type's former one.
    void IndexNames() {
        for (const auto& entry : entries) {
            if (entry->type.isReflected) byName[entry->type.name].push_back(&entry->type);
        }
        for (const auto& entry : entries) {
            for (std::string_view name : entry->type.formerNames) byName[name].push_back(&entry->type);
        }
    }

    // Saves and loads ask for the class of every object they meet, and only a few dozen classes take turns. A small
    // table of recent answers, one slot for each place, spares most of them the full map. An entry's address never
    // changes, and neither does the entry that an id leads to, so an answer stays right. Each thread has a table of
    // its own, so that none reads a slot half written by another.
    Entry& RecentEntryOf(const std::type_info& id) {
        struct RecentEntry {
            const std::type_info* id = nullptr;
            Entry* entry = nullptr;
        };
        constexpr int RECENT_ENTRY_BITS = 8;
        thread_local std::array<RecentEntry, size_t{1} << RECENT_ENTRY_BITS> recentEntries{};

        const uint64_t bits = reinterpret_cast<uintptr_t>(&id) * 0x9e3779b97f4a7c15ULL;
        RecentEntry& recent = recentEntries[bits >> (64 - RECENT_ENTRY_BITS)];
        if (recent.id != &id) recent = {&id, &EntryOf(id)};
        return *recent.entry;
    }

    Entry& EntryOf(const std::type_info& id) {
        Entry*& entry = byAddress[&id];
        if (entry) return *entry;
        if (IsInUnnamedNamespace(id)) return *(entry = &AddEntry(id));

        // A file that knows a class only by a forward declaration has a type_info of its own for it, without bases.
        Entry*& namesake = byMangledName[id.name()];
        if (!namesake) {
            namesake = &AddEntry(id);
        } else if (!DirectBasesOf(id).empty()) {
            namesake->type.valueType.id = &id;
            namesake->isBuilt = false;
        }
        return *(entry = namesake);
    }

    Entry& AddEntry(const std::type_info& id) {
        Entry& entry = *entries.emplace_back(new Entry{.type = {}});
        entry.type.valueType = {.id = &id, .knownClass = &entry.type};
        return entry;
    }

    void Build(Entry& entry) {
        entry.isBuilt = true;
        TypeInfo& type = entry.type;
        if (type.name.empty()) type.name = WithoutScopes(Demangle(type.Id().name()));
        ClearTables(type);
        for (const DirectBase& base : DirectBasesOf(type.Id())) Inherit(type, Get(*base.id), base);
        if (!entry.describe) return;
        TypeBuilder builder(type);
        entry.describe(builder);
    }

    static void ClearTables(TypeInfo& type) {
        type.ancestors = {{&type, 0, false}};
        type.formerNames.clear();
        type.bases.clear();
        type.fields.clear();
        type.methods.clear();
        type.afterLoad.clear();
        type.afterFieldSet.clear();
        type.beforeFieldsRead.clear();
    }

    static void Inherit(TypeInfo& type, const TypeInfo& base, const DirectBase& place) {
        type.bases.push_back(&base);
        type.isSharedByClones |= base.isSharedByClones;
        for (const auto& ancestor : base.ancestors) {
            type.ancestors.push_back(
                {ancestor.type, ancestor.offset + place.offset, ancestor.isVirtual || place.isVirtual});
        }
        if (place.isVirtual) return;  // FindReflectionFaults reports one that has fields

        const auto moved = [&](auto member) {
            member.offset += place.offset;
            return member;
        };
        for (const FieldInfo& field : base.fields) type.fields.push_back(moved(field));
        for (const auto& hook : base.afterLoad) type.afterLoad.push_back(moved(hook));
        for (const auto& hook : base.afterFieldSet) type.afterFieldSet.push_back(moved(hook));
        for (const auto& hook : base.beforeFieldsRead) type.beforeFieldsRead.push_back(moved(hook));
        if (base.shortFormReader) type.shortFormReader = moved(base.shortFormReader);
    }

    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<const std::type_info*, Entry*> byAddress;
    std::unordered_map<std::string_view, Entry*> byMangledName;
    std::unordered_map<std::string_view, std::vector<const TypeInfo*>> byName;
};

TypeRegistration::TypeRegistration(const TypeDeclaration& declaration, void (*describe)(TypeBuilder&))
    : declaration(declaration), describe(describe), next(std::exchange(newestRegistration, this)) {}

const TypeInfo& TypeOf(const std::type_info& id) { return TypeRegistry::Instance().Get(id); }

const TypeInfo* FindType(std::string_view name) { return TypeRegistry::Instance().Find(name, nullptr); }

const TypeInfo* FindType(std::string_view name, const TypeInfo& base) {
    return TypeRegistry::Instance().Find(name, &base);
}

std::vector<const TypeInfo*> ReflectedTypes() { return TypeRegistry::Instance().ReflectedTypes(); }

std::vector<const TypeInfo*> TypesDerivedFrom(const TypeInfo& base) {
    std::vector<const TypeInfo*> types = ReflectedTypes();
    std::erase_if(types, [&](const TypeInfo* type) { return type == &base || !type->IsA(base); });
    return types;
}

const TypeInfo& ValueType::FindClass() const {
    const auto* pointer = dynamic_cast<const abi::__pointer_type_info*>(id);
    knownClass = &TypeOf(pointer ? *pointer->__pointee : *id);
    return *knownClass;
}

}  // namespace engine
