/*
 * Reads GLSL files into shaders and compiles their variants when they are asked for. A new shader
 * hands its text to `ShaderParser`, which goes through it once, pastes includes in place and fills
 * the source, render state, keywords and uniforms. `Variant` later puts the defines of a keyword
 * mask before that source and keeps the resulting program under the mask. The order in which
 * parsing meets the keywords fixes their bits, so the list must not be reordered once masks are in
 * use.
 */
#include "engine/render/Shader.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/gl/Program.h"

namespace engine {
namespace {

constexpr std::string_view SHADER_FOLDER = "shaders";
constexpr size_t MAX_KEYWORDS = 32;

// Brackets, `=` and `;` split words too, so `uniform vec4 _Rows[3]; // rows` gives uniform, vec4,
// _Rows and 3. Without a `//`, `find` gives npos and `substr` keeps the whole line.
List<std::string> WordsOf(std::string_view line) {
    return Strings::SplitAny(line.substr(0, line.find("//")), " \t;=[", Strings::EmptyParts::Skip);
}

std::string TextOf(const std::string& assetId) {
    return File::ReadText(Path::Combine(Assets::ContentFolder(), assetId + ".glsl"));
}

// Only the bare name counts: a folder written in the include is dropped, and the first shader
// location of that name is taken.
std::string IncludedText(const std::string& fileName) {
    const std::string name = Path::FileNameWithoutExtension(fileName);
    for (const AssetLocation& location : Assets::Locations<Shader>(SHADER_FOLDER)) {
        if (location.name == name) return TextOf(location.id);
    }
    throw FormatException(Format("there is no {0} to include", fileName));
}

Ref<Shader> LoadShader(const AssetFile& file) { return New<Shader>(file.Name(), file.ReadBytes()); }

const FileLoader<Shader> SHADER_LOADER({".glsl"}, LoadShader);

}  // namespace

REFLECT_ENUM(BlendMode);
REFLECT_ENUM(DepthMode);
REFLECT_ENUM(CullMode);

REFLECT(Shader, Asset) {}

// Pastes includes in and takes the engine's pragmas out, keeping line numbers true for the compiler's messages.
class ShaderParser {
public:
    explicit ShaderParser(Shader& shader) : shader(shader) {}

    void AddFile(const std::string& fileName, std::string_view text) {
        // The name is recorded before the lines are read, so a file pasted twice or files that
        // include each other come in once and the recursion ends.
        if (std::ranges::count(shader.sourceFiles, fileName) > 0) return;
        const size_t fileNumber = shader.sourceFiles.size();
        shader.sourceFiles.push_back(fileName);
        shader.source += Format("#line 1 {0}\n", fileNumber);

        int lineNumber = 0;
        for (const std::string& line : Strings::SplitLines(text)) {
            ++lineNumber;
            try {
                if (!TakeDirective(WordsOf(line))) {
                    shader.source += line + "\n";
                } else {
                    shader.source += Format("#line {0} {1}\n", lineNumber + 1, fileNumber);
                }
            } catch (const Exception& problem) {
                throw FormatException(Format("{0}:{1}: {2}", fileName, lineNumber, problem.what()));
            }
        }
    }

private:
    // False for a line that is the compiler's business.
    bool TakeDirective(const List<std::string>& words) {
        const std::string first = words.FirstOrDefault();
        if (first == "#include") {
            const std::string fileName = Strings::Trim(words[1], "\"");
            AddFile(fileName, IncludedText(fileName));
        } else if (first == "#pragma") {
            TakePragma(words[1], words.GetRange(2, words.Count() - 2));
        } else if (first == "uniform" && words.Count() > 2) {
            // The uniform is only noted here, for `HasUniform`; the line itself still goes to the
            // compiler.
            shader.uniforms.emplace_back(words[2]);
        }
        return first == "#include" || first == "#pragma";
    }

    void TakePragma(const std::string& name, const List<std::string>& arguments) {
        constexpr bool IGNORE_CASE = true;
        if (name == "keywords") {
            for (const std::string& keyword : arguments) AddKeyword(keyword);
        } else if (name == "name") {
            // Joining the words again lets a quoted name hold spaces, though a run of them becomes
            // one. This replaces the file's name that `Construct` set.
            shader.SetName(Strings::Trim(Strings::Join(" ", arguments), "\""));
        } else if (name == "blend") {
            shader.state.blend = ParseEnum<BlendMode>(arguments[0], IGNORE_CASE);
        } else if (name == "depth") {
            shader.state.depth = ParseEnum<DepthMode>(arguments[0], IGNORE_CASE);
        } else if (name == "cull") {
            shader.state.cull = ParseEnum<CullMode>(arguments[0], IGNORE_CASE);
        } else if (name == "queue") {
            shader.state.queue = Strings::ParseInt(arguments[0]);
        } else if (name == "trims_sprites") {
            shader.trimsSprites = true;
        } else {
            throw FormatException(Format("unknown pragma {0}", name));
        }
    }

    void AddKeyword(ShaderProperty keyword) {
        // A repeated keyword keeps its first bit, so a file and its include may both declare it,
        // even when the list is full.
        if (shader.HasKeyword(keyword)) return;
        // A mask has 32 bits, one for each keyword.
        if (shader.keywords.size() == MAX_KEYWORDS) throw FormatException("too many keywords");
        shader.keywords.push_back(keyword);
    }

    Shader& shader;
};

Shader::Shader() = default;
Shader::~Shader() = default;

void Shader::Construct(std::string shaderName, std::string_view text) {
    SetName(shaderName);
    ShaderParser(*this).AddFile(shaderName + ".glsl", text);
}

Ref<Shader> Shader::Find(std::string_view name) {
    // The lookup by file name comes first because the other way loads every shader in the folder
    // to compare names.
    if (Ref<Shader> shader = Assets::Load<Shader>(name)) return shader;
    return Assets::LoadAll<Shader>(SHADER_FOLDER).Find([name](const auto& shader) { return shader->Name() == name; });
}

Ref<Shader> Shader::Missing() {
    static const Ref<Shader> MISSING = NewBare<Shader>();
    return MISSING;
}

ShaderValues& Shader::Globals() {
    static ShaderValues globals;
    return globals;
}

bool Shader::HasUniform(ShaderProperty name) const { return std::ranges::count(uniforms, name) > 0; }

bool Shader::HasKeyword(ShaderProperty keyword) const { return std::ranges::count(keywords, keyword) > 0; }

gl::Program& Shader::Variant(uint32_t keywordMask) {
    // A new mask gets an empty slot, which is filled below. A failed compile leaves the error
    // marker in the slot, so the failure is not compiled and logged again while the marker stays
    // usable. Filling a slot again destroys its old program, so callers should not keep the
    // reference for long.
    std::unique_ptr<gl::Program>& program = variants[keywordMask];
    if (!gl::IsUsable(program)) program = source.empty() ? gl::Program::ErrorMarker() : Compile(keywordMask);
    return *program;
}

std::optional<ProgramSource> Shader::VariantSource(uint32_t keywordMask) const {
    if (source.empty()) return std::nullopt;
    return ProgramSource{DefinesOf(keywordMask), source};
}

std::string Shader::DefinesOf(uint32_t keywordMask) const {
    std::string defines;
    for (size_t index = 0; index < keywords.size(); ++index) {
        // The shift binds before the `&`. With keywords A, B and C, mask 5 defines A and C.
        if (keywordMask >> index & 1) defines += Format("#define {0}\n", keywords[index].Name());
    }
    return defines;
}

std::unique_ptr<gl::Program> Shader::Compile(uint32_t keywordMask) const {
    try {
        return std::make_unique<gl::Program>(DefinesOf(keywordMask), source);
    } catch (const FormatException& problem) {
        // The compiler names files by the numbers from the `#line` directives, so the list is
        // printed in that order to look them up.
        Log::Error("Shader [{0}] does not compile: {1}\nFiles, counted from 0: {2}", Name(), problem.what(),
                   Strings::Join(", ", sourceFiles));
        return gl::Program::ErrorMarker();
    }
}

}  // namespace engine
