/*
 * Turns an image into textured quads appended to the frame's overlay items. Draw settles the tint
 * and picture first, then takes one of three paths: a cut quad for a filled image, up to nine
 * quads for a sliced one with borders, or a single stretched quad. Filling moves the texture
 * coordinates along with the edges, so the picture is cropped and not squeezed.
 */
#include "platform/ui/Image.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Image::SetFillAmount(float amount) {
    _fillAmount = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || !_sprite) return;
    // A sprite 200 pixels wide at 100 pixels per unit gives a width of 2.
    rect->SizeDelta = {static_cast<float>(_sprite->Width()) / _sprite->PixelsPerUnit(),
                       static_cast<float>(_sprite->Height()) / _sprite->PixelsPerUnit()};
}

void Image::Draw(const RectPlacement& placement, UiDrawContext& context) {
    Color tint = Tint;
    const bool grey = _material && _material->Greyscale;
    if (_material) tint = tint * _material->MainColor;
    if (grey) {
        // Grey is taken after the material's colour is multiplied in, so that colour affects only
        // brightness. Pure red becomes 0.299 in all three channels; alpha is kept.
        const float luma = 0.299f * tint.r + 0.587f * tint.g + 0.114f * tint.b;
        tint = {luma, luma, luma, tint.a};
    }
    if (tint.a <= 0) return;
    const Rect screen = placement.ScreenRect();
    if (!(screen.Width > 0) || !(screen.Height > 0)) return;
    std::shared_ptr<const PixelImage> picture;
    // Without a sprite the picture stays null and the quad carries only the tint.
    if (_sprite) picture = grey ? _sprite->GreyscaleImage() : _sprite->Image();

    auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        // Drops empty pieces, such as the slices of a border side that is zero.
        if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
        OverlayItem item;
        item.What = OverlayItem::Kind::Quad;
        item.X = x0;
        item.Y = y0;
        item.Width = x1 - x0;
        item.Height = y1 - y0;
        item.Tint = tint;
        item.Image = picture;
        item.U0 = u0;
        item.V0 = v0;
        item.U1 = u1;
        item.V1 = v1;
        context.Items.push_back(std::move(item));
    };

    const float x0 = screen.X, y0 = screen.Y, x1 = screen.X + screen.Width, y1 = screen.Y + screen.Height;
    const float fill = FillAmount();
    if (Type == ImageType::Filled) {
        if (fill <= 0) return;
        if (Method == FillMethod::Horizontal) {
            // For a rectangle 200 wide filled to 0.25, Start draws the left 50 pixels with u from
            // 0 to 0.25, and End the right 50 with u from 0.75 to 1.
            if (Origin == FillOrigin::Start)
                quad(x0, y0, x0 + screen.Width * fill, y1, 0, 0, fill, 1);
            else
                quad(x1 - screen.Width * fill, y0, x1, y1, 1 - fill, 0, 1, 1);
        } else {
            if (Origin == FillOrigin::Start)
                quad(x0, y0, x1, y0 + screen.Height * fill, 0, 0, 1, fill);
            else
                quad(x0, y1 - screen.Height * fill, x1, y1, 0, 1 - fill, 1, 1);
        }
        return;
    }
    const bool sliced = Type == ImageType::Sliced && _sprite && _sprite->Width() > 0 && _sprite->Height() > 0;
    const SpriteBorder border = sliced ? _sprite->Border() : SpriteBorder{};
    if (!sliced || (border.Left <= 0 && border.Right <= 0 && border.Top <= 0 && border.Bottom <= 0)) {
        quad(x0, y0, x1, y1, 0, 0, 1, 1);
        return;
    }
    // Border sizes on screen follow the canvas scale; when the rectangle is smaller than both borders they
    // shrink together so the corners meet instead of overlapping.
    const float unitX = std::abs(placement.Factor.x) / _sprite->PixelsPerUnit();
    const float unitY = std::abs(placement.Factor.y) / _sprite->PixelsPerUnit();
    float left = border.Left * unitX, right = border.Right * unitX, bottom = border.Bottom * unitY,
          top = border.Top * unitY;
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
    // column vanishes.
    if (left + right > screen.Width) {
        const float k = screen.Width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > screen.Height) {
        const float k = screen.Height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const auto w = static_cast<float>(_sprite->Width()), h = static_cast<float>(_sprite->Height());
    const float xs[4] = {x0, x0 + left, x1 - right, x1};
    const float ys[4] = {y0, y0 + bottom, y1 - top, y1};
    // Uses the sprite's own border pixels, not the shrunken screen sizes, so a squeezed corner
    // still shows its whole picture. A border of 16 on a 64-pixel sprite cuts at 0.25.
    const float us[4] = {0, border.Left / w, 1 - border.Right / w, 1};
    const float vs[4] = {0, border.Bottom / h, 1 - border.Top / h, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            quad(xs[column], ys[row], xs[column + 1], ys[row + 1], us[column], vs[row], us[column + 1], vs[row + 1]);
}

void Image::Reflect(FieldVisitor& visitor) {
    Graphic::Reflect(visitor);
    visitor.Field("Sprite", _sprite);
    visitor.Field("Material", _material);
    visitor.Field("Type", Type);
    visitor.Field("FillMethod", Method);
    visitor.Field("FillOrigin", Origin);
    // Hands out the raw field, bypassing SetFillAmount, so drawing relies on FillAmount() to clamp
    // it and turn NaN into 0.
    visitor.Field("FillAmount", _fillAmount);
}

} // namespace Engine

ENGINE_REGISTER(Engine::Image)
