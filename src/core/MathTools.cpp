/*
 * Increments and clamps integers in plain int arithmetic.
 */
#include "core/MathTools.h"

#include <cassert>
#include <limits>

int MathTools::PlusOne(int value) {
    assert(value < std::numeric_limits<int>::max() && "MathTools::PlusOne: value would overflow");
    return value + 1;
}

// With bounds 0 and 10, -3 becomes 0 and 12 becomes 10.
void MathTools::Clamp(int& value, int min, int max) {
    if (value < min) {
        value = min;
    } else if (value >= max) {
        value = max;
    }
}
