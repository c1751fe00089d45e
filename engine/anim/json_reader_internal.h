// Internal to engine/anim: reading outside JSON with errors that name the source and the JSON path.
// Readers throw JsonReadError; the public loaders catch it and return it as a LoadResult error.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::anim_json {

using Json = nlohmann::json;

struct JsonReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Reader {
 public:
  explicit Reader(std::string_view source) : source_(source) {}

  // Parses text; a syntax error reports the line and column.
  Json Parse(std::string_view text) const;

  [[noreturn]] void Fail(const std::string& path, const std::string& problem) const;

  void RequireObject(const Json& v, const std::string& path) const;
  // Fails on a key outside `allowed`, so a misspelt key is not silently ignored.
  void CheckKeys(const Json& object, const std::string& path,
                 std::initializer_list<std::string_view> allowed) const;
  const Json& Require(const Json& object, const std::string& path, const char* key) const;
  static const Json* Find(const Json& object, const char* key);

  const Json& Array(const Json& v, const std::string& path) const;
  double Number(const Json& v, const std::string& path) const;
  // A number that fits a float and is not negative.
  float NonNegative(const Json& v, const std::string& path) const;
  int Integer(const Json& v, const std::string& path) const;
  bool Bool(const Json& v, const std::string& path) const;
  std::string Name(const Json& v, const std::string& path) const;  // a non-empty string

  static std::string Key(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
  }
  static std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }
  // Shortest readable form of a number for messages: 0.8, not 0.800000.
  static std::string Text(double v);

 private:
  std::string source_;
};

}  // namespace engine::anim_json
