#pragma once
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Graphic.h"

#include <cmath>
#include <memory>

namespace Engine {

/// How an image covers its rectangle.
enum class ImageType {
    Simple, ///< the sprite stretched over the rectangle
    Sliced, ///< the sprite's border kept at its size, the middle stretched
    Filled, ///< only the fill amount of the rectangle shown, cut along the fill method
};
ENGINE_ENUM_NAMES(ImageType,
                  {{ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}})

/// Which way a filled image grows.
enum class FillMethod { Horizontal, Vertical };
ENGINE_ENUM_NAMES(FillMethod, {{FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}})

/// Where a filled image starts: the left or bottom edge (Start) or the right or top edge (End).
enum class FillOrigin { Start, End };
ENGINE_ENUM_NAMES(FillOrigin, {{FillOrigin::Start, "Start"}, {FillOrigin::End, "End"}})

/// A UI picture: a sprite (or a plain rectangle of Tint without one), simple, sliced or filled, optionally
/// through a material (its colour multiplies the tint; a greyscale material draws it in grey).
class Image final : public Graphic {
    ENGINE_COMPONENT(Image, "Engine.Image")
public:
    Image() = default;

    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    FillOrigin Origin = FillOrigin::Start;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    /// nullptr for the default look.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    /// The shown part of a filled image, 0..1.
    float FillAmount() const { return std::isnan(_fillAmount) ? 0.0f : Mathf::Clamp01(_fillAmount); }
    /// Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float amount);

    /// Sizes the rectangle to the sprite's pixels (over its pixels per unit).
    void SetNativeSize();

    void Draw(const RectPlacement& placement, UiDrawContext& context) override;
    void Reflect(FieldVisitor& visitor) override;

private:
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Material> _material;
    float _fillAmount = 1.0f;
};

} // namespace Engine
