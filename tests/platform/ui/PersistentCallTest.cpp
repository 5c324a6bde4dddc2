/*
 * Binds triggers to named operations of a component and checks that a call arrives once with its
 * arguments converted, or is refused with an exact message. A probe lists its operations in a
 * table and writes down each call. Bind aims a new binding at the probe, and the test then steps
 * frames, scripts keys or calls the pointer handlers by hand. A binding made in code reports a
 * misfit to the log, while one read from JSON makes the load fail.
 */
#include "platform/ui/PersistentCall.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/serializer/JsonSerializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Records what its bound operations received.
class CallProbe : public Component {
    ENGINE_COMPONENT(CallProbe, "Tests.CallProbe")
public:
    std::vector<std::string> Calls;
    // A binding finds its operation by the names given here. The member pointers carry the
    // parameter types, and they may name private methods because they are taken inside the class.
    void Operations(OperationTable& table) override {
        table.Add("Mixed", &CallProbe::Mixed);
        table.Add("Pointer", &CallProbe::Pointer);
        table.Add("Nothing", &CallProbe::Nothing);
    }

private:
    // std::to_string writes a float with six decimals, so 1.5 is recorded as "1.500000". A null
    // transform is written as "none", and the first list entry adds its name only if it exists and
    // is not null.
    void Mixed(float number, int32_t whole, bool flag, Vector3 v, Transform* t, std::vector<Ref<CallProbe>> list) {
        Calls.push_back(std::to_string(number) + " " + std::to_string(whole) + " " + (flag ? "true" : "false") + " " +
                        std::to_string(v.y) + " " + (t ? t->Name() : "none") + " " + std::to_string(list.size()) +
                        (list.empty() || !list[0] ? "" : " " + list[0]->Name()));
    }
    // The event is not one of the binding's own arguments: a binding with the single argument
    // Number(1) fills index.
    void Pointer(const PointerEventData& data, int32_t index) {
        Calls.push_back("pointer " + std::to_string(data.Position.x) + " " + std::to_string(index));
    }
    void Nothing() { Calls.push_back("nothing"); }
};

// Leaves Kind at its default, unlike the arguments of other kinds built below, so that default has
// to be Number.
CallArgument Number(float n) {
    CallArgument a;
    a.Number = n;
    return a;
}

class PersistentCallTest : public ::testing::Test {
protected:
    PersistentCallTest() {
        Input::Reset();
        Log::SetEcho(false);
        Log::ClearCapture();
        scene.Service<InputSystem>();
    }
    // The body of a destructor runs before the members go, so Input is reset while the scene still
    // exists.
    ~PersistentCallTest() override { Input::Reset(); }
    // A binding on its own object, woken once its fields are set.
    PersistentCall* Bind(CallTrigger trigger, std::string operation, std::vector<CallArgument> arguments,
                         std::string key = {}) {
        GameObject* object = scene.CreateGameObject("Binding");
        // Kept inactive while the fields are filled; otherwise the component could wake with no
        // operation or target set.
        object->SetActive(false);
        auto* call = object->AddComponent<PersistentCall>();
        call->Trigger = trigger;
        call->Operation = std::move(operation);
        call->Arguments = std::move(arguments);
        call->Key = std::move(key);
        call->Target = probe;
        // Waking is when the binding is checked, so a misfit is already in the log when Bind
        // returns.
        object->SetActive(true);
        return call;
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    CallProbe* probe = scene.CreateWithComponent<CallProbe>("Probe");
};

TEST_F(PersistentCallTest, StartCallsWithEveryKindOfArgument) {
    CallArgument flag;
    flag.Kind = ArgumentKind::Bool;
    flag.Bool = true;
    CallArgument vector;
    vector.Kind = ArgumentKind::Vector;
    vector.Vector = {0, 5, 0};
    CallArgument ref;
    ref.Kind = ArgumentKind::Ref;
    ref.Target = scene.CreateGameObject("Cube")->transform();
    CallArgument refs;
    refs.Kind = ArgumentKind::Refs;
    refs.Targets = {probe};
    // Both numbers have the same kind, and the operation's parameter decides the conversion: 2.6
    // passed as a whole number is rounded to 3, not cut to 2.
    Bind(CallTrigger::Start, "Mixed", {Number(1.5f), Number(2.6f), flag, vector, ref, refs});
    EXPECT_TRUE(probe->Calls.empty()) << "before the first frame";
    // Two frames but a single entry expected: the start trigger does not fire again.
    runner.StepFrames(2);
    EXPECT_EQ(probe->Calls, std::vector<std::string>{"1.500000 3 true 5.000000 Cube 1 Probe"});
}

TEST_F(PersistentCallTest, KeyDownCallsOncePerPress) {
    Bind(CallTrigger::KeyDown, "Nothing", {}, "J");
    auto script = std::make_shared<ScriptedInput>();
    script->Press(2, KeyCode::J, 5).Press(10, KeyCode::K, 1);
    Input::AddSource(script);
    runner.StepFrames(12);
    // The script also presses K, and the single entry shows that only the bound key calls.
    EXPECT_EQ(probe->Calls, std::vector<std::string>{"nothing"});
}

TEST_F(PersistentCallTest, PointerTriggersPassTheEventFirst) {
    PersistentCall* call = Bind(CallTrigger::PointerDown, "Pointer", {Number(1)});
    PointerEventData data;
    data.Position = {42, 0};
    // Does not match the trigger and must leave no entry. The press after it calls at once,
    // without a frame being stepped.
    call->OnPointerExit(data);
    call->OnPointerDown(data);
    EXPECT_EQ(probe->Calls, std::vector<std::string>{"pointer 42.000000 1"});
}

TEST_F(PersistentCallTest, ABindingThatDoesNotFitIsReportedAndNeverCalls) {
    struct Case {
        CallTrigger Trigger;
        const char* Operation;
        std::vector<CallArgument> Arguments;
        const char* Key;
        const char* Why;
    };
    CallArgument flag;
    flag.Kind = ArgumentKind::Bool;
    const Case cases[] = {
        {CallTrigger::Start, "Missing", {}, "", "Tests.CallProbe has no operation \"Missing\""},
        {CallTrigger::Start, "Nothing", {Number(1)}, "", "Nothing takes 0 arguments, not 1"},
        {CallTrigger::Click, "Pointer", {flag}, "", "argument 0 of Pointer is not a Number"},
        {CallTrigger::Start,
         "Pointer",
         {Number(1)},
         "",
         "Pointer takes a pointer event, which only pointer triggers give"},
        {CallTrigger::KeyDown, "Nothing", {}, "NoSuchKey", "no key named \"NoSuchKey\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // Cleared for each case, so that Contains cannot match a message left by an earlier one.
        Log::ClearCapture();
        PersistentCall* call = Bind(c.Trigger, c.Operation, c.Arguments, c.Key);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, std::string("Binding: Engine.PersistentCall cannot call ") +
                                                       c.Operation + ": " + c.Why));
        PointerEventData data;
        // The direct click tries the Click case, and the frame that follows gives the Start cases
        // their chance. Bindings of earlier cases stay in the scene, so the empty list speaks for
        // them too.
        call->OnPointerClick(data);
        runner.StepFrames(1);
        EXPECT_TRUE(probe->Calls.empty());
    }
}

TEST_F(PersistentCallTest, ALoadedBindingThatDoesNotFitRefusesItsFile) {
    // The probe has id 1 and the binding's Target refers to it. Only the operation and its
    // arguments vary, so the two loads below differ in nothing but the operation's name.
    auto file = [](const std::string& operation, const std::string& arguments) {
        return R"({"objects": [{"name": "Probe", "components": [{"type": "Tests.CallProbe", "id": 1}]},
                               {"name": "Button", "children": [{"name": "Binding", "components": [
                                   {"type": "Engine.PersistentCall", "fields": {"Target": {"ref": 1},
                                    "Operation": ")" +
               operation + R"(", "Arguments": )" + arguments + "}}]}]}]}";
    };
    Scene loaded;
    TreeLoadResult fits = JsonSerializer::LoadText(file("Nothing", "[]"), loaded, "bound.json");
    ASSERT_TRUE(fits.Ok()) << fits.Error->ToString();
    // Probe, Button and its child Binding.
    EXPECT_EQ(loaded.ObjectCount(), 3u);

    Scene refused;
    TreeLoadResult result = JsonSerializer::LoadText(file("Missing", "[]"), refused, "bound.json");
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error->ObjectPath, "Button/Binding");
    EXPECT_EQ(result.Error->Component, "Engine.PersistentCall");
    EXPECT_EQ(result.Error->Field, "Operation");
    EXPECT_EQ(result.Error->Message, "cannot call Missing: Tests.CallProbe has no operation \"Missing\"");
    EXPECT_TRUE(result.Roots.empty());
    // Flushed before counting, so that objects already marked for destruction are really gone.
    refused.FlushDestroyed();
    EXPECT_EQ(refused.ObjectCount(), 0u) << "nothing of a refused file is left";
}

} // namespace

// The JSON test names the probe only as text, "Tests.CallProbe", so the type has to be registered
// for the loader to create it.
ENGINE_REGISTER(CallProbe)
