/*
 * Turns a JSON tree into checked C++ values, stopping at the first problem. Parse builds the tree;
 * callers then hand nodes to the typed readers together with the path that Key and Index built. A
 * reader that rejects its node passes that path to Fail, which puts the source name in front and
 * throws.
 */
#include <cmath>
#include <limits>

#include "engine/anim/json_reader_internal.h"

namespace engine::anim_json {

std::string Reader::Text(double v) {
  // to_string gives six decimals: 0.8 becomes "0.800000" and is trimmed to "0.8". For 10 the
  // trimming stops at the point, leaving "10.", so the point goes next and the zero of "10"
  // survives.
  std::string s = std::to_string(v);
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

Json Reader::Parse(std::string_view text) const {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // Drop the library's "[json.exception.parse_error.101] " prefix; keep "parse error at line 3, ...".
    std::string what = e.what();
    auto close = what.find("] ");
    Fail("", close == std::string::npos ? what : what.substr(close + 2));
  }
}

void Reader::Fail(const std::string& path, const std::string& problem) const {
  throw JsonReadError(source_ + ": " + (path.empty() ? "" : path + ": ") + problem);
}

void Reader::RequireObject(const Json& v, const std::string& path) const {
  if (!v.is_object()) Fail(path, "expected an object");
}

// Call RequireObject first: on a non-empty array, key() throws the library's own exception instead
// of JsonReadError.
void Reader::CheckKeys(const Json& object, const std::string& path,
                       std::initializer_list<std::string_view> allowed) const {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (std::string_view k : allowed) known = known || it.key() == k;
    if (known) continue;
    std::string list;
    for (std::string_view k : allowed) list += (list.empty() ? "" : ", ") + std::string(k);
    Fail(Key(path, it.key().c_str()), "unknown key (expected one of " + list + ")");
  }
}

const Json& Reader::Require(const Json& object, const std::string& path, const char* key) const {
  const Json* v = Find(object, key);
  if (!v) Fail(Key(path, key), "missing");
  return *v;
}

// A value that is not an object also gives nullptr, so Require reports its key as missing. The
// pointer refers into `object` and is valid only while that stays alive and unchanged.
const Json* Reader::Find(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

const Json& Reader::Array(const Json& v, const std::string& path) const {
  if (!v.is_array()) Fail(path, "expected an array");
  return v;
}

double Reader::Number(const Json& v, const std::string& path) const {
  if (!v.is_number()) Fail(path, "expected a number");
  double d = v.get<double>();
  // The bound is float's, not double's, so NonNegative can narrow the result without overflow.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    Fail(path, "number out of range");
  return d;
}

float Reader::NonNegative(const Json& v, const std::string& path) const {
  double d = Number(v, path);
  if (d < 0) Fail(path, "must not be negative (got " + Text(d) + ")");
  return static_cast<float>(d);
}

int Reader::Integer(const Json& v, const std::string& path) const {
  if (!v.is_number_integer()) Fail(path, "expected an integer");
  // The parser stores non-negative integers as unsigned. They are compared as uint64_t, since a
  // value above the int64_t range would turn negative if read as signed and slip under the upper
  // limit. 3000000000 fails here; 1.0 already failed above, being a float.
  if (v.is_number_unsigned() ? v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                             : (v.get<int64_t>() < std::numeric_limits<int>::min() ||
                                v.get<int64_t>() > std::numeric_limits<int>::max()))
    Fail(path, "integer out of range");
  return static_cast<int>(v.get<int64_t>());
}

bool Reader::Bool(const Json& v, const std::string& path) const {
  if (!v.is_boolean()) Fail(path, "expected true or false");
  return v.get<bool>();
}

std::string Reader::Name(const Json& v, const std::string& path) const {
  if (!v.is_string()) Fail(path, "expected a string");
  std::string s = v.get<std::string>();
  if (s.empty()) Fail(path, "must not be empty");
  return s;
}

}  // namespace engine::anim_json
