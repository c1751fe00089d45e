// Loading controllers: what a valid file gives, and the message each kind of broken data gets.
#include <gtest/gtest.h>

#include "anim_test_support.h"
#include "engine/anim/animator_controller.h"

namespace {

using engine::AnimationEventKind;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorTransition;

TEST(AnimatorControllerLoad, ReadsTheFixture) {
  auto c = anim_test::LoadFighter();
  ASSERT_TRUE(c);
  // The controller refers to states by index into states(), and the index is signed, hence the
  // casts here and below.
  EXPECT_EQ(c->states()[static_cast<size_t>(c->defaultState())].name, "Idle");

  const auto& move = c->states()[static_cast<size_t>(c->FindState("MoveForward"))];
  EXPECT_TRUE(move.loop);
  // The count is asserted, not just expected, because the next line indexes the list.
  ASSERT_EQ(move.events.size(), 2u);
  EXPECT_EQ(move.events[0].time, 0.0f) << "events are kept in time order";

  const auto& attack = c->states()[static_cast<size_t>(c->FindState("Attack1"))];
  // The kind follows from which argument the event carries in the file: a float for the second
  // event of Attack1, none for the third.
  EXPECT_EQ(attack.events[1].kind, AnimationEventKind::Float);
  EXPECT_EQ(attack.events[2].kind, AnimationEventKind::None);

  // Idle may leave by the two any-state transitions and its own, in listed order.
  auto fromIdle = c->TransitionsFrom(c->FindState("Idle"));
  // TransitionsFrom returns indices into transitions(), not transitions. Slots 0 and 1 hold the
  // any-state ones, slots 2 and 3 those of Idle itself. The order matters because the animator
  // takes the first match, so an any-state transition here beats the attack. The assertion guards
  // the fixed indices used below.
  ASSERT_EQ(fromIdle.size(), 4u);
  EXPECT_EQ(c->transitions()[static_cast<size_t>(fromIdle[0])].from, AnimatorTransition::kAnyState);
  EXPECT_EQ(c->transitions()[static_cast<size_t>(fromIdle[2])].to, c->FindState("Attack1"));
  EXPECT_EQ(c->transitions()[static_cast<size_t>(fromIdle[3])].conditions[0].mode, AnimatorConditionMode::If);
}

TEST(AnimatorControllerLoad, FileErrorsNameTheFile) {
  // LoadFile puts the path it was given in front of the message, unlike Parse, which uses whatever
  // name the caller passes. The rest walks down to the faulty value by zero-based index: the
  // fourth state, its first event, the time.
  auto broken = AnimatorController::LoadFile(anim_test::FixturePath("broken_event_time.json"));
  EXPECT_FALSE(broken);
  EXPECT_EQ(broken.error, anim_test::FixturePath("broken_event_time.json") +
                              ": states[3].events[0].time: expected a number");

  // Only a part of the message is looked for, so the test depends neither on the fixture directory
  // nor on any text after the phrase.
  auto missing = AnimatorController::LoadFile(anim_test::FixturePath("no_such_controller.json"));
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("no_such_controller.json: cannot open the file"), std::string::npos);
}

// One row of the table of rejected documents. The name becomes part of the test name, so it must
// be unique and made of letters and digits. The document is an owned std::string because many rows
// build it with the helpers below, whose results are temporaries; a plain pointer to their text
// would dangle by the time the test runs.
struct BadController {
  const char* name;
  std::string json;
  const char* error;  // what follows "fighter.json: "
};

// A document whose only state is `state`, named Idle and the default.
std::string WithState(const std::string& state) {
  // The text goes between the brackets as it is, so a row may pass several states separated by
  // commas, as the duplicate-state row does. A row that names its state something other than Idle
  // also leaves the default state unknown. The reserved-name row expects the complaint about the
  // state's name, so states must be checked before defaultState is looked up.
  return R"({"defaultState": "Idle", "states": [)" + state + "]}";
}
// A document with one state, Idle, and `rest` ("parameters" and "transitions").
std::string WithIdle(const std::string& rest) {
  // The comma before the added text means it must not be empty, or the document would end in a
  // stray comma and fail as a syntax error. Idle is the only state, so transition rows that need
  // two valid ends go from Idle to Idle.
  return R"({"defaultState": "Idle", "states": [{"name": "Idle", "length": 1}], )" + rest + "}";
}

// Holds no state of its own; each row is parsed from scratch, so rows cannot affect one another.
class AnimatorControllerErrors : public ::testing::TestWithParam<BadController> {};

TEST_P(AnimatorControllerErrors, RejectedWithAMessageNamingTheProblem) {
  // The file name here only labels the messages; the text comes from memory and no file is opened.
  // A failed parse gives an object that tests false and carries the message.
  auto c = AnimatorController::Parse(GetParam().json, "fighter.json");
  EXPECT_FALSE(c);
  // The whole message is compared, so rewording one in the loader means changing its row here. It
  // also fixes which problem is reported when a document has two: the misspelt "lenght" leaves
  // length missing as well, yet the unknown key is the one named. In the syntax error, column 25
  // is the second comma, counting from 1: the first comma after "Idle" is character 24.
  EXPECT_EQ(c.error, std::string("fighter.json: ") + GetParam().error);
}

// Each document is valid but for one fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerErrors,
    ::testing::Values(
        BadController{
            "SyntaxError", R"({"defaultState": "Idle",, "states": []})",
            "parse error at line 1, column 25: syntax error while parsing object key - unexpected ','; "
            "expected string literal"},
        BadController{"NotAnObject", R"(["Idle"])", "expected an object"},
        BadController{"NoStates", R"({"defaultState": "Idle"})", "states: missing"},
        BadController{"EmptyStates", R"({"defaultState": "Idle", "states": []})",
                      "states: expected at least one state"},
        BadController{"NoDefaultState", R"({"states": [{"name": "Idle", "length": 1}]})",
                      "defaultState: missing"},
        BadController{"UnknownDefaultState",
                      R"({"defaultState": "Run", "states": [{"name": "Idle", "length": 1}]})",
                      "defaultState: unknown state 'Run'"},
        BadController{"DuplicateState",
                      WithState(R"({"name": "Idle", "length": 1}, {"name": "Idle", "length": 2})"),
                      "states[1].name: duplicate state 'Idle' (also states[0])"},
        BadController{"ReservedStateName", WithState(R"({"name": "AnyState", "length": 1})"),
                      "states[0].name: 'AnyState' is reserved for transitions"},
        BadController{"NegativeLength", WithState(R"({"name": "Idle", "length": -1})"),
                      "states[0].length: must not be negative (got -1)"},
        BadController{"LengthAsString", WithState(R"({"name": "Idle", "length": "1"})"),
                      "states[0].length: expected a number"},
        BadController{"MisspeltKey", WithState(R"({"name": "Idle", "lenght": 1})"),
                      "states[0].lenght: unknown key (expected one of name, length, loop, speed, events)"},
        BadController{"LoopAsNumber", WithState(R"({"name": "Idle", "length": 1, "loop": 1})"),
                      "states[0].loop: expected true or false"},
        BadController{
            "EventPastTheEnd",
            WithState(R"({"name": "Idle", "length": 0.5, "events": [{"time": 0.6, "function": "Hit"}]})"),
            "states[0].events[0].time: beyond the clip length 0.5 (got 0.6)"},
        BadController{"EventWithoutFunction",
                      WithState(R"({"name": "Idle", "length": 1, "events": [{"time": 0}]})"),
                      "states[0].events[0].function: missing"},
        BadController{"EventWithTwoArguments", WithState(R"({"name": "Idle", "length": 1,
                                    "events": [{"time": 0, "function": "Rush", "int": 1, "float": 1}]})"),
                      "states[0].events[0]: takes \"int\" or \"float\", not both"},
        BadController{"EventIntNotWhole", WithState(R"({"name": "Idle", "length": 1,
                                    "events": [{"time": 0, "function": "Rush", "int": 1.5}]})"),
                      "states[0].events[0].int: expected an integer"},
        BadController{"UnknownParameterType",
                      WithIdle(R"("parameters": [{"name": "Speed", "type": "double"}])"),
                      "parameters[0].type: unknown type 'double' (expected bool, float, int or trigger)"},
        BadController{
            "DuplicateParameter",
            WithIdle(
                R"("parameters": [{"name": "Hit", "type": "trigger"}, {"name": "Hit", "type": "bool"}])"),
            "parameters[1].name: duplicate parameter 'Hit'"},
        BadController{"DefaultOfWrongType",
                      WithIdle(R"("parameters": [{"name": "Guard", "type": "bool", "default": "yes"}])"),
                      "parameters[0].default: expected true or false"},
        BadController{"TransitionToUnknownState",
                      WithIdle(R"("transitions": [{"from": "Idle", "to": "Atack1", "exitTime": 1}])"),
                      "transitions[0].to: unknown state 'Atack1'"},
        BadController{"TransitionFromUnknownState",
                      WithIdle(R"("transitions": [{"from": "Any", "to": "Idle", "exitTime": 1}])"),
                      "transitions[0].from: unknown state 'Any'"},
        BadController{
            "ConditionOnUnknownParameter",
            WithIdle(
                R"("transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "Jump"}]}])"),
            "transitions[0].conditions[0].parameter: unknown parameter 'Jump'"},
        BadController{"ModeOfAnotherType", WithIdle(R"("parameters": [{"name": "Guard", "type": "bool"}],
                                  "transitions": [{"from": "Idle", "to": "Idle", "conditions": [
                                      {"parameter": "Guard", "mode": "greater", "threshold": 0}]}])"),
                      "transitions[0].conditions[0].mode: 'greater' does not apply to bool parameter 'Guard' "
                      "(expected true, false)"},
        BadController{"FloatConditionWithoutThreshold",
                      WithIdle(R"("parameters": [{"name": "Speed", "type": "float"}],
                                  "transitions": [{"from": "Idle", "to": "Idle", "conditions": [
                                      {"parameter": "Speed", "mode": "less"}]}])"),
                      "transitions[0].conditions[0].threshold: missing"},
        BadController{"TransitionThatWouldFireEveryFrame",
                      WithIdle(R"("transitions": [{"from": "AnyState", "to": "Idle"}])"),
                      "transitions[0]: needs an exit time or at least one condition"},
        BadController{"SelfFlagOnAStateTransition",
                      WithIdle(R"("transitions": [{"from": "Idle", "to": "Idle", "exitTime": 1,
                                                   "canTransitionToSelf": false}])"),
                      "transitions[0].canTransitionToSelf: only transitions from \"AnyState\" take it"},
        BadController{
            "NegativeDuration",
            WithIdle(R"("transitions": [{"from": "Idle", "to": "Idle", "exitTime": 1, "duration": -0.1}])"),
            "transitions[0].duration: must not be negative (got -0.1)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
