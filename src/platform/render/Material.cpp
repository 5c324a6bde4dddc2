/*
 * Builds materials from JSON text, copies them and hands out shared ones. Load goes through the
 * asset cache, which reaches Parse by the reader registered at startup for .json; Clone and
 * GreyscaleVariant make further materials in memory, each with an id of its own from one counter.
 */
#include "platform/render/Material.h"

#include "platform/assets/AssetCache.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {
std::atomic<uint64_t> nextMaterialId{1};
}

Material::Material(std::string name) : _name(std::move(name)), _id(nextMaterialId++) {}

// The settings are copied one by one, so a new field has to be added here too. The greyscale link
// is left out, and the copy makes its own variant when asked.
std::shared_ptr<Material> Material::Clone(std::string name) const {
    auto copy = std::make_shared<Material>(name.empty() ? _name + " (Instance)" : std::move(name));
    copy->MainColor = MainColor;
    copy->TexturePath = TexturePath;
    copy->Lit = Lit;
    copy->Greyscale = Greyscale;
    return copy;
}

std::shared_ptr<Material> Material::GreyscaleVariant() const {
    // The variant is held weakly: it lives as long as someone draws with it, and is made again otherwise.
    if (auto existing = _greyscale.lock()) return existing;
    auto variant = Clone(_name + " (Greyscale)");
    variant->Greyscale = true;
    _greyscale = variant;
    return variant;
}

std::shared_ptr<Material> Material::Parse(std::string name, std::string_view text, std::string& error) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto material = std::make_shared<Material>(std::move(name));
    if (root.contains("color")) {
        const auto& c = root["color"];
        bool numbers = c.is_array() && (c.size() == 3 || c.size() == 4);
        // Stops at the first entry that is not a number, because the float reads below would throw
        // on it.
        for (size_t i = 0; numbers && i < c.size(); ++i)
            numbers = c[i].is_number();
        if (!numbers) {
            error = "\"color\" must be three or four numbers";
            return nullptr;
        }
        material->MainColor = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                               c.size() == 4 ? c[3].get<float>() : 1.0f};
    }
    if (root.contains("texture")) {
        if (!root["texture"].is_string()) {
            error = "\"texture\" must be a resource path";
            return nullptr;
        }
        material->TexturePath = root["texture"].get<std::string>();
    }
    // Pairing each key with its member lets both flags share one check; a missing key keeps the
    // default.
    for (const auto& [key, flag] : {std::pair{"lit", &material->Lit}, std::pair{"greyscale", &material->Greyscale}}) {
        if (!root.contains(key)) continue;
        if (!root[key].is_boolean()) {
            error = std::string("\"") + key + "\" must be true or false";
            return nullptr;
        }
        *flag = root[key].get<bool>();
    }
    return material;
}

std::shared_ptr<Material> Material::Load(std::string_view resourcePath) {
    return AssetCache::Load<Material>(resourcePath);
}

namespace {
const bool materialReaderRegistered = AssetLoaders::RegisterText<Material>(
    {".json"}, [](const std::string& resourcePath, const std::string& text, std::string& error) {
        return Material::Parse(resourcePath, text, error);
    });
} // namespace

// One object serves all callers, so changing it changes the look of every renderer that uses it.
const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>("Default");
    return material;
}

} // namespace Engine
