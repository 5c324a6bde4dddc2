/*
 * Loads object trees and data assets from JSON, saves them back and checks the values, the error
 * details and what is left in the scene. The fixture supplies a resource root and an empty log
 * capture for each test, plus helpers that read a file or wrap one component's fields in a tree. A
 * tree load returns the roots, the ids used by the file and, on failure, an error with file,
 * object path, component, field and message. Refused loads must leave no objects behind, and
 * loaded trees stay inert, so their components do not wake.
 */
#include "SerializerTestTypes.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/JsonSerializer.h"
#include "platform/serializer/Resources.h"

#include "support/ScopedResourceRoot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;
using namespace SerializerTest;
using json = nlohmann::json;

namespace {
class JsonSerializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The capture is shared by the process; tests that count its entries would otherwise see
        // those of earlier tests.
        Log::ClearCapture();
    }
    ScopedResourceRoot resourceRoot{ResourceRoot()};

    // A failed read is recorded as a test failure but does not stop the test; the caller then gets
    // a null JSON value. The framework's fatal asserts cannot be used in a function that returns a
    // value.
    json ReadResource(const std::string& path) {
        std::string error;
        auto document = JsonSerializer::ReadFile(ResourceRoot() + "/" + path, error);
        EXPECT_TRUE(document) << error;
        return document.value_or(json());
    }

    // One Everything component loaded from a fields object written in the test.
    TreeLoadResult LoadFields(Scene& scene, const json& fields) {
        // The extra braces around the component make a list with one object in it. A braced list
        // becomes a JSON object only when each element is a pair that starts with a string.
        json tree = {{"name", "Probe"}, {"components", {{{"type", "SerializerTest.Everything"}, {"fields", fields}}}}};
        return JsonSerializer::LoadObjects(tree, scene, "probe.json");
    }
};

TEST_F(JsonSerializerTest, LoadsEveryFieldKind) {
    Scene tool("Tool");
    TreeLoadResult result = JsonSerializer::LoadFile(ResourceRoot() + "/Templates/Everything.json", tool);
    // The message is evaluated only if the check fails, so Error is not dereferenced after a
    // successful load.
    ASSERT_TRUE(result.Ok()) << result.Error->ToString();
    ASSERT_EQ(result.Roots.size(), 1u);
    GameObject* island = result.Roots[0];
    GameObject* house = island->transform()->GetChild(0)->gameObject();
    auto* all = island->GetComponent<Everything>();
    auto* linker = house->GetComponent<Linker>();
    ASSERT_TRUE(all && linker);

    EXPECT_EQ(island->Tag(), "Ground");
    EXPECT_EQ(island->Layer(), 3);
    EXPECT_EQ(island->transform()->LocalPosition(), Vector3(1, 2.5f, -3));
    EXPECT_EQ(island->transform()->LocalScale(), Vector3(2, 2, 0.5f));
    EXPECT_FALSE(house->ActiveSelf());
    EXPECT_FALSE(linker->Enabled());

    EXPECT_EQ(all->Count, -7);
    EXPECT_TRUE(all->Flag);
    EXPECT_FLOAT_EQ(all->Speed, 0.1f);
    EXPECT_EQ(all->Title, "Grass \"isle\"");
    EXPECT_EQ(all->V2, Vector2(1.5f, -2));
    EXPECT_EQ(all->Tint, Color(1, 0.5f, 0.25f, 0.75f));
    EXPECT_EQ(all->Kind, Biome::Sand);
    // These references must point at the objects and components built by this same load, house
    // being a child of the object that refers to it.
    EXPECT_EQ(all->Target.Get(), house);
    EXPECT_EQ(all->LinkerRef.Get(), linker);
    ASSERT_TRUE(all->Config);
    EXPECT_EQ(all->Config->Speed, 4);
    EXPECT_EQ(all->Config->Path(), "Data/Settings");
    EXPECT_EQ(all->Numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(all->Levels.size(), 2u);
    EXPECT_EQ(all->Levels[0].Marker.Get(), house);
    EXPECT_FALSE(all->Levels[1].Marker);
    EXPECT_EQ(all->Pairs[0].Key, "b");
    EXPECT_EQ(all->Costs, (std::map<Biome, int>{{Biome::Grass, 5}, {Biome::Snow, 9}}));
    EXPECT_EQ(all->Named.at("island").Get(), island);
    EXPECT_EQ(all->Grid, (std::vector<std::vector<float>>{{1, 2}, {0.5f}, {}}));
    EXPECT_EQ(linker->Self.Get(), linker);
    EXPECT_EQ(linker->ChildTransform.Get(), house->transform());
    EXPECT_EQ(linker->Outside.Get(), island);

    // Inert: loading ran no lifecycle.
    EXPECT_FALSE(all->WasWoken());
    EXPECT_FALSE(linker->WasWoken());
    EXPECT_EQ(linker->Enables, 0);
}

TEST_F(JsonSerializerTest, RoundTripKeepsTheFileAndIsStable) {
    Scene tool("Tool");
    const json original = ReadResource("Templates/Everything.json");
    TreeLoadResult first = JsonSerializer::LoadObjects(original, tool, "Everything.json");
    ASSERT_TRUE(first.Ok()) << first.Error->ToString();

    // With the file's own ids the saved tree is the file itself.
    EXPECT_EQ(JsonSerializer::SaveObject(*first.Roots[0], &first.Ids), original);

    // Without them ids are renumbered, and saving what was loaded from a save gives the same text again.
    const json saved = JsonSerializer::SaveObject(*first.Roots[0]);
    TreeLoadResult second = JsonSerializer::LoadObjects(saved, tool, "saved.json");
    ASSERT_TRUE(second.Ok()) << second.Error->ToString();
    EXPECT_EQ(JsonSerializer::ToText(JsonSerializer::SaveObject(*second.Roots[0])), JsonSerializer::ToText(saved));
    // "home" must lead to the child in the second tree, which shows that references follow their
    // objects through the renumbering.
    EXPECT_EQ(second.Roots[0]->GetComponent<Everything>()->Named.at("home").Get(),
              second.Roots[0]->transform()->GetChild(0)->gameObject());
    // A reference dropped while saving leaves a log entry, so an empty capture means that none was
    // lost.
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(JsonSerializerTest, ToolSavesToAFileAndReadsItBack) {
    Scene tool("Tool");
    TreeLoadResult loaded = JsonSerializer::LoadFile(ResourceRoot() + "/Templates/Everything.json", tool);
    ASSERT_TRUE(loaded.Ok());
    // Changes the loaded list before saving, so the reread shows that the edited object was
    // written and not a copy of the source file.
    loaded.Roots[0]->GetComponent<Everything>()->Numbers.push_back(42);
    const Testing::TempFolder scratch("tarvik-serializer");
    const auto file = scratch.Path() / "tool.json";
    ASSERT_FALSE(JsonSerializer::WriteFile(file, JsonSerializer::SaveObjects({loaded.Roots[0]}, &loaded.Ids)));

    Scene again("Again");
    TreeLoadResult reread = JsonSerializer::LoadFile(file, again);
    std::filesystem::remove(file);
    ASSERT_TRUE(reread.Ok()) << reread.Error->ToString();
    EXPECT_EQ(reread.Roots[0]->GetComponent<Everything>()->Numbers, (std::vector<int>{1, 2, 3, 42}));
}

TEST_F(JsonSerializerTest, RefusedTemplatesNameFileObjectAndFieldAndBuildNothing) {
    // Component and Field are the exact place expected in the error; an empty string means that
    // the error must leave that part blank. An unknown type gives no component to name, and a
    // check that throws gives no field.
    struct Case {
        const char* File;
        const char* Component;
        const char* Field;
        const char* MessagePart;
    };
    // Field paths start at the component's fields and count list entries from zero: levels[1].cost
    // is the cost of the second level. For an unknown type the path starts at the object instead,
    // as in components[0].type.
    const Case cases[] = {
        {"Bad/UnknownField", "SerializerTest.Everything", "sped", "unknown field"},
        {"Bad/UnknownType", "", "components[0].type", "unknown component type 'SerializerTest.Nope'"},
        {"Bad/BadRef", "SerializerTest.Linker", "child", "id 99"},
        {"Bad/WrongValue", "SerializerTest.Everything", "count", "expected a whole number, got a string"},
        {"Bad/NestedWrongValue", "SerializerTest.Everything", "levels[1].cost", "got a fractional number"},
        {"Bad/RefOfWrongType", "SerializerTest.Everything", "linker", "no component that fits"},
        {"Bad/UnknownEnumName", "SerializerTest.Everything", "biome", "unknown value 'Lava'"},
        {"Bad/CheckedNegative", "SerializerTest.Checked", "min", "must not be negative"},
        {"Bad/CheckedMissingChild", "SerializerTest.Checked", "needsChild", "no child named 'Door'"},
        {"Bad/CheckedThrows", "SerializerTest.Checked", "", "its check failed: unlucky"},
    };
    // The counter is shared by all Checked components, so only its change during this test means
    // anything, not its absolute value.
    const int wakes = Checked::Wakes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        // Taken anew for each file; an unchanged count after the refusal means that no part of the
        // tree stayed in the template scene.
        const size_t before = Resources::TemplateScene().ObjectCount();
        TreeLoadResult result = Resources::TryLoadTemplate(c.File);
        ASSERT_FALSE(result.Ok());
        EXPECT_TRUE(result.Roots.empty());
        EXPECT_EQ(result.Error->File, std::string(c.File) + ".json");
        EXPECT_EQ(result.Error->ObjectPath, "Map1/Buildings/House3");
        EXPECT_EQ(result.Error->Component, c.Component);
        EXPECT_EQ(result.Error->Field, c.Field);
        EXPECT_NE(result.Error->Message.find(c.MessagePart), std::string::npos) << result.Error->Message;
        EXPECT_NE(result.Error->ToString().find(std::string(c.File) + ".json: Map1/Buildings/House3: "),
                  std::string::npos);
        EXPECT_EQ(Resources::TemplateScene().ObjectCount(), before);
        // TryLoadTemplate hands back the error, while Load reduces the same failure to null.
        EXPECT_EQ(Resources::Load<GameObject>(c.File), nullptr);
    }
    EXPECT_EQ(Checked::Wakes, wakes);
    // The check runs on the whole built file: the child it asks for is there, and nothing wakes.
    GameObject* accepted = Resources::Load<GameObject>("Templates/Checked");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(Checked::Wakes, wakes);
}

TEST_F(JsonSerializerTest, ObjectAndFileLevelFaults) {
    // One scene serves the whole table, so the final count of zero covers leftovers from each
    // case.
    Scene scene;
    struct Case {
        const char* Text;
        const char* Field;
        const char* MessagePart;
    };
    // 1e400 is too large even for a double, so parsing fails and no field is named. 1e39 fits a
    // double but exceeds the float maximum of about 3.4e38, so it is refused later, with the field
    // and, in a list, the index. An extra key beside "type" is reported as components[0].colour,
    // while a fault inside "fields" is reported as plain speed.
    const Case cases[] = {
        {R"({"name": "A", "colour": 1})", "colour", "unknown field"},
        {R"({"name": "A", "layer": 40})", "layer", "out of range"},
        {R"({"name": "A", "transform": {"euler": [0, 90, 0], "rotation": [0, 0, 0, 1]}})", "transform", "not both"},
        {R"({"name": "A", "transform": {"position": [1, 2]}})", "transform.position", "list of 3 numbers"},
        {R"({"name": "A", "id": 1, "children": [{"name": "B", "id": 1}]})", "id", "duplicate id 1"},
        {R"({"name": "A", "components": [{"type": "Engine.Transform"}]})", "components[0].type",
         "belongs in \"transform\""},
        {R"({"name": "A", "components": [{"type": "SerializerTest.Linker", "colour": 1}]})", "components[0].colour",
         "unknown field"},
        {R"({"name": "A", )", "", "not valid JSON"},
        {R"({"name": "A", "x": 1e400})", "", "not valid JSON"},
        {R"({"name": "A", "transform": {"position": [0, 1e39, 0]}})", "transform.position",
         "number at [1] out of the float range"},
        {R"({"name": "A", "components": [{"type": "SerializerTest.Everything", "fields": {"speed": -1e39}}]})", "speed",
         "number out of the float range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TreeLoadResult result = JsonSerializer::LoadText(c.Text, scene, "inline.json");
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.Error->Field, c.Field);
        EXPECT_NE(result.Error->Message.find(c.MessagePart), std::string::npos) << result.Error->Message;
    }
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(JsonSerializerTest, DeepNestingIsReadUpToALimitAndRefusedBeyondIt) {
    // Wraps a leaf in the given number of parents: depth 2 gives N, N, Leaf, which is three
    // levels.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += R"({"name": "N", "children": [)";
        text += R"({"name": "Leaf"})";
        for (int i = 0; i < depth; ++i)
            text += "]}";
        return text;
    };
    {
        Scene scene;
        // 999 parents and the leaf make exactly the 1000 levels allowed; the second text, with
        // 2000 parents, goes well past that.
        TreeLoadResult deep = JsonSerializer::LoadText(nested(JsonSerializer::MaxDepth - 1), scene, "deep.json");
        EXPECT_TRUE(deep.Ok()) << deep.Error->ToString();
    }
    Scene scene;
    TreeLoadResult tooDeep = JsonSerializer::LoadText(nested(2 * JsonSerializer::MaxDepth), scene, "deep.json");
    ASSERT_FALSE(tooDeep.Ok());
    EXPECT_EQ(tooDeep.Error->Field, "children");
    EXPECT_EQ(tooDeep.Error->Message, "nested deeper than 1000 levels");
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(JsonSerializerTest, EulerRotationIsAccepted) {
    Scene scene;
    TreeLoadResult result =
        JsonSerializer::LoadText(R"({"name": "A", "transform": {"euler": [0, 90, 0]}})", scene, "e.json");
    ASSERT_TRUE(result.Ok());
    // Converting angles to a quaternion rounds, so the two rotations are compared by the angle
    // between them and not by equality.
    EXPECT_LT(Quaternion::Angle(result.Roots[0]->transform()->LocalRotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
}

TEST_F(JsonSerializerTest, EnumsLoadByNameOrNumberAndSaveByName) {
    Scene scene;
    // Snow has the number 5, so the name and the number must load to the same value, and both save
    // as the name.
    for (const json& value : {json("Snow"), json(5)}) {
        TreeLoadResult result = LoadFields(scene, {{"biome", value}});
        ASSERT_TRUE(result.Ok()) << result.Error->ToString();
        auto* all = result.Roots[0]->GetComponent<Everything>();
        EXPECT_EQ(all->Kind, Biome::Snow);
        EXPECT_EQ(JsonSerializer::SaveObject(*result.Roots[0])["components"][0]["fields"]["biome"], "Snow");
        // A value without a name is kept as its number.
        all->Kind = static_cast<Biome>(3);
        EXPECT_EQ(JsonSerializer::SaveObject(*result.Roots[0])["components"][0]["fields"]["biome"], 3);
    }
    // 300 must be refused with a range error, not cut down to a smaller number that might match a
    // name.
    TreeLoadResult tooBig = LoadFields(scene, {{"biome", 300}});
    ASSERT_FALSE(tooBig.Ok());
    EXPECT_NE(tooBig.Error->Message.find("range"), std::string::npos);
}

TEST_F(JsonSerializerTest, DictionaryWithEnumKeys) {
    Scene scene;
    // The dictionary is a list of objects with a key and a value, and a key may be a name or a
    // number: 1 loads as Sand.
    TreeLoadResult result =
        LoadFields(scene, {{"costs", {{{"key", "Snow"}, {"value", 9}}, {{"key", 1}, {"value", 4}}}}});
    ASSERT_TRUE(result.Ok()) << result.Error->ToString();
    auto* all = result.Roots[0]->GetComponent<Everything>();
    EXPECT_EQ(all->Costs, (std::map<Biome, int>{{Biome::Sand, 4}, {Biome::Snow, 9}}));
    const json saved = JsonSerializer::SaveObject(*result.Roots[0])["components"][0]["fields"]["costs"];
    // The map is ordered by enum value, so Sand (1) is written before Snow (5) although the input
    // had Snow first.
    EXPECT_EQ(saved, json::parse(R"([{"key": "Sand", "value": 4}, {"key": "Snow", "value": 9}])"));

    // "Grass" and 0 are the same key.
    TreeLoadResult duplicate =
        LoadFields(scene, {{"costs", {{{"key", "Grass"}, {"value", 1}}, {{"key", 0}, {"value", 2}}}}});
    ASSERT_FALSE(duplicate.Ok());
    // The second entry is blamed, since key 0 collides only once "Grass" has been read.
    EXPECT_EQ(duplicate.Error->Field, "costs[1].key");
    EXPECT_NE(duplicate.Error->Message.find("duplicate key"), std::string::npos);
}

TEST_F(JsonSerializerTest, RefsOutsideTheSavedTreeAreWrittenAsNull) {
    Scene scene;
    GameObject* outside = scene.CreateInert("Outside");
    GameObject* root = scene.CreateInert("Root");
    auto* all = root->AddComponent<Everything>();
    // Only root is saved, so this target lies outside the tree: it becomes null and leaves one log
    // entry. The reference to root itself stays inside and is written as ref 1, the id root gets
    // in the output.
    all->Target = outside;
    all->Named["self"] = root;
    const json saved = JsonSerializer::SaveObject(*root);
    EXPECT_TRUE(saved["components"][0]["fields"]["target"].is_null());
    EXPECT_EQ(saved["id"], 1);
    EXPECT_EQ(saved["components"][0]["fields"]["named"][0]["value"], json({{"ref", 1}}));
    EXPECT_EQ(Log::Captured().size(), 1u);
}

TEST_F(JsonSerializerTest, DataAssetsRoundTripAndRefuseRefs) {
    const json original = ReadResource("Data/Settings.json");
    LoadError error;
    auto asset = JsonSerializer::LoadDataAsset(original, "Settings.json", error);
    ASSERT_TRUE(asset) << error.ToString();
    EXPECT_EQ(JsonSerializer::SaveDataAsset(*asset), original);

    // A string given for speed must fail the load, and the error names the asset's type in the
    // place of a component.
    auto bad = JsonSerializer::LoadDataAsset(
        json::parse(R"({"type": "SerializerTest.Settings", "fields": {"speed": "x"}})"), "Bad.json", error);
    EXPECT_FALSE(bad);
    EXPECT_EQ(error.Component, "SerializerTest.Settings");
    EXPECT_EQ(error.Field, "speed");
}

} // namespace
