// Animation events: arguments, order, loops, the clip's ends, fades, pausing, handler lifetimes and
// Instantiate.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_test_support.h"
#include "engine/core/world.h"

namespace {

using namespace engine;
using anim_test::AnimatorTest;
using ::testing::ElementsAre;

TEST_F(AnimatorTest, EventsCarryTheirArgumentAndFireOnceInTimeOrder) {
  // The bool starts the attack in the next frame. It is cleared right after, because Idle would
  // otherwise begin a second attack on return and add its events to the list.
  animator->SetBool("Attack1", true);
  engine.RunFrames(1);
  animator->SetBool("Attack1", false);
  // 36 more frames: the 0.5 s clip ends after 30, so each of its events has had its chance to fire
  // twice by mistake.
  RunSeconds(0.6);  // through Attack1 and back to Idle
  EXPECT_THAT(calls(), ElementsAre("ShowAttackBox(0)", "ZoomCameraForCinematic(12.5)", "SetIsReadyAttack()",
                                   "ShowAttackBox(1)"));
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsOnEveryLoop) {
  PlayMoveForward();  // 0.4 s loop: FootDown(0) at 0, FootDown(1) at 0.2
  // 54 frames end at 0.9 s, halfway between the crossings at 0.8 and 1.0, so rounding in the frame
  // times cannot add or lose an event.
  RunSeconds(0.9);    // crossings at 0, 0.2, 0.4, 0.6, 0.8
  EXPECT_THAT(calls(),
              ElementsAre("FootDown(0)", "FootDown(1)", "FootDown(0)", "FootDown(1)", "FootDown(0)"));
}

TEST_F(AnimatorTest, EventsAtBothEndsOfAClipFireOnce) {
  animator->Play("Pose");  // 0.5 s, no loop, no way out
  // The end event sits exactly at the clip length. The state goes on holding its last pose for
  // another 1.5 s, and that must not fire the event again.
  RunSeconds(2.0);
  EXPECT_THAT(calls(), ElementsAre("PoseBegin()", "PoseEnd()"));
}

TEST_F(AnimatorTest, LoopingClipFiresItsEndAndStartEventsAtEachWrap) {
  animator->Play("PoseLoop");  // speed 2: a 0.5 s clip loops every 0.25 s
  RunSeconds(0.6);             // starts at 0, wraps at 0.25 and 0.5
  EXPECT_THAT(calls(), ElementsAre("PoseBegin()", "PoseEnd()", "PoseBegin()", "PoseEnd()", "PoseBegin()"));
}

TEST_F(AnimatorTest, StepEndingExactlyOnAWrapLeavesBothEndsToTheNextStep) {
  animator->Play("PoseLoop");
  // Direct steps of 0.125 s are exact in binary, so the wrap is hit precisely. A step takes events
  // from its start up to but not including its end. The step from 0.5 therefore fires PoseEnd and
  // then PoseBegin, while the one that stops at 1 leaves that wrap's pair unfired.
  for (int i = 0; i < 4; ++i) animator->Step(0.125f);  // clip seconds 0, 0.25, 0.5 (the wrap), 0.75, 1
  EXPECT_THAT(calls(), ElementsAre("PoseBegin()", "PoseEnd()", "PoseBegin()"));
}

TEST_F(AnimatorTest, LongFrameFiresEveryCrossingInOrder) {
  PlayMoveForward();
  // The result must match the frame-by-frame loop test above: how time is cut into steps may not
  // change which events fire or their order.
  animator->Step(0.85f);  // one step across two wraps
  EXPECT_THAT(calls(),
              ElementsAre("FootDown(0)", "FootDown(1)", "FootDown(0)", "FootDown(1)", "FootDown(0)"));
}

TEST_F(AnimatorTest, DestinationEventsFireDuringAFade) {
  animator->CrossFade("Attack1", 0.21f);
  // Nine frames reach 0.15 s of the 0.21 s fade. That passes the attack's events at 0.06 and 0.11
  // but not the one at 0.21, and Idle is still current.
  RunSeconds(0.15);
  EXPECT_TRUE(animator->IsInState(0, "Idle"));
  EXPECT_THAT(calls(), ElementsAre("ShowAttackBox(0)", "ZoomCameraForCinematic(12.5)"));
}

TEST_F(AnimatorTest, FadeMergesBothStatesEventsByTime) {
  PlayMoveForward();
  RunSeconds(0.1);
  animator->CrossFade("Attack1", 0.3f);
  // Order goes by how far into this step an event falls, not by state: 0.06 for the attack box,
  // 0.2 - 0.1 = 0.1 for the footstep, then 0.11 for the camera.
  animator->Step(0.15f);  // MoveForward 0.1 → 0.25 crosses 0.2; Attack1 0 → 0.15 crosses 0.06 and 0.11
  EXPECT_THAT(calls(),
              ElementsAre("FootDown(0)", "ShowAttackBox(0)", "FootDown(1)", "ZoomCameraForCinematic(12.5)"));
}

// Attack1 cut off 0.03 s in by a 0.3 s fade to MoveForward: the attack's events at 0.06, 0.11, 0.21 and
// 0.31 fall inside the fade, MoveForward's at 0 and 0.2 too.
TEST_F(AnimatorTest, AFadeMaySilenceTheStateItLeaves) {
  const struct {
    const char* what;
    FadeEvents events;
    std::vector<std::string> calls;
  } cases[] = {
      {"both",
       FadeEvents::Both,
       {"FootDown(0)", "ShowAttackBox(0)", "ZoomCameraForCinematic(12.5)", "SetIsReadyAttack()",
        "FootDown(1)", "ShowAttackBox(1)"}},
      {"destination only", FadeEvents::DestinationOnly, {"FootDown(0)", "FootDown(1)"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    recorder->calls->clear();
    // Without this MoveForward would start its own way back to Idle.
    animator->SetBool("IsMoveForward", true);
    animator->Play("Attack1");
    // Stops at 0.03 s, before the attack's first event at 0.06, so what fires is decided by the
    // fade alone.
    for (int i = 0; i < 3; ++i) animator->Step(0.01f);
    animator->CrossFade("MoveForward", 0.3f, k.events);
    // 0.29 s into a 0.3 s fade. The attack has reached 0.03 + 0.29 = 0.32 s, past its last event,
    // in both modes: silencing stops the events, not the clock.
    for (int i = 0; i < 29; ++i) animator->Step(0.01f);
    EXPECT_TRUE(animator->IsInState(0, "Attack1")) << "the source stays current to the end of the fade";
    EXPECT_NEAR(animator->GetClipTime(), 0.32f, 1e-4f) << "and plays on to be drawn";
    // Goes clearly beyond the end of the fade, since a step of 0.01 would depend on rounding.
    animator->Step(0.02f);
    EXPECT_TRUE(animator->IsInState(0, "MoveForward"));
    EXPECT_EQ(calls(), k.calls);
  }
  // The silence belonged to that playing of Attack1, not to the state.
  recorder->calls->clear();
  // The last case left Attack1 silenced. Playing it anew must bring its events back; 0.1 s passes
  // the one at 0.06 only.
  animator->Play("Attack1");
  animator->Step(0.1f);
  EXPECT_THAT(calls(), ElementsAre("ShowAttackBox(0)"));
}

TEST_F(AnimatorTest, ASilencedSourceStaysSilentWhenALaterFadeKeepsIt) {
  animator->Play("Attack1");
  animator->CrossFade("MoveForward", 0.4f, FadeEvents::DestinationOnly);
  animator->Step(0.04f);              // a tenth of the way: Attack1 is still the heavier side
  // The first fade is at weight 0.04 / 0.4 = 0.1, so the new one keeps Attack1 as its source and
  // drops MoveForward, whose footstep at 0.2 never comes. The silence has to carry over although
  // this call does not ask for it.
  animator->CrossFade("Pose", 0.4f);  // an ordinary fade on top
  // 0.39 s is just short of the fade's end, and Attack1 is by then at 0.43 s, past all its events.
  for (int i = 0; i < 39; ++i) animator->Step(0.01f);
  EXPECT_TRUE(animator->IsInState(0, "Attack1"));
  EXPECT_THAT(calls(), ElementsAre("FootDown(0)", "PoseBegin()")) << "nothing of Attack1's 0.06 .. 0.31";
}

TEST_F(AnimatorTest, PausedAnimatorHoldsItsEventsUntilItRunsOn) {
  PlayMoveForward();
  // Set before any frame has run, so the event at 0 is still pending. It must fire on the first
  // step that moves time, not be lost.
  animator->speed = 0.0f;
  RunSeconds(1.0);
  EXPECT_TRUE(calls().empty()) << "not even the event at 0";
  animator->speed = 1.0f;
  RunSeconds(0.25);
  EXPECT_THAT(calls(), ElementsAre("FootDown(0)", "FootDown(1)"));
}

TEST_F(AnimatorTest, EventNoHandlerTakesWarnsOncePerName) {
  anim_test::LogCapture log;
  // Drops what was registered with the recorder as owner and leaves nobody to take FootDown, which
  // comes up at least five times in the next second.
  animator->RemoveEventHandlers(*recorder);
  PlayMoveForward();
  RunSeconds(1.0);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find("'FootDown'"), std::string::npos) << log.warnings[0];
  EXPECT_NE(log.warnings[0].find("'Fighter'"), std::string::npos) << log.warnings[0];
  EXPECT_TRUE(calls().empty());
}

TEST_F(AnimatorTest, HandlersOfADestroyedComponentAreNotCalled) {
  Destroy(recorder);
  // This frame runs before the capture starts, so anything it logs is not counted. The recorder
  // must not be touched from here on, which is why the test looks at warnings and not at calls().
  engine.RunFrames(1);
  anim_test::LogCapture log;
  PlayMoveForward();
  RunSeconds(0.1);
  EXPECT_EQ(log.warnings.size(), 1u) << "the event is now unhandled";
}

TEST_F(AnimatorTest, HandlerMayRegisterAndRemoveHandlersWhileRunning) {
  animator->RemoveEventHandlers(*recorder);
  int removedCalls = 0;
  int addedCalls = 0;
  // Registered without an owner, so removing the recorder's handlers leaves this one in place
  // while it runs.
  animator->AddEventHandler("FootDown", [&](const AnimationEvent&) {
    animator->RemoveEventHandlers(*recorder);
    for (int i = 0; i < 8; ++i)  // enough to make the handler list grow while it is being walked
      animator->AddEventHandler("FootDown", [&](const AnimationEvent&) { ++addedCalls; });
  });
  // Registered second, so its turn comes after the handler that removes it. It must be skipped
  // even though the same event is already being delivered.
  animator->AddEventHandler("FootDown", *recorder, [&](const AnimationEvent&) { ++removedCalls; });
  PlayMoveForward();
  RunSeconds(0.25);
  EXPECT_EQ(removedCalls, 0) << "removed before its turn";
  // The footstep at 0.2 surely reaches the added handlers. Whether they also take the event during
  // which they were added is left open, hence no exact count.
  EXPECT_GT(addedCalls, 0);
}

TEST_F(AnimatorTest, InstantiatedCopyDeliversToTheCopysOwnComponents) {
  GameObject* prefab = CreatePrefab("FighterTemplate");
  prefab->AddComponent<Animator>(animator->controller());
  auto* templateRecorder = prefab->AddComponent<anim_test::Recorder>();

  GameObject* copy = Instantiate(*prefab);
  auto* copyRecorder = copy->GetComponent<anim_test::Recorder>();
  // A memberwise copy shares the template's list through the shared pointer. A separate list lets
  // the test tell whose recorder was called.
  copyRecorder->calls = std::make_shared<std::vector<std::string>>();
  copy->GetComponent<Animator>()->Play("Pose");
  RunSeconds(0.1);
  // The handler holds the recorder's own this pointer, so the copy must have registered itself;
  // one carried over from the template would write to the wrong list.
  EXPECT_THAT(*copyRecorder->calls, ElementsAre("PoseBegin()"));
  EXPECT_TRUE(templateRecorder->calls->empty());
}

}  // namespace
