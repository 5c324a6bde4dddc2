/*
 * Covers the event bus of a scene: handlers are registered under a name with an owner and an
 * operation, and Raise calls them in turn. Listeners and lambdas write what they were called with
 * into one shared list, and the tests compare that list with the expected order. Much of it
 * concerns changes made while a raise is running: handlers removed or added, owners destroyed,
 * raises nested. Misuse is checked through the captured log, as the bus reports errors there and
 * carries on.
 */
#include "platform/events/EventBus.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {
// Shared by all tests of this file, so SetUp empties it; a test that raises in several steps
// clears it between them.
std::vector<std::string> heard;

// A listener whose methods cover the handler shapes used here: no argument, a flag, a point and a
// virtual method. During lets a test change the bus from inside a running handler.
class BusListener : public Component {
    ENGINE_COMPONENT(BusListener, "Test.BusListener")
public:
    std::string Label = "?";
    /// Runs inside OnPing, after the call is recorded.
    std::function<void()> During;

    void OnPing() {
        // Recorded before During runs, so whatever During raises appears after this listener's own
        // label.
        heard.push_back(Label);
        if (During) During();
    }
    void OnOther() { heard.push_back(Label + ".other"); }
    void OnFlag(bool value) { heard.push_back(Label + (value ? ".true" : ".false")); }
    void OnPoint(Vector2 point) {
        heard.push_back(Label + "." + std::to_string(static_cast<int>(point.x)) + "," +
                        std::to_string(static_cast<int>(point.y)));
    }
    virtual void OnVirtual() { heard.push_back(Label + ".base"); }
};

class DerivedListener : public BusListener {
    ENGINE_COMPONENT(DerivedListener, "Test.DerivedBusListener")
public:
    void OnVirtual() override { heard.push_back(Label + ".derived"); }
};

class EventBusTest : public ::testing::Test {
protected:
    Scene scene;
    ScopedCurrentScene current{scene};
    // Has to come after the scope above: Current finds the bus through the current scene.
    EventBus& bus = EventBus::Current();

    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        heard.clear();
    }

    // Each listener gets an object of its own, so destroying one owner leaves the others alone.
    template <class T = BusListener> T* Make(const std::string& label) {
        T* listener = scene.CreateWithComponent<T>(label);
        listener->Label = label;
        return listener;
    }
    // Counts the errors captured since the log was last cleared; warnings and other lines are
    // passed over.
    size_t ErrorCount() const {
        size_t count = 0;
        for (const auto& line : Log::Captured())
            if (line.Level == LogLevel::Error) ++count;
        return count;
    }
};

using Calls = std::vector<std::string>;

TEST_F(EventBusTest, CurrentIsTheSceneService) {
    EXPECT_EQ(&bus, &scene.Service<EventBus>());
}

TEST_F(EventBusTest, HandlersRunInRegistrationOrderAndUnknownNamesDoNothing) {
    // Made in the order C, A, B but registered as A, B, C, so an order taken from creation would
    // show up as a failure.
    auto* c = Make("C");
    auto* a = Make("A");
    auto* b = Make("B");
    bus.Register("MoneyAmountChanged", a, &BusListener::OnPing);
    bus.Register("MoneyAmountChanged", b, &BusListener::OnPing);
    bus.Register("MoneyAmountChanged", c, &BusListener::OnPing);
    bus.Raise("MoneyAmountChanged");
    EXPECT_EQ(heard, (Calls{"A", "B", "C"}));

    heard.clear();
    // Raising a name without handlers is no error, with or without an argument.
    bus.Raise("MovieBlocked", true);
    bus.Raise("NeverRegistered");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(EventBusTest, ArgumentsReachTheirHandlers) {
    auto* a = Make("A");
    bus.Register("DragControl", a, &BusListener::OnFlag);
    bus.Register("ScreenPosition", a, &BusListener::OnPoint);
    // A lambda cannot be compared with another one, so a text key stands in for the method as its
    // identity.
    bus.Register("ScreenPosition", a, std::string("lambda"),
                 [](Vector2 p) { heard.push_back("lambda." + std::to_string(static_cast<int>(p.y))); });
    bus.Raise("DragControl", false);
    bus.Raise("ScreenPosition", Vector2(12, 34));
    EXPECT_EQ(heard, (Calls{"A.false", "A.12,34", "lambda.34"}));
}

TEST_F(EventBusTest, UnregisterMatchesOwnerAndOperation) {
    auto* a = Make("A");
    auto* b = Make("B");
    bus.Register("E", a, &BusListener::OnPing);
    bus.Register("E", a, &BusListener::OnOther);
    bus.Register("E", b, &BusListener::OnPing);
    bus.Register("E", a, std::string("key"), [] { heard.push_back("A.key"); });

    // Same method, other owner; same owner, other key; never registered: all leave the list as it is.
    auto* stranger = Make("S");
    bus.Unregister("E", stranger, &BusListener::OnPing);
    bus.Unregister("E", a, "other key");
    bus.Unregister("E", b, &BusListener::OnOther);
    bus.Unregister("Unknown", a, &BusListener::OnPing);
    bus.Raise("E");
    EXPECT_EQ(heard, (Calls{"A", "A.other", "B", "A.key"}));

    // A freshly taken member pointer and a key rebuilt from text remove exactly the earlier registrations.
    std::string key = std::string("k") + "ey";
    bus.Unregister("E", a, &BusListener::OnPing);
    bus.Unregister("E", a, key);
    heard.clear();
    bus.Raise("E");
    EXPECT_EQ(heard, (Calls{"A.other", "B"}));
    EXPECT_FALSE(bus.IsRegistered("E", a, &BusListener::OnPing));
    EXPECT_TRUE(bus.IsRegistered("E", a, &BusListener::OnOther));
}

TEST_F(EventBusTest, VirtualMethodsDispatchAndUnregisterThroughTheBasePointer) {
    auto* derived = Make<DerivedListener>("D");
    bus.Register("E", derived, &BusListener::OnVirtual);
    bus.Raise("E");
    EXPECT_EQ(heard, (Calls{"D.derived"}));
    // Registered through the base's member pointer and removed through the derived one: both must
    // count as the same operation for the list to end up empty.
    bus.Unregister("E", derived, &DerivedListener::OnVirtual);
    EXPECT_EQ(bus.HandlerCount("E"), 0u);
}

TEST_F(EventBusTest, AnEqualSecondRegistrationIsIgnored) {
    auto* a = Make("A");
    bus.Register("E", a, &BusListener::OnPing);
    bus.Register("E", a, &BusListener::OnPing);
    bus.Raise("E");
    EXPECT_EQ(heard, (Calls{"A"}));
    bus.Unregister("E", a, &BusListener::OnPing);
    // One removal empties the list, so the second registration was not stored or counted either.
    EXPECT_EQ(bus.HandlerCount("E"), 0u);
}

// Handlers A, B, C under "E"; `which` of them, when called, unregisters `target`.
struct RemovalCase {
    const char* Name;
    // Index of the acting listener: 0 is A, 1 is B, 2 is C. Targets uses the same numbers.
    int Actor;
    std::vector<int> Targets;
    // What is heard in the raise during which the removal happens; SecondRaise is what is heard in
    // the one after it.
    Calls FirstRaise;
    Calls SecondRaise;
};

// GoogleTest finds this by argument lookup and prints the case's name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const RemovalCase& c, std::ostream* os) {
    *os << c.Name;
}

class UnregisterDuringRaise : public EventBusTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(UnregisterDuringRaise, RemovedBeforeTheirTurnAreSkippedOthersRunOnce) {
    const RemovalCase& c = GetParam();
    std::vector<BusListener*> listeners{Make("A"), Make("B"), Make("C")};
    for (auto* listener : listeners)
        bus.Register("E", listener, &BusListener::OnPing);
    // The actor may still be registered in the second raise and is then called again; the flag
    // keeps it from removing its targets twice.
    bool done = false;
    listeners[static_cast<size_t>(c.Actor)]->During = [&] {
        if (done) return;
        done = true;
        for (int target : c.Targets)
            bus.Unregister("E", listeners[static_cast<size_t>(target)], &BusListener::OnPing);
    };
    bus.Raise("E");
    EXPECT_EQ(heard, c.FirstRaise);
    heard.clear();
    bus.Raise("E");
    EXPECT_EQ(heard, c.SecondRaise);
}

// In \"ALaterOne\", A removes C before C's turn, so both raises give A, B. In \"AnEarlierOne\", C
// removes A after A has run: the first raise is complete and the second gives B, C. In
// \"TheNextAndItself\", B has already been recorded when it removes C and itself, so the first
// raise gives A, B and the second gives A.
INSTANTIATE_TEST_SUITE_P(Cases, UnregisterDuringRaise,
                         ::testing::Values(RemovalCase{"Itself", 1, {1}, {"A", "B", "C"}, {"A", "C"}},
                                           RemovalCase{"ALaterOne", 0, {2}, {"A", "B"}, {"A", "B"}},
                                           RemovalCase{"AnEarlierOne", 2, {0}, {"A", "B", "C"}, {"B", "C"}},
                                           RemovalCase{"EveryOne", 0, {0, 1, 2}, {"A"}, {}},
                                           RemovalCase{"TheNextAndItself", 1, {2, 1}, {"A", "B"}, {"A"}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(EventBusTest, RegisteredDuringARaiseRunsFromTheNextRaise) {
    auto* a = Make("A");
    auto* b = Make("B");
    bus.Register("E", a, &BusListener::OnPing);
    a->During = [&] { bus.Register("E", b, &BusListener::OnPing); };
    bus.Raise("E");
    EXPECT_EQ(heard, (Calls{"A"}));
    heard.clear();
    // A's handler registers B once more here. That equal registration is ignored, so B is heard
    // once.
    bus.Raise("E");
    EXPECT_EQ(heard, (Calls{"A", "B"}));
}

TEST_F(EventBusTest, RaisesNestAcrossNamesAndWithinOneName) {
    auto* a = Make("A");
    auto* b = Make("B");
    auto* c = Make("C");
    auto* inner = Make("Inner");
    bus.Register("Outer", a, &BusListener::OnPing);
    bus.Register("Outer", b, &BusListener::OnPing);
    bus.Register("Outer", c, &BusListener::OnPing);
    bus.Register("Inner", inner, &BusListener::OnPing);
    int depth = 0;
    a->During = [&] {
        bus.Raise("Inner");
        // Raises the same name again from the first call alone; without the counter A would call
        // itself without end.
        if (depth++ == 0) bus.Raise("Outer");
    };
    // Within the nested raise of the same name, B takes C out: neither raise calls C any more.
    b->During = [&] { bus.Unregister("Outer", c, &BusListener::OnPing); };
    bus.Raise("Outer");
    // The outer A raises Inner, then Outer again. That nested raise gives A, Inner and B, where B
    // removes C. Back in the outer raise B runs a second time, and C is gone there as well.
    EXPECT_EQ(heard, (Calls{"A", "Inner", "A", "Inner", "B", "B"}));
    EXPECT_EQ(bus.HandlerCount("Outer"), 2u);
}

TEST_F(EventBusTest, DeadOwnersAreSkippedAndDropped) {
    auto* a = Make("A");
    auto* b = Make("B");
    auto* c = Make("C");
    for (auto* listener : {a, b, c})
        bus.Register("E", listener, &BusListener::OnPing);
    bus.Register("E", b, std::string("key"), [] { heard.push_back("B.key"); });
    // B owned two registrations, a method and a keyed lambda. Both go with it, which leaves 2 of
    // the 4.
    scene.DestroyImmediate(b->gameObject());
    bus.Raise("E");
    EXPECT_EQ(heard, (Calls{"A", "C"}));
    EXPECT_EQ(bus.HandlerCount("E"), 2u);

    // A handler that destroys a later owner during the raise keeps that owner from being called.
    heard.clear();
    // Destroys the component and not its object: the owner is the component itself, so that is
    // enough to silence it.
    a->During = [&] { scene.DestroyImmediate(c); };
    bus.Raise("E");
    EXPECT_EQ(heard, (Calls{"A"}));
}

TEST_F(EventBusTest, RegistrationsLeftInPlaceAtQuitAreNeverCalled) {
    HeadlessRunner runner{scene};
    auto* a = Make("A");
    bus.Register("MoneyAmountChanged", a, &BusListener::OnPing);
    runner.StepFrames(1);
    // Nothing is unregistered before quitting; the raise afterwards must still not reach the
    // listener.
    runner.Quit();
    bus.Raise("MoneyAmountChanged");
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventBusTest, WrongArgumentTypeIsAnErrorAndCallsNothing) {
    auto* a = Make("A");
    bus.Register("DragControl", a, &BusListener::OnFlag);
    // A handler that takes a flag is raised once without an argument and once with a point. Each
    // raise logs one error and leaves the handler uncalled, as nothing is converted.
    bus.Raise("DragControl");
    bus.Raise("DragControl", Vector2(1, 2));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(ErrorCount(), 2u);

    // A handler of another shape is refused for a name that already has one.
    Log::ClearCapture();
    // The handler already there fixes the argument type of the name, so the refused one leaves the
    // count at 1.
    bus.Register("DragControl", a, &BusListener::OnPing);
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_EQ(bus.HandlerCount("DragControl"), 1u);
}

TEST_F(EventBusTest, AThrowingHandlerIsLoggedAndTheRaiseGoesOn) {
    auto* a = Make("A");
    auto* b = Make("B");
    bus.Register("E", a, std::string("throws"), [] { throw std::runtime_error("broken handler"); });
    bus.Register("E", b, &BusListener::OnPing);
    bus.Raise("E");
    EXPECT_EQ(heard, (Calls{"B"}));
    ASSERT_EQ(ErrorCount(), 1u);
    // The log line has to name both the exception's text and the event, or the message would not
    // lead anyone to the handler at fault.
    bool mentioned = false;
    for (const auto& line : Log::Captured())
        if (line.Text.find("broken handler") != std::string::npos && line.Text.find("'E'") != std::string::npos)
            mentioned = true;
    EXPECT_TRUE(mentioned);
}

TEST_F(EventBusTest, AHandlerWithoutOwnerLivesUntilUnregistered) {
    // With no owner there is no lifetime to follow, so the key alone identifies the handler and it
    // must be removed by hand.
    bus.Register("E", nullptr, std::string("free"), [] { heard.push_back("free"); });
    bus.Raise("E");
    bus.Unregister("E", nullptr, "free");
    bus.Raise("E");
    EXPECT_EQ(heard, (Calls{"free"}));
}
} // namespace

ENGINE_REGISTER(BusListener)
ENGINE_REGISTER(DerivedListener)
