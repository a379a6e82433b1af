#pragma once

#include "engine/assets/Asset.h"
#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class GameSaveVersion;
class SaveFixOperation;

// The fixes that one game version brings for the saves of older ones. Its name is that version, "1.005".
class SaveFixData : public Asset {
public:
    static constexpr std::string_view LABEL = "SaveFixerAssets";
    static constexpr std::string_view GROUP = "SaveFixerAssets";
    static constexpr std::string_view FOLDER = "config/save_fixes";

    const std::string& Version() const { return version; }
    void SetVersion(std::string value) { version = std::move(value); }
    const List<Ref<SaveFixOperation>>& Operations() const { return operations; }

    // From `version`, else from the asset's name; false (and a zero version) when neither reads.
    bool TryGetVersion(GameSaveVersion& result) const;
    void AddOperation(Ref<SaveFixOperation> operation);
    bool ContainsWgoOperationFor(SGuid uniqueId) const;
    Ref<SaveFixOperation> FindOperation(const TypeInfo& type) const;

    template <class T>
    Ref<T> FindOperation() const {
        return As<T>(FindOperation(TypeOf<T>()));
    }

private:
    REFLECTED(SaveFixData);

    std::string version;  // empty: the asset's name gives it
    List<Ref<SaveFixOperation>> operations;
};

}  // namespace hollowmere
