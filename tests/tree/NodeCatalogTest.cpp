/*
 * Checks that a node catalogue works as a keyed map that iterates in insertion order and refuses a
 * key already taken; its one test takes a single catalogue through inserts, removals and a
 * re-insert.
 */
#include "tree/NodeCatalog.h"
#include "tree/StructuralNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using HierarchicalData::Abstractions::NodeCatalog;
using HierarchicalData::Implementations::StructuralNode;

std::vector<std::string> Keys(const NodeCatalog& catalog) {
    std::vector<std::string> keys;
    for (const auto& entry : catalog)
        keys.push_back(entry.first);
    return keys;
}

TEST(NodeCatalogTest, KeepsInsertionOrderAcrossRemovalsAndRefusesDuplicateKeys) {
    NodeCatalog catalog;
    auto x = StructuralNode::Create("x", "x", "x");
    auto y = StructuralNode::Create("y", "y", "y");
    auto z = StructuralNode::Create("z", "z", "z");

    EXPECT_TRUE(catalog.Insert("z", z));
    EXPECT_TRUE(catalog.Insert("x", x));
    EXPECT_TRUE(catalog.Insert("y", y));
    EXPECT_FALSE(catalog.Insert("x", y)) << "a taken key must keep its node";
    EXPECT_EQ(catalog.Find("x"), x);

    EXPECT_TRUE(catalog.Erase("x"));
    EXPECT_FALSE(catalog.Erase("x"));
    EXPECT_FALSE(catalog.Contains("x"));
    EXPECT_EQ(catalog.Find("x"), nullptr);
    EXPECT_EQ(Keys(catalog), (std::vector<std::string>{"z", "y"}));

    // An erased key is free again, but its entry goes to the end and not back to its old middle
    // place: z, x, y has become z, y, x.
    EXPECT_TRUE(catalog.Insert("x", x));
    EXPECT_EQ(Keys(catalog), (std::vector<std::string>{"z", "y", "x"}));
    EXPECT_EQ(catalog.Count(), 3u);
    EXPECT_EQ(catalog.Find("y"), y);
}

} // namespace
