/*
 * Compiles one source into a linked program and feeds it values before a draw. Linking is followed
 * by a survey of the active uniforms, which gives each sampler a fixed texture unit and remembers
 * the default of each plain uniform. `Use` then looks every name up in a stack of value layers,
 * sends what differs from the last values sent, and binds the textures. What was bound is kept in
 * `sampled`, for the record of drawn states.
 */
#include "engine/render/gl/Program.h"

namespace engine::gl {
namespace {

constexpr std::string_view TEXEL_SIZE_SUFFIX = "_TexelSize";

// It cannot come from the content, which is what has just failed.
constexpr std::string_view ERROR_MARKER_SOURCE = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 4) in mat3x4 modelRows;
uniform mat4 _ViewProjection;
void main() { gl_Position = _ViewProjection * vec4(vec4(position, 1.0) * modelRows, 1.0); }
#else
out vec4 color;
void main() { color = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

std::string InfoLog(GLuint object, PFNGLGETSHADERINFOLOGPROC read) {
    std::array<char, 4096> text{};
    read(object, text.size(), nullptr, text.data());
    return Strings::Trim(text.data());
}

// The stage stays alive, compiled, for as long as it is attached.
GLuint AttachStage(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    const char* stageName = stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT";
    // `#version` must come before the other lines, so the stage name and defines are inserted
    // after it. Both stages share one source, which tells them apart by the stage name.
    const std::string text = Format("#version 330 core\n#define {0}\n{1}{2}", stageName, defines, source);
    const char* textPointer = text.c_str();

    const GLuint shader = glCreateShader(stage);
    // Deleting an attached shader only marks it for deletion. If compilation fails it is not
    // attached yet and goes at once.
    const ScopeGuard release([shader] { glDeleteShader(shader); });
    glShaderSource(shader, 1, &textPointer, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw FormatException(InfoLog(shader, glGetShaderInfoLog));
    glAttachShader(program, shader);
    return shader;
}

bool IsPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

SampledTexture SamplingOf(const BoundTexture& texture) {
    const Vector2Int size = texture.onDevice->Size();
    return {texture.onDevice->GetStorage(), texture.filter, texture.wrap, IsPowerOfTwo(size.x), IsPowerOfTwo(size.y)};
}

std::span<const Vector4> RowsOf(const ShaderValues::Value* value) {
    // `std::get_if` returns null for a null pointer, so a property that no layer has ends as an
    // empty span, just like a value of another type.
    if (const auto* single = std::get_if<Vector4>(value)) return {single, 1};
    if (const auto* several = std::get_if<std::vector<Vector4>>(value)) return *several;
    return {};
}

}  // namespace

const ShaderValues::Value* ValueStack::Find(ShaderProperty name) const {
    for (const ShaderValues* layer : layers) {
        if (!layer) continue;
        if (const ShaderValues::Value* value = layer->Find(name)) return value;
    }
    return nullptr;
}

bool ValueStack::IsKeywordEnabled(ShaderProperty keyword) const {
    // Keywords add up, unlike values, where the first layer that has one wins: a layer can enable
    // a keyword but cannot turn off what another enables.
    return std::ranges::any_of(layers,
                               [&](const ShaderValues* layer) { return layer && layer->IsKeywordEnabled(keyword); });
}

Program::Program(std::string_view defines, std::string_view source) : id(glCreateProgram()) {
    // The destructor does not run for a constructor that throws, so this guard deletes the program
    // when `Link` fails.
    ScopeGuard discard([this] { glDeleteProgram(id); });
    Link(defines, source);
    discard.Dismiss();
    FindUniforms();
}

Program::~Program() {
    if (!IsLost()) glDeleteProgram(id);
}

std::unique_ptr<Program> Program::ErrorMarker() { return std::make_unique<Program>("", ERROR_MARKER_SOURCE); }

// Once linked the program needs its stages no more: detached, they are gone, and with them what the driver kept of
// their compilation.
void Program::Link(std::string_view defines, std::string_view source) {
    const GLuint vertexStage = AttachStage(id, GL_VERTEX_SHADER, defines, source);
    const ScopeGuard detachVertex([this, vertexStage] { glDetachShader(id, vertexStage); });
    const GLuint fragmentStage = AttachStage(id, GL_FRAGMENT_SHADER, defines, source);
    const ScopeGuard detachFragment([this, fragmentStage] { glDetachShader(id, fragmentStage); });
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw FormatException(InfoLog(id, glGetProgramInfoLog));
}

void Program::FindUniforms() {
    // `AddSampler` sets uniforms, and `glUniform1i` writes to the program in use.
    glUseProgram(id);
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> spelling{};
        GLint arrayLength = 0;
        GLenum type = 0;
        glGetActiveUniform(id, index, spelling.size(), nullptr, &arrayLength, &type, spelling.data());
        const GLint location = glGetUniformLocation(id, spelling.data());
        // OpenGL reports an array as `name[0]`, while values are looked up by the bare name.
        const std::string name = Strings::RemoveSuffix(spelling.data(), "[0]");
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            AddSampler(name, location);
        } else if (location >= 0 && !name.ends_with(TEXEL_SIZE_SUFFIX)) {
            AddUniform(name, location, type, arrayLength);
        }
    }
}

void Program::AddSampler(const std::string& name, GLint location) {
    // A sampler's place in the list is its texture unit from here on, and `BindTextures` counts
    // units in the same order. The texel size location is -1 when the shader does not use one.
    glUniform1i(location, static_cast<GLint>(samplers.size()));
    samplers.push_back({name, glGetUniformLocation(id, (name + std::string(TEXEL_SIZE_SUFFIX)).c_str())});
}

void Program::AddUniform(const std::string& name, GLint location, GLenum type, int arrayLength) {
    std::vector<Vector4> initial(type == GL_FLOAT_MAT4 ? 4 : arrayLength);
    glGetUniformfv(id, location, &initial[0].x);
    // Right after linking the program holds its defaults, so they serve both as the fallback and
    // as the values last sent.
    uniforms.push_back({name, location, type, initial, initial});
}

void Program::Use(const ValueStack& values) {
    glUseProgram(id);
    for (Uniform& uniform : uniforms) {
        const std::span<const Vector4> rows = RowsOf(values.Find(uniform.name));
        // Uniforms keep their values between uses, so one that no layer sets has to go back to its
        // default, or it would keep the value of an earlier draw.
        Send(uniform, rows.empty() ? uniform.initial : rows);
    }
    BindTextures(values);
}

void Program::BindTextures(const ValueStack& values) {
    sampled.resize(samplers.size());
    for (size_t unit = 0; unit < samplers.size(); ++unit) {
        const auto* given = std::get_if<Ref<Texture>>(values.Find(samplers[unit].name));
        const Ref<Texture> texture = given && *given ? *given : Texture::White();
        // Making or filling a texture on the device binds it to the active unit, which must be its own.
        glActiveTexture(GL_TEXTURE0 + unit);
        BindUnit(unit, {&texture->OnDevice(), texture->filterMode, texture->wrapMode});
        if (samplers[unit].texelSizeLocation < 0) continue;
        const Vector2 size = texture->Size().ToVector2();
        glUniform4f(samplers[unit].texelSizeLocation, 1 / size.x, 1 / size.y, size.x, size.y);
    }
}

// Expects the textures in the order of `samplers`. Other uniforms, texel sizes included, stay at
// what they last held.
void Program::UseWithTextures(std::span<const BoundTexture> textures) {
    glUseProgram(id);
    sampled.resize(textures.size());
    for (size_t unit = 0; unit < textures.size(); ++unit) BindUnit(unit, textures[unit]);
}

void Program::BindUnit(size_t unit, const BoundTexture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    texture.onDevice->Bind(texture.filter, texture.wrap);
    sampled[unit] = SamplingOf(texture);
}

void Program::Send(Uniform& uniform, std::span<const Vector4> rows) {
    // Surplus rows are dropped: of 12 given to an array of 8 vectors, the first 8 are sent.
    rows = rows.first(std::min(rows.size(), uniform.initial.size()));
    // `current` mirrors what the program holds, which saves the GL call when nothing has changed.
    if (std::ranges::equal(rows, uniform.current, [](Vector4 a, Vector4 b) { return a.Equals(b); })) return;
    uniform.current.assign(rows.begin(), rows.end());

    const float* numbers = &rows[0].x;
    switch (uniform.type) {
        case GL_FLOAT: glUniform1fv(uniform.location, 1, numbers); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, numbers); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, numbers); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, rows.size(), numbers); break;
        case GL_FLOAT_MAT4: glUniformMatrix4fv(uniform.location, rows.size() / 4, GL_FALSE, numbers); break;
        case GL_INT:
        // The numbers arrive as floats, so 0.9999 becomes 1 instead of being cut to 0.
        case GL_BOOL: glUniform1i(uniform.location, Math::RoundToInt(numbers[0])); break;
        default: break;
    }
}

}  // namespace engine::gl
