/*
 * Tests a tree whose structural nodes each keep a catalogue of the whole subtree below them and
 * announce nodes that join or leave it. A change is announced where it happens and relayed upward
 * from parent to parent, so the tests act on a small tree and then compare children, catalogues,
 * parent links and the order of announcements. AnnouncementRecorder collects the announcements as
 * lines, and Describe turns a tree into text for comparing before and after. The last tests cover
 * subscriptions and the lifetime of nodes.
 */
#include "tree/StructuralNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using HierarchicalData::Abstractions::ChildNodeAddedEventHandler;
using HierarchicalData::Abstractions::ChildNodeRemovedEventHandler;
using HierarchicalData::Abstractions::INode;
using HierarchicalData::Abstractions::IStructuralNode;
using HierarchicalData::Abstractions::NodeType;
using HierarchicalData::Implementations::Node;
using HierarchicalData::Implementations::StructuralNode;
using Lines = std::vector<std::string>;

// The tree itself has no leaf class; this is the kind another implementation would bring.
class LeafNode : public Node {
public:
    explicit LeafNode(const std::string& id) : Node(id, id, id, NodeType::Leaf) {}
};

// Returns the leaf even when AddChild refuses it, in which case it is not under the given parent.
std::shared_ptr<LeafNode> MakeLeaf(const std::string& id, const std::shared_ptr<StructuralNode>& parent = nullptr) {
    auto leaf = std::make_shared<LeafNode>(id);
    if (parent) parent->AddChild(leaf);
    return leaf;
}

std::shared_ptr<StructuralNode> Make(const std::string& id, const std::shared_ptr<StructuralNode>& parent = nullptr) {
    return StructuralNode::Create(id, id, id, parent);
}

// A dash stands for no parent, both in recorded lines and in Describe.
std::string IdOf(const std::shared_ptr<IStructuralNode>& node) {
    return node ? node->Id() : "-";
}

// Writes each announcement a listened node makes as "<listener> +(<sender>,<node>,<subject>)",
// with '-' for a departure.
class AnnouncementRecorder {
public:
    Lines Heard;

    // Both handlers keep a pointer to this recorder, so it must stay in place as long as the node
    // can announce.
    void Listen(const std::shared_ptr<StructuralNode>& node) {
        // Copied as text: a shared_ptr to the node inside its own handler would keep the node
        // alive for good.
        const std::string listener = node->Id();
        node->SubscribeChildNodeAdded(ChildNodeAddedEventHandler(
            this, 1,
            [this, listener](const IStructuralNode& sender, const std::shared_ptr<IStructuralNode>& parent,
                             const std::shared_ptr<INode>& added) {
                Heard.push_back(listener + " +(" + sender.Id() + "," + IdOf(parent) + "," + added->Id() + ")");
            }));
        node->SubscribeChildNodeRemoved(ChildNodeRemovedEventHandler(
            this, 2,
            [this, listener](const IStructuralNode& sender, const std::shared_ptr<IStructuralNode>& parent,
                             const std::shared_ptr<INode>& removed) {
                Heard.push_back(listener + " -(" + sender.Id() + "," + IdOf(parent) + "," + removed->Id() + ")");
            }));
    }
};

Lines Ids(const std::vector<std::shared_ptr<INode>>& nodes) {
    Lines ids;
    for (const auto& node : nodes)
        ids.push_back(node->Id());
    return ids;
}

Lines Keys(const IStructuralNode& node) {
    Lines keys;
    for (const auto& entry : node.GetFlatChildren())
        keys.push_back(entry.first);
    return keys;
}

// Everything the tree keeps below node, as text: parent, children and catalogue of each node.
std::string Describe(const INode& node) {
    // A detached a > b > leaf gives "a^- [b ] {b leaf } (b^a [leaf ] {leaf } (leaf^b))": after the
    // caret the parent, in square brackets the direct children, in braces the catalogue keys, and
    // in round brackets each child described in turn.
    std::string text = node.Id() + "^" + IdOf(node.Parent());
    const auto* structural = dynamic_cast<const IStructuralNode*>(&node);
    if (!structural) return text;
    text += " [";
    for (const auto& child : structural->Children())
        text += child->Id() + " ";
    text += "] {";
    // An entry whose key is not its node's Id is marked, so the text also checks keys against
    // nodes.
    for (const auto& entry : structural->GetFlatChildren())
        text += entry.first + (entry.second->Id() == entry.first ? " " : "!mismatch ");
    text += "}";
    for (const auto& child : structural->Children())
        text += " (" + Describe(*child) + ")";
    return text;
}

// Root > a > b > leaf, with a recorder listening on the three structural nodes.
struct FixtureTree {
    std::shared_ptr<StructuralNode> Root = Make("Root");
    std::shared_ptr<StructuralNode> A = Make("a", Root);
    std::shared_ptr<StructuralNode> B = Make("b", A);
    std::shared_ptr<LeafNode> Leaf = MakeLeaf("leaf", B);
    AnnouncementRecorder Recorder;

    // Listening starts when the tree is complete, so Heard begins empty and each relay was
    // subscribed before the recorder. That fixes the order the tests expect on this tree: the
    // highest node's line comes first.
    FixtureTree() {
        Recorder.Listen(Root);
        Recorder.Listen(A);
        Recorder.Listen(B);
    }
};

class NodeTreeTest : public ::testing::Test {
protected:
    FixtureTree tree;
};

TEST_F(NodeTreeTest, BuildingFillsEveryCatalogueWithTheWholeSubtree) {
    EXPECT_EQ(Ids(tree.Root->Children()), (Lines{"a"}));
    EXPECT_EQ(Keys(*tree.Root), (Lines{"a", "b", "leaf"}));
    EXPECT_EQ(Ids(tree.A->Children()), (Lines{"b"}));
    EXPECT_EQ(Keys(*tree.A), (Lines{"b", "leaf"}));
    EXPECT_EQ(Keys(*tree.B), (Lines{"leaf"}));

    EXPECT_EQ(tree.Root->GetFlatChildren().Find("leaf"), tree.Leaf);
    EXPECT_EQ(tree.Root->GetFlatChildren().Find("b"), tree.B);
    EXPECT_FALSE(tree.Root->GetFlatChildren().Contains("Root")) << "no catalogue holds its own node";
    EXPECT_EQ(tree.Root->Parent(), nullptr);
    EXPECT_EQ(tree.A->Parent(), tree.Root);
    EXPECT_EQ(tree.Leaf->Parent(), tree.B);
    EXPECT_EQ(tree.B->Type(), NodeType::Structural);
    EXPECT_EQ(tree.Leaf->Type(), NodeType::Leaf);
}

TEST_F(NodeTreeTest, AnAddIsAnnouncedAtEveryLevelWithItsDirectParent) {
    auto x = MakeLeaf("x");
    ASSERT_TRUE(tree.B->AddChild(x));

    // b's first subscriber is a's relay, so the relayed announcements are heard before b's own.
    EXPECT_EQ(tree.Recorder.Heard, (Lines{"Root +(Root,b,x)", "a +(a,b,x)", "b +(b,b,x)"}));
    EXPECT_EQ(Keys(*tree.Root), (Lines{"a", "b", "leaf", "x"}));
    EXPECT_EQ(x->Parent(), tree.B);
}

TEST_F(NodeTreeTest, AttachingASubtreeAnnouncesTheChildThenItsDescendantsBeforeSettingItsParent) {
    auto s = Make("s");
    auto t = Make("t", s);
    MakeLeaf("u", t);
    std::vector<bool> parentSetDuringAnnouncement;
    tree.A->SubscribeChildNodeAdded(ChildNodeAddedEventHandler(
        nullptr, 0,
        [&](const IStructuralNode&, const std::shared_ptr<IStructuralNode>&, const std::shared_ptr<INode>&) {
            // The parent is looked at from inside each announcement, not after AddChild returns,
            // so a parent set too early is caught.
            parentSetDuringAnnouncement.push_back(s->Parent() != nullptr);
        }));

    ASSERT_TRUE(tree.A->AddChild(s));

    // Three nodes enter, from the top down, and each is heard at Root and then at a. The sender is
    // the listening node, while the second name is the direct parent of the node that entered. b
    // is not on the path and hears nothing.
    EXPECT_EQ(tree.Recorder.Heard, (Lines{"Root +(Root,a,s)", "a +(a,a,s)", "Root +(Root,s,t)", "a +(a,s,t)",
                                          "Root +(Root,t,u)", "a +(a,t,u)"}));
    EXPECT_EQ(parentSetDuringAnnouncement, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(s->Parent(), tree.A);
    EXPECT_EQ(Keys(*tree.Root), (Lines{"a", "b", "leaf", "s", "t", "u"}));

    // The relays now carry changes deep inside the new subtree up to the top.
    tree.Recorder.Heard.clear();
    MakeLeaf("v", t);
    EXPECT_EQ(tree.Recorder.Heard, (Lines{"Root +(Root,t,v)", "a +(a,t,v)"}));
    EXPECT_TRUE(tree.Root->GetFlatChildren().Contains("v"));
}

TEST_F(NodeTreeTest, MovingBetweenSiblingsAnnouncesAllDeparturesThenAllEntries) {
    // The two ways to move a node must give the same announcements and the same tree, so one body
    // checks both, each on a fresh tree.
    const std::vector<std::pair<std::string, std::function<bool(FixtureTree&, const std::shared_ptr<StructuralNode>&)>>>
        ways = {
            {"AddChild on the new parent", [](FixtureTree& t, const auto& c) { return c->AddChild(t.B); }},
            {"SetParent on the node", [](FixtureTree& t, const auto& c) { return t.B->SetParent(c); }},
        };
    for (const auto& [name, move] : ways) {
        SCOPED_TRACE(name);
        FixtureTree t;
        auto c = Make("c", t.Root);
        t.Recorder.Listen(c);
        t.Recorder.Heard.clear();

        ASSERT_TRUE(move(t, c));

        // b and then leaf depart as seen from Root and a, and only then do they enter as seen from
        // Root and c. The lines for leaf name b as its parent both times, since the subtree moves
        // as one piece.
        EXPECT_EQ(t.Recorder.Heard, (Lines{"Root -(Root,a,b)", "a -(a,a,b)", "Root -(Root,b,leaf)", "a -(a,b,leaf)",
                                           "Root +(Root,c,b)", "c +(c,c,b)", "Root +(Root,b,leaf)", "c +(c,b,leaf)"}));
        EXPECT_EQ(t.B->Parent(), c);
        EXPECT_TRUE(t.A->Children().empty());
        EXPECT_TRUE(t.A->GetFlatChildren().Empty());
        EXPECT_EQ(Keys(*c), (Lines{"b", "leaf"}));
        // b and leaf were taken out and put in again, so they now stand after c in Root's
        // catalogue.
        EXPECT_EQ(Keys(*t.Root), (Lines{"a", "c", "b", "leaf"}));

        // Only the new parent relays now: b's own recorder comes first, a hears nothing.
        t.Recorder.Heard.clear();
        // c's relay was subscribed during the move, after b's recorder, which is why b is heard
        // first this time.
        MakeLeaf("y", t.B);
        EXPECT_EQ(t.Recorder.Heard, (Lines{"b +(b,b,y)", "Root +(Root,b,y)", "c +(c,b,y)"}));
    }
}

TEST_F(NodeTreeTest, MovingUpWithinTheSameTreeIsNoDuplicate) {
    // Root's catalogue already holds b and leaf when b is offered. The ids come from the moving
    // subtree itself, so they must not be taken for duplicates.
    ASSERT_TRUE(tree.Root->AddChild(tree.B));

    EXPECT_EQ(Ids(tree.Root->Children()), (Lines{"a", "b"}));
    EXPECT_EQ(Keys(*tree.Root), (Lines{"a", "b", "leaf"}));
    EXPECT_TRUE(tree.A->GetFlatChildren().Empty());
    EXPECT_EQ(tree.B->Parent(), tree.Root);
}

TEST(NodeTreeRefusalTest, RefusedAddsAndParentWritesChangeNothingAndAnnounceNothing) {
    struct Case {
        std::string Name;
        // Returns the node offered; performs the refused operation through refuse.
        std::function<std::shared_ptr<INode>(FixtureTree&)> Offer;
        std::function<bool(FixtureTree&, const std::shared_ptr<INode>&)> Refuse;
    };
    // Names the receiver by member pointer and not by node, because each case gets its own
    // FixtureTree, built after this table.
    auto addTo = [](std::shared_ptr<StructuralNode> FixtureTree::*receiver) {
        return [receiver](FixtureTree& t, const std::shared_ptr<INode>& node) { return (t.*receiver)->AddChild(node); };
    };
    // A child does not keep its parent alive. Without this list Other would be freed when the
    // lambda returns, and its leaf would be offered as a free node, not as one of another tree.
    std::vector<std::shared_ptr<StructuralNode>> keepAlive;
    const std::vector<Case> cases = {
        {"the same child again", [](FixtureTree& t) { return std::shared_ptr<INode>(t.Leaf); }, addTo(&FixtureTree::B)},
        {"another node with a direct child's Id", [](FixtureTree&) { return std::shared_ptr<INode>(Make("b")); },
         addTo(&FixtureTree::A)},
        {"an Id already catalogued above", [](FixtureTree&) { return std::shared_ptr<INode>(MakeLeaf("leaf")); },
         addTo(&FixtureTree::A)},
        {"an Id of the tree, offered by a node of another tree",
         [&keepAlive](FixtureTree&) {
             auto other = Make("Other");
             keepAlive.push_back(other);
             return std::shared_ptr<INode>(MakeLeaf("a", other));
         },
         addTo(&FixtureTree::B)},
        {"a subtree hiding a duplicate deep down",
         [](FixtureTree&) {
             // Only s is returned; it owns t, and t owns the leaf, so the whole subtree survives
             // the lambda. The clash with the tree's own leaf lies two levels down.
             auto s = Make("s");
             MakeLeaf("leaf", Make("t", s));
             return std::shared_ptr<INode>(s);
         },
         addTo(&FixtureTree::Root)},
        {"a free subtree whose top shares its Id with a descendant",
         [](FixtureTree&) {
             // s may hold a descendant named s, since its catalogue leaves itself out. Under Root
             // both would need the key s.
             auto s = Make("s");
             MakeLeaf("s", s);
             return std::shared_ptr<INode>(s);
         },
         addTo(&FixtureTree::Root)},
        {"a node under itself", [](FixtureTree& t) { return std::shared_ptr<INode>(t.A); }, addTo(&FixtureTree::A)},
        {"an ancestor under its descendant", [](FixtureTree& t) { return std::shared_ptr<INode>(t.A); },
         addTo(&FixtureTree::B)},
        {"the top under its grandchild", [](FixtureTree& t) { return std::shared_ptr<INode>(t.Root); },
         addTo(&FixtureTree::B)},
        {"a parent that lists another node of this Id", [](FixtureTree&) { return std::shared_ptr<INode>(Make("b")); },
         [](FixtureTree& t, const std::shared_ptr<INode>& node) { return node->SetParent(t.A); }},
        {"a parent below the node itself", [](FixtureTree& t) { return std::shared_ptr<INode>(t.A); },
         [](FixtureTree& t, const std::shared_ptr<INode>& node) { return node->SetParent(t.B); }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FixtureTree t;
        std::shared_ptr<INode> offered = c.Offer(t);
        std::shared_ptr<IStructuralNode> offeredParent = offered->Parent();
        // Climbs to the top of whatever tree the offered node is in, so for the node from Other
        // the comparison covers that second tree too.
        auto topOf = [](std::shared_ptr<INode> node) {
            while (node->Parent())
                node = node->Parent();
            return node;
        };
        const std::string treeBefore = Describe(*t.Root);
        const std::string offeredBefore = Describe(*topOf(offered));

        EXPECT_FALSE(c.Refuse(t, offered));

        EXPECT_EQ(Describe(*t.Root), treeBefore);
        EXPECT_EQ(Describe(*topOf(offered)), offeredBefore);
        EXPECT_EQ(offered->Parent(), offeredParent);
        // The streamed text is evaluated only when the check fails, and then Heard has a first
        // entry.
        EXPECT_TRUE(t.Recorder.Heard.empty()) << t.Recorder.Heard.front();
    }
}

TEST_F(NodeTreeTest, OnlyTheTopMayShareItsIdWithANodeBelowIt) {
    // Root's Id is in no catalogue, so the key is free at b, a and Root.
    auto rootNamesake = MakeLeaf("Root");
    EXPECT_TRUE(tree.B->AddChild(rootNamesake));
    EXPECT_EQ(tree.Root->GetFlatChildren().Find("Root"), rootNamesake);
    EXPECT_FALSE(tree.B->AddChild(MakeLeaf("a"))) << "a is catalogued by Root";
}

TEST_F(NodeTreeTest, RemovalDetachesTheWholeSubtreeAndStopsItsRelays) {
    std::vector<std::shared_ptr<IStructuralNode>> parentDuringDepartures;
    tree.Root->SubscribeChildNodeRemoved(ChildNodeRemovedEventHandler(
        nullptr, 0,
        [&](const IStructuralNode&, const std::shared_ptr<IStructuralNode>&, const std::shared_ptr<INode>&) {
            // Three departures are announced, and during each of them a still has Root as its
            // parent; the link is cleared only afterwards. An add works likewise: the link is set
            // after the announcements.
            parentDuringDepartures.push_back(tree.A->Parent());
        }));

    ASSERT_TRUE(tree.Root->RemoveChild(tree.A));

    EXPECT_EQ(tree.Recorder.Heard, (Lines{"Root -(Root,Root,a)", "Root -(Root,a,b)", "Root -(Root,b,leaf)"}));
    EXPECT_EQ(parentDuringDepartures, (std::vector<std::shared_ptr<IStructuralNode>>(3, tree.Root)));
    EXPECT_TRUE(tree.Root->Children().empty());
    EXPECT_TRUE(tree.Root->GetFlatChildren().Empty());
    EXPECT_EQ(tree.A->Parent(), nullptr);
    EXPECT_EQ(Describe(*tree.A), "a^- [b ] {b leaf } (b^a [leaf ] {leaf } (leaf^b))");

    tree.Recorder.Heard.clear();
    // The relays inside the detached subtree go on working; only the one from a to Root is gone.
    MakeLeaf("z", tree.B);
    EXPECT_EQ(tree.Recorder.Heard, (Lines{"a +(a,b,z)", "b +(b,b,z)"}));
    EXPECT_FALSE(tree.Root->GetFlatChildren().Contains("z"));
}

TEST_F(NodeTreeTest, RemovingByAnImpostorOrAFreeNodeDoesNothing) {
    const std::string before = Describe(*tree.Root);
    // This node has the Id of a real child but is another object, so a child is matched by the
    // node and not by its Id alone.
    EXPECT_FALSE(tree.Root->RemoveChild(Make("a")));
    EXPECT_FALSE(tree.Root->RemoveChild(tree.B)) << "b is a grandchild, not a child";
    EXPECT_FALSE(tree.Root->RemoveChild(nullptr));
    EXPECT_TRUE(tree.Root->SetParent(nullptr)) << "a free node stays free";
    EXPECT_EQ(Describe(*tree.Root), before);
    EXPECT_TRUE(tree.Recorder.Heard.empty());
}

TEST_F(NodeTreeTest, WritingParentWithNullFreesTheNodeAndTheSameParentChangesNothing) {
    EXPECT_TRUE(tree.B->SetParent(tree.A));
    EXPECT_TRUE(tree.Recorder.Heard.empty());

    EXPECT_TRUE(tree.B->SetParent(nullptr));
    EXPECT_EQ(tree.Recorder.Heard, (Lines{"Root -(Root,a,b)", "a -(a,a,b)", "Root -(Root,b,leaf)", "a -(a,b,leaf)"}));
    EXPECT_EQ(tree.B->Parent(), nullptr);
    EXPECT_EQ(Keys(*tree.Root), (Lines{"a"}));
}

TEST_F(NodeTreeTest, CreationAddsTheChildrenInOrderThenJoinsTheParent) {
    auto e = MakeLeaf("e", tree.B);
    auto c1 = Make("c1");
    Make("d", c1);
    const auto& aChildren = tree.A->Children();
    const auto& aCatalog = tree.A->GetFlatChildren();
    tree.Recorder.Heard.clear();

    // c1 is free and e still sits under b, so e's departure is all that is heard while n collects
    // its children: n has no parent yet. When n joins a, it is announced first, followed by c1, d
    // and e.
    auto n = StructuralNode::Create("n", "name of n", "path-n", tree.A, {c1, e});

    EXPECT_EQ(tree.Recorder.Heard, (Lines{"Root -(Root,b,e)", "a -(a,b,e)", "b -(b,b,e)", "Root +(Root,a,n)",
                                          "a +(a,a,n)", "Root +(Root,n,c1)", "a +(a,n,c1)", "Root +(Root,c1,d)",
                                          "a +(a,c1,d)", "Root +(Root,n,e)", "a +(a,n,e)"}));
    EXPECT_EQ(Ids(n->Children()), (Lines{"c1", "e"}));
    EXPECT_EQ(Keys(*n), (Lines{"c1", "d", "e"}));
    EXPECT_EQ(n->Parent(), tree.A);
    EXPECT_EQ(e->Parent(), n);
    EXPECT_EQ(n->Name(), "name of n");
    EXPECT_EQ(n->PathPart(), "path-n");
    // The views handed out earlier show the change.
    EXPECT_EQ(Ids(aChildren), (Lines{"b", "n"}));
    // The six are b, leaf, n, c1, d and e; e was there before the move and is counted once.
    EXPECT_EQ(aCatalog.Count(), 6u);
}

TEST(NodeSubscriptionTest, SubscribersRunInOrderAndUnsubscribeDropsTheLatestEqualOne) {
    auto parent = Make("p");
    Lines calls;
    // Two owners with equal values: subscribers are told apart by address.
    const int ownerA = 0;
    const int ownerB = 0;
    auto handler = [&calls](const void* owner, std::uint64_t id, std::string label) {
        return ChildNodeAddedEventHandler(owner, id,
                                          [&calls, label](const IStructuralNode&,
                                                          const std::shared_ptr<IStructuralNode>&,
                                                          const std::shared_ptr<INode>&) { calls.push_back(label); });
    };
    parent->SubscribeChildNodeAdded(handler(&ownerA, 1, "A1 first"));
    parent->SubscribeChildNodeAdded(handler(&ownerB, 1, "B1"));
    parent->SubscribeChildNodeAdded(handler(&ownerA, 1, "A1 second"));
    parent->SubscribeChildNodeAdded(handler(&ownerA, 2, "A2"));

    // A running number keeps the ids different, since a second child with the same Id would be
    // refused and announce nothing.
    int added = 0;
    auto addOne = [&] {
        calls.clear();
        parent->AddChild(MakeLeaf("x" + std::to_string(++added)));
        return calls;
    };
    EXPECT_EQ(addOne(), (Lines{"A1 first", "B1", "A1 second", "A2"}));

    // Equality is subscriber and handler id; the callback given to unsubscribe plays no part.
    parent->UnsubscribeChildNodeAdded(ChildNodeAddedEventHandler(&ownerA, 1, nullptr));
    // The pair of owner A and id 1 was subscribed twice and the later one went; B1 shares the id
    // but not the owner.
    EXPECT_EQ(addOne(), (Lines{"A1 first", "B1", "A2"}));
    // The first call pairs a known owner with an id it did not use, the second a known id with no
    // owner; both halves must match.
    parent->UnsubscribeChildNodeAdded(ChildNodeAddedEventHandler(&ownerB, 2, nullptr));
    parent->UnsubscribeChildNodeAdded(ChildNodeAddedEventHandler(nullptr, 1, nullptr));
    EXPECT_EQ(addOne(), (Lines{"A1 first", "B1", "A2"})) << "no equal subscription, nothing dropped";
    parent->UnsubscribeChildNodeAdded(ChildNodeAddedEventHandler(&ownerA, 1, nullptr));
    EXPECT_EQ(addOne(), (Lines{"B1", "A2"}));
}

TEST(NodeSubscriptionTest, ChangesMadeDuringANotificationCountFromTheNextOne) {
    auto parent = Make("p");
    Lines calls;
    const int owner = 0;
    auto late = ChildNodeRemovedEventHandler(&owner, 2,
                                             [&](const IStructuralNode&, const std::shared_ptr<IStructuralNode>&,
                                                 const std::shared_ptr<INode>&) { calls.push_back("late"); });
    // The handler adds late and removes itself while it runs. It holds parent by reference, as a
    // shared_ptr kept in parent's own handler would keep parent alive.
    parent->SubscribeChildNodeRemoved(ChildNodeRemovedEventHandler(
        &owner, 1, [&](const IStructuralNode&, const std::shared_ptr<IStructuralNode>&, const std::shared_ptr<INode>&) {
            calls.push_back("first");
            parent->SubscribeChildNodeRemoved(late);
            parent->UnsubscribeChildNodeRemoved(ChildNodeRemovedEventHandler(&owner, 1, nullptr));
        }));
    auto x = MakeLeaf("x", parent);
    auto y = MakeLeaf("y", parent);

    parent->RemoveChild(x);
    EXPECT_EQ(calls, (Lines{"first"}));
    parent->RemoveChild(y);
    // By the second removal first is gone and late has its only turn.
    EXPECT_EQ(calls, (Lines{"first", "late"}));
}

// Counts the nodes alive, up in the constructor and down in the destructor, so the tests can see
// when a tree lets its nodes go.
class CountedNode : public StructuralNode {
public:
    static inline int Live = 0;
    explicit CountedNode(const std::string& id) : StructuralNode(id, id, id) { ++Live; }
    ~CountedNode() override { --Live; }
};

std::shared_ptr<CountedNode> MakeCounted(const std::string& id, const std::shared_ptr<IStructuralNode>& parent) {
    return StructuralNode::CreateAs<CountedNode>(parent, {}, id);
}

TEST(NodeLifetimeTest, ADroppedTreeAndADetachedSubtreeAreFreed) {
    CountedNode::Live = 0;
    auto root = MakeCounted("Root", nullptr);
    {
        // The local pointers end with this block, and from then on only the tree holds a, b, c and
        // d.
        auto a = MakeCounted("a", root);
        auto b = MakeCounted("b", a);
        MakeCounted("c", b);
        MakeCounted("d", root);
    }
    ASSERT_EQ(CountedNode::Live, 5);

    // Detaching a leaves a, b and c with no owner at all.
    root->RemoveChild(root->Children().front());
    // Root and d are left.
    EXPECT_EQ(CountedNode::Live, 2);

    root.reset();
    EXPECT_EQ(CountedNode::Live, 0);
}

TEST(NodeLifetimeTest, ANodeOutlivingItsTreeIsFreeAndStillUsable) {
    CountedNode::Live = 0;
    auto root = MakeCounted("Root", nullptr);
    auto a = MakeCounted("a", root);
    auto b = MakeCounted("b", a);
    // a stays alive here, because Root still owns it; it goes with Root on the next line, and b is
    // left through its own pointer.
    a.reset();
    root.reset();
    EXPECT_EQ(CountedNode::Live, 1);
    EXPECT_EQ(b->Parent(), nullptr);

    auto other = MakeCounted("Other", nullptr);
    ASSERT_TRUE(other->AddChild(b));
    MakeCounted("c", b);
    EXPECT_TRUE(other->GetFlatChildren().Contains("c"));
    // b is still held by its local pointer and c by b, so both last until b is released.
    other.reset();
    b.reset();
    EXPECT_EQ(CountedNode::Live, 0);
}

} // namespace
