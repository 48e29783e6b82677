#pragma once

#include <cmath>

namespace lanternfold {

struct Vec2 {
  float x = 0, y = 0;

  float Length() const { return std::hypot(x, y); }

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float f) { return {a.x * f, a.y * f}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator/(Vec2 a, float f) { return {a.x / f, a.y / f}; }
};

// A place in the scene. z only orders the drawing: smaller is nearer.
struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }

  friend constexpr bool operator==(Vec3, Vec3) = default;
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float f) { return {a.x * f, a.y * f, a.z * f}; }
  friend constexpr Vec3 operator/(Vec3 a, float f) { return {a.x / f, a.y / f, a.z / f}; }
};

// What a transition moves: a place, a size or a colour.
struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vec3 XYZ() const { return {x, y, z}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z + w * w); }

  friend constexpr bool operator==(Vec4, Vec4) = default;
  friend constexpr Vec4 operator+(Vec4 a, Vec4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vec4 operator-(Vec4 a, Vec4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vec4 operator*(Vec4 a, float f) { return {a.x * f, a.y * f, a.z * f, a.w * f}; }
};

constexpr Vec3 ToVec3(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
constexpr Vec4 ToVec4(Vec3 v, float w = 0) { return {v.x, v.y, v.z, w}; }

// `from` at t = 0 and `to` at t = 1, for numbers, vectors and colours.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from * (1 - t) + to * t;
}

// Goes at most `step` along the straight line, and arrives exactly.
template <class Vector>
Vector MoveTowards(Vector from, Vector to, float step) {
  const float distance = (to - from).Length();
  return distance <= step ? to : from + (to - from) * (step / distance);
}

}  // namespace lanternfold
