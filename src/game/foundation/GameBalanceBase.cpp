/*
 * Finds definitions by type and id in the lists of a balance object. GetAllTabs gathers the lists,
 * partly through reflection, InitBalance registers each under its element type, and FindList picks
 * one by that type for lookups and additions. InitCache maps ids to positions and belongs after
 * the lists are filled; until then lookups scan the list. SetInstance has to come before Instance,
 * which throws while no balance is set.
 */
#include "game/foundation/GameBalanceBase.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/MireReflection.h"

namespace MirelightTechnology {
namespace {

using MireReflection::FullName;

Ref<GameBalanceBase> activeBalance;

}  // namespace

REFLECT(BalanceBaseObject, Object) {
    FIELD(id);
    SHARED_BY_CLONES();
}

REFLECT(GameBalanceBase, Asset, IBalance) {}

const std::type_info& DefinitionList::ElementType() const { return listType->element->Class().Id(); }

int DefinitionList::Count() const { return ValueView(list, *listType).Count(); }

BalanceBaseObject* DefinitionList::At(int index) const {
    return static_cast<BalanceBaseObject*>(ValueView(list, *listType).At(index).Target());
}

BalanceBaseObject* DefinitionList::Search(std::string_view id) const {
    for (int i = 0; i < Count(); ++i) {
        // Empty entries are skipped, and the first match wins if an id occurs twice.
        if (At(i) && At(i)->id == id) return At(i);
    }
    return nullptr;
}

void DefinitionList::Add(const Ref<BalanceBaseObject>& definition) const {
    // The list is rebuilt through its reflected type: the references are copied out, the list is
    // reset one entry longer, and all are written back in the same order. Each addition therefore
    // costs time in proportion to the list's length.
    List<Ref<BalanceBaseObject>> definitions;
    for (int i = 0; i < Count(); ++i) definitions.Add(At(i));
    definitions.Add(definition);

    const ValueView view(list, *listType);
    view.Reset(definitions.Count());
    for (int i = 0; i < definitions.Count(); ++i) view.At(i).SetTarget(definitions[i].Get());
}

void DefinitionList::Clear() const { ValueView(list, *listType).Reset(); }

Ref<GameBalanceBase> GameBalanceBase::Instance() {
    if (!activeBalance) {
        throw InvalidOperationException(
            "GameBalanceBase.Instance is null. You should set it after the balance is loaded to use this "
            "functionality.");
    }
    return activeBalance;
}

void GameBalanceBase::SetInstance(const Ref<GameBalanceBase>& balance) { activeBalance = balance; }

void GameBalanceBase::InitBalance() {
    datas.clear();
    for (const auto& [tabName, list] : GetAllTabs()) datas.push_back({&list.ElementType(), list, {}});
}

void GameBalanceBase::ClearBalance() {
    // Registers the lists afresh first, so their caches start empty before the definitions go.
    InitBalance();
    for (const RegisteredList& list : datas) list.definitions.Clear();
}

IBalance::Tabs GameBalanceBase::GetAllTabs() {
    Tabs tabs = GetAllDataListsAndGoogleTabs();
    const TypeInfo& type = TypeOf(*this);
    for (const FieldInfo& field : type.Fields()) {
        const std::optional<BalanceTabAttribute> tab = BalanceTabAttribute::Of(field);
        if (!tab) continue;
        // The address points into this balance, so the DefinitionList sees later changes to the
        // field and must not outlive the balance.
        tabs.Add(tab->tabName, DefinitionList(field.In(type.Cast(this)).Address(), *field.type));
        // The default is not stored: a start row of 3 gets an entry in tabStartRow, -1 gets none.
        if (tab->startRow != BalanceTabAttribute::DEFAULT_START_ROW) tabStartRow.Set(tab->tabName, tab->startRow);
    }
    return tabs;
}

void GameBalanceBase::InitCache() { CreateIDsCache(); }

void GameBalanceBase::CreateIDsCache() {
    for (RegisteredList& list : Registered()) {
        list.cache.Clear();
        for (int position = 0; position < list.definitions.Count(); ++position) {
            // An empty entry or id stops the build, because a position in the cache can be reached
            // only by its id.
            const BalanceBaseObject* definition = list.definitions.At(position);
            if (!definition || definition->id.empty()) {
                throw ArgumentException(Format("{} number {} has no id.", FullName(*list.type), position));
            }
            if (!list.cache.TryAdd(definition->id, position)) {
                throw ArgumentException(Format("Two of {} have the id [{}].", FullName(*list.type), definition->id));
            }
        }
    }
    // Set last, so if the first build throws, lookups go on scanning the lists.
    cacheCreated = true;
}

BalanceBaseObject* GameBalanceBase::GetData(const std::type_info& type, std::string_view id) {
    BalanceBaseObject* definition = GetDataOrNull(type, id);
    if (!definition) Log::Warning("No data for object [{0}] with id = \"{1}\"", FullName(type), id);
    return definition;
}

BalanceBaseObject* GameBalanceBase::GetDataOrNull(const std::type_info& type, std::string_view id) {
    // An empty id finds nothing and logs no error here, though GetData still warns.
    if (id.empty()) return nullptr;
    const RegisteredList* list = FindList(type);
    if (!list) {
        Log::Error("No data for object [{0}] with id = [{1}]", FullName(type), id);
        return nullptr;
    }
    // With the cache in place the list is no longer scanned, so InitCache has to run again after
    // the lists change.
    if (!cacheCreated) return list->definitions.Search(id);

    const int* position = list->cache.Find(id);
    // The list may have become shorter since the cache was built: position 5 in a list of 3 gives
    // null.
    return position && *position < list->definitions.Count() ? list->definitions.At(*position) : nullptr;
}

const DefinitionList* GameBalanceBase::GetDataCollection(const std::type_info& type) {
    if (const RegisteredList* list = FindList(type)) return &list->definitions;
    Log::Error("Unknown type at GetDataCollection: {}", FullName(type));
    return nullptr;
}

std::optional<std::string> GameBalanceBase::AddDataUniversal(const Ref<Object>& definition) {
    // Through this reference typeid gives the object's actual class, which selects the list. The
    // definition is dereferenced before any check and must not be null.
    const Object& object = *definition;
    if (!Is<BalanceBaseObject>(definition)) {
        Log::Error("Type {} couldn't be converted to BalanceBaseObject", FullName(typeid(object)));
        return std::nullopt;
    }
    return AddTo(typeid(object), As<BalanceBaseObject>(definition), "Can't add. Same id already exist: ");
}

// A constructor cannot see the fields of the derived class, so the lists wait for their first use.
std::vector<GameBalanceBase::RegisteredList>& GameBalanceBase::Registered() {
    if (datas.empty()) InitBalance();
    return datas;
}

GameBalanceBase::RegisteredList* GameBalanceBase::FindList(const std::type_info& type) {
    // The program is one binary, so each type has one type_info; comparing them with == would compare their names.
    for (RegisteredList& list : Registered()) {
        // Only the exact element type matches; a class derived from it does not find this list.
        if (list.type == &type) return &list;
    }
    return nullptr;
}

std::optional<std::string> GameBalanceBase::AddTo(const std::type_info& type, const Ref<BalanceBaseObject>& definition,
                                                  std::string_view refusal) {
    const RegisteredList* list = FindList(type);
    if (!list) {
        Log::Error("Unknown type at AddData: {}", FullName(type));
        return std::nullopt;
    }
    // Scans the list instead of the cache, so it also notices definitions added since the cache
    // was built. A taken id leaves the list unchanged and is named after the refusal text.
    if (list->definitions.Search(definition->id)) return std::string(refusal) + definition->id;
    list->definitions.Add(definition);
    return "";
}

}  // namespace MirelightTechnology
