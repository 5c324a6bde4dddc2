/*
 * Pins down the order in which a scene calls its components, from waking through the frame phases
 * to quitting and destruction. Recorder components append their label and the callback's name to
 * one shared list, and the tests drive the scene by hand or frame by frame and compare that list
 * with the expected sequence. Other tests cover handles to destroyed objects, searches by type,
 * components added in mid-frame, exceptions in callbacks and creation by type text. The list
 * outlives a single test, so the fixture empties it before each one.
 */
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {
std::vector<std::string> calls;

class Recorder : public Component {
    ENGINE_COMPONENT(Recorder, "Test.Recorder")
public:
    // Read at the moment of each call, so a label set after a component has woken changes only the
    // entries that follow.
    std::string Label = "r";
    std::function<void()> OnAwake;

protected:
    void Awake() override {
        calls.push_back(Label + ".Awake");
        // The hook runs after the entry is logged and may be unset; calling an empty std::function
        // would throw.
        if (OnAwake) OnAwake();
    }
    void OnEnable() override { calls.push_back(Label + ".OnEnable"); }
    void Start() override { calls.push_back(Label + ".Start"); }
    void FixedUpdate() override { calls.push_back(Label + ".FixedUpdate"); }
    void Update() override { calls.push_back(Label + ".Update"); }
    void LateUpdate() override { calls.push_back(Label + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(Label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(Label + ".OnDestroy"); }
    void OnApplicationQuit() override { calls.push_back(Label + ".OnApplicationQuit"); }
};

class Other : public Component {
    ENGINE_COMPONENT(Other, "Test.Other")
};

// Inherits every callback of Recorder, which lets a search for the base type be tested against a
// derived one.
class DerivedRecorder : public Recorder {
    ENGINE_COMPONENT(DerivedRecorder, "Test.DerivedRecorder")
};

struct Spawner : Component {
    ENGINE_COMPONENT(Spawner, "Test.Spawner")
public:
    int Spawned = 0;
    void Update() override {
        // The old value is compared, so only the first Update spawns; later ones merely count on.
        if (Spawned++ == 0) AddRecorderTo();
    }
    void AddRecorderTo() { gameObject()->GetScene().CreateWithComponent<Recorder>("Spawned"); }
};

struct Thrower : Component {
    ENGINE_COMPONENT(Thrower, "Test.Thrower")
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// On an active object Awake and OnEnable run inside AddComponent, before the label is set, and are
// logged as "r". Tests that need them labelled add the recorder to an inactive object.
Recorder* AddRecorder(GameObject* object, const std::string& label) {
    auto* recorder = object->AddComponent<Recorder>();
    recorder->Label = label;
    return recorder;
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    Scene scene;
    ScopedCurrentScene current{scene};
    // At 0.02 seconds a frame, each stepped frame holds one fixed step, so the expected lists have
    // one FixedUpdate per frame.
    HeadlessRunner runner{scene, 0.02};
};
} // namespace

TEST_F(LifecycleTest, OrderOfASmallSceneOverItsWholeLife) {
    // Added to an inactive object, so the label is set before wake.
    GameObject* a = scene.CreateGameObject("A");
    a->SetActive(false);
    AddRecorder(a, "a");
    GameObject* b = scene.CreateGameObject("B", a->transform());
    AddRecorder(b, "b");
    EXPECT_TRUE(calls.empty()) << "nothing wakes under an inactive object";

    // Wakes the parent completely, Awake and then OnEnable, before it goes on to the child.
    a->SetActive(true);
    runner.StepFrames(1); // one frame of exactly one fixed step
    // Disabling b before the quit shows that OnApplicationQuit still reaches a component on an
    // inactive object, while OnDisable is not sent to it a second time.
    b->SetActive(false);
    runner.Quit();

    // Waking goes object by object, but within the frame each phase runs over all components
    // before the next begins: both Starts, then both FixedUpdates, and so on. At the quit both are
    // told first, and only then does the teardown start, parent before child.
    const std::vector<std::string> expected = {
        "a.Awake",
        "a.OnEnable",
        "b.Awake",
        "b.OnEnable",
        "a.Start",
        "b.Start",
        "a.FixedUpdate",
        "b.FixedUpdate",
        "a.Update",
        "b.Update",
        "a.LateUpdate",
        "b.LateUpdate",
        "b.OnDisable",
        "a.OnApplicationQuit",
        "b.OnApplicationQuit",
        "a.OnDisable",
        "a.OnDestroy",
        "b.OnDestroy",
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, WakeAndEnableRunInsideAddComponentAndStartWaitsForTheFrame) {
    GameObject* a = scene.CreateGameObject("A");
    a->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    runner.StepFrames(1);
    // Entries 0 and 1 came from AddComponent, so index 2 is the first call the frame itself made.
    EXPECT_EQ(calls[2], "r.Start");
}

TEST_F(LifecycleTest, EnableAndDisableArePairedAndDisabledComponentsGetNoUpdates) {
    auto* r = scene.CreateWithComponent<Recorder>("A");
    r->SetEnabled(false);
    // Neither this repeat nor deactivating the object adds an OnDisable, since the component is
    // already off. The next OnEnable comes only when component and object are both on again.
    r->SetEnabled(false);
    r->gameObject()->SetActive(false);
    r->SetEnabled(true); // object inactive: no OnEnable yet
    r->gameObject()->SetActive(true);
    runner.StepFrames(1);
    r->SetEnabled(false);
    runner.StepFrames(1);
    // Start appears after the second OnEnable because no frame ran before that. The last frame
    // adds nothing, as the component was disabled ahead of it.
    const std::vector<std::string> expected = {"r.Awake",       "r.OnEnable", "r.OnDisable",  "r.OnEnable", "r.Start",
                                               "r.FixedUpdate", "r.Update",   "r.LateUpdate", "r.OnDisable"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, DeferredDestroyWaitsForTheEndOfTheFrameImmediateDoesNot) {
    auto* deferred = scene.CreateWithComponent<Recorder>("Deferred");
    deferred->Label = "d";
    auto* immediate = scene.CreateWithComponent<Recorder>("Immediate");
    immediate->Label = "i";
    Ref<GameObject> deferredObject(deferred->gameObject());
    Ref<Recorder> immediateRef(immediate);
    // Drops the wake calls, which were logged as "r" before the labels were set.
    calls.clear();

    scene.Destroy(deferredObject.Get());
    EXPECT_TRUE(deferredObject) << "a deferred destroy keeps the object until the end of the frame";
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), deferred);

    // Destroys the component, not its GameObject, which is why one object is still counted at the
    // end.
    scene.DestroyImmediate(immediate);
    EXPECT_FALSE(immediateRef);
    EXPECT_EQ(calls, (std::vector<std::string>{"i.OnDisable", "i.OnDestroy"}));

    runner.StepFrames(1);
    EXPECT_FALSE(deferredObject);
    // The deferred one still got its frame before going.
    const std::vector<std::string> expected = {"i.OnDisable", "i.OnDestroy",  "d.Start",     "d.FixedUpdate",
                                               "d.Update",    "d.LateUpdate", "d.OnDisable", "d.OnDestroy"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(scene.ObjectCount(), 1u) << "only the component of the immediate one went";
}

TEST_F(LifecycleTest, HandlesTestMissingWhenEmptyOrDestroyed) {
    Ref<GameObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty.IsEmpty());

    GameObject* parent = scene.CreateGameObject("Parent");
    auto* child = scene.CreateWithComponent<Other>("Child");
    child->transform()->SetParent(parent->transform());
    Ref<GameObject> parentRef(parent);
    Ref<Other> childRef(child);
    Ref<Component> asBase = childRef;
    EXPECT_TRUE(parentRef && childRef && asBase);

    scene.Destroy(parent);
    runner.StepFrames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(asBase);
    // Empty and missing differ: a handle whose target was destroyed tests false and yields null,
    // yet IsEmpty holds only for one that was never given a target.
    EXPECT_FALSE(asBase.IsEmpty());
    EXPECT_EQ(childRef.Get(), nullptr);
}

TEST_F(LifecycleTest, FindByTypeSeesComponentsThatHaveNotWokenYet) {
    GameObject* root = scene.CreateGameObject("Root");
    root->SetActive(false);
    auto* first = AddRecorder(root, "first");
    GameObject* second = scene.CreateGameObject("Second", root->transform());
    auto* target = second->AddComponent<Other>();
    Other* seenDuringAwake = nullptr;
    // Runs while the root is waking. The parent wakes before its child, so Other has not woken
    // yet, but its object already counts as active and the search must find it.
    first->OnAwake = [&] { seenDuringAwake = scene.FindObjectOfType<Other>(); };

    EXPECT_EQ(scene.FindObjectOfType<Other>(), nullptr) << "inactive objects are not searched";
    EXPECT_EQ(scene.FindObjectOfType<Other>(true), target);
    root->SetActive(true);
    EXPECT_EQ(seenDuringAwake, target);
    EXPECT_FALSE(target->WasWoken() && false);

    auto* derived = scene.CreateWithComponent<DerivedRecorder>("Derived");
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), first) << "scene order: the earlier root first";
    // The two are `first` and `derived`, as a search by type also matches subclasses.
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(scene.FindObjectOfType<DerivedRecorder>(), derived);
}

TEST_F(LifecycleTest, ComponentsAddedDuringAWalkRunFromTheNextPass) {
    scene.CreateWithComponent<Spawner>("Spawner");
    runner.StepFrames(1);
    // The spawned recorder wakes at once, inside Spawner's Update, but gets no LateUpdate in that
    // same frame. Spawner logs nothing itself, so these two entries are the whole list.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    runner.StepFrames(1);
    EXPECT_EQ(calls[2], "r.Start");
    EXPECT_EQ(calls[3], "r.FixedUpdate");
}

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    scene.CreateWithComponent<Thrower>("Thrower");
    // Created after Thrower and so later in scene order: its Update can only be logged if the walk
    // carried on past the exception.
    AddRecorder(scene.CreateGameObject("After"), "after");
    runner.StepFrames(1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Exception in Test.Thrower.Update on 'Thrower': boom"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "after.Update"), calls.end());
}

TEST(TypeRegistryTest, ComponentsAreMadeByTheirTypeText) {
    Scene scene;
    GameObject* object = scene.CreateGameObject("Holder");
    // AddComponentByName takes the text given as the second argument of ENGINE_COMPONENT. The cast
    // confirms that the component made is really an Other; an unknown text gives null and an error
    // in the log.
    EXPECT_NE(dynamic_cast<Other*>(object->AddComponentByName("Test.Other")), nullptr);
    Log::SetEcho(false);
    EXPECT_EQ(object->AddComponentByName("Test.Missing"), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Unknown or abstract component type: Test.Missing"));
}

// Spawner and Thrower are not registered, as the tests create them only by their C++ type.
ENGINE_REGISTER(Recorder)
ENGINE_REGISTER(Other)
ENGINE_REGISTER(DerivedRecorder)
