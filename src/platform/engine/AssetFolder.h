#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Where render and audio assets (materials, meshes, sounds, images) are read from: the resource folder.
/// Paths are relative, with '/' between folders, and never leave the folder.
class AssetFolder {
public:
    /// The folder; the source tree's resources until SetRoot is called.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    /// The file for a resource path plus an extension (".json", ".wav", ...), when it exists inside the folder.
    /// Absolute paths, "..", empty names and missing files give nullopt (no log: callers say what was wanted).
    static std::optional<std::filesystem::path> Resolve(std::string_view resourcePath, std::string_view extension);
    /// The whole file as text, or nullopt.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
};

} // namespace Engine
