#pragma once

#include <epoxy/gl.h>

#include "engine/render/DrawState.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

// Owners of OpenGL objects. All of them need an open window.
namespace engine::gl {

// The vertex inputs, as common.glsl numbers them.
enum Attribute : GLuint {
    POSITION,
    NORMAL,
    COLOR,
    TANGENT,
    MODEL_ROW_0,
    MODEL_ROW_1,
    MODEL_ROW_2,
    UV_0,
    UV_1,
    TINT = 15
};

class Resource {
public:
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    // Declares every existing resource gone together with its context.
    static void LoseAll() { ++currentContext; }
    bool IsLost() const;

protected:
    Resource() = default;
    ~Resource() = default;

private:
    static inline int currentContext = 0;
    int context = currentContext;
};

template <class T>
bool IsUsable(const std::unique_ptr<T>& resource) {
    return resource && !resource->IsLost();
}

class TextureObject : public Resource {
public:
    using Storage = TextureStorage;

    TextureObject(Vector2Int size, Storage storage);
    ~TextureObject();

    GLuint Id() const { return id; }
    Storage GetStorage() const { return storage; }
    Vector2Int Size() const { return size; }
    void UploadRows(const Picture& picture, int firstRow, int rowCount);
    // A block that lies wholly inside, with its bottom left corner at `corner`.
    void UploadBlock(const Picture& block, Vector2Int corner);
    // To the active unit.
    void Bind(FilterMode filter, WrapMode wrap);

private:
    GLuint id = 0;
    Storage storage;
    Vector2Int size;
    std::optional<std::pair<FilterMode, WrapMode>> sampling;
};

class Framebuffer : public Resource {
public:
    Framebuffer(Vector2Int size, TargetFormat format, DepthBuffer depthBuffer);
    ~Framebuffer();

    GLuint Id() const { return id; }
    bool IsComplete() const { return complete; }
    TextureObject& Image() { return color ? *color : *depth; }
    TextureObject& Depth() { return *depth; }

private:
    void Attach(GLenum attachment, const TextureObject& texture);

    GLuint id = 0;
    bool complete = false;
    std::optional<TextureObject> color;
    std::optional<TextureObject> depth;
};

// A vertex array with one buffer of vertices and one of 32-bit indices.
class Geometry : public Resource {
public:
    Geometry();
    ~Geometry();

    void Bind() const;
    // Only the vertex buffer, so that another array can point into it.
    void BindVertices() const { glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer); }
    // These need it bound. An attribute of bytes is a colour; any other is made of floats.
    void Upload(std::span<const std::byte> vertexBytes, std::span<const uint32_t> indices, GLenum usage);
    static void Point(GLuint attribute, int components, GLenum type, size_t stride, size_t offset);

private:
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

class MeshBuffers : public Geometry {
public:
    struct IndexRange {
        int first = 0;
        int count = 0;
    };

    void Upload(const MeshData& data);
    // Empty for a sub-mesh that does not exist.
    IndexRange SubMesh(int index) const;
    // Bit n for each vertex input n that the mesh has.
    uint32_t AttributeMask() const { return attributeMask; }

private:
    std::vector<IndexRange> subMeshes;
    uint32_t attributeMask = 0;
};

}  // namespace engine::gl
