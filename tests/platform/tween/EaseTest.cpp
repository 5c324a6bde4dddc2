/*
 * Checks the easing curves in two ways: chosen points against known values, then the ends, the
 * clamping and finite results for a whole range of eases. EaseValue is called directly, so no
 * scene or clock is needed.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Out curves mirror their In partners, Out(t) = 1 - In(1 - t), so at 0.5 each such pair adds
    // up to 1: 0.765625 and 0.234375 for the bounces.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},   {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},     {Ease::OutQuint, 0.5f, 0.96875f},     {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.5f, 0.5f},        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},   {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},    {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InElastic, 0.5f, -0.015625f},  {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryEaseIsExactAtTheEndsAndClampsOutside) {
    // Walks the enum by number, so it relies on consecutive values from Linear to InOutBounce; an
    // ease placed outside that range would not be covered.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        // Compared exactly on purpose: a plain 2^(10(t - 1)) curve would give about 0.001 here
        // instead of 0.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << i;
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << i;
        EXPECT_EQ(EaseValue(ease, -3.0f), 0.0f) << i;
        EXPECT_EQ(EaseValue(ease, 7.0f), 1.0f) << i;
        // Between the ends only finiteness is required, since the back and elastic curves leave
        // the range 0 to 1.
        for (float t = 0.05f; t < 1.0f; t += 0.05f)
            EXPECT_TRUE(std::isfinite(EaseValue(ease, t))) << i << " " << t;
    }
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}
