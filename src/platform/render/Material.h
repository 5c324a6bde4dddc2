#pragma once
#include "platform/assets/Asset.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// How a surface looks: a colour, an optional texture, lit or unlit, and whether it is drawn in greyscale.
/// Shared by every renderer that holds it, so a change shows on all of them from the next frame.
class Material final : public Asset {
public:
    explicit Material(std::string name = "Material");

    const std::string& Name() const { return _name; }
    /// Unique for the run; renderers with the same mesh and the same material id are drawn in one call.
    uint64_t Id() const { return _id; }

    Color MainColor = Color::White();
    /// A PNG in the resource folder ("Textures/Sand" reads Textures/Sand.png); empty for none.
    std::string TexturePath;
    /// Lit by the scene's directional light and ambient light; unlit shows MainColor as it is.
    bool Lit = true;
    /// Drawn as the grey of its colour (the UI's "locked" look).
    bool Greyscale = false;

    /// A separate material with the same settings and a new id (a renderer's own copy).
    std::shared_ptr<Material> Clone(std::string name = {}) const;
    /// The shared greyscale copy of this material, made once.
    std::shared_ptr<Material> GreyscaleVariant() const;

    /// A material file from the resource folder ("Materials/Grass" reads Materials/Grass.json) through the
    /// resource cache, so every loader of the path shares it. Missing or bad files give nullptr and an error line.
    static std::shared_ptr<Material> Load(std::string_view resourcePath);
    /// Material-file text: {"color": [r, g, b, a], "texture": "Textures/Sand", "lit": true, "greyscale": false},
    /// every key optional. Bad text gives nullptr with the reason in `error`.
    static std::shared_ptr<Material> Parse(std::string name, std::string_view text, std::string& error);
    /// The plain white lit material that renderers without one use.
    static const std::shared_ptr<Material>& Default();

private:
    std::string _name;
    uint64_t _id;
    mutable std::weak_ptr<Material> _greyscale;
};

} // namespace Engine
