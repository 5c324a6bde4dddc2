#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using namespace Engine;

namespace {
// Wanders by random steps in the fixed phase and now and then starts a tween, so a run mixes every clock.
class Wanderer : public Component {
    ENGINE_COMPONENT(Wanderer, "Test.Wanderer")
protected:
    void FixedUpdate() override {
        transform()->Translate({Random::Range(-0.1f, 0.1f), 0, Random::Range(-0.1f, 0.1f)});
        if (Random::Range(0, 50) == 0)
            Tween::LocalScale(transform(), Vector3::One() * Random::Range(0.5f, 2.0f), Random::Range(0.1f, 1.0f));
    }
};

uint64_t Mix(uint64_t hash, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (hash ^ bits) * 1099511628211ull; // FNV-1a over the bit patterns
}

uint64_t SeededRunHash(uint64_t seed) {
    Time::Reset();
    Random::InitState(seed);
    Scene scene;
    ScopedCurrentScene current(scene);
    for (int i = 0; i < 20; ++i)
        scene.CreateWithComponent<Wanderer>("Wanderer");
    HeadlessRunner runner(scene);
    runner.StepSeconds(5.0);
    uint64_t hash = 14695981039346656037ull;
    scene.WalkObjects(false, [&](GameObject* object) {
        Vector3 p = object->transform()->Position();
        Vector3 s = object->transform()->LocalScale();
        for (float v : {p.x, p.y, p.z, s.x, s.y, s.z})
            hash = Mix(hash, v);
        return true;
    });
    return hash;
}
} // namespace
ENGINE_REGISTER(Wanderer)

TEST(DeterminismTest, ASeededRunEndsInTheSameState) {
    const uint64_t first = SeededRunHash(2026);
    EXPECT_EQ(SeededRunHash(2026), first);
    EXPECT_NE(SeededRunHash(2027), first);
    // The expected value pins the whole chain: clock, fixed steps, random draws, tweens and transforms.
    EXPECT_EQ(first, 8421631594527600328ull);
}
