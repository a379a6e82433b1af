#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace engine {
class SceneObject;
class Sprite;
class Texture;
}  // namespace engine

namespace hollowmere {

// The textures of one material of a model's mesh.
struct TexturesData {
    Ref<Texture> texture;
    Ref<Texture> normalMap;
    Ref<Texture> lut;
};

// What the model was made from, one record per mesh.
class Object3DMeshData : public Object {
public:
    std::string id;  // the model's id; a merged copy adds "-MERGE" and more
    List<TexturesData> texturesData;
    Weak<SceneObject> obj;

    void Construct(std::string id, const Ref<SceneObject>& obj, int materialCount);

    bool IsBlackoutMesh() const;
    static std::string GetIdWithoutMetaData(std::string_view text);
    // Meshes named "..._ut" or "...-ut" are drawn without light.
    static bool NeedUnlitMaterial(std::string_view meshName);

private:
    REFLECTED(Object3DMeshData);
};

// A sprite piece of a model.
struct Object3DSpriteData {
    Weak<SceneObject> obj;
    Ref<Sprite> sprite;
};

}  // namespace hollowmere
