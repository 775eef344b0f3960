/*
 * Implements the scene-independent arithmetic: float comparisons, digits, ranges, angles, planar
 * rotation, curves, nearest points, circle intersections and averages. The functions keep no state
 * and build on each other: degree versions convert and pass on to radian ones, and LineDistance
 * measures to the point NearestLinePoint finds.
 */
#include "foundation/utilities/math_ext.h"

#include "engine/math/geometry.h"
#include "foundation/utilities/collection_ext.h"

namespace MathExt {
namespace {

/// π × (1 + √5): successive points are a golden angle apart.
constexpr float FIBONACCI_TURN = 10.166408f;

}  // namespace

bool IsInteger(float value) {
    return Math::Approximately(value, Math::Round(value));
}
bool IsApproximatelyEqual(float a, float b, float tolerance) {
    // The comparison is strict, so a tolerance of 0 rejects even equal values.
    return std::abs(a - b) < tolerance;
}

int GetDigitFromInteger(int x, int n) {
    // Each pass drops the last digit: 527 with n = 1 becomes 52, whose remainder is 2. Stopping at
    // zero spares needless passes for a large n.
    for (; n > 0 && x != 0; --n) x /= 10;
    return x % 10;
}

float InverseLerpUnclamped(float min, float max, float value) {
    return max == min ? min : (value - min) / (max - min);
}

float MapValue(float input, float inputMin, float inputMax, float outputMin, float outputMax) {
    // Nothing is clamped, so inputs outside the range extrapolate. The input bounds must differ
    // because their difference is the divisor.
    return (input - inputMin) * (outputMax - outputMin) / (inputMax - inputMin) + outputMin;
}

float LerpAngle(float a, float b, float t) {
    float turn = std::fmod(b - a, FULL_ANGLE);
    // From 350 to 10 the raw turn is -340; taking away -360 leaves +20, so halfway gives 360
    // rather than 180.
    if (std::abs(turn) > STRAIGHT_ANGLE) turn -= std::copysign(FULL_ANGLE, turn);
    return a + turn * Math::Clamp01(t);
}

float ClampAngle(float angle, float from, float to) {
    const float clamped = Math::Clamp(angle > STRAIGHT_ANGLE ? FULL_ANGLE - angle : angle, from, to);
    return clamped < 0 ? clamped + FULL_ANGLE : clamped;
}

float Vector2AngleInRad(Vector2 vec) {
    return std::atan2(vec.y, vec.x);
}
float Vector2AngleInRad(Vector2 vec1, Vector2 vec2) {
    return Vector2AngleInRad(vec2 - vec1);
}
float Vector2AngleInDeg(Vector2 vec) {
    return Vector2AngleInRad(vec) * STRAIGHT_ANGLE / Math::PI;
}
float Vector2AngleInDeg(Vector2 vec1, Vector2 vec2) {
    return Vector2AngleInDeg(vec2 - vec1);
}

Vector2 Rotate(Vector2 v, float degrees) {
    const Vector2 turn = DegreeToVector2(degrees);
    // The turn vector holds the cosine in x and the sine in y, so (1, 0) turned by 90 degrees
    // becomes about (0, 1).
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

Vector2 RadianToVector2(float radian) {
    return {std::cos(radian), std::sin(radian)};
}
Vector2 DegreeToVector2(float degree) {
    return RadianToVector2(degree * Math::DEG_TO_RAD);
}

Vector3 LerpBezier(Vector3 start, Vector3 end, Vector3 control, float t) {
    const float rest = 1 - t;
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25. Values of t outside 0
    // to 1 run past the ends.
    return rest * rest * start + 2 * rest * t * control + t * t * end;
}

float LineDistance(Vector3 pointPos, Vector3 edge1Pos, Vector3 edge2Pos) {
    return Distance(pointPos, NearestLinePoint(edge1Pos, edge2Pos, pointPos));
}

Vector2 NearestInfiniteLinePoint(Vector3 linePosition, Vector3 lineDirection, Vector3 position) {
    return linePosition + Project(position - linePosition, Normalized(lineDirection));
}

Vector3 NearestLinePoint(Vector3 point1, Vector3 point2, Vector3 position) {
    const Vector3 direction = Normalized(point2 - point1);
    // The dot product is the distance along the segment. For a segment of length 10, a position
    // projecting to 12 is held at 10, the far end.
    return point1 + direction * Math::Clamp(Dot(position - point1, direction), 0, Distance(point1, point2));
}

CircleIntersections GetCircleLineIntersections(Vector2 center, float radius, Vector2 point1, Vector2 point2,
                                               bool infinite) {
    const Vector2 line = point2 - point1;
    const float a = SqrMagnitude(line);
    const float b = 2 * Dot(point1 - center, line);
    const float c = SqrMagnitude(point1 - center) - radius * radius;
    const float determinant = b * b - 4 * a * c;
    // Putting point1 + t * line into the circle's equation gives a quadratic in t. Coinciding
    // points make its divisor vanish, and a negative discriminant means the line misses the
    // circle.
    if (a <= 1e-7 || determinant < 0) return {};

    const float root = std::sqrt(determinant);
    // The larger t comes first. For radius 5 around the origin and points (-10, 0) and (10, 0), t
    // is 0.75 and then 0.25, giving x = 5 and x = -5.
    CircleIntersections found{determinant > 0 ? 2 : 1, point1 + line * ((root - b) / (2 * a))};
    if (found.count == 2) found.second = point1 + line * ((-b - root) / (2 * a));

    const Vector2 middle = point1 + line / 2;
    const float halfLength = Magnitude(line) / 2;
    if (!infinite && Distance(found.first, middle) >= halfLength && Distance(found.second, middle) > halfLength) {
        found.count = 0;
    }
    return found;
}

Vector2 AverageVector(std::span<const Vector2> positions) {
    return positions.empty() ? Vec2::ZERO : CollectionExt::Average(positions);
}

Vector3 AverageVector(std::span<const Vector3> positions) {
    return positions.empty() ? Vec3::ZERO : CollectionExt::Average(positions);
}

std::vector<Vector3> FibonacciSphere(int size) {
    std::vector<Vector3> points;
    for (int i = 0; i < size; ++i) {
        const float step = static_cast<float>(i) + 0.5f;
        // Equal steps in height cut a sphere into bands of equal area. The half step centres each
        // point in its band: for size 4 the heights are 0.75, 0.25, -0.25 and -0.75.
        const float polar = std::acos(1 - 2 * step / static_cast<float>(size));
        points.push_back(ToVector3(RadianToVector2(step * FIBONACCI_TURN) * std::sin(polar), std::cos(polar)));
    }
    return points;
}

bool IsInsideFrustum(Vector3 pos, Vector3 boundSize, const Frustum& planes) {
    return planes.Intersects({pos, boundSize});
}

}  // namespace MathExt
