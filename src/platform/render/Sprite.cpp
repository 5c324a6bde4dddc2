/*
 * Makes sprites from PNG files and from shapes described in numbers. A static registration ties
 * .png and .json files to LoadSpriteFile, which sends PNG files to stb_image and everything else
 * to the JSON shape reader. A shape passes from ParseShape through FromShape to Rasterize, which
 * computes each pixel from its distance to the shape's edge. The loaders report failure by
 * returning null with the reason in error, and the small JSON readers return false in the same
 * way.
 */
#include "platform/render/Sprite.h"

#include "platform/assets/AssetLoaders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

// stb_image is used header-only with private functions, so this reader shares no symbols with the window's copy.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace Engine {

namespace {
// Clamps before scaling, so a component outside 0..1 becomes 0 or 255 instead of wrapping in the
// cast; 0.5 gives 127.5, which rounds to 128.
uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(value) * 255.0f));
}

// Distance from p to the edge of a box of half size h with corners rounded by r; negative inside.
float RoundedBoxDistance(float px, float py, float hx, float hy, float r) {
    // qx and qy are measured from the centre of the corner circle, with abs folding all four
    // corners into one. With hx = hy = 32 and r = 16, the point (32, 0) gives qx = 16, qy = -16
    // and a distance of 16 + 0 - 16 = 0, exactly on the edge.
    const float qx = std::abs(px) - hx + r, qy = std::abs(py) - hy + r;
    const float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
    // When both q are negative, outside is 0 and the larger q picks the nearest side; the centre
    // of that same box gives -16 - 16 = -32.
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// A missing key is a success that leaves color at the caller's default. Components are not
// range-checked here, because Byte clamps them when pixels are written.
bool ReadColor(const nlohmann::json& root, const char* key, Color& color, std::string& error) {
    if (!root.contains(key)) return true;
    const auto& c = root[key];
    bool numbers = c.is_array() && (c.size() == 3 || c.size() == 4);
    for (size_t i = 0; numbers && i < c.size(); ++i)
        numbers = c[i].is_number();
    if (!numbers) {
        error = std::string("\"") + key + "\" must be three or four numbers";
        return false;
    }
    // Three numbers mean an opaque colour: alpha becomes 1.
    color = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() == 4 ? c[3].get<float>() : 1.0f};
    return true;
}

// A missing key keeps the caller's default; a present one must be a number within min..max, both
// ends included, or value stays untouched.
bool ReadNumber(const nlohmann::json& root, const char* key, float& value, float min, float max, std::string& error) {
    if (!root.contains(key)) return true;
    if (!root[key].is_number() || !(root[key].get<float>() >= min && root[key].get<float>() <= max)) {
        error = std::string("\"") + key + "\" must be a number from " + std::to_string(static_cast<int>(min)) + " to " +
                std::to_string(static_cast<int>(max));
        return false;
    }
    value = root[key].get<float>();
    return true;
}

std::shared_ptr<Asset> LoadSpriteFile(const std::filesystem::path& file, std::string_view, std::string& error) {
    if (file.extension() == ".png") return Sprite::FromPng(file, error);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened leaves the stream failed. An empty file that opens passes
    // this test and is turned down by ParseShape instead.
    if (!in) {
        error = "the file cannot be read";
        return nullptr;
    }
    return Sprite::ParseShape(text.str(), error);
}

// The constant exists for its initialiser, which registers the reader as a side effect of static
// initialisation.
const bool spriteReaderRegistered = AssetLoaders::Register<Sprite>({".png", ".json"}, LoadSpriteFile);
} // namespace

// A zero, negative or NaN scale fails the comparison and becomes 1, which keeps divisions by
// PixelsPerUnit valid.
Sprite::Sprite(std::shared_ptr<const PixelImage> image, SpriteBorder border, float pixelsPerUnit)
    : _image(std::move(image)), _border(border), _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f) {}

// Fills the mutable cache on the first call and returns the same image afterwards. A sprite
// without an image returns a null pointer.
const std::shared_ptr<const PixelImage>& Sprite::GreyscaleImage() const {
    if (!_greyscale && _image) {
        auto grey = std::make_shared<PixelImage>(*_image);
        // Steps over whole RGBA pixels and rewrites only the first three bytes, so alpha stays as
        // copied. The weights add up to 1: pure red (255, 0, 0) gives 76.245, stored as 76.
        for (size_t i = 0; i + 3 < grey->Pixels.size(); i += 4) {
            const float luma = 0.299f * grey->Pixels[i] + 0.587f * grey->Pixels[i + 1] + 0.114f * grey->Pixels[i + 2];
            const auto value = static_cast<uint8_t>(std::lround(std::min(luma, 255.0f)));
            grey->Pixels[i] = grey->Pixels[i + 1] = grey->Pixels[i + 2] = value;
        }
        _greyscale = std::move(grey);
    }
    return _greyscale;
}

// The whole file is read into memory first, since STBI_NO_STDIO removes the stb functions that
// open files themselves.
std::shared_ptr<Sprite> Sprite::FromPng(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    if (!in || data.empty()) {
        error = "the file cannot be read";
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb return four bytes per pixel whatever the file holds; channels
    // receives the file's own count and is not used further.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(data.data()),
                                            static_cast<int>(data.size()), &width, &height, &channels, 4);
    if (!pixels) {
        error = std::string("not a readable PNG (") + stbi_failure_reason() + ")";
        return nullptr;
    }
    auto image = std::make_shared<PixelImage>(width, height);
    // The length comes from the PixelImage, so its buffer must match the width * height * 4 bytes
    // that stb returned. The stb buffer is ours to free once copied.
    std::copy(pixels, pixels + image->Pixels.size(), image->Pixels.begin());
    stbi_image_free(pixels);
    return std::make_shared<Sprite>(std::move(image));
}

PixelImage Sprite::Rasterize(const SpriteShape& shape) {
    // Shapes built in code do not pass ParseShape's range checks, so the size is limited here as
    // well.
    const int width = std::clamp(shape.Width, 1, 2048), height = std::clamp(shape.Height, 1, 2048);
    PixelImage image(width, height);
    const float hx = static_cast<float>(width) * 0.5f, hy = static_cast<float>(height) * 0.5f;
    // One distance function serves all three kinds through the radius. A rounded radius is held to
    // half the shorter side: a 64 by 32 picture with Radius 40 uses 16.
    const float radius = shape.What == SpriteShape::Kind::Rect     ? 0.0f
                         : shape.What == SpriteShape::Kind::Circle ? std::min(hx, hy)
                                                                   : std::clamp(shape.Radius, 0.0f, std::min(hx, hy));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres; the distance to the edge gives a one-pixel smooth rim.
            const float px = static_cast<float>(x) + 0.5f - hx, py = hy - (static_cast<float>(y) + 0.5f);
            // A circle is a box whose half sizes equal its radius, which keeps it round and
            // centred in a picture that is not square.
            const float bx = shape.What == SpriteShape::Kind::Circle ? radius : hx;
            const float by = shape.What == SpriteShape::Kind::Circle ? radius : hy;
            const float d = RoundedBoxDistance(px, py, bx, by, radius);
            // An edge through the pixel centre (d = 0) covers half of it; d = -0.5 gives full
            // coverage and d = 0.5 none.
            const float coverage = Mathf::Clamp01(0.5f - d);
            if (coverage <= 0) continue;
            // Runs from 0 on the top row to 1 on the bottom row; a picture one row high would
            // divide by zero, so it takes the top colour.
            const float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
            Color color = shape.HasGradient ? Color::Lerp(shape.Fill, shape.Bottom, t) : shape.Fill;
            // Blends from outline to fill across one pixel. With OutlineWidth 4, d = -3 is all
            // outline, d = -4 half of each and d = -5 all fill.
            if (shape.OutlineWidth > 0)
                color = Color::Lerp(shape.Outline, color, Mathf::Clamp01(-d - shape.OutlineWidth + 0.5f));
            const size_t i = static_cast<size_t>((y * width + x) * 4);
            image.Pixels[i] = Byte(color.r);
            image.Pixels[i + 1] = Byte(color.g);
            image.Pixels[i + 2] = Byte(color.b);
            // Coverage scales only alpha; the colour bytes are not premultiplied.
            image.Pixels[i + 3] = Byte(color.a * coverage);
        }
    }
    return image;
}

std::shared_ptr<Sprite> Sprite::FromShape(const SpriteShape& shape) {
    SpriteBorder border;
    if (shape.What == SpriteShape::Kind::RoundedRect) {
        // Rounded up so that the border takes in whole pixels: radius 10.5 with outline 2 gives
        // 12.5, hence 13 on each side. Circles and rectangles without an outline keep a zero
        // border.
        const float edge = std::ceil(std::max(shape.Radius, 0.0f) + std::max(shape.OutlineWidth, 0.0f));
        border = {edge, edge, edge, edge};
    } else if (shape.What == SpriteShape::Kind::Rect && shape.OutlineWidth > 0) {
        const float edge = std::ceil(shape.OutlineWidth);
        border = {edge, edge, edge, edge};
    }
    return std::make_shared<Sprite>(std::make_shared<PixelImage>(Rasterize(shape)), border);
}

std::shared_ptr<Sprite> Sprite::ParseShape(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // catches.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    SpriteShape shape;
    const std::string kind =
        root.contains("shape") && root["shape"].is_string() ? root["shape"].get<std::string>() : "";
    if (kind == "rect")
        shape.What = SpriteShape::Kind::Rect;
    else if (kind == "roundedRect")
        shape.What = SpriteShape::Kind::RoundedRect;
    else if (kind == "circle")
        shape.What = SpriteShape::Kind::Circle;
    else {
        error = "\"shape\" must be \"rect\", \"roundedRect\" or \"circle\"";
        return nullptr;
    }
    float width = 64, height = 64, pixelsPerUnit = 1;
    // The chain stops at the first bad key, so error describes that one. Keys left out keep the
    // defaults above or those of SpriteShape.
    if (!ReadNumber(root, "width", width, 1, 2048, error) || !ReadNumber(root, "height", height, 1, 2048, error) ||
        !ReadNumber(root, "radius", shape.Radius, 0, 1024, error) ||
        !ReadNumber(root, "outlineWidth", shape.OutlineWidth, 0, 1024, error) ||
        !ReadNumber(root, "pixelsPerUnit", pixelsPerUnit, 0.01f, 1000, error) ||
        !ReadColor(root, "fill", shape.Fill, error) || !ReadColor(root, "bottom", shape.Bottom, error) ||
        !ReadColor(root, "outline", shape.Outline, error))
        return nullptr;
    // Fractional sizes are cut, not rounded: 64.9 becomes 64.
    shape.Width = static_cast<int>(width);
    shape.Height = static_cast<int>(height);
    // The presence of the key alone turns the gradient on.
    shape.HasGradient = root.contains("bottom");
    auto made = FromShape(shape);
    SpriteBorder border = made->Border();
    if (root.contains("border")) {
        const auto& b = root["border"];
        bool numbers = b.is_array() && b.size() == 4;
        for (size_t i = 0; numbers && i < 4; ++i)
            numbers = b[i].is_number() && b[i].get<float>() >= 0;
        if (!numbers) {
            error = "\"border\" must be four numbers of at least 0: left, bottom, right, top";
            return nullptr;
        }
        // Replaces the border that FromShape derived, rather than adding to it.
        border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
    }
    // Border and scale can only be set in the constructor, so a second sprite is made that shares
    // the pixels already drawn.
    return std::make_shared<Sprite>(made->Image(), border, pixelsPerUnit);
}

} // namespace Engine
