/*
 * Checks GetCachedComponent, which looks up a component on an object and keeps the find in the
 * scene's ComponentCache service. The tests ask repeatedly while components are added and
 * destroyed in between, to show that a remembered answer does not outlive its component.
 */
#include "platform/events/ComponentCache.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
class CachedBase : public Component {
    ENGINE_COMPONENT(CachedBase, "Test.CachedBase")
};
class CachedDerived : public CachedBase {
    ENGINE_COMPONENT(CachedDerived, "Test.CachedDerived")
};

class ComponentCacheTest : public ::testing::Test {
protected:
    // The scene must be declared before the scope that makes it current: members are built in this
    // order and torn down in reverse.
    Scene scene;
    ScopedCurrentScene current{scene};
};

TEST_F(ComponentCacheTest, FindsDerivedTypesAndRemembersThem) {
    GameObject* object = scene.CreateGameObject("Holder");
    auto* derived = object->AddComponent<CachedDerived>();
    EXPECT_EQ(GetCachedComponent<CachedBase>(object), derived);
    EXPECT_EQ(GetCachedComponent<CachedDerived>(object), derived);
    // Entries are kept per requested type: base and derived both lead to the same component but
    // take two entries.
    EXPECT_EQ(scene.Service<ComponentCache>().Size(), 2u);
    EXPECT_EQ(GetCachedComponent<CachedBase>(object), derived);
    EXPECT_EQ(scene.Service<ComponentCache>().Size(), 2u);
}

TEST_F(ComponentCacheTest, NeverReturnsADestroyedComponent) {
    GameObject* object = scene.CreateGameObject("Holder");
    auto* first = object->AddComponent<CachedBase>();
    auto* second = object->AddComponent<CachedBase>();
    ASSERT_EQ(GetCachedComponent<CachedBase>(object), first);
    scene.DestroyImmediate(first);
    // The remembered first component is gone, so the lookup has to search the object again and
    // finds the second.
    EXPECT_EQ(GetCachedComponent<CachedBase>(object), second);
    scene.DestroyImmediate(second);
    EXPECT_EQ(GetCachedComponent<CachedBase>(object), nullptr);
}

TEST_F(ComponentCacheTest, AMissIsNotRememberedAndDeadObjectsGiveNothing) {
    GameObject* object = scene.CreateGameObject("Holder");
    // Were this null remembered, the component added next would not be found.
    EXPECT_EQ(GetCachedComponent<CachedBase>(object), nullptr);
    auto* added = object->AddComponent<CachedBase>();
    EXPECT_EQ(GetCachedComponent<CachedBase>(object), added);
    scene.DestroyImmediate(object);
    EXPECT_EQ(GetCachedComponent<CachedBase>(object), nullptr);
    EXPECT_EQ(GetCachedComponent<CachedBase>(nullptr), nullptr);
}
} // namespace

ENGINE_REGISTER(CachedBase)
ENGINE_REGISTER(CachedDerived)
