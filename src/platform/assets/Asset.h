#pragma once
#include <string>

namespace Engine {

/// Base of every shared resource a field can point to by path (data assets, materials, sprites, sounds).
/// Held through std::shared_ptr<T>; the resource cache keeps one instance per path.
class Asset {
public:
    virtual ~Asset();

    /// The resource path it was loaded from ("Materials/Grass", no extension); empty for assets made in code,
    /// which therefore cannot be saved into a file.
    const std::string& Path() const { return _path; }
    /// Set by the resource cache when it loads the asset.
    void SetPath(std::string path) { _path = std::move(path); }

private:
    std::string _path;
};

} // namespace Engine
