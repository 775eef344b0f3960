#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/vector.h"

class Camera;
class Transform;
struct Frustum;
template <typename T>
class Ref;

/// `Default` is to the nearest, halves to even.
enum class RoundingType { Default, Up, Down };

enum class ScreenAxisType { Width, Height, Both };

/// Number texts and small pieces of arithmetic. Angles are degrees unless a name says radians.
namespace MathExt {

inline constexpr float SECONDS_IN_MINUTE = 60;
inline constexpr float SECONDS_IN_HOUR = 3600;
inline constexpr float SECONDS_IN_DAY = 86'400;
inline constexpr float SECONDS_IN_WEEK = 604'800;
inline constexpr float SECONDS_IN_MONTH = 2'592'000;
inline constexpr float SECONDS_IN_YEAR = 31'536'000;
inline constexpr float FULL_ANGLE = 360;
inline constexpr float STRAIGHT_ANGLE = 180;

/// Amounts on cards and labels: "999", "1.2K", "999.9K", "5.0M".
std::string FormatNumber(double number, RoundingType rounding = RoundingType::Down);
/// Counters and prices: "1.2K", "123K", "5.0t". A `suffixSize` other than -1 wraps the suffix in a size tag.
/// `smallSuffix` changes nothing: letter case tells magnitudes apart.
std::string GetNumberWithSuffix(double num, int maxPrecision = 1, bool useSpace = false, float suffixSize = -1,
                                bool smallSuffix = false, RoundingType rounding = RoundingType::Default);
/// "st", "nd", "rd" or "th".
std::string GetLastIntegerSuffix(int num);
/// A countdown in seconds: "01 : 15".
std::string FloatToTime(float timer);
/// Metres: "950m", "1.2km".
std::string GetMetricNumber(double num, int numbersAfterComa = 1, int spacesAfterNumber = 0);

constexpr bool IsOdd(int value) {
    return (value & 1) != 0;
}
constexpr bool IsEven(int value) {
    return !IsOdd(value);
}
constexpr int BoolToInt(bool testBool) {
    return testBool ? 1 : 0;
}
constexpr bool IntToBool(int testInt) {
    return testInt > 0;
}
bool IsInteger(float value);
bool IsApproximatelyEqual(float a, float b, float tolerance);
/// The n-th decimal digit from the right, with the sign of `x`.
int GetDigitFromInteger(int x, int n);
/// `min` for an empty range.
float InverseLerpUnclamped(float min, float max, float value);
float MapValue(float input, float inputMin, float inputMax, float outputMin, float outputMax);

/// The short way round; the result is not wrapped.
float LerpAngle(float a, float b, float t);
/// An angle above 180 is mirrored before it is clamped; a negative result gains a full turn.
float ClampAngle(float angle, float from, float to);
float Vector2AngleInRad(Vector2 vec);
float Vector2AngleInRad(Vector2 vec1, Vector2 vec2);
float Vector2AngleInDeg(Vector2 vec);
float Vector2AngleInDeg(Vector2 vec1, Vector2 vec2);
/// Counter-clockwise.
Vector2 Rotate(Vector2 v, float degrees);
inline Vector2 RotateVector2(Vector2 v, float degrees) {
    return Rotate(v, degrees);
}
Vector2 RadianToVector2(float radian);
Vector2 DegreeToVector2(float degree);
/// Pixels as fractions of the screen's width, of its height, or each of its own axis.
Vector2 PixelToScreenPercentage(Vector2 vector, ScreenAxisType axis = ScreenAxisType::Both);

/// The quadratic curve from `start` to `end` that bends towards `control`.
Vector3 LerpBezier(Vector3 start, Vector3 end, Vector3 control, float t);
inline float SignedAngleBetween(Vector3 a, Vector3 b, Vector3 normal) {
    return SignedAngle(a, b, normal);
}
/// From a point to the segment between two others.
float LineDistance(Vector3 pointPos, Vector3 edge1Pos, Vector3 edge2Pos);
Vector2 NearestInfiniteLinePoint(Vector3 linePosition, Vector3 lineDirection, Vector3 position);
Vector3 NearestLinePoint(Vector3 point1, Vector3 point2, Vector3 position);

struct CircleIntersections {
    int count = 0;
    Vector2 first{};
    Vector2 second{};
};
/// A segment that holds only one of the line's two points still reports both.
CircleIntersections GetCircleLineIntersections(Vector2 center, float radius, Vector2 point1, Vector2 point2,
                                               bool infinite);

/// The averages are zero for no input.
Vector2 AverageVector(std::span<const Vector2> positions);
Vector3 AverageVector(std::span<const Vector3> positions);
Vector3 AveragePosition(const std::vector<Ref<Transform>>& transforms);
/// Unit vectors spread evenly over the sphere, from the +z pole to the -z pole.
std::vector<Vector3> FibonacciSphere(int size);

bool IsInsideFrustum(Vector3 pos, Vector3 boundSize, const Frustum& planes);
bool IsInsideFrustum(Vector3 pos, Vector3 boundSize, const Camera& camera);

}  // namespace MathExt
