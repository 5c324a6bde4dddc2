/*
 * Loads templates, data assets and scenes by resource path and checks matching, caching, refusal
 * and the order in which a scene becomes active. The fixture points the resource root at the test
 * data; one test replaces it for its own scope with a temporary folder. Templates stay inert in a
 * scene of their own, while SceneLoader builds into the scene it is given and activates the
 * objects afterwards. A refused load gives null or an error and adds nothing to the game scene.
 */
#include "SerializerTestTypes.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "platform/serializer/SceneLoader.h"

#include "support/ScopedResourceRoot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;
using namespace SerializerTest;
namespace fs = std::filesystem;

namespace {
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    ScopedResourceRoot resourceRoot{ResourceRoot()};
};

// Keeps the order of the input, so comparing the result also checks the order of the loaded
// objects.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (GameObject* object : objects)
        names.push_back(object->Name());
    return names;
}

TEST_F(ResourcesTest, PathsMatchWholeNamesOnly) {
    GameObject* map1 = Resources::Load<GameObject>("Maps/Map1");
    ASSERT_TRUE(map1);
    EXPECT_EQ(map1->Name(), "Map1");
    // "Maps/Map" begins both file names and must match neither; likewise Map1 must not bring in
    // Map10, and "Map" must not open the folder Maps.
    EXPECT_EQ(Resources::Load<GameObject>("Maps/Map"), nullptr);
    EXPECT_EQ(Names(Resources::LoadAll("Maps/Map1")), (std::vector<std::string>{"Map1"}));
    EXPECT_EQ(Names(Resources::LoadAll("Maps")), (std::vector<std::string>{"Map1", "Map10"}));
    EXPECT_TRUE(Resources::LoadAll("Map").empty());
}

TEST_F(ResourcesTest, TemplatesAreCachedInertAndHiddenFromTheGameScene) {
    Scene game;
    ScopedCurrentScene current{game};
    GameObject* first = Resources::Load<GameObject>("Templates/Everything");
    ASSERT_TRUE(first);
    // A second load returns the same object, and asking for a component type returns the one on
    // that cached object, so a change made to it would show in later loads.
    EXPECT_EQ(Resources::Load<GameObject>("Templates/Everything"), first);
    EXPECT_EQ(Resources::Load<Everything>("Templates/Everything"), first->GetComponent<Everything>());
    EXPECT_EQ(&first->GetScene(), &Resources::TemplateScene());
    EXPECT_TRUE(first->Inert());
    EXPECT_FALSE(first->GetComponent<Everything>()->WasWoken());
    EXPECT_EQ(game.FindObjectOfType<Everything>(true), nullptr);
    // The template is built in another scene, so the current scene must still be the game's
    // afterwards.
    EXPECT_EQ(Scene::Current(), &game);
}

TEST_F(ResourcesTest, DataAssetsAreSharedAndSkippedByLoadAll) {
    auto settings = Resources::Load<Settings>("Data/Settings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Names, (std::vector<std::string>{"north", "south"}));
    EXPECT_EQ(Resources::Load<Settings>("Data/Settings"), settings);
    EXPECT_TRUE(Resources::LoadAll("Data").empty());
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
    // Refusal goes by spelling, not only by where a path ends up: "Maps/../Maps/Map1" would land
    // on an existing file inside the root and is refused all the same.
    for (const char* path : {"../Resources/Maps/Map1", "Maps/../Maps/Map1", "/etc/hostname", "Maps\\Map1", "",
                             "Maps//Map1", "./Maps/Map1"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Resources::Resolve(path, ".json").File);
        EXPECT_FALSE(Resources::Resolve(path, ".json").Error.empty());
        EXPECT_EQ(Resources::Load<GameObject>(path), nullptr);
    }
    EXPECT_TRUE(Resources::LoadAll("..").empty());
    // "Maps/Map1" followed by a NUL and more: the file system would see only the part before the NUL.
    const std::string withNul("Maps/Map1\0.txt", 14);
    // The string was built with its length, 9 + 1 + 4 = 14, because the literal alone would end at
    // the NUL and give the valid path "Maps/Map1".
    EXPECT_EQ(Resources::Resolve(withNul, ".json").Error, "a resource path holding a NUL character");
    EXPECT_EQ(Resources::Load<GameObject>(withNul), nullptr);
}

TEST_F(ResourcesTest, SymlinksLeadingOutOfTheRootAreRefused) {
    const Testing::TempFolder scratchBase("tarvik-resources-symlink");
    const std::filesystem::path base = scratchBase.Path();
    fs::remove_all(base);
    fs::create_directories(base / "root");
    std::ofstream(base / "outside.json") << R"({"name": "Outside"})";
    std::ofstream(base / "root" / "Inside.json") << R"({"name": "Inside"})";
    fs::create_symlink(base / "outside.json", base / "root" / "Escape.json");
    ScopedResourceRoot symlinkRoot(base / "root");

    EXPECT_TRUE(Resources::Load<GameObject>("Inside"));
    // The link's target exists and holds an object, so null here comes from the refusal and not
    // from a missing file.
    EXPECT_EQ(Resources::Load<GameObject>("Escape"), nullptr);
    EXPECT_NE(Resources::Resolve("Escape", ".json").Error.find("outside the resource root"), std::string::npos);
    EXPECT_EQ(Names(Resources::LoadAll("")), (std::vector<std::string>{"Inside"}));
    fs::remove_all(base);
}

TEST_F(ResourcesTest, SceneLoaderActivatesAfterTheWholeFileIsBuilt) {
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    SceneLoadResult result = SceneLoader::Load("Scenes/Game", scene);
    ASSERT_TRUE(result.Ok()) << result.Message();
    ASSERT_EQ(Names(result.Roots), (std::vector<std::string>{"First", "Second"}));
    auto* linker = result.Roots[0]->GetComponent<Linker>();
    EXPECT_EQ(linker->Enables, 1);
    // Linker sits on First and refers to Second, the later root; it finds Second alive when
    // enabled because activation waits until both are built.
    EXPECT_TRUE(linker->OutsideAliveAtEnable);
    EXPECT_EQ(linker->Outside.Get(), result.Roots[1]);
    EXPECT_TRUE(result.Roots[1]->ActiveInHierarchy());
    runner.StepFrames(1);
    EXPECT_TRUE(linker->WasStarted());

    SceneLoadResult missing = SceneLoader::Load("Scenes/Nowhere", scene);
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Message(), "Scenes/Nowhere.json: no such resource");
    SceneLoadResult refused = SceneLoader::Load("Bad/BadRef", scene);
    EXPECT_FALSE(refused.Ok());
    // The count is still that of the first load, so neither failed load left anything behind.
    EXPECT_EQ(scene.ObjectCount(), 2u);

    const int wakes = Checked::Wakes;
    SceneLoadResult checked = SceneLoader::Load("Bad/CheckedNegative", scene);
    EXPECT_EQ(checked.Message(), "Bad/CheckedNegative.json: Map1/Buildings/House3: SerializerTest.Checked.min: must "
                                 "not be negative");
    EXPECT_TRUE(checked.Roots.empty());
    EXPECT_EQ(Checked::Wakes, wakes);
    // One more frame lets any deferred work run; the refused objects must not show up then either.
    runner.StepFrames(1);
    EXPECT_EQ(scene.ObjectCount(), 2u);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Scene refused: " + checked.Message()));
}

} // namespace
