// The makers' test components, as a development scene would run them.
#include "devtools/LogTests.h"
#include "devtools/SceneViewTests.h"
#include "devtools/SingleTest.h"
#include "devtools/UpgradeTests.h"
#include "islands/IslandTemplateCheck.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Gizmos.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/JsonSerializer.h"
#include "population/VisualUpgradeBranchIE.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace {

using json = nlohmann::json;

// Returns the captured texts whatever their level and empties the capture, so the next call sees
// just the lines written since. An error left in the capture would therefore show up in the result
// too.
std::vector<std::string> InfoLines() {
    std::vector<std::string> lines;
    for (const Engine::LogLine& line : Engine::Log::Captured())
        lines.push_back(line.Text);
    Engine::Log::ClearCapture();
    return lines;
}

TEST(TestComponentsTest, ConvertNameFollowsTheInvariantRulesWhateverTheLocale) {
    // Parts before the last underscore are put in title case and joined, and empty ones vanish
    // ("A__B" gives "AB"). The last part is read as a number, which drops leading zeros ("007"
    // gives 7) and turns an empty part into 0 ("A_" gives "A0"); if it is no number it stays as it
    // is, hence "IceCreamSHOP". A name without an underscore is returned unchanged.
    const struct {
        const char* In;
        const char* Out;
    } cases[] = {{"WORD_WORD_007", "WordWord7"},
                 {"ABC_000", "Abc0"},
                 {"ICE_CREAM_SHOP", "IceCreamSHOP"},
                 {"SINGLE", "SINGLE"},
                 {"A_", "A0"},
                 {"A__B", "AB"},
                 {"", ""},
                 {"   ", "   "},
                 {"IRIS_INDIGO_01", "IrisIndigo1"}};
    // A Turkish locale must not turn I into a dotless i.
    const bool turkish = std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
    // The locale may not be installed on the machine; the table is then checked under the locale
    // already in force, and the failure text shows which of the two it was.
    for (const auto& test : cases)
        EXPECT_EQ(Tarvik::RenameGo::ConvertName(test.In), test.Out) << test.In << (turkish ? " (tr_TR)" : "");
    // The locale belongs to the whole process, so it is put back for the tests that run later.
    std::setlocale(LC_ALL, "C");
}

TEST(TestComponentsTest, LoggingComponentsWriteTheirLines) {
    Engine::Scene scene("Dev");
    Engine::ScopedCurrentScene current(scene);
    Engine::Log::ClearCapture();
    scene.CreateWithComponent<Tarvik::RenameGo>("Rename")->Do();
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"58, "});

    auto* draws = scene.CreateWithComponent<Tarvik::DoWhileTest>("DoWhile");
    // The number is drawn at random, so forty fixed seeds sample the range of 50 to 99 and keep a
    // failure repeatable.
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        Engine::Random::InitState(seed);
        draws->Vexo();
        const std::vector<std::string> lines = InfoLines();
        ASSERT_EQ(lines.size(), 1u);
        const int number = std::stoi(lines[0]);
        EXPECT_TRUE(number >= 50 && number <= 99) << number;
        // std::stoi ignores whatever follows the digits, so the line is rebuilt from the number to
        // check its exact form.
        EXPECT_EQ(lines[0], std::to_string(number) + ", ");
    }

    auto* guid = scene.CreateWithComponent<Tarvik::PrivateTest>("Private");
    // Reset fills Test with an id, which Do then logs; the expected line is built from the field
    // because the id is not known beforehand.
    guid->Reset();
    EXPECT_TRUE(Tarvik::IslandTemplateCheck::IsWellFormedId(guid->Test)) << guid->Test;
    guid->Do();
    EXPECT_EQ(InfoLines(), std::vector<std::string>{guid->Test + ", "});
}

TEST(TestComponentsTest, ASecondSingleTestLosesItsComponentOnly) {
    Engine::Scene scene("Dev");
    Engine::ScopedCurrentScene current(scene);
    Engine::Log::ClearCapture();
    auto* first = scene.CreateWithComponent<Tarvik::SingleTest>("A");
    // The object is taken from the returned component at once, because the component is expected
    // to be gone from it afterwards while the object itself lives on.
    Engine::GameObject* b = scene.CreateWithComponent<Tarvik::SingleTest>("B")->gameObject();
    EXPECT_TRUE(Engine::Log::Contains(Engine::LogLevel::Error,
                                      "Another instance of Tarvik.SingleTest is already exist! Destroying self..."));
    EXPECT_EQ(b->GetComponent<Tarvik::SingleTest>(), nullptr);
    EXPECT_TRUE(b->IsAlive());
    // Drops the error about the second instance, which InfoLines would otherwise return along with
    // the line of the first.
    Engine::Log::ClearCapture();
    first->Vexo();
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"alooo, "});
}

TEST(TestComponentsTest, BigNumberBuysOnlyWhileTheTotalStrictlyExceedsTheCost) {
    Engine::Scene scene("Dev");
    auto* test = scene.CreateWithComponent<Tarvik::BigNumberTest>("Big");
    // Both amounts are decimal texts. Do subtracts the cost and counts one upgrade for a purchase,
    // so four calls starting from 90 buy twice and leave 30, which equals the cost and is not
    // enough.
    test->total = "90";
    test->upgradeCost = "30";
    for (int i = 0; i < 4; ++i)
        test->Do();
    EXPECT_EQ(test->total, "30") << "90 > 30, 60 > 30, then 30 > 30 twice false";
    EXPECT_EQ(test->currentUpgrade, 2);
    test->total = "10.5";
    test->upgradeCost = "0.25";
    test->Do();
    EXPECT_EQ(test->total, "10.25");
    // A total that cannot be read as a number buys nothing: the count stays at 3, two purchases
    // from the first part and one from 10.5.
    test->total = "not a number";
    test->Do();
    EXPECT_EQ(test->currentUpgrade, 3);
}

TEST(TestComponentsTest, EmptyBranchesGetOneCustomerOnce) {
    Engine::Scene scene("Dev");
    json branches = json::array();
    json refs = json::array();
    // Branches 0, 2 and 4 start empty and are the ones to be filled; the other two must keep their
    // entries, including the "_" in branch 3.
    const std::vector<json> start = {json::array(), {"Car"}, json::array(), {"Boat", "_"}, json::array()};
    // Branch i gets the id 10 + i, and the same id goes into refs, so the root component can name
    // its five branches before the children that carry them appear in the tree.
    for (int i = 0; i < 5; ++i) {
        branches.push_back({{"name", "Branch" + std::to_string(i)},
                            {"components",
                             {{{"type", "Tarvik.VisualUpgradeBranchIE"},
                               {"id", 10 + i},
                               {"fields", {{"VisualUpgradeTypes", start[static_cast<std::size_t>(i)]}}}}}}});
        refs.push_back({{"ref", 10 + i}});
    }
    // The references run from the test component to the building (1), from there to its root (2)
    // and on to the branches (10 to 14). The null beside the building stands for an empty slot in
    // the list, which Do has to pass over.
    const json building = {
        {"name", "Building"},
        {"components",
         {{{"type", "Tarvik.Building"}, {"id", 1}, {"fields", {{"VisualUpgradeRootIE", {{"ref", 2}}}}}},
          {{"type", "Tarvik.VisualUpgradeRootIE"}, {"id", 2}, {"fields", {{"VisualUpgradeBranches", refs}}}},
          {{"type", "Tarvik.BuildingNameEnumTest"}, {"fields", {{"Buildings", {{{"ref", 1}}, nullptr}}}}}}},
        {"children", branches}};
    const Engine::TreeLoadResult loaded =
        Engine::JsonSerializer::LoadObjects(building, scene, "test", Engine::DataChecks::Skip);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error->ToString();
    auto* test = loaded.Roots[0]->GetComponent<Tarvik::BuildingNameEnumTest>();
    // The branches come back in the order of the children, which is what lets index i be compared
    // with expected[i].
    const auto found = loaded.Roots[0]->GetComponentsInChildren<Tarvik::VisualUpgradeBranchIE>(true);
    using enum Tarvik::VisualUpgradeType;
    const std::vector<std::vector<Tarvik::VisualUpgradeType>> expected = {
        {Customer}, {Car}, {Customer}, {Boat, _}, {Customer}};
    // The second run finds no empty branch any more, so a Customer added without looking at the
    // entries would show up here as a duplicate.
    for (int run = 0; run < 2; ++run) {
        test->Do();
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(found[i]->Entries(), expected[i]) << "run " << run << ", branch " << i;
    }
}

TEST(TestComponentsTest, SceneViewComponentsPlaceRotateAndCast) {
    Engine::Scene scene("Dev");
    Engine::ScopedCurrentScene current(scene);
    // The camera stays at the origin and finds its role through the tag; the box is put 20 ahead
    // of it on the z axis for the cast further down.
    Engine::Camera* camera = scene.CreateWithComponent<Engine::Camera>("Main Camera");
    camera->gameObject()->SetTag("MainCamera");
    scene.CreateWithComponent<Engine::BoxCollider>("RayTarget")->transform()->SetPosition({0, 0, 20});

    auto* source = scene.CreateGameObject("Source");
    auto* placed = scene.CreateWithComponent<Tarvik::DirectionPositionTest>("Placed");
    // The source is unrotated at the origin and faces +z, so a distance of 3 puts the object
    // behind it, at z = -3.
    placed->source = source->transform();
    placed->distance = 3;
    placed->OnValidate();
    EXPECT_EQ(placed->transform()->Position(), Engine::Vector3(0, 0, -3));

    auto* rotated = scene.CreateGameObject("SubMain");
    // The roll of 30 is there to be removed: once the gizmos are drawn, pitch 10 and yaw 20 remain
    // and z is 0.
    rotated->transform()->SetEulerAngles({10, 20, 30});
    scene.CreateWithComponent<Tarvik::BendraRotTest>("Rot")->subMain = rotated->transform();

    auto* airline = scene.CreateWithComponent<Tarvik::AirlineTest>("Airline");
    airline->t0 = scene.CreateGameObject("T0")->transform();
    airline->t1 = scene.CreateGameObject("T1")->transform();
    // For each seed the first point lies on a level circle of radius 100 around the origin and the
    // second exactly opposite. The length is compared with a tolerance because it comes from
    // rounded coordinates.
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        Engine::Random::InitState(seed);
        airline->Do();
        EXPECT_EQ(airline->t1->Position(), airline->t0->Position() * -1.0f);
        EXPECT_NEAR(airline->t0->Position().Magnitude(), 100.0f, 1e-3f);
        EXPECT_EQ(airline->t0->Position().y, 0.0f);
    }
    scene.CreateWithComponent<Tarvik::RaycastTest>("Ray");
    // The cast follows the camera's view direction (+z), so it reaches the box ahead of it.
    Engine::Log::ClearCapture();
    // Drawing the gizmos is what makes these components act: it levels the rotated object and
    // performs the cast. The angles, the drawn line and the log are therefore read after this
    // call.
    const std::vector<Engine::GizmoCommand> drawn = Engine::Gizmos::DrawScene(scene);
    const Engine::Vector3 euler = rotated->transform()->EulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 20.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    // One command in the whole scene means that the cast alone draws; the other components change
    // transforms without leaving a line.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].Shape, Engine::GizmoShape::DebugLine);
    EXPECT_EQ(drawn[0].Color, Engine::Color::White());
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"RayTarget"});
}

} // namespace
