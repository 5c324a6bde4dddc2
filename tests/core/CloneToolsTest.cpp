/*
 * Checks how templates and data assets from a test resource folder become scene objects, and how
 * random choices among templates, enumeration values and spline points behave. The clone tests
 * compare world and local placement under a turned parent, which is where Instantiate and
 * InstantiateRandom differ. Random picks are repeated often enough to expose a wrong candidate or
 * a missing one, and the seed test also watches the engine's own random sequence.
 */
#include "core/CloneTools.h"
#include "core/BendraTools.h"
#include "core/EnumTools.h"
#include "core/ProgressSO.h"
#include "core/SfxEnum.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "platform/serializer/SceneLoader.h"
#include "platform/spline/Spline.h"

#include "support/ExpectNear.h"

#include "support/ScopedResourceRoot.h"

#include <gtest/gtest.h>

#include <set>

using namespace Engine;
using namespace Tarvik;

namespace {
class CloneToolsTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    // Declared first, so the resource folder is in place before the scene is built and stays until
    // the scene is gone.
    ScopedResourceRoot resourceRoot{TARVIK_TEST_DATA "/core/Resources"};
    Scene scene;
    ScopedCurrentScene current{scene};
};
} // namespace

TEST_F(CloneToolsTest, InstantiateStandsAtTheOriginOrUnderItsParentWithoutRotation) {
    Transform* alone = CloneTools::Instantiate<Transform>("Things/Crate");
    ASSERT_NE(alone, nullptr);
    ExpectNear(alone->Position(), {0, 0, 0});
    EXPECT_NEAR(alone->EulerAngles().y, 45, 1e-3) << "without a parent the template's rotation stays";
    EXPECT_TRUE(alone->gameObject()->ActiveInHierarchy());
    EXPECT_NE(alone->Find("Lid"), nullptr);

    Transform* parent = scene.CreateGameObject("Parent")->transform();
    parent->SetPosition({10, 0, 0});
    // The parent is moved and turned so that world and local values differ and a mix-up of the two
    // would show.
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    Transform* child = CloneTools::Instantiate<Transform>("Things/Crate", parent);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Parent(), parent);
    ExpectNear(child->Position(), {10, 0, 0});
    // The template's own 45 degrees are dropped and the parent's 90 are cancelled out, unlike in
    // the parentless case above.
    EXPECT_TRUE(child->Rotation() == Quaternion::Identity()) << "world rotation identity under a parent";
}

TEST_F(CloneToolsTest, InstantiateRandomPicksAmongTheTemplatesAndKeepsLocalValues) {
    Transform* parent = scene.CreateGameObject("Parent")->transform();
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    Transform* only = CloneTools::InstantiateRandom<Transform>("Single/Only", parent);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->gameObject()->Name(), "Only");
    ExpectNear(only->LocalPosition(), {0, 0, 0});
    // The 30 degrees are read locally; in world space the clone stands at 90 + 30 = 120.
    EXPECT_NEAR(only->LocalEulerAngles().y, 30, 1e-3) << "the template's rotation, relative to the parent";

    std::set<std::string> seen;
    // If both names are equally likely, 40 draws miss one of them about twice in 2^40 runs.
    for (int i = 0; i < 40; ++i)
        seen.insert(CloneTools::InstantiateRandom<Transform>("Things")->gameObject()->Name());
    EXPECT_EQ(seen, (std::set<std::string>{"Barrel", "Crate"}));

    EXPECT_EQ(CloneTools::InstantiateRandom<Transform>("Nothing/Here"), nullptr);
    EXPECT_EQ(CloneTools::Instantiate<Transform>("Things/Missing"), nullptr);
}

TEST_F(CloneToolsTest, InstantiateRandomMatchesWholeNamesOnly) {
    // Twenty draws give a longer name that merely begins with Map1 repeated chances to appear,
    // should matching go by prefix.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(CloneTools::InstantiateRandom<Transform>("Maps/Map1")->gameObject()->Name(), "Map1");
}

TEST_F(CloneToolsTest, MissingEditorDataIsReportedWhenTheSceneLoads) {
    // Earlier messages are cleared so that the errors found below come from this load. The load
    // itself still succeeds: an unset field is reported, not treated as a failure.
    Log::ClearCapture();
    ASSERT_TRUE(SceneLoader::Load("Scenes/MissingData", scene).Ok());
    EXPECT_TRUE(Log::Contains(LogLevel::Error,
                              "Scenes/MissingData.json: Managers/Etc: Tarvik.SceneEtcManager.EmptyPlane is not set"));
    EXPECT_TRUE(Log::Contains(
        LogLevel::Error, "Scenes/MissingData.json: Managers/Audio: Tarvik.AudioManager.SfxAudioSources is not set"));
}

TEST_F(CloneToolsTest, DataAssetsLoadWithTheirStoredFields) {
    auto progress = Resources::Load<ProgressSO>("Data/Progress");
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->Sprites.size(), 2u);
    EXPECT_EQ(progress->Sprites[0], progress->Sprites[1]) << "one shared sprite asset";
    EXPECT_NE(progress->Sprites[0], nullptr);
}

TEST(EnumToolsTest, EveryDeclaredValueCanComeUp) {
    std::set<SfxEnum> seen;
    // With four equally likely values, 400 draws practically never leave one out.
    for (int i = 0; i < 400; ++i)
        seen.insert(EnumTools::GetRandomEnumValue<SfxEnum>());
    EXPECT_EQ(seen.size(), 4u);
}

TEST(EnumToolsTest, ASeedRepeatsTheDrawsWithoutTouchingTheEngineSource) {
    auto draws = [](uint64_t seed) {
        Random::InitState(seed);
        std::vector<SfxEnum> values;
        for (int i = 0; i < 40; ++i)
            values.push_back(EnumTools::GetRandomEnumValue<SfxEnum>());
        // The engine number is drawn after the 40 enumeration values, so it would change if they
        // had used up any of the engine's sequence.
        return std::make_pair(values, Random::Range(0, 1 << 30));
    };
    const auto first = draws(11);
    EXPECT_EQ(draws(11), first);
    EXPECT_NE(draws(12).first, first.first);
    // The same seed with no enumeration draws in between must give the same engine number as the
    // first run.
    Random::InitState(11);
    EXPECT_EQ(Random::Range(0, 1 << 30), first.second) << "the enumeration draws left the engine's sequence alone";
}

TEST(BendraToolsTest, RandomPointsLieOnTheSplineInItsOwnSpace) {
    Scene scene;
    auto* spline = scene.CreateWithComponent<Spline>("Path");
    // The offset separates the two spaces: points returned in world space would have x from 100 to
    // 110 and break the upper bound.
    spline->transform()->SetPosition({100, 0, 0});
    spline->SetType(SplineType::Linear);
    spline->AddPoints({{0, 0, 0}, {10, 0, 0}});
    for (int i = 0; i < 50; ++i) {
        Vector3 p = BendraTools::GetRandomPosFromSpline(spline);
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LE(p.x, 10.0f);
        EXPECT_EQ(p.z, 0.0f);
    }
}
