#pragma once
#include "platform/base/PixelImage.h"
#include "platform/render/RenderList.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

/// Draws a RenderList with OpenGL 3.3 core: the scene's batches as instanced draws, then the world-space
/// canvases (depth-tested, not depth-writing), then the screen-space overlay. Needs a current GL context for
/// its whole life.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Compiles the shaders and makes sure texts have a rasteriser; false with the reason in `error`.
    bool Init(std::string& error);
    /// Draws into the bound framebuffer, a viewport of width x height pixels.
    void Draw(const RenderList& list, int width, int height);
    /// Draws into an offscreen framebuffer of this size and reads it back (rows top down).
    PixelImage DrawToImage(const RenderList& list, int width, int height);
    /// Reads the bound framebuffer (rows top down).
    PixelImage ReadPixels(int width, int height) const;
    /// Draw calls made by the last Draw (scene batches, canvases and overlay together).
    int LastDrawCalls() const { return _drawCalls; }

private:
    struct GpuMesh {
        unsigned Vao = 0, Vertices = 0, Indices = 0;
        int IndexCount = 0;
        std::weak_ptr<const Mesh> Source;
    };
    GpuMesh& MeshFor(const Mesh& mesh, const std::shared_ptr<const Mesh>& owner);
    unsigned TextureFor(std::string_view resourcePath);
    unsigned TextureFor(const std::shared_ptr<const PixelImage>& image);
    /// One line of text from the mesh-text atlas: laid out at size, its quads (y up, top-left of the line at
    /// topLeft, times scale) placed at origin + x * right + y * up.
    void DrawText(const Matrix4x4& viewProjection, std::string_view text, float size, Vector2 topLeft, float scale,
                  Vector3 origin, Vector3 right, Vector3 up, Color tint);
    void DrawQuad(const Matrix4x4& viewProjection, const Vector3 corners[4], float u0, float v0, float u1, float v1,
                  Color tint, unsigned texture);
    void Release();

    unsigned _meshProgram = 0, _quadProgram = 0;
    unsigned _instanceBuffer = 0;
    unsigned _quadVao = 0, _quadBuffer = 0;
    unsigned _whiteTexture = 0;
    std::unordered_map<uint64_t, GpuMesh> _meshes;
    std::map<std::string, unsigned, std::less<>> _textures;
    std::map<const PixelImage*, std::pair<std::weak_ptr<const PixelImage>, unsigned>> _imageTextures;
    int _drawCalls = 0;
};

} // namespace Engine
