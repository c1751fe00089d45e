/*
 * Holds one animator's runtime state: a value for each controller parameter, a current playhead
 * and, during a fade, a next one. Callers set parameters by name and choose states with Play or
 * CrossFade, and the getters turn the playheads into names, times and a blend weight. Parameter
 * values are matched to the controller by index, so a controller change goes through
 * SetController, which rebuilds them. Enabling and disabling add the animator to and remove it
 * from AnimatorSystem.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Stands in for the length of a zero-length state so its normalized time stays finite.
constexpr double kMinLength = 1e-4;

// The name getters return references, so "no state" needs a string that outlives the call.
const std::string& EmptyName() {
  static const std::string empty;
  return empty;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

// A copy shares the controller and takes the settings, but starts in the default state with
// default parameter values, because SetController resets it.
Animator::Animator(const Animator& other)
    : Behaviour<Animator>(other),
      speed(other.speed),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable) {
  SetController(other.controller_);
}

// Resets even when given the controller it already has, so parameters and playback start over.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Reset();
}

void Animator::Reset() {
  values_.clear();
  fading_ = false;
  current_ = {};
  next_ = {};
  if (!controller_) return;
  // Pushed in the controller's order, so an index from FindParameter also selects the matching
  // value.
  for (const AnimatorParameter& p : controller_->parameters())
    values_.push_back({p.defaultFloat, p.defaultInt});
  current_.state = controller_->defaultState();
}

void Animator::WarnOnce(const std::string& key, const std::string& message) const {
  // The set outlives Reset, so each key is reported once per animator even after a controller
  // change. A missing parameter and one of the wrong type share a key, so only the first of the
  // two is logged for a name.
  if (!warned_.insert(key).second) return;
  const std::string who = gameObject() ? gameObject()->name : std::string("?");
  Log::Warning("Animator on '", who, "': ", message);
}

// Single lookup behind the parameter accessors: a missing controller, unknown name or wrong type
// is logged once and gives null, which setters ignore and getters read as false or zero. The
// pointer refers into values_, so it must not be kept across a Reset.
const Animator::Value* Animator::Parameter(std::string_view name, AnimatorParameterType type,
                                           const char* call) const {
  if (!controller_) {
    WarnOnce("nocontroller", std::string(call) + " without a controller");
    return nullptr;
  }
  const int index = controller_->FindParameter(name);
  if (index < 0) {
    WarnOnce("param:" + std::string(name),
             "parameter '" + std::string(name) + "' does not exist in " + controller_->sourceName());
    return nullptr;
  }
  const AnimatorParameterType actual = controller_->parameters()[static_cast<size_t>(index)].type;
  // Bools and triggers both live in the integer field, so SetBool and GetBool also work on a
  // trigger. The reverse is refused: SetTrigger on a bool only warns.
  const bool boolish = type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger;
  if (actual != type && !boolish) {
    WarnOnce("param:" + std::string(name),
             std::string(call) + " on " + TypeName(actual) + " parameter '" + std::string(name) + "'");
    return nullptr;
  }
  return &values_[static_cast<size_t>(index)];
}

Animator::Value* Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* call) {
  // Casting const away is legal here because this overload runs on a non-const animator.
  return const_cast<Value*>(std::as_const(*this).Parameter(name, type, call));
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = Parameter(name, AnimatorParameterType::Bool, "SetBool")) v->integer = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const Value* v = Parameter(name, AnimatorParameterType::Bool, "GetBool");
  return v && v->integer != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = Parameter(name, AnimatorParameterType::Float, "SetFloat")) v->number = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Value* v = Parameter(name, AnimatorParameterType::Float, "GetFloat");
  return v ? v->number : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = Parameter(name, AnimatorParameterType::Int, "SetInteger")) v->integer = value;
}
int Animator::GetInteger(std::string_view name) const {
  const Value* v = Parameter(name, AnimatorParameterType::Int, "GetInteger");
  return v ? v->integer : 0;
}
void Animator::SetTrigger(std::string_view name) {
  // Setting a trigger that is already set changes nothing; requests are not counted.
  if (Value* v = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger")) v->integer = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->integer = 0;
}

void Animator::Play(std::string_view state) {
  // A missing controller is treated like an unknown state: it warns and leaves playback as it was.
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    WarnOnce("state:" + std::string(state), "Play: no state '" + std::string(state) + "'");
    return;
  }
  Enter(index, 0.0f);
}

void Animator::CrossFade(std::string_view state, float durationSeconds, FadeEvents events) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    WarnOnce("state:" + std::string(state), "CrossFade: no state '" + std::string(state) + "'");
    return;
  }
  // A fade already heading to this state is left running and the new duration is ignored, so
  // calling this every frame does not keep restarting it.
  const bool heading = fading_ && next_.state == index;
  // Only two playheads exist, so a redirected fade must drop one, and the heavier is kept as the
  // source. Going from A to B and redirected to C, it continues from B at weight 0.7 but from A at
  // 0.3 or exactly 0.5.
  if (!heading && fading_ && transitionWeight() > 0.5f) current_ = next_;
  // Follows the swap so that the flag lands on the playhead that stays as the source. It also
  // applies when the fade was already under way.
  if (events == FadeEvents::DestinationOnly) current_.silent = true;
  if (!heading) Enter(index, durationSeconds);
}

bool Animator::IsInState(int layer, std::string_view name) const {
  // During a fade only the state being left counts; the destination is reported by nextStateName.
  return layer == 0 && current_.state >= 0 && StateOf(current_).name == name;
}

const std::string& Animator::currentStateName() const {
  return current_.state >= 0 ? StateOf(current_).name : EmptyName();
}

const std::string& Animator::nextStateName() const { return fading_ ? StateOf(next_).name : EmptyName(); }

double Animator::NormalizedTime(const Playhead& p, double seconds) const {
  const double length = StateOf(p).length;
  // Not wrapped or clamped: 5 seconds into a 2-second state gives 2.5, whether or not it loops.
  return seconds / (length > 0.0 ? length : kMinLength);
}

float Animator::ClipTime(const Playhead& p) const {
  const AnimatorState& s = StateOf(p);
  // Returns before fmod, which gives NaN for a zero length. At 5 seconds in a 2-second clip, a
  // looping state reads 1 and a non-looping one holds at 2.
  if (s.length <= 0.0f) return 0.0f;
  if (s.loop) return static_cast<float>(std::fmod(p.time, static_cast<double>(s.length)));
  return static_cast<float>(std::min(p.time, static_cast<double>(s.length)));
}

float Animator::GetNormalizedTime() const {
  return current_.state >= 0 ? static_cast<float>(NormalizedTime(current_, current_.time)) : 0.0f;
}
float Animator::GetClipTime() const { return current_.state >= 0 ? ClipTime(current_) : 0.0f; }
float Animator::GetNextNormalizedTime() const {
  return fading_ ? static_cast<float>(NormalizedTime(next_, next_.time)) : 0.0f;
}
float Animator::GetNextClipTime() const { return fading_ ? ClipTime(next_) : 0.0f; }
float Animator::transitionWeight() const {
  if (!fading_) return 0.0f;
  return static_cast<float>(std::clamp(fadeElapsed_ / fadeDuration_, 0.0, 1.0));
}

void Animator::OnEnable() {
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* system = e->GetSystem<AnimatorSystem>()) system->Add(*this);
}

void Animator::OnDisable() {
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* system = e->GetSystem<AnimatorSystem>()) system->Remove(*this);
  // Unless the flag is set, parameters fall back to their defaults as well as the playhead, so
  // values set before disabling must be set again.
  if (!keepAnimatorStateOnDisable) Reset();
}

}  // namespace engine
