/*
 * Checks node creation, linking, path, depth and search queries on a small fixed forest. SetUp
 * creates six nodes by Id and links four of them below others or as tops, so the cases can ask
 * about nodes below "Root", a second tree, a node on its own and an Id that was not created. Later
 * cases change the forest by a move, refused links and duplicate Ids, and the last runs without a
 * "Root". Because gtest builds a new fixture for each case, such changes do not carry over.
 */
#include "tree/TreeNavigatorCore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using HierarchicalData::Abstractions::INode;
using HierarchicalData::Implementations::StructuralNode;
using HierarchicalData::Implementations::TreeNavigatorCore;
using Lines = std::vector<std::string>;

Lines Ids(const std::vector<std::shared_ptr<INode>>& nodes) {
    Lines ids;
    for (const auto& node : nodes)
        ids.push_back(node->Id());
    return ids;
}

// Root > a > b; Top > x, a second tree without "Root"; lonely, attached nowhere.
class TreeNavigatorCoreTest : public ::testing::Test {
protected:
    TreeNavigatorCore navigator;

    void SetUp() override {
        // The order here is the order in which AllNodes returns the nodes, and
        // EveryIdIsKeptOnceInOrderOfAcceptance compares it, so a new Id must be added there too.
        for (const char* id : {"Root", "a", "b", "Top", "x", "lonely"})
            navigator.CreateNode(id);
        // Linking comes after creation because AddChild returns false for an unknown Id. A fatal
        // failure in SetUp makes gtest skip the test body.
        ASSERT_TRUE(navigator.AddChild("Root", "a"));
        ASSERT_TRUE(navigator.AddChild("a", "b"));
        ASSERT_TRUE(navigator.AddChild("Top", "x"));
    }
};

TEST_F(TreeNavigatorCoreTest, PathsAndDepths) {
    struct Case {
        std::string Id;
        Lines Path;
        int Depth;
    };
    // Depth counts the steps below "Root", so "b" has 2 by way of "a". The path needs no "Root":
    // "x" still gets {"Top", "x"}, yet its depth is 0, the same answer as for "Root" itself and
    // for an unknown Id.
    const std::vector<Case> cases = {
        {"b", {"Root", "a", "b"}, 2}, {"a", {"Root", "a"}, 1},   {"Root", {"Root"}, 0},
        {"x", {"Top", "x"}, 0},       {"lonely", {"lonely"}, 0}, {"ghost", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(navigator.GetNodeFullPath(c.Id), c.Path);
        EXPECT_EQ(navigator.FindNodeDepth(c.Id), c.Depth);
    }
}

TEST_F(TreeNavigatorCoreTest, AtTheSameBranch) {
    struct Case {
        std::string Ancestor;
        std::string Child;
        bool Expected;
    };
    // Equal Ids give true even when no node has that Id, as with "ghost"; an unknown child under a
    // different ancestor gives false.
    const std::vector<Case> cases = {
        {"a", "b", true},      {"Root", "b", true},       {"b", "b", true},     {"ghost", "ghost", true},
        {"b", "a", false},     {"lonely", "b", false},    {"Root", "x", false}, {"Top", "x", true},
        {"a", "ghost", false}, {"Root", "lonely", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ancestor + " over " + c.Child);
        EXPECT_EQ(navigator.AtTheSameBranch(c.Ancestor, c.Child), c.Expected);
    }
}

TEST_F(TreeNavigatorCoreTest, SearchByIdFindsOnlyNodesBelowRoot) {
    struct Case {
        std::string Id;
        bool Found;
    };
    const std::vector<Case> cases = {{"a", true},  {"b", true},       {"Root", false},
                                     {"x", false}, {"lonely", false}, {"ghost", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        std::shared_ptr<INode> found = navigator.SearchById(c.Id);
        // Pointers are compared, so the search must return the very object that GetById returns,
        // not just a node with an equal Id.
        if (c.Found)
            EXPECT_EQ(found, std::static_pointer_cast<INode>(navigator.GetById(c.Id)));
        else
            EXPECT_EQ(found, nullptr);
    }
}

TEST_F(TreeNavigatorCoreTest, SearchFiltersTheCatalogueInOrderAndNeverHoldsTheRootGiven) {
    auto all = [](const INode&) { return true; };
    EXPECT_EQ(Ids(navigator.Search(navigator.GetById("Root"), all)), (Lines{"a", "b"}));
    EXPECT_EQ(Ids(navigator.Search(navigator.GetById("a"), all)), (Lines{"b"}));
    EXPECT_EQ(Ids(navigator.Search(navigator.GetById("Root"), [](const INode& n) { return n.Id() == "b"; })),
              (Lines{"b"}));
    // A null start node and a null filter each give an empty result instead of a failure.
    EXPECT_TRUE(navigator.Search(nullptr, all).empty());
    EXPECT_TRUE(navigator.Search(navigator.GetById("Root"), nullptr).empty());
}

TEST_F(TreeNavigatorCoreTest, MovingANodeUpdatesPathAndDepth) {
    // "b" starts below "a" at depth 2. Adding it to "Root" must also take it out of the children
    // of "a", or it would have two parents.
    ASSERT_TRUE(navigator.AddChild("Root", "b"));
    EXPECT_EQ(navigator.FindNodeDepth("b"), 1);
    EXPECT_EQ(navigator.GetNodeFullPath("b"), (Lines{"Root", "b"}));
    EXPECT_TRUE(navigator.GetById("a")->Children().empty());
}

TEST_F(TreeNavigatorCoreTest, UnknownIdsAndRefusedAddsChangeNothing) {
    EXPECT_FALSE(navigator.AddChild("ghost", "b"));
    EXPECT_FALSE(navigator.AddChild("a", "ghost"));
    EXPECT_FALSE(navigator.AddChild("b", "Root")) << "would put Root below itself";
    EXPECT_EQ(navigator.GetNodeFullPath("b"), (Lines{"Root", "a", "b"}));
    EXPECT_EQ(navigator.GetById("lonely")->Children().size(), 0u);
    EXPECT_EQ(navigator.GetById("ghost"), nullptr);
}

TEST_F(TreeNavigatorCoreTest, EveryIdIsKeptOnceInOrderOfAcceptance) {
    // Kept so that the check at the end can prove the first object survived both attempts to add
    // another "a".
    auto firstA = navigator.GetById("a");
    navigator.CreateNode("a");
    navigator.AddIfNotExist(StructuralNode::Create("a", "a", "a"));
    navigator.AddIfNotExist(nullptr);
    navigator.AddIfNotExist(StructuralNode::Create("extra", "extra name", "extra"));

    Lines kept;
    for (const auto& node : navigator.AllNodes())
        kept.push_back(node->Id());
    EXPECT_EQ(kept, (Lines{"Root", "a", "b", "Top", "x", "lonely", "extra"}));
    EXPECT_EQ(navigator.GetById("a"), firstA);
    // CreateNode is given only an Id, and the name and path part come out equal to it.
    EXPECT_EQ(navigator.GetById("a")->Name(), "a");
    EXPECT_EQ(navigator.GetById("a")->PathPart(), "a");
}

TEST_F(TreeNavigatorCoreTest, DepthCountsOnlyTheNavigatorsOwnNodeBelowRoot) {
    // Another object with a kept node's Id sits below Root; the kept node itself does not.
    navigator.CreateNode("twin");
    // The link is made on the node itself, so the navigator's own "twin" stays unattached.
    // SearchById accepts the other object by its Id, while the depth is that of the navigator's
    // node, hence 0.
    ASSERT_TRUE(navigator.GetById("b")->AddChild(StructuralNode::Create("twin", "twin", "twin")));
    EXPECT_NE(navigator.SearchById("twin"), nullptr);
    EXPECT_EQ(navigator.FindNodeDepth("twin"), 0);
}

TEST(TreeNavigatorCoreWithoutRootTest, NothingIsFoundAndEveryDepthIsZero) {
    TreeNavigatorCore navigator;
    for (const char* id : {"a", "b", "c"})
        navigator.CreateNode(id);
    // The results are not checked here; the full path of "c" at the end shows that both links were
    // made.
    navigator.AddChild("a", "b");
    navigator.AddChild("b", "c");
    for (const char* id : {"a", "b", "c", "Root"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(navigator.SearchById(id), nullptr);
        EXPECT_EQ(navigator.FindNodeDepth(id), 0);
    }
    EXPECT_EQ(navigator.GetNodeFullPath("c"), (Lines{"a", "b", "c"}));
}

} // namespace
