#pragma once

#include "engine/assets/Asset.h"
#include "game/foundation/BalanceAttributes.h"
#include "game/foundation/BalanceBaseObject.h"

namespace engine {
struct ValueType;
}

namespace MirelightTechnology {

// One `List<Ref<SomeDef>>` of the balance, seen without its element type.
class DefinitionList {
public:
    DefinitionList(void* list, const ValueType& listType) : list(list), listType(&listType) {}

    const std::type_info& ElementType() const;
    void* Address() const { return list; }

    int Count() const;
    BalanceBaseObject* At(int index) const;
    // The first with that id, or null.
    BalanceBaseObject* Search(std::string_view id) const;
    void Add(const Ref<BalanceBaseObject>& definition) const;
    void Clear() const;

private:
    void* list;
    const ValueType* listType;
};

class IBalance {
public:
    using Tabs = OrderedMap<std::string, DefinitionList>;

    virtual ~IBalance() = default;

    virtual void InitBalance() = 0;
    virtual void ClearBalance() = 0;
    virtual Tabs GetAllDataListsAndGoogleTabs() = 0;
    virtual Tabs GetAllTabs() = 0;
};

// The registry of definitions. A derived class marks its lists with BALANCE_TAB; they are registered on first use.
// A lookup's `T` must be exactly the element type of a list.
class GameBalanceBase : public Asset, public IBalance {
public:
    static inline std::string currentTabName;  // the tab being imported

    // Throws InvalidOperationException until the balance has been loaded.
    static Ref<GameBalanceBase> Instance();
    static void SetInstance(const Ref<GameBalanceBase>& balance);

    void InitBalance() final;
    void ClearBalance() final;
    // Obsolete. There's no need overriding this method anymore. Use a [BalanceTab] attribute instead.
    Tabs GetAllDataListsAndGoogleTabs() override { return {}; }
    Tabs GetAllTabs() final;

    virtual void InitCache();
    // Throws ArgumentException for a missing or repeated id.
    void CreateIDsCache();

    // Warns when there is no such definition.
    template <class T>
    Ref<T> GetData(std::string_view id) {
        return static_cast<T*>(GetData(typeid(T), id));
    }
    template <class T>
    Ref<T> GetDataOrNull(std::string_view id) {
        return static_cast<T*>(GetDataOrNull(typeid(T), id));
    }
    // A type that no tab lists logs an error and gives an empty list.
    template <class T>
    const List<Ref<T>>& GetDataCollection() {
        static const List<Ref<T>> NONE;
        const DefinitionList* list = GetDataCollection(typeid(T));
        return list ? *static_cast<const List<Ref<T>>*>(list->Address()) : NONE;
    }

    BalanceBaseObject* GetData(const std::type_info& type, std::string_view id);
    BalanceBaseObject* GetDataOrNull(const std::type_info& type, std::string_view id);
    const DefinitionList* GetDataCollection(const std::type_info& type);

    // Both give the empty text on success, the reason for a refusal, or none for a type that no tab lists.
    // The id caches learn of the definition at the next `InitCache`.
    template <class T>
    std::optional<std::string> AddData(const Ref<T>& definition) {
        return AddTo(typeid(T), definition, "Can't add: same id already exist: ");
    }
    std::optional<std::string> AddDataUniversal(const Ref<Object>& definition);

protected:
    OrderedMap<std::string, int> tabStartRow;
    OrderedMap<const TypeInfo*, List<AutoValidatorObjectData>> validationData;

private:
    struct RegisteredList {
        const std::type_info* type;
        DefinitionList definitions;
        OrderedMap<std::string, int> cache;  // positions by id
    };

    std::vector<RegisteredList>& Registered();
    RegisteredList* FindList(const std::type_info& type);
    std::optional<std::string> AddTo(const std::type_info& type, const Ref<BalanceBaseObject>& definition,
                                     std::string_view refusal);

    std::vector<RegisteredList> datas;
    bool cacheCreated = false;
};

}  // namespace MirelightTechnology
