#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace HierarchicalData::Abstractions {

class INode;

/// A map from Id to node that enumerates its entries in the order in which they were inserted.
/// Removing an entry keeps the order of the others; an entry inserted again goes to the end.
/// Lookups take one hash probe. Owns (shares) the nodes it holds.
class NodeCatalog {
public:
    /// One key and node pair, as enumerated.
    using Entry = std::pair<const std::string, std::shared_ptr<INode>>;
    using const_iterator = std::list<Entry>::const_iterator;

    NodeCatalog() = default;
    NodeCatalog(const NodeCatalog&) = delete;
    NodeCatalog& operator=(const NodeCatalog&) = delete;

    /// The node under key, or null when there is none.
    std::shared_ptr<INode> Find(std::string_view key) const;
    bool Contains(std::string_view key) const;
    std::size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    /// Enumerates in insertion order.
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    /// Appends node under key; returns false and changes nothing when key is already present.
    bool Insert(const std::string& key, std::shared_ptr<INode> node);
    /// Returns false when key was not present.
    bool Erase(std::string_view key);

private:
    std::list<Entry> entries;
    // The keys view the strings inside the list entries, which never move while the entry lives.
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index;
};

} // namespace HierarchicalData::Abstractions
