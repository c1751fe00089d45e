// Vector2 and Vector3: plain value types with the usual arithmetic.
#pragma once

#include <cmath>
#include <ostream>

namespace engine {

// Float arithmetic for 2D and 3D vectors, done component by component; operators return new values
// except the compound assignments, which change the vector in place. Functions that need a length
// go through magnitude(), while sqrMagnitude() skips the square root and suits comparisons.
// Functions that divide by a computed length first handle a zero or tiny one, but the plain
// division operators leave a zero divisor to float rules. Equality is exact, with no tolerance. A
// Vector2 turns into a Vector3 implicitly with z at 0; the way back is explicit because it drops
// z.
struct Vector2 {
  float x = 0.0f, y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vector2&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the engine idiom

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
  // 0 is x, 1 is y, and every other index gives z.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const {
    float m = magnitude();
    // A length of 1e-5 or less counts as no direction and gives the zero vector, so the result is
    // not always of unit length. (3, 4, 0) has length 5 and gives (0.6, 0.8, 0).
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  explicit operator Vector2() const { return {x, y}; }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments sets the sign: right() with up() gives forward(), and swapped they
  // give back().
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    // Keeps the result between a and b: a t of 1.5 acts as 1. Use LerpUnclamped to go past the
    // ends.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
  }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // Returning the target itself when it is within reach makes repeated calls settle on it
    // instead of overshooting: from x = 0 to 10 by 3 they give 3, 6, 9, 10. The zero test guards
    // the division below when maxDelta is negative.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float m = v.magnitude();
    // Scales the vector without turning it: (6, 8, 0) limited to 5 has length 10, so it is halved
    // to (3, 4, 0). Shorter vectors come back unchanged.
    return m > maxLength && m > 0.0f ? v * (maxLength / m) : v;
  }
  // Unsigned angle in degrees between two directions.
  static float Angle(Vector3 a, Vector3 b);
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  // Mirrors the direction in the plane across the normal, which must have unit length for the
  // factor of 2 to hold. (1, -1, 0) against (0, 1, 0) has a dot product of -1 and gives (1, 1, 0).
  static Vector3 Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2.0f * Dot(direction, normal));
  }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

inline float Vector3::Angle(Vector3 a, Vector3 b) {
  // One square root of the product gives both lengths multiplied together, so neither input has to
  // be normalized.
  float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  // With a zero or nearly zero vector there is no angle to measure, and the division below would
  // blow up.
  if (d < 1e-15f) return 0.0f;
  float c = Dot(a, b) / d;
  // Rounding can push the cosine of parallel vectors just past 1 or -1, where acos returns NaN.
  c = c < -1 ? -1 : (c > 1 ? 1 : c);
  return std::acos(c) * 57.29577951308232f;
}
inline Vector3 Vector3::Project(Vector3 v, Vector3 n) {
  float s = n.sqrMagnitude();
  // Dividing by the squared length lets n have any length: (3, 4, 0) onto (2, 0, 0) gives 6 / 4 =
  // 1.5, so the result is (3, 0, 0). A nearly zero n gives the zero vector.
  return s < 1e-15f ? Vector3{} : n * (Dot(v, n) / s);
}

inline std::ostream& operator<<(std::ostream& os, Vector2 v) {
  return os << '(' << v.x << ", " << v.y << ')';
}
inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
