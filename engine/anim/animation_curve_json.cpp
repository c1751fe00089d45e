// The JSON form of AnimationCurve.
#include "engine/anim/animation_curve.h"
#include "engine/anim/json_reader_internal.h"

namespace engine {

namespace {

// Bad input leaves through an exception, which Parse and FromJson turn into a failed result, so a
// partly read curve never reaches a caller.
AnimationCurve ReadCurve(const anim_json::Reader& r, const anim_json::Json& v, const std::string& path) {
  using anim_json::Reader;
  r.RequireObject(v, path);
  r.CheckKeys(v, path, {"keys"});
  const std::string keysPath = Reader::Key(path, "keys");
  const auto& keys = r.Array(r.Require(v, path, "keys"), keysPath);
  if (keys.empty()) r.Fail(keysPath, "expected at least one key");

  std::vector<Keyframe> out;
  out.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string kp = Reader::Index(keysPath, i);
    // The array test comes first because an object with four members also has size 4. The size
    // must be known before the fixed indexes below, since reading past the end of a const JSON
    // array is undefined.
    if (!keys[i].is_array() || keys[i].size() != 4)
      r.Fail(kp, "expected [time, value, inTangent, outTangent]");
    Keyframe k;
    k.time = static_cast<float>(r.Number(keys[i][0], Reader::Index(kp, 0)));
    k.value = static_cast<float>(r.Number(keys[i][1], Reader::Index(kp, 1)));
    k.inTangent = static_cast<float>(r.Number(keys[i][2], Reader::Index(kp, 2)));
    k.outTangent = static_cast<float>(r.Number(keys[i][3], Reader::Index(kp, 3)));
    // Without this check the constructor's sort would silently reorder the keys. Equal times pass:
    // 0, 0.5, 0.5 is a step, while 0, 0.5, 0.4 fails at the third key. The comparison uses the
    // stored floats, so times that round to the same float count as equal.
    if (!out.empty() && k.time < out.back().time)
      r.Fail(Reader::Index(kp, 0), "time " + Reader::Text(k.time) + " comes before the previous key's " +
                                       Reader::Text(out.back().time));
    out.push_back(k);
  }
  return AnimationCurve(std::move(out));
}

}  // namespace

LoadResult<AnimationCurve> AnimationCurve::Parse(std::string_view jsonText, std::string_view sourceName) {
  anim_json::Reader r(sourceName);
  try {
    // The text is parsed inside the try block so that its read errors become a failed result too.
    // The path is empty because the curve is the whole document.
    return LoadResult<AnimationCurve>::Ok(ReadCurve(r, r.Parse(jsonText), ""));
  } catch (const anim_json::JsonReadError& e) {
    return LoadResult<AnimationCurve>::Fail(e.what());
  }
}

LoadResult<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& value, std::string_view sourceName,
                                                    const std::string& path) {
  anim_json::Reader r(sourceName);
  try {
    return LoadResult<AnimationCurve>::Ok(ReadCurve(r, value, path));
  } catch (const anim_json::JsonReadError& e) {
    return LoadResult<AnimationCurve>::Fail(e.what());
  }
}

}  // namespace engine
