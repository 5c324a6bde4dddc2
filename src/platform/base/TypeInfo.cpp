/*
 * Keeps registered types in a list for registration order and in a map for lookup by name. Both
 * hold pointers to the caller's TypeInfo, which must outlive them.
 */
#include "platform/base/TypeInfo.h"

#include "platform/base/Log.h"

#include <unordered_map>

namespace Engine {
namespace {
struct Registry {
    std::vector<const TypeInfo*> Ordered;
    // Keys view the Name inside each TypeInfo, so that string must not change once added.
    std::unordered_map<std::string_view, const TypeInfo*> ByName;
};
// Built on first call, since registrations in other source files may run before this file's own
// statics are ready.
Registry& Types() {
    static Registry registry;
    return registry;
}
} // namespace

bool TypeRegistry::Add(const TypeInfo& info) {
    auto& types = Types();
    auto found = types.ByName.find(info.Name);
    if (found != types.ByName.end()) {
        if (found->second != &info) Log::Error("Component type registered twice: " + info.Name);
        return false;
    }
    types.Ordered.push_back(&info);
    types.ByName.emplace(info.Name, &info);
    return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto found = types.ByName.find(name);
    return found == types.ByName.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    return Types().Ordered;
}

} // namespace Engine
