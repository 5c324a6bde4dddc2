/*
 * Turns resource paths into existing files under one replaceable root, and reads files whole.
 * Resolve vets the path text before touching the disk; ReadText opens whatever path it is given.
 */
#include "platform/engine/AssetFolder.h"

#include <fstream>
#include <sstream>

namespace Engine {

namespace {
std::filesystem::path& RootStorage() {
    static std::filesystem::path root = TARVIK_SOURCE_RESOURCES;
    return root;
}
} // namespace

const std::filesystem::path& AssetFolder::Root() { return RootStorage(); }
void AssetFolder::SetRoot(std::filesystem::path root) { RootStorage() = std::move(root); }

std::optional<std::filesystem::path> AssetFolder::Resolve(std::string_view resourcePath, std::string_view extension) {
    if (resourcePath.empty() || resourcePath.front() == '/' || resourcePath.find('\\') != std::string_view::npos)
        return std::nullopt;
    std::filesystem::path relative(resourcePath);
    // Whole parts are compared, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : relative)
        if (part == ".." || part == ".") return std::nullopt;
    std::filesystem::path file = Root() / relative;
    // The extension is appended rather than replaced so that "Meshes/House.v2" keeps its whole name.
    if (!extension.empty() && relative.extension() != extension) file += std::string(extension);
    // With an error code, a failed file query counts as not found instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::optional<std::string> AssetFolder::ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail state of text, yet the result is still an empty string, not
    // nullopt.
    text << in.rdbuf();
    return text.str();
}

} // namespace Engine
