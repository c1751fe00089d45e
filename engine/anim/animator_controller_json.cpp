// Reading and validating the JSON form of AnimatorController (described in animator_controller.h).
#include <algorithm>

#include "engine/anim/animator_controller.h"
#include "engine/anim/json_reader_internal.h"

namespace engine {

using anim_json::Json;
using anim_json::Reader;

namespace {
// Compared with a transition's "from" before state names are looked up, so no state may bear it.
// As a "to" it gets no special treatment and fails as an unknown state.
constexpr const char* kAnyStateName = "AnyState";

// One spelling that a parameter type accepts in a condition, and the mode it stands for. A word
// may recur under another type, so a lookup has to match type and name together.
struct ModeName {
  AnimatorParameterType type;
  const char* name;
  AnimatorConditionMode mode;
  bool isDefault;  // the mode of a condition that names none
};
// Float and Int have no default row, so a condition on them must name its mode. Keep at most one
// default per type: ReadCondition takes the last row that matches.
constexpr ModeName kModeNames[] = {
    {AnimatorParameterType::Bool, "true", AnimatorConditionMode::If, true},
    {AnimatorParameterType::Bool, "false", AnimatorConditionMode::IfNot, false},
    {AnimatorParameterType::Trigger, "trigger", AnimatorConditionMode::If, true},
    {AnimatorParameterType::Float, "greater", AnimatorConditionMode::Greater, false},
    {AnimatorParameterType::Float, "less", AnimatorConditionMode::Less, false},
    {AnimatorParameterType::Int, "equals", AnimatorConditionMode::Equals, false},
    {AnimatorParameterType::Int, "notEqual", AnimatorConditionMode::NotEqual, false},
    {AnimatorParameterType::Int, "greater", AnimatorConditionMode::Greater, false},
    {AnimatorParameterType::Int, "less", AnimatorConditionMode::Less, false},
};

}  // namespace

// Fills a fresh controller in one pass, turning names into indices as it goes. Errors leave
// through Reader::Fail, and the code after such a call relies on it not returning: ReadType, for
// one, has no value to give back.
class AnimatorControllerReader {
 public:
  AnimatorControllerReader(std::string_view source, AnimatorController& out) : r_(source), c_(out) {}

  // The order of the steps matters, whatever the order of keys in the JSON. Conditions look up
  // parameters, while the default state and the transitions look up states, so both tables must be
  // complete before those are read.
  void Read(std::string_view text) {
    const Json root = r_.Parse(text);
    r_.RequireObject(root, "");
    r_.CheckKeys(root, "", {"parameters", "defaultState", "states", "transitions"});
    if (const Json* p = Reader::Find(root, "parameters")) ReadParameters(*p);
    ReadStates(r_.Require(root, "", "states"));

    const Json& def = r_.Require(root, "", "defaultState");
    std::string name = r_.Name(def, "defaultState");
    c_.defaultState_ = c_.FindState(name);
    // FindState gives -1 for an unknown name; stopping here keeps defaultState_ a valid index into
    // states_ in a controller that loads.
    if (c_.defaultState_ < 0) r_.Fail("defaultState", "unknown state '" + name + "'");

    if (const Json* t = Reader::Find(root, "transitions")) ReadTransitions(*t);
    // Runs even when the file lists no transitions, since TransitionsFrom needs a list, possibly
    // empty, for each state.
    IndexTransitions();
  }

 private:
  void ReadParameters(const Json& list) {
    r_.Array(list, "parameters");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string path = Reader::Index("parameters", i);
      const Json& p = list[i];
      r_.RequireObject(p, path);
      r_.CheckKeys(p, path, {"name", "type", "default"});
      AnimatorParameter param;
      param.name = r_.Name(r_.Require(p, path, "name"), Reader::Key(path, "name"));
      param.type = ReadType(r_.Require(p, path, "type"), Reader::Key(path, "type"));
      // Without a "default" the parameter keeps the zeros of its struct, so a bool starts false.
      if (const Json* d = Reader::Find(p, "default")) {
        const std::string dp = Reader::Key(path, "default");
        switch (param.type) {
          case AnimatorParameterType::Bool:
            param.defaultInt = r_.Bool(*d, dp) ? 1 : 0;
            break;
          case AnimatorParameterType::Float:
            param.defaultFloat = static_cast<float>(r_.Number(*d, dp));
            break;
          case AnimatorParameterType::Int:
            param.defaultInt = r_.Integer(*d, dp);
            break;
          case AnimatorParameterType::Trigger:
            r_.Fail(dp, "a trigger has no default");
        }
      }
      // At this point i equals parameters_.size(), as each earlier pass added one entry or failed,
      // so the stored index is the slot filled below. The name is indexed first because push_back
      // moves it away.
      if (!c_.parameterIndex_.emplace(param.name, static_cast<int>(i)).second)
        r_.Fail(Reader::Key(path, "name"), "duplicate parameter '" + param.name + "'");
      c_.parameters_.push_back(std::move(param));
    }
  }

  // Spellings are matched exactly, so "Bool" is refused where "bool" is accepted.
  AnimatorParameterType ReadType(const Json& v, const std::string& path) {
    std::string t = r_.Name(v, path);
    if (t == "bool") return AnimatorParameterType::Bool;
    if (t == "float") return AnimatorParameterType::Float;
    if (t == "int") return AnimatorParameterType::Int;
    if (t == "trigger") return AnimatorParameterType::Trigger;
    r_.Fail(path, "unknown type '" + t + "' (expected bool, float, int or trigger)");
  }

  void ReadStates(const Json& list) {
    r_.Array(list, "states");
    if (list.empty()) r_.Fail("states", "expected at least one state");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string path = Reader::Index("states", i);
      const Json& s = list[i];
      r_.RequireObject(s, path);
      r_.CheckKeys(s, path, {"name", "length", "loop", "speed", "events"});
      AnimatorState state;
      state.name = r_.Name(r_.Require(s, path, "name"), Reader::Key(path, "name"));
      if (state.name == kAnyStateName)
        r_.Fail(Reader::Key(path, "name"), "'AnyState' is reserved for transitions");
      // Must be read before the events, which ReadEvents checks against this length.
      state.length = r_.NonNegative(r_.Require(s, path, "length"), Reader::Key(path, "length"));
      if (const Json* v = Reader::Find(s, "loop")) state.loop = r_.Bool(*v, Reader::Key(path, "loop"));
      if (const Json* v = Reader::Find(s, "speed"))
        state.speed = r_.NonNegative(*v, Reader::Key(path, "speed"));
      if (const Json* v = Reader::Find(s, "events")) ReadEvents(*v, Reader::Key(path, "events"), state);

      // On a duplicate, emplace keeps the old entry and returns it, so the message can name the
      // earlier state: if states 0 and 3 are both "Idle", reading index 3 reports "(also
      // states[0])".
      auto [it, fresh] = c_.stateIndex_.emplace(state.name, static_cast<int>(i));
      if (!fresh)
        r_.Fail(Reader::Key(path, "name"),
                "duplicate state '" + state.name + "' (also states[" + std::to_string(it->second) + "])");
      c_.states_.push_back(std::move(state));
    }
  }

  void ReadEvents(const Json& list, const std::string& listPath, AnimatorState& state) {
    r_.Array(list, listPath);
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string path = Reader::Index(listPath, i);
      const Json& e = list[i];
      r_.RequireObject(e, path);
      r_.CheckKeys(e, path, {"time", "function", "int", "float"});
      AnimationEvent ev;
      ev.time = r_.NonNegative(r_.Require(e, path, "time"), Reader::Key(path, "time"));
      // An event exactly at the end is allowed: 1.0 passes in a clip of length 1.0. A zero-length
      // state can therefore hold events at time 0 only.
      if (ev.time > state.length)
        r_.Fail(Reader::Key(path, "time"), "beyond the clip length " + Reader::Text(state.length) + " (got " +
                                               Reader::Text(ev.time) + ")");
      ev.functionName = r_.Name(r_.Require(e, path, "function"), Reader::Key(path, "function"));
      const Json* asInt = Reader::Find(e, "int");
      const Json* asFloat = Reader::Find(e, "float");
      if (asInt && asFloat) r_.Fail(path, "takes \"int\" or \"float\", not both");
      // With neither key the event keeps the default kind of AnimationEvent.
      if (asInt) {
        ev.kind = AnimationEventKind::Int;
        ev.intParameter = r_.Integer(*asInt, Reader::Key(path, "int"));
      } else if (asFloat) {
        ev.kind = AnimationEventKind::Float;
        ev.floatParameter = static_cast<float>(r_.Number(*asFloat, Reader::Key(path, "float")));
      }
      state.events.push_back(std::move(ev));
    }
    // A stable sort, because a plain one could swap events that share a time. A at 0.5, B at 0.25
    // and C at 0.5 become B, A, C.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }

  // Turns a state name into its index. All states are indexed before transitions are read, so a
  // transition may refer to them in whatever order they are listed.
  int StateRef(const Json& v, const std::string& path) {
    std::string name = r_.Name(v, path);
    int index = c_.FindState(name);
    if (index < 0) r_.Fail(path, "unknown state '" + name + "'");
    return index;
  }

  void ReadTransitions(const Json& list) {
    r_.Array(list, "transitions");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string path = Reader::Index("transitions", i);
      const Json& t = list[i];
      r_.RequireObject(t, path);
      r_.CheckKeys(t, path, {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
      AnimatorTransition tr;
      const Json& from = r_.Require(t, path, "from");
      // The type is tested first because get<std::string> throws on a value that is not a string.
      // Such a value goes to StateRef instead, where Name reads it with the path at hand for the
      // error.
      tr.from = from.is_string() && from.get<std::string>() == kAnyStateName
                    ? AnimatorTransition::kAnyState
                    : StateRef(from, Reader::Key(path, "from"));
      tr.to = StateRef(r_.Require(t, path, "to"), Reader::Key(path, "to"));
      // Kept optional so that an exit time of 0 differs from none: the check after the conditions
      // asks whether a value is present, not whether it is above zero.
      if (const Json* v = Reader::Find(t, "exitTime"))
        tr.exitTime = r_.NonNegative(*v, Reader::Key(path, "exitTime"));
      if (const Json* v = Reader::Find(t, "duration"))
        tr.duration = r_.NonNegative(*v, Reader::Key(path, "duration"));
      if (const Json* v = Reader::Find(t, "canTransitionToSelf")) {
        tr.canTransitionToSelf = r_.Bool(*v, Reader::Key(path, "canTransitionToSelf"));
        // The key itself is refused on a transition from a named state, even when its value is
        // true and so equals the default.
        if (tr.from != AnimatorTransition::kAnyState)
          r_.Fail(Reader::Key(path, "canTransitionToSelf"), "only transitions from \"AnyState\" take it");
      }
      if (const Json* v = Reader::Find(t, "conditions")) {
        const std::string cp = Reader::Key(path, "conditions");
        r_.Array(*v, cp);
        for (size_t k = 0; k < v->size(); ++k)
          tr.conditions.push_back(ReadCondition((*v)[k], Reader::Index(cp, k)));
      }
      // Without either it would fire every frame.
      if (tr.conditions.empty() && !tr.exitTime)
        r_.Fail(path, "needs an exit time or at least one condition");
      c_.transitions_.push_back(std::move(tr));
    }
  }

  // The parameter's type decides the rest: which modes are accepted, whether one may be left out,
  // and whether a threshold is required or forbidden.
  AnimatorCondition ReadCondition(const Json& c, const std::string& path) {
    r_.RequireObject(c, path);
    r_.CheckKeys(c, path, {"parameter", "mode", "threshold"});
    AnimatorCondition cond;
    const std::string pp = Reader::Key(path, "parameter");
    std::string name = r_.Name(r_.Require(c, path, "parameter"), pp);
    cond.parameter = c_.FindParameter(name);
    if (cond.parameter < 0) r_.Fail(pp, "unknown parameter '" + name + "'");
    const AnimatorParameterType type = c_.parameters_[static_cast<size_t>(cond.parameter)].type;

    const Json* modeValue = Reader::Find(c, "mode");
    const std::string mp = Reader::Key(path, "mode");
    // A missing mode becomes an empty string, which the loop below answers with the type's default
    // row, if it has one.
    const std::string mode = modeValue ? r_.Name(*modeValue, mp) : "";
    const ModeName* match = nullptr;
    // For a bool with no mode this finds "true" and so If. For an int with "less" it passes over
    // the float row of the same name and stops matching at the int one.
    for (const ModeName& m : kModeNames)
      if (m.type == type && (mode == m.name || (mode.empty() && m.isDefault))) match = &m;
    // Two cases end here: a float or int condition without a mode, and a mode the type does not
    // know. Both messages list the accepted words from the table, such as "greater, less" for a
    // float, so a new row shows up in them by itself.
    if (!match) {
      std::string expected;
      for (const ModeName& m : kModeNames)
        if (m.type == type) expected += (expected.empty() ? "" : ", ") + std::string(m.name);
      if (!modeValue) r_.Fail(mp, std::string("missing (a ") + TypeName(type) + " takes " + expected + ")");
      r_.Fail(mp, "'" + mode + "' does not apply to " + TypeName(type) + " parameter '" + name +
                      "' (expected " + expected + ")");
    }
    cond.mode = match->mode;
    const bool needsThreshold = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;

    const Json* threshold = Reader::Find(c, "threshold");
    const std::string tp = Reader::Key(path, "threshold");
    // Has to come before the reads below, which dereference the pointer for float and int
    // parameters.
    if (needsThreshold && !threshold) r_.Fail(tp, "missing");
    if (!needsThreshold && threshold)
      r_.Fail(tp, std::string("a ") + TypeName(type) + " condition takes none");
    // Only the field that fits the type is set. An int threshold stays an integer because a float
    // cannot hold each one exactly: 16777217 would become 16777216.
    if (type == AnimatorParameterType::Float) cond.threshold = static_cast<float>(r_.Number(*threshold, tp));
    if (type == AnimatorParameterType::Int) cond.intThreshold = r_.Integer(*threshold, tp);
    return cond;
  }

  // Builds the per-state lists behind TransitionsFrom. With states 0 and 1 and transitions 0 (from
  // state 0), 1 (from any state) and 2 (from state 1), state 0 gets {0, 1} and state 1 gets {1,
  // 2}. Walking the transitions in the outer loop keeps each list in file order, which is the
  // order of priority.
  void IndexTransitions() {
    c_.transitionsFrom_.assign(c_.states_.size(), {});
    for (size_t i = 0; i < c_.transitions_.size(); ++i) {
      const int from = c_.transitions_[i].from;
      // An any-state transition also enters the list of the state it leads to; canTransitionToSelf
      // is not consulted here, so whoever walks the list has to apply it.
      for (size_t s = 0; s < c_.states_.size(); ++s)
        if (from == AnimatorTransition::kAnyState || from == static_cast<int>(s))
          c_.transitionsFrom_[s].push_back(static_cast<int>(i));
    }
  }

  Reader r_;
  // Not owned; it must outlive the reader, and is left half filled when a read fails.
  AnimatorController& c_;
};

// The controller can be changed only while it is being read here. Success returns it as a pointer
// to const, so the animators sharing it cannot alter it through that pointer.
LoadResult<std::shared_ptr<const AnimatorController>> AnimatorController::Parse(std::string_view jsonText,
                                                                                std::string_view sourceName) {
  using Result = LoadResult<std::shared_ptr<const AnimatorController>>;
  auto controller = std::make_shared<AnimatorController>();
  controller->sourceName_ = std::string(sourceName);
  try {
    AnimatorControllerReader(sourceName, *controller).Read(jsonText);
  } catch (const anim_json::JsonReadError& e) {
    // The half-filled controller is dropped on return, so the caller gets the message alone.
    // Exceptions of other types are not caught and pass through to the caller.
    return Result::Fail(e.what());
  }
  return Result::Ok(std::move(controller));
}

}  // namespace engine
