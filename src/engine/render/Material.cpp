/*
 * Joins a shader with the values and state overrides to draw it with. Content fills plain maps
 * keyed by name, and after loading these are passed on to the inherited `ShaderValues`. State and
 * property queries go through the shader in use, so they also work when the material has none.
 */
#include "engine/render/Material.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"

namespace engine {

REFLECT(Material, Asset) {
    FIELD(shader);
    FIELD(blend);
    FIELD(depth);
    FIELD(cull);
    FIELD(queue);
    FIELD(floats);
    FIELD(vectors);
    FIELD(colors);
    FIELD(textures);
    FIELD(keywords);
    AFTER_LOAD(TakeAuthoredValues);
}

void Material::Construct(Ref<Shader> materialShader) {
    shader = std::move(materialShader);
    if (shader) SetName(shader->Name());
}

void Material::Construct(std::string_view shaderName) {
    Construct(Shader::Find(shaderName));
    if (!shader) Log::Error("Shader [{0}] was not found", shaderName);
}

Ref<Material> Material::LitSprite() {
    // Created at the first call and shared from then on, so a value set on it shows on whatever
    // else draws with it.
    static const Ref<Material> MATERIAL = New<Material>("lit_sprite");
    return MATERIAL;
}

Ref<Material> Material::LitMesh() {
    static const Ref<Material> MATERIAL = New<Material>("lit_mesh");
    return MATERIAL;
}

Ref<Material> Material::Unlit() {
    static const Ref<Material> MATERIAL = New<Material>("unlit");
    return MATERIAL;
}

Ref<Material> Material::Copy() const {
    Ref<Material> copy = New<Material>(shader);
    // Construction has just named the copy after its shader, so the name is set afterwards.
    copy->SetName(Name());
    // Assigns only the `ShaderValues` part; the overrides follow one by one.
    static_cast<ShaderValues&>(*copy) = *this;
    copy->blend = blend;
    copy->depth = depth;
    copy->cull = cull;
    copy->queue = queue;
    return copy;
}

RenderState Material::State() const {
    // An override wins even when it equals zero, because only an unset one falls back to the
    // shader.
    const RenderState& base = ShaderInUse().State();
    return {blend.value_or(base.blend), depth.value_or(base.depth), cull.value_or(base.cull),
            queue.value_or(base.queue)};
}

bool Material::HasProperty(ShaderProperty name) const { return Find(name) || ShaderInUse().HasUniform(name); }

void Material::TakeAuthoredValues() {
    for (const auto& [property, value] : floats) SetFloat(property, value);
    for (const auto& [property, value] : vectors) SetVector(property, value);
    for (const auto& [property, value] : colors) SetColor(property, value);
    for (const auto& [property, value] : textures) SetTexture(property, value);
    for (const std::string& keyword : keywords) SetKeyword(keyword, true);
}

}  // namespace engine
