#pragma once

/// Small integer helpers.
namespace MathTools {
/// `value` + 1; the caller keeps it below the largest int.
int PlusOne(int value);
/// Sets `value` to `min` when below it, else to `max` when it is `max` or more; checks the
/// lower bound first, so with `min` > `max` a value below `min` becomes `min`.
void Clamp(int& value, int min, int max);
} // namespace MathTools
