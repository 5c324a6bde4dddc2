#pragma once
// Points the resource folder somewhere else for one test, and back again however the test ends.
#include "platform/serializer/Resources.h"

#include <filesystem>

class ScopedResourceRoot {
public:
    explicit ScopedResourceRoot(const std::filesystem::path& root) : _previous(Engine::Resources::Root()) {
        Engine::Resources::SetRoot(root);
    }
    ~ScopedResourceRoot() { Engine::Resources::SetRoot(_previous); }
    ScopedResourceRoot(const ScopedResourceRoot&) = delete;
    ScopedResourceRoot& operator=(const ScopedResourceRoot&) = delete;

private:
    std::filesystem::path _previous;
};
