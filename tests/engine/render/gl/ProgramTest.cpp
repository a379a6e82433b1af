#include <epoxy/gl.h>

#include "engine/render/gl/Program.h"
#include "support/DrawingTest.h"

namespace engine::gl {
namespace {

constexpr std::string_view PLAIN_SOURCE = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
void main() { gl_Position = vec4(position, 1.0); }
#else
out vec4 color;
void main() { color = vec4(1.0); }
#endif
)";

// The two stages disagree on what they hand over, which only the link can tell.
constexpr std::string_view UNLINKABLE_SOURCE = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
out vec3 tint;
void main() {
    tint = position;
    gl_Position = vec4(position, 1.0);
}
#else
in vec4 tint;
out vec4 color;
void main() { color = tint; }
#endif
)";

GLint StagesOfTheProgramInUse() {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    GLint stages = -1;
    glGetProgramiv(static_cast<GLuint>(program), GL_ATTACHED_SHADERS, &stages);
    return stages;
}

using ProgramTest = DrawingTest;

// What the driver keeps of a stage's compilation goes with the stage, so a linked program keeps none.
TEST_F(ProgramTest, ALinkedProgramHoldsNoStagesAndAFailedLinkTellsWhy) {
    Program program("", PLAIN_SOURCE);
    program.UseWithTextures({});
    EXPECT_EQ(StagesOfTheProgramInUse(), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    try {
        Program unlinkable("", UNLINKABLE_SOURCE);
        ADD_FAILURE() << "linked";
    } catch (const FormatException& problem) {
        EXPECT_NE(std::string_view(problem.what()).find("tint"), std::string_view::npos) << problem.what();
    }
}

}  // namespace
}  // namespace engine::gl
