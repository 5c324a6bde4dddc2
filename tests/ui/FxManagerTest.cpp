/*
 * Checks that FxManager shows its camera and particle objects together and hides them one second
 * later, in a fixed order. The fixture hands it two inactive objects, each with a recorder that
 * notes when it is disabled; tests call ShowConfetti, step frames of 0.1 s and look at the active
 * flags or at the recorded names. Overlapping calls, unset objects, a destroyed manager and a quit
 * are covered as well.
 */
#include "ui/FxManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Tarvik::FxManager;

namespace {

// Notes when its object is hidden, so the test sees the order.
class HideRecorder : public Component {
    ENGINE_COMPONENT(HideRecorder, "Tests.HideRecorder")
public:
    std::vector<std::string>* Out = nullptr;

protected:
    void OnDisable() override {
        // Out is null until the fixture sets it, so a disable before that is not noted.
        if (Out) Out->push_back(Name());
    }
};

// Frames of 0.1 s with the frame clock, so a wall-clock second is ten frames.
class FxManagerTest : public ::testing::Test {
protected:
    FxManagerTest() {
        Time::Reset();
        Time::UseFrameClock(true);
        for (GameObject* object : {camera, particle}) {
            // The objects are switched off before the recorder is added, so this first hiding does
            // not enter the list.
            object->SetActive(false);
            object->AddComponent<HideRecorder>()->Out = &hidden;
        }
        fx->Camera = camera;
        fx->Particle = particle;
    }
    ~FxManagerTest() override { Time::UseFrameClock(false); }
    bool Shown() const { return camera->ActiveSelf() && particle->ActiveSelf(); }
    // Not the opposite of Shown: with just one of the two objects active, both functions return
    // false.
    bool Hidden() const { return !camera->ActiveSelf() && !particle->ActiveSelf(); }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene, 0.1};
    GameObject* camera = scene.CreateGameObject("FxCamera");
    GameObject* particle = scene.CreateGameObject("Confetti");
    FxManager* fx = scene.CreateWithComponent<FxManager>("Fx");
    std::vector<std::string> hidden;
};

TEST_F(FxManagerTest, ShowsBothAtOnceAndHidesParticleThenCameraAfterASecond) {
    fx->ShowConfetti();
    EXPECT_TRUE(Shown()) << "before ShowConfetti returns";
    // Nine frames make 0.9 s, just short of the limit; the tenth reaches it.
    runner.StepFrames(9);
    EXPECT_TRUE(Shown());
    runner.StepFrames(1);
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(hidden, (std::vector<std::string>{"Confetti", "FxCamera"}));
}

TEST_F(FxManagerTest, ASecondCallDoesNotExtendTheFirst) {
    fx->ShowConfetti();
    runner.StepFrames(5);
    fx->ShowConfetti();
    runner.StepFrames(5);
    EXPECT_TRUE(Hidden()) << "the first call's second is over";
    // The camera is put back by hand at 1.0 s. The second call was made at 0.5 s, so its own
    // hiding comes at 1.5 s and takes the camera away again.
    fx->Camera->SetActive(true);
    runner.StepFrames(5);
    EXPECT_TRUE(Hidden()) << "the second call hides them again at its own second";
}

TEST_F(FxManagerTest, MissingObjectsAreReportedAndTheRestStillShows) {
    FxManager* bare = scene.CreateWithComponent<FxManager>("Bare");
    std::vector<std::string> missing;
    bare->MissingEditorData(missing);
    EXPECT_EQ(missing, (std::vector<std::string>{"Camera", "Particle"}));
    // Camera stays unset, so this checks that one null object does not keep the other from being
    // shown and hidden.
    bare->Particle = particle;
    bare->ShowConfetti();
    EXPECT_TRUE(particle->ActiveSelf());
    runner.StepFrames(10);
    EXPECT_FALSE(particle->ActiveSelf());
}

TEST_F(FxManagerTest, ASequenceEndsWithItsManagerOrAtQuit) {
    fx->ShowConfetti();
    scene.DestroyImmediate(fx->gameObject());
    // Twelve frames are 1.2 s, past the moment of hiding. The camera and particle are separate
    // objects and survive the manager.
    runner.StepFrames(12); // resumes on nothing: no crash, nothing hidden
    EXPECT_TRUE(Shown());

    auto* other = scene.CreateWithComponent<FxManager>("Other");
    other->Camera = camera;
    other->Particle = particle;
    other->ShowConfetti();
    runner.Quit();
    hidden.clear(); // quit itself disables the scene's objects
    runner.StepFrames(12);
    EXPECT_TRUE(hidden.empty()) << "a cancelled sequence never resumes";
}

} // namespace

ENGINE_REGISTER(HideRecorder)
