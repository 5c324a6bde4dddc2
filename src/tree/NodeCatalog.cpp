#include "tree/NodeCatalog.h"

namespace HierarchicalData::Abstractions {

std::shared_ptr<INode> NodeCatalog::Find(std::string_view key) const {
    auto found = index.find(key);
    return found == index.end() ? nullptr : found->second->second;
}

bool NodeCatalog::Contains(std::string_view key) const {
    return index.find(key) != index.end();
}

bool NodeCatalog::Insert(const std::string& key, std::shared_ptr<INode> node) {
    if (Contains(key)) return false;
    entries.emplace_back(key, std::move(node));
    auto entry = std::prev(entries.end());
    index.emplace(std::string_view(entry->first), entry);
    return true;
}

bool NodeCatalog::Erase(std::string_view key) {
    auto found = index.find(key);
    if (found == index.end()) return false;
    auto entry = found->second;
    // The index key views the entry's string, so it has to go before the entry does.
    index.erase(found);
    entries.erase(entry);
    return true;
}

} // namespace HierarchicalData::Abstractions
