/*
 * Creates, fills, binds and deletes the textures, framebuffers and vertex buffers that drawing
 * uses. Each object remembers the context generation it was made in, and its destructor leaves
 * OpenGL alone once that generation is over. A framebuffer owns the textures attached to it. A
 * mesh upload gathers the lists that are present into columns, interleaves them into one vertex
 * buffer while pointing the bound vertex array at them, and joins the sub-meshes into one index
 * buffer.
 */
#include "engine/render/gl/Objects.h"

#include <algorithm>

#include "engine/platform/Window.h"

namespace engine::gl {
namespace {

struct PixelLayout {
    GLint internalFormat;
    GLenum format;
    GLenum type;
};

// The three values go together: even when no pixels are passed, OpenGL rejects a depth format
// paired with a colour one.
PixelLayout LayoutOf(TextureObject::Storage storage) {
    using enum TextureObject::Storage;
    switch (storage) {
        case Rgba8: break;
        case RgbaHalf: return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
        case DepthStencil: return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8};
        case ShadowDepth: return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

// One list of a mesh, as each vertex holds it.
struct VertexColumn {
    GLuint attribute = 0;
    int components = 0;
    GLenum type = GL_FLOAT;
    // Borrowed from the `MeshData`, which must outlive the column.
    std::span<const std::byte> values;
    size_t size = 0;  // bytes a vertex
};

template <class T>
void AddColumn(std::vector<VertexColumn>& columns, GLuint attribute, const std::vector<T>& values) {
    if (values.empty()) {
        // The vertex array may still have this attribute enabled from an earlier upload. Disabled,
        // it reads the context's current value instead.
        glDisableVertexAttribArray(attribute);
        return;
    }
    constexpr bool IS_COLOR = std::is_same_v<T, Color32>;
    const int components = IS_COLOR ? 4 : static_cast<int>(sizeof(T) / sizeof(float));
    columns.push_back(
        {attribute, components, IS_COLOR ? GL_UNSIGNED_BYTE : GL_FLOAT, std::as_bytes(std::span(values)), sizeof(T)});
}

std::vector<VertexColumn> ColumnsOf(const MeshData& data) {
    std::vector<VertexColumn> columns;
    AddColumn(columns, POSITION, data.positions);
    AddColumn(columns, NORMAL, data.normals);
    AddColumn(columns, COLOR, data.colors);
    AddColumn(columns, TANGENT, data.tangents);
    for (int set = 0; set < MeshData::UV_SET_COUNT; ++set) AddColumn(columns, UV_0 + set, data.uvs[set]);
    return columns;
}

// Each vertex holds its attributes side by side, so that where an attribute lies depends only on which ones the mesh
// has, not on how many vertices it has: a software driver builds its vertex code anew for each such layout. A list
// shorter than the others leaves zeros behind its end.
std::vector<std::byte> Interleave(const std::vector<VertexColumn>& columns, uint32_t& attributeMask) {
    size_t stride = 0;
    size_t vertices = 0;
    for (const VertexColumn& column : columns) {
        stride += column.size;
        vertices = std::max(vertices, column.values.size() / column.size);
    }
    std::vector<std::byte> bytes(stride * vertices);
    size_t offset = 0;
    for (const VertexColumn& column : columns) {
        attributeMask |= 1u << column.attribute;
        Geometry::Point(column.attribute, column.components, column.type, stride, offset);
        for (size_t vertex = 0; vertex < column.values.size() / column.size; ++vertex) {
            // With positions, normals and colours the stride is 12 + 12 + 4 = 28 and the offsets
            // are 0, 12 and 24, so the colour of vertex 2 starts at byte 2 * 28 + 24 = 80.
            std::ranges::copy(column.values.subspan(vertex * column.size, column.size),
                              bytes.begin() + static_cast<ptrdiff_t>(vertex * stride + offset));
        }
        offset += column.size;
    }
    return bytes;
}

}  // namespace

// `LoseAll` raises the counter, so resources made before it no longer match. Destructors check
// this because the same id may by then name another object in a new context.
bool Resource::IsLost() const { return context != currentContext || !Window::IsOpen(); }

TextureObject::TextureObject(Vector2Int size, Storage storage) : storage(storage), size(size) {
    const PixelLayout layout = LayoutOf(storage);
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.internalFormat, std::max(size.x, 1), std::max(size.y, 1), 0, layout.format,
                 layout.type, nullptr);
    // There is no level but 0. Without this limit the texture would be incomplete under OpenGL's
    // default filter, which expects mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (storage == Storage::ShadowDepth) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
}

TextureObject::~TextureObject() {
    if (!IsLost()) glDeleteTextures(1, &id);
}

void TextureObject::UploadRows(const Picture& picture, int firstRow, int rowCount) {
    glBindTexture(GL_TEXTURE_2D, id);
    // The pointer skips the rows before `firstRow`: at a width of 256, row 10 starts at pixel
    // 2560.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, picture.width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data() + static_cast<size_t>(firstRow) * picture.width);
}

void TextureObject::UploadBlock(const Picture& block, Vector2Int corner) {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    block.pixels.data());
}

void TextureObject::Bind(FilterMode filter, WrapMode wrap) {
    glBindTexture(GL_TEXTURE_2D, id);
    // Filter and wrap are stored in the texture object itself, so they are sent again only when
    // they change. `sampling` starts empty, which makes the first bind send them.
    if (sampling == std::pair(filter, wrap)) return;
    sampling = {filter, wrap};
    const GLint filterValue = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrapValue = wrap == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterValue);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterValue);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapValue);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapValue);
}

Framebuffer::Framebuffer(Vector2Int size, TargetFormat format, DepthBuffer depthBuffer) {
    using Storage = TextureObject::Storage;
    // A target may come into being in the middle of a draw that samples it.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);

    if (format == TargetFormat::DepthOnly) {
        Attach(GL_DEPTH_ATTACHMENT, depth.emplace(size, Storage::ShadowDepth));
        // No colour is attached, and a framebuffer that still named a colour buffer to draw to or
        // read from could count as incomplete.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    } else {
        const Storage storage = format == TargetFormat::RgbaHalf ? Storage::RgbaHalf : Storage::Rgba8;
        Attach(GL_COLOR_ATTACHMENT0, color.emplace(size, storage));
        if (depthBuffer == DepthBuffer::Yes) {
            Attach(GL_DEPTH_STENCIL_ATTACHMENT, depth.emplace(size, Storage::DepthStencil));
        }
    }
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // New storage has undefined contents. This clear takes its colour directly and leaves the one
    // set by `glClearColor` alone.
    if (complete && color) glClearBufferfv(GL_COLOR, 0, &Color::CLEAR.r);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

Framebuffer::~Framebuffer() {
    // The attached textures delete themselves, as members are destroyed after this body.
    if (!IsLost()) glDeleteFramebuffers(1, &id);
}

void Framebuffer::Attach(GLenum attachment, const TextureObject& texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
}

Geometry::Geometry() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
}

Geometry::~Geometry() {
    if (IsLost()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Geometry::Bind() const {
    // The vertex array comes first because it records the index buffer binding; in the other order
    // the array bound before would be changed. It does not record the vertex buffer binding, on
    // which `Upload` and `Point` depend, so that is bound each time.
    glBindVertexArray(vertexArray);
    BindVertices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

void Geometry::Upload(std::span<const std::byte> vertexBytes, std::span<const uint32_t> indices, GLenum usage) {
    glBufferData(GL_ARRAY_BUFFER, vertexBytes.size(), vertexBytes.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

void Geometry::Point(GLuint attribute, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, stride,
                          reinterpret_cast<const void*>(offset));
}

void MeshBuffers::Upload(const MeshData& data) {
    Bind();
    // `Interleave` only adds bits, so those of an earlier upload must go first.
    attributeMask = 0;
    const std::vector<std::byte> bytes = Interleave(ColumnsOf(data), attributeMask);

    std::vector<uint32_t> indices;
    subMeshes.clear();
    for (const std::vector<int>& triangles : data.subMeshes) {
        // Sub-meshes of 36 and 12 indices become the ranges {0, 36} and {36, 12} of the shared
        // index buffer.
        subMeshes.push_back({static_cast<int>(indices.size()), static_cast<int>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    Geometry::Upload(bytes, indices, GL_STATIC_DRAW);
}

MeshBuffers::IndexRange MeshBuffers::SubMesh(int index) const {
    return index >= 0 && index < std::ssize(subMeshes) ? subMeshes[index] : IndexRange{};
}

}  // namespace engine::gl
