/*
 * Turns a RenderList into OpenGL calls and can read the result back as a top-down picture. Init
 * must succeed first, as it makes the shader programs, shared buffers and white texture that
 * drawing relies on. Draw sends batches through MeshFor and the path form of TextureFor, then
 * turns billboards and overlay items into textured quads with DrawQuad, texts going through
 * DrawText. Meshes and textures are uploaded on first use and kept in caches; entries for meshes
 * and in-memory pictures that have expired are swept when a new one is added. Release gives back
 * whatever is left.
 */
#include "platform/backend/sdl/GlRenderer.h"

#include "platform/assets/AssetCache.h"
#include "platform/backend/sdl/SdlGlyphSource.h"
#include "platform/base/Log.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextMesh.h"

#include <epoxy/gl.h>
#include <stb/stb_image.h>

#include <cstring>
#include <vector>

namespace Engine {

namespace {
// World texts do not know how big they come out on screen; their glyphs are drawn at this size and stretched.
constexpr float WorldTextPixels = 64;

// A mat4 attribute fills four locations, so aModel takes 4 to 7, which MeshFor sets up one column
// at a time. The inverse transpose keeps normals perpendicular under uneven scaling: with scale
// (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0). The result is not unit length, so the
// fragment shader normalises it.
const char* MeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vTint;
void main() {
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vUv = aUv;
    vTint = aTint;
}
)";

// uLightDirection is the way the light travels, hence the minus, and is used without normalising.
// With ambient 0.2 and light 0.8, a surface facing the light gets factor 1.0 and one facing away
// 0.2. Greyscale comes after lighting, and its weights add up to 1, so white stays white; alpha is
// left alone.
const char* MeshFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vTint;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uLit;
uniform bool uGreyscale;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 color = uColor * vTint * texture(uTexture, vUv);
    if (uLit) {
        float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        color.rgb *= uAmbient + uLightColor * diffuse;
    }
    if (uGreyscale) color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    fragColor = color;
}
)";

// There is no model matrix here: the corners arrive already placed, in world space for billboards
// or in pixels for the overlay, and only the matrix handed to DrawQuad tells the two apart.
const char* QuadVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uViewProjection;
out vec2 vUv;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
}
)";

// The limit lies just above 1/255 (about 0.0039), so with an opaque tint texels of alpha 0 or 1
// are dropped and those of alpha 2 are kept.
const char* QuadFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = uColor * texture(uTexture, vUv);
    if (fragColor.a <= 0.004) discard;
}
)";

// Returns 0 on failure, which GL never uses for a real shader, with the start of the driver's log
// in error. On success the caller owns the shader.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns 0 with the reason in error, and frees whatever it made up to then. Attribute locations
// are fixed in the shader sources, so nothing has to be bound before linking.
GLuint Link(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return 0;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL keeps it until the program goes. So both can
    // be let go here, whether or not linking worked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shaders do not link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// GL keeps texture rows bottom up; the pictures we get are top down.
GLuint Upload(const uint8_t* topDownRgba, int width, int height, int pitch) {
    // pitch is the byte distance between source rows and may exceed width * 4; the copy is packed
    // tight. With height 3, source row 0 lands in row 2, so v = 0 is the bottom of the picture and
    // v = 1 its top.
    std::vector<uint8_t> rows(static_cast<size_t>(width * height * 4));
    for (int y = 0; y < height; ++y)
        std::memcpy(&rows[static_cast<size_t>((height - 1 - y) * width * 4)],
                    topDownRgba + static_cast<ptrdiff_t>(y) * pitch, static_cast<size_t>(width * 4));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's default minifying filter expects mipmaps. None are made here, so without this line the
    // texture would be incomplete and would not sample its picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without clamping, linear filtering at the border would mix in texels from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// glUniform calls act on the program in use, so this one must be current. GL_FALSE means the 16
// floats are taken column by column. A name the program lacks gives location -1, which GL ignores
// without an error.
void SetMatrix(GLuint program, const char* name, const Matrix4x4& m) {
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, m.M.data());
}
void SetColor(GLuint program, const char* name, Color c) {
    glUniform4f(glGetUniformLocation(program, name), c.r, c.g, c.b, c.a);
}
} // namespace

GlRenderer::GlRenderer() = default;
// Also right after an Init that failed halfway: Release skips names that are still 0, so only what
// was made is deleted.
GlRenderer::~GlRenderer() {
    Release();
}

// On failure the objects made so far stay in their members, for the destructor to free.
bool GlRenderer::Init(std::string& error) {
    _meshProgram = Link(MeshVertexShader, MeshFragmentShader, error);
    if (!_meshProgram) return false;
    _quadProgram = Link(QuadVertexShader, QuadFragmentShader, error);
    if (!_quadProgram) return false;
    // Must exist before the first MeshFor, which records this buffer's name in each vertex array
    // it makes.
    glGenBuffers(1, &_instanceBuffer);

    glGenVertexArrays(1, &_quadVao);
    glGenBuffers(1, &_quadBuffer);
    glBindVertexArray(_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    // Room for four vertices of five floats, x y z u v: 80 bytes, exactly what DrawQuad writes
    // each time. The texture coordinates start at byte 12 of each vertex.
    glBufferData(GL_ARRAY_BUFFER, sizeof(float) * 5 * 4, nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(float) * 5, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(float) * 5, reinterpret_cast<void*>(sizeof(float) * 3));
    glBindVertexArray(0);

    // Multiplying by white changes nothing, so items without a texture can use the same shaders as
    // those with one.
    const uint8_t white[4] = {255, 255, 255, 255};
    _whiteTexture = Upload(white, 1, 1, 4);

    // Texts come from the mesh-text atlas, which needs a rasteriser; a missing one only costs the letters.
    InstallSdlGlyphSource();
    return true;
}

void GlRenderer::Release() {
    for (auto& [id, mesh] : _meshes) {
        glDeleteVertexArrays(1, &mesh.Vao);
        glDeleteBuffers(1, &mesh.Vertices);
        glDeleteBuffers(1, &mesh.Indices);
    }
    _meshes.clear();
    // Paths that could not be read hold the white texture's name, so it may be deleted several
    // times here and once more below; GL ignores names that no longer exist.
    for (auto& [path, texture] : _textures)
        glDeleteTextures(1, &texture);
    _textures.clear();
    for (auto& [key, entry] : _imageTextures)
        glDeleteTextures(1, &entry.second);
    _imageTextures.clear();
    if (_whiteTexture) glDeleteTextures(1, &_whiteTexture);
    if (_quadBuffer) glDeleteBuffers(1, &_quadBuffer);
    if (_quadVao) glDeleteVertexArrays(1, &_quadVao);
    if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
    if (_meshProgram) glDeleteProgram(_meshProgram);
    if (_quadProgram) glDeleteProgram(_quadProgram);
    // With the names back at 0 and the caches empty, another Release has nothing to delete.
    _whiteTexture = _quadBuffer = _quadVao = _instanceBuffer = _meshProgram = _quadProgram = 0;
}

// owner must hold the same mesh as the first argument; it is only used for the weak reference. The
// returned reference survives later insertions, but not the sweep below once its mesh has expired,
// so use it at once.
GlRenderer::GpuMesh& GlRenderer::MeshFor(const Mesh& mesh, const std::shared_ptr<const Mesh>& owner) {
    auto found = _meshes.find(mesh.Id());
    if (found != _meshes.end()) return found->second;
    // Meshes are immutable, so their buffers are made once; buffers of meshes nobody holds any more go with them.
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        // The cache holds only a weak reference, so it never keeps a mesh alive. The sweep runs
        // only on a miss; a hit costs one lookup.
        if (it->second.Source.expired()) {
            glDeleteVertexArrays(1, &it->second.Vao);
            glDeleteBuffers(1, &it->second.Vertices);
            glDeleteBuffers(1, &it->second.Indices);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    GpuMesh gpu;
    gpu.Source = owner;
    gpu.IndexCount = static_cast<int>(mesh.Indices().size());
    glGenVertexArrays(1, &gpu.Vao);
    glGenBuffers(1, &gpu.Vertices);
    glGenBuffers(1, &gpu.Indices);
    glBindVertexArray(gpu.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)),
                 mesh.Vertices().data(), GL_STATIC_DRAW);
    // Stride and offsets follow MeshVertex by themselves, but the float counts 3, 3, 2 and 4 and
    // the locations must be kept in step with its fields and the mesh shader by hand.
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, Normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, Uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, Tint)));
    // The index buffer binding is stored in the vertex array, so it has to be made while gpu.Vao
    // is bound. Draw then needs to bind only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    // The model matrices come from the one shared instance buffer, four columns, one matrix per instance.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Column 2, for example, is location 6 and starts at byte 32 of each matrix. Divisor 1 moves
    // on once per instance instead of once per vertex. The vertex array remembers the buffer's
    // name, not its contents, so Draw can refill it for each batch.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                              reinterpret_cast<void*>(sizeof(float) * 4 * column));
        glVertexAttribDivisor(4 + column, 1);
    }
    glBindVertexArray(0);
    return _meshes.emplace(mesh.Id(), gpu).first->second;
}

// A path is read once and its texture kept until Release, so a file that changes later is not
// picked up. An empty path means plain white.
unsigned GlRenderer::TextureFor(std::string_view resourcePath) {
    if (resourcePath.empty()) return _whiteTexture;
    auto found = _textures.find(resourcePath);
    if (found != _textures.end()) return found->second;
    unsigned texture = _whiteTexture;
    const auto file = AssetCache::Resolve(resourcePath, ".png").File;
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, so rows are always width * 4
    // bytes; channels only receives the file's own count.
    uint8_t* pixels = file ? stbi_load(file->string().c_str(), &width, &height, &channels, 4) : nullptr;
    if (pixels) {
        texture = Upload(pixels, width, height, width * 4);
        stbi_image_free(pixels);
    } else {
        // Remembered as white so the error is written once, not every frame.
        Log::Error("Texture \"" + std::string(resourcePath) + "\" could not be read from the resource folder");
    }
    _textures.emplace(std::string(resourcePath), texture);
    return texture;
}

// Keyed by the picture's address and uploaded once: pixels changed in place later are not seen, a
// new PixelImage is needed. Null and empty pictures give white.
unsigned GlRenderer::TextureFor(const std::shared_ptr<const PixelImage>& image) {
    if (!image || image->Empty()) return _whiteTexture;
    auto found = _imageTextures.find(image.get());
    if (found != _imageTextures.end()) {
        // An address can be used again after its picture is freed. The weak reference tells the
        // two apart: for a new picture at an old address lock() gives null, and the stale texture
        // is replaced.
        if (found->second.first.lock() == image) return found->second.second;
        glDeleteTextures(1, &found->second.second);
        _imageTextures.erase(found);
    }
    // Pictures nobody holds any more (old glyph atlas pages, replaced sprites) give their textures back.
    for (auto it = _imageTextures.begin(); it != _imageTextures.end();) {
        if (it->second.first.expired()) {
            glDeleteTextures(1, &it->second.second);
            it = _imageTextures.erase(it);
        } else {
            ++it;
        }
    }
    const unsigned texture = Upload(image->Pixels.data(), image->Width, image->Height, image->Width * 4);
    _imageTextures[image.get()] = {image, texture};
    return texture;
}

void GlRenderer::DrawText(const Matrix4x4& viewProjection, std::string_view text, float size, Vector2 topLeft,
                          float scale, Vector3 origin, Vector3 right, Vector3 up, Color tint) {
    TextStyle style;
    style.Font = std::string(FontLibrary::DefaultFont);
    style.Size = size;
    const TextLayoutResult layout = TextLayout::Layout(text, style);
    // Glyphs are packed before any page is fetched, so each page is uploaded at most once for this text.
    const std::vector<GlyphQuad> quads = TextMesh::Build(layout, style.Font, size, topLeft, scale, false);
    // right and up carry scale as well as direction: a quad edge at X1 = 10 with right = (0.5, 0,
    // 0) lies 5 units from origin. Each glyph quad is a draw call of its own and counts in
    // _drawCalls.
    for (const GlyphQuad& quad : quads) {
        const unsigned texture = TextureFor(GlyphAtlas::Shared().Page(quad.Page));
        const Vector3 corners[4] = {origin + right * quad.X0 + up * quad.Y0, origin + right * quad.X1 + up * quad.Y0,
                                    origin + right * quad.X1 + up * quad.Y1, origin + right * quad.X0 + up * quad.Y1};
        DrawQuad(viewProjection, corners, quad.U0, quad.V0, quad.U1, quad.V1, tint, texture);
    }
}

// Depth and blend state are the caller's. The quad program and vertex array stay bound afterwards,
// so mesh drawing has to select its own again.
void GlRenderer::DrawQuad(const Matrix4x4& viewProjection, const Vector3 corners[4], float u0, float v0, float u1,
                          float v1, Color tint, unsigned texture) {
    // Corners go bottom left, bottom right, top right, top left.
    const float vertices[20] = {
        corners[0].x, corners[0].y, corners[0].z, u0, v0, corners[1].x, corners[1].y, corners[1].z, u1, v0,
        corners[2].x, corners[2].y, corners[2].z, u1, v1, corners[3].x, corners[3].y, corners[3].z, u0, v1};
    glUseProgram(_quadProgram);
    SetMatrix(_quadProgram, "uViewProjection", viewProjection);
    SetColor(_quadProgram, "uColor", tint);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(glGetUniformLocation(_quadProgram, "uTexture"), 0);
    glBindVertexArray(_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof vertices, vertices);
    // The fan makes triangles 0-1-2 and 0-2-3, which fill the quad only if the corners go round
    // its edge in order.
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    ++_drawCalls;
}

// Items are drawn in list order with no sorting here, and blending makes that order visible. Width
// and height must be above zero, as the overlay matrix divides by them.
void GlRenderer::Draw(const RenderList& list, int width, int height) {
    _drawCalls = 0;
    glViewport(0, 0, width, height);
    const Color clear = list.Camera.Valid ? list.Camera.ClearColor : Color::Black();
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // glClear obeys the depth mask, so with writing off the old depth values would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // Without a valid camera the batches and billboards are skipped, and the overlay is drawn on
    // black.
    if (list.Camera.Valid) {
        const Matrix4x4 viewProjection = list.Camera.Projection * list.Camera.View;
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glUseProgram(_meshProgram);
        SetMatrix(_meshProgram, "uViewProjection", viewProjection);
        const LightingData& light = list.Lighting;
        // Uniforms keep their values between frames, so a scene without a directional light must
        // write zero; otherwise the last light would go on shining.
        const float intensity = light.HasDirectional ? light.Intensity : 0.0f;
        glUniform3f(glGetUniformLocation(_meshProgram, "uLightDirection"), light.Direction.x, light.Direction.y,
                    light.Direction.z);
        glUniform3f(glGetUniformLocation(_meshProgram, "uLightColor"), light.DirectionalColor.r * intensity,
                    light.DirectionalColor.g * intensity, light.DirectionalColor.b * intensity);
        glUniform3f(glGetUniformLocation(_meshProgram, "uAmbient"), light.Ambient.r, light.Ambient.g, light.Ambient.b);
        glUniform1i(glGetUniformLocation(_meshProgram, "uTexture"), 0);
        for (const DrawBatch& batch : list.Batches) {
            if (batch.Models.empty() || !batch.MeshData || !batch.MaterialData) continue;
            const Material& material = *batch.MaterialData;
            // Transparent batches are hidden by nearer opaque surfaces but leave the depth alone,
            // so they do not hide what is drawn after them.
            glDepthMask(batch.Transparent ? GL_FALSE : GL_TRUE);
            SetColor(_meshProgram, "uColor", material.MainColor);
            glUniform1i(glGetUniformLocation(_meshProgram, "uLit"), material.Lit ? 1 : 0);
            glUniform1i(glGetUniformLocation(_meshProgram, "uGreyscale"), material.Greyscale ? 1 : 0);
            glActiveTexture(GL_TEXTURE0);
            // TextureFor may upload and leave another texture bound, but it runs before this bind.
            // Unit 0 is made active first so both act on the unit uTexture reads.
            glBindTexture(GL_TEXTURE_2D, TextureFor(material.TexturePath));
            GpuMesh& gpu = MeshFor(*batch.MeshData, batch.MeshData);
            glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
            // Replacing the whole store, rather than writing into it, lets the driver give fresh
            // memory while earlier draws still read the old matrices.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Models.size() * sizeof(Matrix4x4)),
                         batch.Models.data(), GL_STREAM_DRAW);
            glBindVertexArray(gpu.Vao);
            glDrawElementsInstanced(GL_TRIANGLES, gpu.IndexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(batch.Models.size()));
            ++_drawCalls;
        }

        // World canvases: tested against the scene's depth, but they do not hide each other or what follows.
        glDepthMask(GL_FALSE);
        for (const BillboardItem& item : list.Billboards) {
            const float halfWidth = item.Size.x * 0.5f, halfHeight = item.Size.y * 0.5f;
            if (item.What == BillboardItem::Kind::Text) {
                // The line's height (ascent to descent) is the item's height, centred on its position.
                const FontMetrics metrics =
                    FontLibrary::Metrics(std::string(FontLibrary::DefaultFont), WorldTextPixels);
                const float lineHeight = metrics.Ascent + metrics.Descent;
                // Guards the division below; written this way round it also skips NaN.
                if (!(lineHeight > 0)) continue;
                const Vector2 size =
                    TextLayout::Measure(item.Text, TextStyle{std::string(FontLibrary::DefaultFont), WorldTextPixels});
                // World units per layout pixel. With a line height of 80 and an item height of 2,
                // k is 0.025, so a text 400 pixels wide spans 10 units. Size.x plays no part for
                // texts.
                const float k = item.Size.y / lineHeight;
                DrawText(viewProjection, item.Text, WorldTextPixels, {-size.x * 0.5f, size.y * 0.5f}, 1.0f,
                         item.Position, item.Rotation * Vector3::Right() * k, item.Rotation * Vector3::Up() * k,
                         item.Tint);
                continue;
            }
            const unsigned texture = TextureFor(item.TexturePath);
            const Vector3 right = item.Rotation * Vector3::Right() * halfWidth;
            const Vector3 up = item.Rotation * Vector3::Up() * halfHeight;
            const Vector3 corners[4] = {item.Position - right - up, item.Position + right - up,
                                        item.Position + right + up, item.Position - right + up};
            DrawQuad(viewProjection, corners, 0, 0, 1, 1, item.Tint, texture);
        }
    }

    // From here on later items simply cover earlier ones, and the scene's depth no longer counts.
    glDisable(GL_DEPTH_TEST);
    // Maps pixels, with the origin at the bottom left and y up, to GL's -1..1 range. At width 800,
    // x = 0 gives -1, x = 400 gives 0 and x = 800 gives 1.
    Matrix4x4 pixels;
    pixels.At(0, 0) = 2.0f / static_cast<float>(width);
    pixels.At(1, 1) = 2.0f / static_cast<float>(height);
    pixels.At(0, 3) = -1.0f;
    pixels.At(1, 3) = -1.0f;
    for (const OverlayItem& item : list.Overlay) {
        unsigned texture = _whiteTexture;
        const float w = item.Width, h = item.Height;
        if (item.What == OverlayItem::Kind::Text) {
            // A font size whose ascent-to-descent height is the item's height, drawn at that pixel size.
            const FontMetrics unit = FontLibrary::Metrics(std::string(FontLibrary::DefaultFont), WorldTextPixels);
            const float lineHeight = unit.Ascent + unit.Descent;
            if (!(lineHeight > 0) || !(h > 0)) continue;
            // With a line height of 80 at size 64, an item 32 high gets size 64 * 32 / 80 = 25.6.
            // y goes up, so the top of the line is at Y + h.
            DrawText(pixels, item.Text, WorldTextPixels * h / lineHeight, {item.X, item.Y + h}, 1.0f, {},
                     Vector3::Right(), Vector3::Up(), item.Tint);
            continue;
        }
        // A picture in memory wins over a path; with no picture and an empty path the quad is a
        // plain block of its tint.
        if (item.Image) {
            texture = TextureFor(item.Image);
        } else {
            texture = TextureFor(item.TexturePath);
        }
        const Vector3 corners[4] = {
            {item.X, item.Y, 0}, {item.X + w, item.Y, 0}, {item.X + w, item.Y + h, 0}, {item.X, item.Y + h, 0}};
        DrawQuad(pixels, corners, item.U0, item.V0, item.U1, item.V1, item.Tint, texture);
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

PixelImage GlRenderer::ReadPixels(int width, int height) const {
    PixelImage image(width, height);
    std::vector<uint8_t> bottomUp(image.Pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(width * 4);
    // GL hands back the bottom row first: with height 3, image row 0 comes from row 2 of the
    // buffer.
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.Pixels[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(height - 1 - y) * row],
                    row);
    return image;
}

// Renderbuffers are enough, as the result is read back and never sampled. If the framebuffer is
// incomplete, the error is logged and a default-made PixelImage returned.
PixelImage GlRenderer::DrawToImage(const RenderList& list, int width, int height) {
    GLuint framebuffer = 0, colour = 0, depth = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    PixelImage image;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        Draw(list, width, height);
        // ReadPixels reads whichever framebuffer is bound, so it must run before the unbinding
        // below.
        image = ReadPixels(width, height);
    } else {
        Log::Error("The offscreen framebuffer could not be made");
    }
    // Goes back to the default framebuffer, not to one the caller may have had bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depth);
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

} // namespace Engine
