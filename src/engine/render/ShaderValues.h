#pragma once

#include <variant>
#include <vector>

namespace engine {

class Texture;

// The name of a uniform or keyword, as a number. Making one looks the text up, so keep those of hot code in constants.
class ShaderProperty {
public:
    ShaderProperty(std::string_view name);
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
    ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}

    const std::string& Name() const;
    auto operator<=>(const ShaderProperty&) const = default;

private:
    int id;
};

// Named values and keywords for shaders. A draw takes each value from the renderer's block, else from the material,
// else from `Shader::Globals()`, else from the uniform's initialiser; a keyword is on when any of them enables it.
// Reading what was never set gives zero.
class ShaderValues {
public:
    // Numbers, colours and keywords are kept as vectors; arrays and matrices as rows of them.
    using Value = std::variant<Vector4, std::vector<Vector4>, Ref<Texture>>;

    void SetFloat(ShaderProperty name, float value);
    void SetVector(ShaderProperty name, Vector4 value);
    void SetColor(ShaderProperty name, Color value);
    void SetMatrix(ShaderProperty name, const Matrix4& value);
    void SetVectorArray(ShaderProperty name, std::vector<Vector4> values);
    // None takes the value away.
    void SetTexture(ShaderProperty name, const Ref<Texture>& value);
    void SetKeyword(ShaderProperty keyword, bool enabled);
    // Takes every value and keyword of the other, over any of its own of the same name.
    void SetAll(const ShaderValues& other);

    float GetFloat(ShaderProperty name) const;
    Vector4 GetVector(ShaderProperty name) const;
    Color GetColor(ShaderProperty name) const;
    Ref<Texture> GetTexture(ShaderProperty name) const;
    bool IsKeywordEnabled(ShaderProperty keyword) const;

    // Null when it is not set.
    const Value* Find(ShaderProperty name) const;
    bool IsEmpty() const { return entries.empty(); }
    void Remove(ShaderProperty name);
    void Clear();

    // Equal for equal contents, and 0 for none: draws with the same fingerprint can be one batch.
    uint64_t Fingerprint() const;

private:
    struct Entry {
        ShaderProperty name;
        Value value;
    };

    void Set(ShaderProperty name, Value value);

    std::vector<Entry> entries;  // sorted by name
    mutable std::optional<uint64_t> fingerprint;
};

// The values of one renderer or one of its material slots.
using MaterialPropertyBlock = ShaderValues;

}  // namespace engine
