#pragma once
#include "platform/base/PixelImage.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Every renderer of one mesh and one material this frame: one instanced draw call.
struct DrawBatch {
    std::shared_ptr<const Mesh> MeshData;
    std::shared_ptr<const Material> MaterialData;
    /// Local-to-world matrices, one per renderer, in the order the renderers were enabled.
    std::vector<Matrix4x4> Models;
    /// Drawn after the opaque batches, blended, because the material's alpha is below 1.
    bool Transparent = false;
};

/// A world-space canvas element: a text or an image on a quad placed in the scene, depth-tested against it and
/// drawn after it.
struct BillboardItem {
    enum class Kind { Text, Image };
    Kind What = Kind::Image;
    /// Centre of the quad in world space and its facing (toward the camera when the element asks for that).
    Vector3 Position;
    Quaternion Rotation;
    /// World size; for a text only the height of a line counts and the width follows the letters.
    Vector2 Size{1, 1};
    Color Tint = Color::White();
    /// The texts are the render system's copies, which hold until its next Build: a list of a steady frame
    /// reuses them and makes no strings.
    std::string_view Text;
    /// A PNG in the resource folder; empty for a plain quad of Tint.
    std::string_view TexturePath;
};

/// A screen-space element drawn over everything, in list order (later items on top).
struct OverlayItem {
    enum class Kind { Quad, Text };
    Kind What = Kind::Quad;
    /// Pixels, origin at the bottom left: the quad; for a text, the bottom left of its line and the line's
    /// height (the width follows the letters).
    float X = 0, Y = 0, Width = 0, Height = 0;
    Color Tint = Color::White();
    /// The quad's picture: a resource PNG, or pixels made by the caller, or neither for a plain colour.
    std::string TexturePath;
    std::shared_ptr<const PixelImage> Image;
    /// The part of the picture to show, 0..1 with v up.
    float U0 = 0, V0 = 0, U1 = 1, V1 = 1;
    std::string Text;
};

/// The pose and lens the frame is seen through.
struct CameraView {
    bool Valid = false;
    Matrix4x4 View;
    Matrix4x4 Projection;
    Vector3 Position;
    Quaternion Rotation;
    Color ClearColor = Color::Black();
    int PixelWidth = 0;
    int PixelHeight = 0;
};

/// The scene's light: one directional light (or none) and the ambient colour.
struct LightingData {
    bool HasDirectional = false;
    /// The way the light travels, unit length.
    Vector3 Direction{0, -1, 0};
    Color DirectionalColor = Color::White();
    float Intensity = 1;
    Color Ambient{0.4f, 0.4f, 0.45f};
};

/// What one frame draws, built by the engine with no GPU in sight and consumed by the window's renderer.
struct RenderList {
    CameraView Camera;
    LightingData Lighting;
    /// Opaque batches first, then transparent ones; each batch is one draw call.
    std::vector<DrawBatch> Batches;
    std::vector<BillboardItem> Billboards;
    std::vector<OverlayItem> Overlay;

    /// Draw calls of the 3D scene (the batches).
    int DrawCalls() const { return static_cast<int>(Batches.size()); }
    /// Renderers drawn, over all batches.
    size_t InstanceCount() const;
    void Clear();
};

} // namespace Engine
