/*
 * Checks scalars, vectors, rotations, shapes, curves, colours and noise against values worked out
 * by hand. The expectations also fix the conventions: y is up, forward is +z, angles are in
 * degrees except where a turn per call is given in radians. Vector results mostly go through Near,
 * which allows an error of 1e-3, and comparing vectors with EXPECT_EQ has a small tolerance of its
 * own.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/math/noise.h"

namespace {

// Compares plain components, also for angles, so 359.9999 is not near 0. Returning an
// AssertionResult makes a failure print both vectors.
testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    if (Distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Format("{0} is not {1}", actual, expected);
}

TEST(Scalar, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    EXPECT_EQ(Math::RoundToInt(3.5), 4);
    EXPECT_EQ(Math::ToInt(-1.9), -1);
    EXPECT_EQ(Math::ToInt(1e30), Math::INT_LARGEST);
    EXPECT_EQ(Math::ToInt(std::nan("")), 0);
    EXPECT_EQ(Math::DeltaAngle(350, 10), 20);
}

// The limit for both rules lies between 9e-6 and 2e-5, so a vector that equals zero also has no
// direction.
TEST(Vector, TinyVectorsNormaliseToZeroAndCompareEqual) {
    EXPECT_EQ(Magnitude(Normalized(Vector3(9e-6f, 0, 0))), 0);
    EXPECT_EQ(Normalized(Vector3(2e-5f, 0, 0)), Vec3::RIGHT);
    EXPECT_EQ(Vector3(9e-6f, 0, 0), Vec3::ZERO);
    EXPECT_NE(Vector3(2e-5f, 0, 0), Vec3::ZERO);
}

TEST(Vector, TurnsAlongArcs) {
    // Direction and length are blended separately: halfway is 45 degrees with length (1 + 3) / 2 =
    // 2, which is (1, 1, 0) times the root of 2.
    EXPECT_TRUE(Near(Slerp(Vec3::RIGHT, Vec3::UP * 3, 0.5f), Vector3(1, 1, 0) * std::sqrt(2.0f)));
    EXPECT_NEAR(Magnitude(Slerp(Vec3::UP, Vec3::DOWN, 0.5f)), 1, 1e-5);
    // The turn limit of 10 radians is more than the quarter turn needed, but the length may grow
    // by only 1, from 1 to 2.
    EXPECT_TRUE(Near(RotateTowards(Vec3::FORWARD, Vec3::RIGHT * 5, 10, 1), Vec3::RIGHT * 2));
    EXPECT_NEAR(SignedAngle(Vec3::FORWARD, Vec3::LEFT, Vec3::UP), -90, 1e-4);
}

TEST(Vector, SmoothDampArrivesWithoutOvershootAndStandsStillWhenPaused) {
    Vector3 position;
    // The starting speed of 50 would carry the point far past the target at 1, so staying below it
    // has to be enforced.
    Vector3 velocity{50, 0, 0};
    EXPECT_EQ(SmoothDamp(position, Vec3::RIGHT, velocity, 0.2f, 0), position);
    for (int frame = 0; frame < 120; ++frame) {
        position = SmoothDamp(position, Vec3::RIGHT, velocity, 0.2f, 1 / 60.0f);
        ASSERT_LE(position.x, 1);
    }
    EXPECT_TRUE(Near(position, Vec3::RIGHT));
}

TEST(Scalar, SmoothDampDecaysByTheSpringsRationalApproximation) {
    // Smooth time 0.1 s over one frame of 1/60 s: the frequency times the step is 1/3, whose decay is 0.716656 where
    // e^-1/3 is 0.716531.
    EXPECT_NEAR(Math::SmoothDampDecay(1 / 3.0f), 0.716656f, 2e-6);
    float velocity = 0;
    // With frequency 20 the result is 10 - (10 + 200 / 60) * 0.716656 = 0.44459, and the speed
    // becomes 20 * 200 / 60 * 0.716656 = 47.777.
    EXPECT_NEAR(Math::SmoothDamp(0, 10, velocity, 0.1f, 1 / 60.0f), 0.44459f, 5e-5);
    EXPECT_NEAR(velocity, 47.7770f, 1e-3);
    Vector3 spatialVelocity;
    EXPECT_NEAR(SmoothDamp(Vec3::ZERO, Vec3::RIGHT * 10, spatialVelocity, 0.1f, 1 / 60.0f).x, 0.44459f, 5e-5);
}

TEST(Quaternion, EulerAnglesApplyZThenXThenYAndReadBackPositive) {
    EXPECT_TRUE(Near(Quat::Euler(0, 90, 0) * Vec3::FORWARD, Vec3::RIGHT));
    EXPECT_TRUE(Near(Quat::Euler(90, 0, 0) * Vec3::FORWARD, Vec3::DOWN));
    // Z turns right to up, X turns up to forward and Y turns forward to right. Another order would
    // end elsewhere.
    EXPECT_TRUE(Near(Quat::Euler(90, 90, 90) * Vec3::RIGHT, Vec3::RIGHT));
    EXPECT_TRUE(Near(Quat::EulerAngles(Quat::Euler(-20, -30, 40)), {340, 330, 40}));
    // At a pitch of 90 the Y and Z turns share an axis, so only their difference 50 - 20 = 30 can
    // be read back, and Z is given as 0.
    EXPECT_TRUE(Near(Quat::EulerAngles(Quat::Euler(90, 50, 20)), {90, 30, 0}));
    EXPECT_TRUE(Near(Quat::EulerAngles(Quat::Euler(0, 360, 0)), Vec3::ZERO));
}

TEST(Quaternion, LookAndFromToRotationsReachEveryDirection) {
    RandomGenerator random(1);
    // Up and down are parallel to the default up direction, where a look rotation has no unique
    // answer. The seed is fixed, so the random directions repeat.
    std::vector<Vector3> directions{Vec3::UP, Vec3::DOWN, Vec3::BACK, Vec3::FORWARD, Vec3::LEFT};
    for (int i = 0; i < 20; ++i)
        directions.push_back(Normalized(Vector3{random.Value(), -random.Value(), random.Value()}));
    for (const Vector3& to : directions) {
        EXPECT_TRUE(Near(Quat::LookRotation(to) * Vec3::FORWARD, to));
        EXPECT_TRUE(Near(Quat::FromToRotation(-to, to) * -to, to));
        EXPECT_TRUE(Near(Quat::FromToRotation(Vec3::UP, to) * Vec3::UP, to));
    }
    EXPECT_TRUE(Near(Quat::LookRotation(Vec3::RIGHT, {1, 0, 1}) * Vec3::UP, Vec3::FORWARD));
    EXPECT_EQ(Quat::LookRotation(Vec3::ZERO), Quaternion());
    // 270 degrees is nearer as -90, so a step of 30 goes to -30.
    EXPECT_EQ(Quat::RotateTowards(Quat::IDENTITY, Quat::Euler(0, 270, 0), 30), Quat::Euler(0, -30, 0));
}

TEST(Geometry, RaysAndFrustaMeetBoxes) {
    const Bounds box({0, 0, 5}, {2, 2, 2});
    EXPECT_EQ(box.Raycast({Vec3::ZERO, Vec3::FORWARD}), 4);
    EXPECT_FALSE(box.Raycast({Vec3::ZERO, Vec3::BACK}));
    EXPECT_FALSE(box.Raycast({Vec3::UP * 2, Vec3::FORWARD}));
    EXPECT_EQ(Plane(Vec3::UP, Vec3::UP).Raycast({Vec3::UP * 4, Vec3::DOWN}), 3);

    const Frustum frustum(Mat4::Perspective(60, 1, 0.1f, 10));
    EXPECT_TRUE(frustum.Intersects(box));
    // The turn carries the box from in front of the camera to its side at x = 5.
    EXPECT_FALSE(frustum.Intersects(box.Transformed(Mat4::Rotate(Quat::Euler(0, 90, 0)))));
    EXPECT_FALSE(frustum.Contains({0, 0, 11}));
}

TEST(Curve, InterpolatesBetweenKeysAndHoldsOutside) {
    Curve curve = Curve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(curve.Evaluate(0), 10);
    EXPECT_EQ(curve.Evaluate(9), 20);
    EXPECT_EQ(curve.AddKey(3, 0), -1);
    // The moved key lands behind the one at time 3, so its index becomes 1, and the curve now ends
    // with the value 7.
    EXPECT_EQ(curve.MoveKey(0, {5, 7}), 1);
    EXPECT_EQ(curve.Evaluate(9), 7);
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Gradient::Between(Color::BLACK, Color::WHITE).Evaluate(0.5f), Color::GRAY);
}

TEST(Color, ReadsAndWritesHexAndHsv) {
    EXPECT_EQ(Color::Parse("#f80")->ToHexRgba(), "FF8800FF");
    EXPECT_EQ(Color::Parse("10203040")->ToHexRgba(), "10203040");
    // The last text has six characters that a lenient number parser could take for three signed
    // pairs.
    for (const char* bad : {"", "#12", "#12345g", "-1-1-1"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
    const Vector3 hsv = Color::FromRgb(0x3366CC).ToHsv();
    EXPECT_EQ(Color::FromHsv(hsv.x, hsv.y, hsv.z).ToHexRgb(), "3366CC");
}

TEST(Noise, IsSmoothAndVaries) {
    EXPECT_FLOAT_EQ(Math::PerlinNoise(3, 4), 0.5f);
    EXPECT_NEAR(Math::PerlinNoise(3.4f, 4.3f), Math::PerlinNoise(3.401f, 4.3f), 0.005f);
    EXPECT_NE(Math::PerlinNoise(3.4f, 4.3f), Math::PerlinNoise(7.4f, 4.3f));
}

}  // namespace
