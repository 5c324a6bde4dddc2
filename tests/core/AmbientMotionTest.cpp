/*
 * Steps a headless scene through game time and checks the small motion, sound and activation
 * components by the values they leave on their objects. The motion tests create a component, step
 * the runner and read the transform, so their results depend on stepped time and not on the clock.
 * The audio and activator tests step no frames and look at the state right after each call.
 */
#include "core/AudioManager.h"
#include "core/ChildActivator.h"
#include "core/CustomBehaviour.h"
#include "core/MotionComponents.h"
#include "platform/audio/AudioClip.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tarvik;

namespace {
class AmbientMotionTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the scene exists before the two
    // helpers that take it and outlives them.
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene, 0.02};
};
} // namespace

TEST_F(AmbientMotionTest, ScalingPulsesOneToOnePointTwoAndBack) {
    auto* scaling = scene.CreateWithComponent<Scaling>("Pulse");
    Transform* t = scaling->transform();
    runner.StepSeconds(1.0); // the tween starts, and advances, in the first frame
    EXPECT_NEAR(t->LocalScale().x, 1.2f, 0.01f);
    runner.StepSeconds(1.0);
    EXPECT_NEAR(t->LocalScale().x, 1.0f, 0.01f);
    // One pulse up and back takes two seconds, so a peak at 3 s shows that it repeats.
    runner.StepSeconds(1.0);
    EXPECT_NEAR(t->LocalScale().x, 1.2f, 0.01f);
}

TEST_F(AmbientMotionTest, SpringToItsOwnPositionDoesNotMove) {
    GameObject* object = scene.CreateGameObject("Spring");
    // The object stays inactive until Range and Duration are set, so the spring does not start
    // with default values.
    object->SetActive(false);
    object->transform()->SetLocalPosition({1, 2, 3});
    auto* spring = object->AddComponent<Spring>();
    spring->Range = {1, 2, 3};
    spring->Duration = 0.5f;
    object->SetActive(true);
    // The first four checks, at 0.3, 0.6, 0.9 and 1.2 s, fall partway through a 0.5 s move, where
    // a drift would show.
    for (int i = 0; i < 5; ++i) {
        runner.StepSeconds(0.3);
        EXPECT_EQ(object->transform()->LocalPosition(), Vector3(1, 2, 3));
    }
}

TEST_F(AmbientMotionTest, RotationTurnsTenDegreesASecondUntilStopped) {
    auto* rotation = scene.CreateWithComponent<Rotation>("Turner");
    Transform* t = rotation->transform();
    runner.StepSeconds(1.0);
    // The turn is negative about z, and the angle reads back as 360 - 10 = 350.
    EXPECT_NEAR(t->LocalEulerAngles().z, 350.0f, 0.05f);
    rotation->Stop();
    runner.StepSeconds(1.0);
    EXPECT_NEAR(t->LocalEulerAngles().z, 350.0f, 0.05f);
    rotation->Restart();
    runner.StepSeconds(1.0);
    // Restart goes on from the stopped angle, 350 - 10 = 340; a reset to zero would read 350
    // again.
    EXPECT_NEAR(t->LocalEulerAngles().z, 340.0f, 0.05f);
}

TEST_F(AmbientMotionTest, SoundEffectsGoToTheFirstFreeSource) {
    auto* audio = scene.CreateWithComponent<AudioManager>("Audio");
    auto* first = scene.CreateWithComponent<AudioSource>("First");
    auto* second = scene.CreateWithComponent<AudioSource>("Second");
    audio->SfxAudioSources = {first, second};
    // 44100 mono samples at 44100 Hz last one second, and no frame is stepped, so the first source
    // is still busy at the second call.
    auto clip = std::make_shared<const AudioClip>("Silence", 1, 44100, std::vector<float>(44100, 0.0f));
    ASSERT_NE(clip, nullptr);

    audio->PlayOneShot(clip);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    audio->PlayOneShot(clip);
    EXPECT_TRUE(second->IsPlaying()) << "the first is busy";

    // Looping is switched on by hand so that the checks below prove StopAllSfx clears it, along
    // with the clip.
    first->SetLoop(true);
    audio->StopAllSfx();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(first->Loop());
    EXPECT_EQ(first->Clip(), nullptr);

    audio->SfxAudioSources.clear();
    audio->PlayOneShot(clip); // no sources: an error line, no crash
}

TEST_F(AmbientMotionTest, ChildActivatorLeavesGrandchildrenAlone) {
    auto* activator = scene.CreateWithComponent<ChildActivator>("Parent");
    GameObject* child = scene.CreateGameObject("Child", activator->transform());
    GameObject* grandchild = scene.CreateGameObject("Grandchild", child->transform());
    // Switched off beforehand, so an Activate that reached below the direct children would turn it
    // on and fail the last check.
    grandchild->SetActive(false);
    activator->DeActivate();
    EXPECT_FALSE(child->ActiveSelf());
    activator->Activate();
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(grandchild->ActiveSelf());
}

TEST_F(AmbientMotionTest, EverySoundEffectHasItsClip) {
    auto* audio = scene.CreateWithComponent<AudioManager>("Audio");
    auto* source = scene.CreateWithComponent<AudioSource>("Source");
    audio->SfxAudioSources = {source};
    for (SfxEnum sfx : {SfxEnum::Click, SfxEnum::Coins, SfxEnum::Dog, SfxEnum::FindLamp}) {
        // The only source must be free again, or the previous effect would still be playing and
        // hide a missing clip.
        source->Stop();
        audio->PlayOneShotForSfx(sfx);
        EXPECT_TRUE(source->IsPlaying()) << static_cast<int>(sfx);
    }
}

TEST(CustomBehaviourTest, LooksUpItsUiPartsOnceAndAgainWhenTheyAreGone) {
    Scene scene;
    auto* behaviour = scene.CreateWithComponent<CustomBehaviour>("Spare");
    EXPECT_EQ(behaviour->Text(), nullptr);
    auto* text = behaviour->gameObject()->AddComponent<Text>();
    EXPECT_EQ(behaviour->Text(), text) << "a missing cache looks again";
    // The behaviour has already returned this component, so the next lookup must notice that it is
    // gone and find the replacement.
    scene.DestroyImmediate(text);
    auto* replacement = behaviour->gameObject()->AddComponent<Text>();
    EXPECT_EQ(behaviour->Text(), replacement);
    EXPECT_FALSE(behaviour->IsEnabled);
    behaviour->Initialize(nullptr);
    EXPECT_TRUE(behaviour->IsEnabled);
    EXPECT_EQ(behaviour->PlusOne(4), 5);
}
