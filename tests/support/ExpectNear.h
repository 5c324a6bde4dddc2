#pragma once
// Comparisons of engine vectors for tests.
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

/// Each component within tolerance of the expected one.
inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
