/*
 * Records a model's id, its object and one blank texture entry per material, and answers questions
 * about mesh kinds from the endings of names.
 */
#include "game/world/objects/Object3DMeshData.h"

#include "engine/reflect/Reflect.h"
#include "game/diagnostics/DevUtils.h"

namespace hollowmere {

REFLECT(Object3DMeshData, Object) {
    FIELD(id);
    FIELD(texturesData);
    FIELD(obj);
}

namespace {

constexpr std::string_view MERGE_MARK = "-MERGE";

}  // namespace

void Object3DMeshData::Construct(std::string modelId, const Ref<SceneObject>& object, int materialCount) {
    id = std::move(modelId);
    obj = object;
    texturesData = List<TexturesData>(materialCount, TexturesData());
}

bool Object3DMeshData::IsBlackoutMesh() const { return id.ends_with("-blackout"); }

// Cuts at the first mark and drops all that follows: "barn-MERGE_2" gives "barn", while text
// without the mark comes back whole.
std::string Object3DMeshData::GetIdWithoutMetaData(std::string_view text) {
    const size_t mark = text.find(MERGE_MARK);
    return std::string(mark == std::string_view::npos ? text : text.substr(0, mark));
}

bool Object3DMeshData::NeedUnlitMaterial(std::string_view meshName) {
    return DevUtils::MeshUnlitMaterialPostfixes.Any(
        [&](const std::string& ending) { return meshName.ends_with(ending); });
}

}  // namespace hollowmere
