/*
 * Checks that the navigator can be added to a scene object by its type text and then links nodes
 * and reports depths.
 */
#include "tree/TreeNavigator.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using HierarchicalData::Implementations::TreeNavigator;

TEST(TreeNavigatorTest, IsASceneComponentMadeByItsTypeText) {
    Engine::Scene scene;
    auto* made =
        scene.CreateGameObject("Navigator")->AddComponentByName("HierarchicalData.Implementations.TreeNavigator");
    auto* navigator = dynamic_cast<TreeNavigator*>(made);
    // Fatal on purpose, because the calls below go through this pointer.
    ASSERT_NE(navigator, nullptr);
    navigator->CreateNode("Root");
    navigator->CreateNode("a");
    EXPECT_TRUE(navigator->AddChild("Root", "a"));
    EXPECT_EQ(navigator->FindNodeDepth("a"), 1);
    EXPECT_EQ(navigator->FindNodeDepth("missing"), 0);
}
