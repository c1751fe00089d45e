// LoadResult<T>: what loading outside data gives back: the value, or one line saying what was wrong.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
struct LoadResult {
  std::optional<T> value;
  std::string error;  // "<source>: <json path>: <problem>" when value is empty

  static LoadResult Ok(T v) { return LoadResult{std::move(v), {}}; }
  static LoadResult Fail(std::string message) { return LoadResult{std::nullopt, std::move(message)}; }

  bool ok() const { return value.has_value(); }
  explicit operator bool() const { return ok(); }
  T& operator*() { return *value; }
  const T& operator*() const { return *value; }
  T* operator->() { return &*value; }
  const T* operator->() const { return &*value; }
};

}  // namespace engine
