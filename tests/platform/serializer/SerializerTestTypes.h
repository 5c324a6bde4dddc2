#pragma once
#include "platform/scene/Reflection.h"
#include "platform/serializer/ScriptableAsset.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Components and data assets that exercise every stored-field kind, shared by the serializer tests.
namespace SerializerTest {

enum class Biome : std::int8_t { Grass = 0, Sand = 1, Snow = 5 };
ENGINE_ENUM_NAMES(Biome, {{Biome::Grass, "Grass"}, {Biome::Sand, "Sand"}, {Biome::Snow, "Snow"}})

/// A data asset with a plain value and a list.
class Settings : public Engine::ScriptableAsset {
    ENGINE_ASSET(Settings, "SerializerTest.Settings")
public:
    int Speed = 0;
    std::vector<std::string> Names;
    void Reflect(Engine::FieldVisitor& v) override {
        v.Field("speed", Speed);
        v.Field("names", Names);
    }
};

/// References for the remapping tests; records what OnEnable saw.
class Linker : public Engine::Component {
    ENGINE_COMPONENT(Linker, "SerializerTest.Linker")
public:
    Engine::Ref<Engine::GameObject> Child;
    Engine::Ref<Engine::GameObject> Outside;
    Engine::Ref<Linker> Self;
    Engine::Ref<Engine::Transform> ChildTransform;
    int Enables = 0;
    Engine::Vector3 PositionAtEnable;
    Engine::Quaternion RotationAtEnable;
    bool OutsideAliveAtEnable = false;

    void Reflect(Engine::FieldVisitor& v) override {
        v.Field("child", Child);
        v.Field("outside", Outside);
        v.Field("self", Self);
        v.Field("childTransform", ChildTransform);
    }

protected:
    void OnEnable() override;
};

/// A nested struct with a reference inside, stored in a list.
struct Level {
    int Cost = 0;
    std::string Label;
    Engine::Ref<Engine::GameObject> Marker;
    void Reflect(Engine::FieldVisitor& v) {
        v.Field("cost", Cost);
        v.Field("label", Label);
        v.Field("marker", Marker);
    }
};

/// A base with its own field, to show Reflect chaining.
class Counted : public Engine::Component {
public:
    int Count = 0;
    void Reflect(Engine::FieldVisitor& v) override {
        Engine::Component::Reflect(v);
        v.Field("count", Count);
    }
};

/// One field of every kind.
class Everything : public Counted {
    ENGINE_COMPONENT(Everything, "SerializerTest.Everything")
public:
    bool Flag = false;
    float Speed = 0;
    std::string Title;
    Engine::Vector2 V2;
    Engine::Vector3 V3;
    Engine::Quaternion Q;
    Engine::Color Tint;
    Biome Kind = Biome::Grass;
    Engine::Ref<Engine::GameObject> Target;
    Engine::Ref<Linker> LinkerRef;
    std::shared_ptr<Settings> Config;
    std::vector<int> Numbers;
    std::vector<Level> Levels;
    std::vector<Engine::KeyValue<std::string, int>> Pairs;
    std::map<Biome, int> Costs;
    std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> Named;
    std::vector<std::vector<float>> Grid;

    void Reflect(Engine::FieldVisitor& v) override {
        Counted::Reflect(v);
        v.Field("flag", Flag);
        v.Field("speed", Speed);
        v.Field("title", Title);
        v.Field("v2", V2);
        v.Field("v3", V3);
        v.Field("q", Q);
        v.Field("tint", Tint);
        v.Field("biome", Kind);
        v.Field("target", Target);
        v.Field("linker", LinkerRef);
        v.Field("config", Config);
        v.Field("numbers", Numbers);
        v.Field("levels", Levels);
        v.Field("pairs", Pairs);
        v.Field("costs", Costs);
        v.Field("named", Named);
        v.Field("grid", Grid);
    }
};

/// Refuses its file when its own data is wrong: a negative min, or no child of the name it asks for; 13
/// makes the check throw. Counts wakes, to show that a refused file never runs.
class Checked : public Engine::Component {
    ENGINE_COMPONENT(Checked, "SerializerTest.Checked")
public:
    int Min = 0;
    std::string NeedsChild;
    static inline int Wakes = 0;

    void Reflect(Engine::FieldVisitor& v) override {
        v.Field("min", Min);
        v.Field("needsChild", NeedsChild);
    }
    std::optional<Engine::DataFault> CheckLoadedData() const override;

protected:
    void Awake() override { ++Wakes; }
};

/// The test resource root (tests/data/serializer/Resources).
std::string ResourceRoot();

} // namespace SerializerTest
