#include <epoxy/gl.h>

#include <cstring>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Objects.h"
#include "support/DrawingTest.h"

namespace engine::gl {
namespace {

// Where the driver reads an attribute of each vertex: how far apart vertices lie and where in one it starts.
struct AttributeLayout {
    uintptr_t stride = 0;
    uintptr_t offset = 0;

    bool operator==(const AttributeLayout&) const = default;
};

AttributeLayout LayoutOf(const MeshBuffers& mesh, GLuint attribute) {
    mesh.Bind();
    GLint stride = 0;
    glGetVertexAttribiv(attribute, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
    void* pointer = nullptr;
    glGetVertexAttribPointerv(attribute, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
    return {static_cast<uintptr_t>(stride), reinterpret_cast<uintptr_t>(pointer)};
}

// A row of quads, each corner with a colour of its own.
MeshData Quads(int count) {
    MeshData data;
    for (int quad = 0; quad < count; ++quad) {
        const float x = static_cast<float>(quad);
        data.AddQuad({Vector3{x, 0, 0}, Vector3{x, 1, 0}, Vector3{x + 1, 1, 0}, Vector3{x + 1, 0, 0}});
    }
    for (size_t corner = 0; corner < data.positions.size(); ++corner) {
        data.colors.push_back(Color32(static_cast<uint8_t>(corner), 7, static_cast<uint8_t>(corner / 256), 255));
    }
    return data;
}

template <class T>
T ReadVertex(const MeshBuffers& mesh, GLuint attribute, size_t vertex) {
    const AttributeLayout layout = LayoutOf(mesh, attribute);
    T value{};
    glGetBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vertex * layout.stride + layout.offset), sizeof(T),
                       &value);
    return value;
}

using MeshBuffersTest = DrawingTest;

// A software driver builds vertex code of its own for each layout, so a mesh of a size it has not met would cost a
// first draw again, however many meshes with the same attributes had been drawn before.
TEST_F(MeshBuffersTest, MeshesWithTheSameAttributesLayThemOutAlikeWhateverTheirSizeAndKeepEachVertexsValues) {
    const MeshData fewData = Quads(1);
    const MeshData manyData = Quads(300);
    MeshBuffers few;
    few.Upload(fewData);
    MeshBuffers many;
    many.Upload(manyData);

    ASSERT_EQ(few.AttributeMask(), many.AttributeMask());
    for (const GLuint attribute : {POSITION, NORMAL, COLOR, UV_0}) {
        EXPECT_EQ(LayoutOf(few, attribute), LayoutOf(many, attribute)) << "attribute " << attribute;
    }
    for (const size_t vertex : {size_t{0}, size_t{1}, size_t{777}, manyData.positions.size() - 1}) {
        EXPECT_EQ(ReadVertex<Vector3>(many, POSITION, vertex), manyData.positions[vertex]) << vertex;
        EXPECT_EQ(ReadVertex<Vector3>(many, NORMAL, vertex), manyData.normals[vertex]) << vertex;
        EXPECT_EQ(ReadVertex<Color32>(many, COLOR, vertex), manyData.colors[vertex]) << vertex;
        EXPECT_EQ(ReadVertex<Vector4>(many, UV_0, vertex), manyData.uvs[0][vertex]) << vertex;
    }
}

}  // namespace
}  // namespace engine::gl
