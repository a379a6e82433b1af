#include "game/mods/code/CodeModRecord.h"

#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {

REFLECT_ENUM(CodeModKind);
REFLECT_ENUM(CodeModStatus);

REFLECT(CodeModRecord, Object) {
    FIELD(id);
    FIELD(workshopId);
    FIELD(title);
    FIELD(version);
    FIELD(kind);
    FIELD(status);
    FIELD(error);
    FIELD(folder);
    FIELD(isLocal);
    FIELD(approved);
    FIELD(isEarly);
    FIELD(requiredIds);
}

}  // namespace MirelightTechnology
