/*
 * Pins down the conventions and numeric edge cases of the engine's quaternions, vectors, colours
 * and scalar helpers. The larger tests run a table of inputs through a loop, with a trace or a
 * streamed row name to tell which case failed. Near compares vectors by distance and SameAngles
 * compares Euler angles modulo full turns. EXPECT_EQ on these types goes through their own
 * operator==, so its strictness is whatever that operator grants. The SmoothDamp test stands apart
 * and recomputes the expected step by hand, including the velocity that is carried from call to
 * call.
 */
#include "platform/math/Math.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

namespace Engine {

// Readable failure messages instead of raw bytes; ADL finds these only in the types' own namespace.
static void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
static void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
static void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
static void PrintTo(const Color& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

namespace {

// Default allowance for Near, as a distance. It leaves room for float rounding on the small
// vectors used here; checks that need another bound write their own.
constexpr float Tolerance = 1e-4f;

// Measures the distance between the two points, so the errors of the three components add up: a
// difference of (1e-4, 1e-4, 0) is 1.41e-4 long and fails at the default tolerance. A NaN makes
// the comparison false and therefore fails too.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = Tolerance) {
    if (Vector3::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Accepts an expected angle from any turn, but demands that each actual one lies in [0, 360). An
// expected -45 matches an actual 315, while an actual -45 is refused even though it means the same
// direction.
testing::AssertionResult SameAngles(Vector3 actual, Vector3 expected) {
    for (int i = 0; i < 3; ++i) {
        const float a = i == 0 ? actual.x : (i == 1 ? actual.y : actual.z);
        const float e = i == 0 ? expected.x : (i == 1 ? expected.y : expected.z);
        if (a < 0.0f || a >= 360.0f) return testing::AssertionFailure() << "component " << i << " = " << a;
        // DeltaAngle takes the short way round, so 359.995 against 0 counts as 0.005 degrees apart
        // and passes, where a plain subtraction would see nearly a full turn.
        if (std::fabs(Mathf::DeltaAngle(a, e)) > 0.01f)
            return testing::AssertionFailure() << "component " << i << ": got " << a << ", expected " << e;
    }
    return testing::AssertionSuccess();
}

// One row of the convention table: Rotation applied to Input must land on Expected.
struct RotationCase {
    std::string Name;
    Quaternion Rotation;
    Vector3 Input;
    Vector3 Expected;
};

// Fixes the sign of each axis and the order in which Euler combines them. Positive yaw turns
// Forward to Right, positive pitch turns Forward to Down, and positive roll turns Right to Up.
TEST(MathQuaternion, KnownRotationsFollowTheEngineConvention) {
    const Vector3 up = Vector3::Up(), right = Vector3::Right(), forward = Vector3::Forward();
    // The product row applies roll 50, then pitch 30, then yaw 40, from the innermost bracket
    // outwards, to a vector with no symmetry that could hide a wrong order. The row with axis (0,
    // 5, 0) needs the axis normalised: used raw in a half turn it would give (0, 5, 0, 0), which
    // is far from unit length.
    const RotationCase cases[] = {
        {"yaw about up", Quaternion::AngleAxis(90, up), forward, right},
        {"pitch about right", Quaternion::AngleAxis(90, right), forward, Vector3::Down()},
        {"roll about forward", Quaternion::AngleAxis(90, forward), right, up},
        {"euler yaw", Quaternion::Euler(0, 90, 0), forward, right},
        {"euler pitch", Quaternion::Euler(90, 0, 0), forward, Vector3::Down()},
        {"euler roll", Quaternion::Euler(0, 0, 90), right, up},
        // Roll turns Right to Up, pitch turns Up to Forward, yaw turns Forward back to Right.
        // Yaw first would give Left instead (Right -> Back -> Up -> Left).
        {"roll, then pitch, then yaw", Quaternion::Euler(90, 90, 90), right, right},
        {"roll, then pitch, then yaw on up", Quaternion::Euler(90, 90, 90), up, forward},
        {"matches the product", Quaternion::Euler(30, 40, 50), Vector3(0.3f, -0.5f, 0.8f),
         Quaternion::AngleAxis(40, up) *
             (Quaternion::AngleAxis(30, right) * (Quaternion::AngleAxis(50, forward) * Vector3(0.3f, -0.5f, 0.8f)))},
        {"euler vector overload", Quaternion::Euler(Vector3(0, -90, 0)), forward, Vector3::Left()},
        {"axis need not be unit", Quaternion::AngleAxis(180, Vector3(0, 5, 0)), right, Vector3::Left()},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(Near(c.Rotation * c.Input, c.Expected));
    }
}

// Pitches stay within 89 degrees of level, where the three angles are unique apart from full
// turns. A pitch beyond 90 could not come back as given, since (100, 0, 0) is the same rotation as
// (80, 180, 180).
TEST(MathQuaternion, EulerAnglesInvertEuler) {
    const Vector3 cases[] = {
        {0, 0, 0},     {10, 20, 30},   {-45, 0, 0},   {0, -90, 0}, {89, 179, -179},
        {-89, 270, 5}, {30, 360, 720}, {60, 10, 200}, {1, 1, 1},   {-30, -120, -60},
    };
    for (const Vector3& deg : cases) {
        SCOPED_TRACE(testing::Message() << deg.x << ", " << deg.y << ", " << deg.z);
        const Vector3 back = Quaternion::Euler(deg).EulerAngles();
        // The row (-89, 270, 5) has to come back as 271, 270, 5, and (30, 360, 720) as 30, 0, 0.
        EXPECT_TRUE(SameAngles(back, deg));
        EXPECT_EQ(Quaternion::Euler(back), Quaternion::Euler(deg));
    }
}

// At a pitch of 90 or -90, yaw and roll turn about the same line, so only their combination can be
// recovered. The expected answer puts all of it into yaw and leaves roll at zero: (90, 30, 40)
// becomes yaw 30 - 40 = -10, or 350, and (-90, 30, 40) becomes yaw 30 + 40 = 70.
TEST(MathQuaternion, EulerAnglesAtGimbalLockStillDescribeTheRotation) {
    for (const Vector3& deg : {Vector3(90, 30, 40), Vector3(-90, 30, 40), Vector3(90, 0, 0)}) {
        SCOPED_TRACE(testing::Message() << deg.x << ", " << deg.y << ", " << deg.z);
        const Quaternion q = Quaternion::Euler(deg);
        const Vector3 back = q.EulerAngles();
        EXPECT_NEAR(Mathf::DeltaAngle(back.x, deg.x), 0.0f, 0.01f);
        EXPECT_FLOAT_EQ(back.z, 0.0f);
        // Yaw cannot be compared with the input here, so the rebuilt rotation is compared with the
        // original one instead.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.05f);
    }
}

// The directions have various lengths, and Up and Down lie along the usual up vector, where a
// cross product with it vanishes. Those two still have to give a unit quaternion that points the
// right way.
TEST(MathQuaternion, LookRotationTurnsForwardOntoTheGivenDirection) {
    const Vector3 directions[] = {Vector3::Forward(),    Vector3::Back(), Vector3::Right(), Vector3(1, 2, 3),
                                  Vector3(-4, 0.5f, -1), Vector3::Up(),   Vector3::Down()};
    for (const Vector3& dir : directions) {
        SCOPED_TRACE(testing::Message() << dir.x << ", " << dir.y << ", " << dir.z);
        const Quaternion q = Quaternion::LookRotation(dir);
        EXPECT_TRUE(Near(q * Vector3::Forward(), dir.Normalized()));
        // The dot of a quaternion with itself is its squared length, so this catches a result that
        // is not normalised.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Level looks keep the camera upright.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3(1, 0, 1)) * Vector3::Up(), Vector3::Up()));
    // A zero vector has no direction to look in; the agreed answer is no rotation rather than NaN.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(MathQuaternion, LookRotationKeepsAnyGivenUpAsCloseAsItCan) {
    // Upside-down and backward looks put the largest term of the conversion on each axis in turn.
    const std::pair<Vector3, Vector3> cases[] = {{Vector3::Forward(), Vector3::Down()},
                                                 {Vector3::Back(), Vector3::Down()},
                                                 {Vector3::Back(), Vector3::Up()},
                                                 {Vector3(1, 2, 3), Vector3(0, -1, 0.2f)},
                                                 {Vector3(-2, -0.5f, 0.1f), Vector3(1, 1, 1)},
                                                 {Vector3(0.3f, 0.1f, -5), Vector3::Right()}};
    for (const auto& [forward, up] : cases) {
        SCOPED_TRACE(testing::Message() << forward.x << ", " << forward.y << ", " << forward.z << " up " << up.x << ", "
                                        << up.y << ", " << up.z);
        const Quaternion q = Quaternion::LookRotation(forward, up);
        const Vector3 f = forward.Normalized();
        EXPECT_TRUE(Near(q * Vector3::Forward(), f));
        // Cross(up, f) gives the right axis and Cross(f, right) the up that is square to f and
        // nearest to the requested one. For Forward with Down this runs Down x Forward = Left,
        // then Forward x Left = Down, so the upside-down look is kept. A new pair must not have up
        // parallel to forward, or the expected value itself collapses.
        EXPECT_TRUE(Near(q * Vector3::Up(), Vector3::Cross(f, Vector3::Cross(up, f).Normalized())));
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(MathQuaternion, LookRotationWithWorldUpMatchesTheGeneralConversion) {
    // World up takes a shortcut of its own; any other up of the same direction takes the general conversion, and
    // the two must agree term by term, signs included, all the way round and up to nearly straight up.
    for (float yaw = -180.0f; yaw <= 180.0f; yaw += 7.5f)
        for (float pitch : {-89.9f, -45.0f, -3.0f, 0.0f, 0.01f, 30.0f, 89.9f}) {
            SCOPED_TRACE(testing::Message() << "yaw " << yaw << " pitch " << pitch);
            // The factor 3 makes the input longer than a unit, so both paths also have to cope
            // with its length.
            const Vector3 forward = Quaternion::Euler(pitch, yaw, 0) * Vector3::Forward() * 3.0f;
            const Quaternion upright = Quaternion::LookRotation(forward);
            const Quaternion general = Quaternion::LookRotation(forward, Vector3(0, 2, 0));
            // Components are compared one by one because q and -q are the same rotation: an angle
            // between the two results would not notice a flipped sign.
            EXPECT_NEAR(upright.x, general.x, 1e-6f);
            EXPECT_NEAR(upright.y, general.y, 1e-6f);
            EXPECT_NEAR(upright.z, general.z, 1e-6f);
            EXPECT_NEAR(upright.w, general.w, 1e-6f);
        }
}

// Opposite pairs such as Up and Down, and parallel ones such as (0, 0, 2) and (0, 0, 5), both have
// a zero cross product. The first needs some perpendicular axis for its half turn, the second no
// turn at all.
TEST(MathQuaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::Forward(), Vector3::Right()}, {Vector3(1, 2, 3), Vector3(-3, 0, 1)}, {Vector3::Up(), Vector3::Down()},
        {Vector3::Right(), Vector3::Left()},    {Vector3(0, 0, 2), Vector3(0, 0, 5)},
    };
    for (const auto& [from, to] : cases) {
        // Only the landing point is checked, so any choice of axis for the opposite pairs is
        // accepted.
        EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized()));
    }
}

TEST(MathQuaternion, SlerpHitsEndpointsAndMidpointTheShortWay) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::Up());
    EXPECT_EQ(Quaternion::Slerp(a, b, 0), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::Up()));
    // The parameter is clamped: 2 stops at b and -1 stays at a.
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, -1.0f), a);
    // -b is the same rotation; the short way still passes through 45 degrees, not 225.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_EQ(Quaternion::Slerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::Up()));
    // Halfway between two unit quaternions the normalised straight blend falls on the same point
    // as the arc, so Nlerp can be held to Slerp's answer. At other fractions the two differ.
    EXPECT_EQ(Quaternion::Nlerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::Up()));
    // The limit is in degrees: 30 of the 90 are covered here, while a limit of 300 ends at b
    // without passing it.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 30), Quaternion::AngleAxis(30, Vector3::Up()));
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 300), b);
}

TEST(MathQuaternion, InverseUndoesAndAngleMeasuresTheTurn) {
    const Quaternion q = Quaternion::Euler(20, -70, 35);
    const Vector3 p(1.5f, -2, 0.25f);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * p), p));
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());

    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(90, Vector3::Up())), 90, 1e-3);
    // For a turn of 0.01 degrees the cosine of the half angle is about 4e-9 below 1, less than a
    // float can show. An angle taken from that cosine alone would come out as 0 and miss the
    // expected value by more than the tolerance.
    EXPECT_NEAR(Quaternion::Angle(q, q * Quaternion::AngleAxis(0.01f, Vector3::Right())), 0.01f, 1e-3);
    // 270 one way is 90 the other.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(270, Vector3::Right())), 90, 1e-3);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(180, Vector3::Right())), 180, 1e-3);
    EXPECT_NE(q, Quaternion::Identity());
}

// Actual is computed while the table is being built, so every call has finished before the first
// comparison.
struct ScalarCase {
    const char* Name;
    float Actual;
    float Expected;
};

// DeltaAngle answers in (-180, 180], so both half turns give +180; 720 to -715 is -1435, plus four
// turns is 5. Repeat answers in [0, length), hence -3 over 10 is 7. InverseLerp with equal ends
// must give 0 instead of dividing by zero, and SmoothStep at 0.1 is 3 * 0.01 - 2 * 0.001 = 0.028.
TEST(MathMathf, ScalarHelpers) {
    const ScalarCase cases[] = {
        {"DeltaAngle plain", Mathf::DeltaAngle(10, 30), 20},
        {"DeltaAngle across zero", Mathf::DeltaAngle(350, 10), 20},
        {"DeltaAngle backwards across zero", Mathf::DeltaAngle(10, 350), -20},
        {"DeltaAngle half turn is +180", Mathf::DeltaAngle(0, 180), 180},
        {"DeltaAngle minus half turn is +180", Mathf::DeltaAngle(0, -180), 180},
        {"DeltaAngle many turns", Mathf::DeltaAngle(720, -715), 5},
        {"Repeat inside", Mathf::Repeat(3, 10), 3},
        {"Repeat over", Mathf::Repeat(23, 10), 3},
        {"Repeat negative", Mathf::Repeat(-3, 10), 7},
        {"Repeat exact length wraps to 0", Mathf::Repeat(360, 360), 0},
        {"Repeat tiny negative stays below length", Mathf::Repeat(-1e-9f, 360), 0},
        {"PingPong up", Mathf::PingPong(3, 5), 3},
        {"PingPong down", Mathf::PingPong(7, 5), 3},
        {"InverseLerp middle", Mathf::InverseLerp(10, 20, 15), 0.5f},
        {"InverseLerp reversed", Mathf::InverseLerp(20, 10, 12), 0.8f},
        {"InverseLerp clamps", Mathf::InverseLerp(10, 20, 30), 1},
        {"InverseLerp equal ends", Mathf::InverseLerp(5, 5, 5), 0},
        {"Lerp clamps", Mathf::Lerp(0, 10, 1.5f), 10},
        {"LerpUnclamped extrapolates", Mathf::LerpUnclamped(0, 10, 1.5f), 15},
        {"MoveTowards steps", Mathf::MoveTowards(0, 10, 3), 3},
        {"MoveTowards does not overshoot", Mathf::MoveTowards(9, 10, 3), 10},
        {"MoveTowards downward", Mathf::MoveTowards(0, -10, 3), -3},
        {"SmoothStep middle", Mathf::SmoothStep(0, 10, 0.5f), 5},
        {"SmoothStep eases in", Mathf::SmoothStep(0, 1, 0.1f), 0.028f},
    };
    for (const ScalarCase& c : cases)
        EXPECT_NEAR(c.Actual, c.Expected, 1e-5f) << c.Name;

    // In float, -1e-9 + 360 rounds to exactly 360, which is outside the half-open range, so that
    // sum needs a further step to stay below the length.
    EXPECT_LT(Mathf::Repeat(-1e-9f, 360), 360.0f);
    // Flooring goes down, not towards zero; a plain cast to int would give 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    // A half rounds up here; rounding halves to the even neighbour would give 2.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 3);
    EXPECT_EQ(Mathf::RoundToInt(-2.4f), -2);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    // Near a million, floats are 0.0625 apart, so these two differ by 0.125 and still count as
    // equal. The pair below differs by only 0.001 and does not, so the tolerance has to grow with
    // the values.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.1f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::IsValidFloat(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(Mathf::IsValidFloat(std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(Mathf::IsValidFloat(-3.0f));
}

TEST(MathVector, GeometryHelpers) {
    // The order of the operands sets the sign: swapped, the product points Left.
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
    EXPECT_NEAR(Vector2(3, 4).Normalized().Magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90, 1e-4);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180, 1e-4);
    // The cosine of this angle is 5e-9 short of 1 and rounds to 1 in float, so an arc cosine would
    // answer 0 instead of roughly 0.0057 degrees.
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(1, 1e-4f, 0)), 1e-4f * Mathf::Rad2Deg, 1e-5);
    // The normal is 5 long, so its length must be divided out: 10 / 25 * 5 removes exactly the 2
    // on y.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(1, 0, 3)));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2)));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), Vector3(0, 0, 10), 4), Vector3(0, 0, 4)));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(0, 0, 1), 4), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3::One(), 2), Vector3::One());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3::One(), 2), Vector3(2, 2, 2));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(4, 10, 18));
    EXPECT_EQ(Vector3::FromXY(Vector2(1, 2)).ToXY(), Vector2(1, 2));
    EXPECT_EQ(2.0f * Vector2(1, 2) - Vector2(1, 1), Vector2(1, 3));
    // Alpha is blended like the other channels, from 1 to 0, so it ends at 0.5 as well.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White().WithAlpha(0), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
}

} // namespace
} // namespace Engine

TEST(MathSmoothDamp, FollowsTheCriticallyDampedStepAndNeverOvershoots) {
    // One step of 0.1 s with a smoothing time of 1 s from rest: omega 2, x 0.2.
    float velocity = 0;
    const float x = 0.2f;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Omega times the distance of 10 times the time step gives 2, so the position becomes (10 + 2)
    // * 0.81895, about 9.83.
    const float step = 2.0f * 10.0f * 0.1f;
    EXPECT_NEAR(Engine::Mathf::SmoothDamp(10, 0, velocity, 1, INFINITY, 0.1f), (10 + step) * decay, 1e-5f);
    EXPECT_NEAR(velocity, -2.0f * step * decay, 1e-5f);

    // Rushing in at -50, the raw step would give (1 - 4.8) * 0.819, about -3.1, beyond the target.
    // The result has to stop at 0 and the velocity has to be cleared, or the next call would carry
    // on past it.
    velocity = -50;
    EXPECT_EQ(Engine::Mathf::SmoothDamp(1, 0, velocity, 1, INFINITY, 0.1f), 0.0f) << "stopped at the target";
    EXPECT_EQ(velocity, 0.0f);

    velocity = 0;
    // Speed 5 times smoothing time 1 limits the distance considered to 5, so the step eases
    // towards 95 instead of 0: 95 + (5 + 1) * 0.819 is about 99.91.
    const float capped = Engine::Mathf::SmoothDamp(100, 0, velocity, 1, 5, 0.1f);
    EXPECT_NEAR(capped, 95 + (5 + 1) * decay, 1e-4f) << "the speed limit caps the change at 5 units";
}
