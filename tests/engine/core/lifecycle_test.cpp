// Lifecycle hooks and the order of one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

using namespace engine;

// Drives an Engine frame by frame and compares the recorded hook calls with an expected sequence.
// Components, a system and a coroutine all append to this one vector, so it holds their order
// relative to each other. It is shared by the tests, so the fixture empties it in SetUp, and many
// tests clear it again after building their objects to keep creation hooks apart from the frame
// being checked. The cases cover waking and starting, physics steps, destruction, visibility and
// scene loads.
std::vector<std::string> g_log;

// Logs every hook as "<label>.<hook>".
class Recorder : public Behaviour<Recorder> {
 public:
  std::string label = "r";
  // Turned off, it silences the three per-frame hooks, so a test about waking or destruction can
  // compare the whole log without listing them.
  bool logUpdates = true;
  void Awake() override { g_log.push_back(label + ".Awake"); }
  void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
  void Start() override { g_log.push_back(label + ".Start"); }
  void FixedUpdate() override {
    if (logUpdates) g_log.push_back(label + ".FixedUpdate");
  }
  void Update() override {
    if (logUpdates) g_log.push_back(label + ".Update");
  }
  void LateUpdate() override {
    if (logUpdates) g_log.push_back(label + ".LateUpdate");
  }
  void OnDisable() override { g_log.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
};

// Spawns a copy of `prefab` from its first Update and logs whether Awake already ran.
class Spawner : public Behaviour<Spawner> {
 public:
  Ref<GameObject> prefab;
  Ref<GameObject> spawned;
  void Update() override {
    // The Ref reads false until a copy has been made, so later Updates return here. It would read
    // false again, and a new copy would be made, if the copy were destroyed.
    if (spawned) return;
    spawned = Instantiate(*prefab);
    // Logged after Instantiate returns, so hooks that stand before this entry in the log ran
    // inside that call.
    g_log.push_back("spawned");
  }
};

// A Recorder that only draws: a simulation-only world skips its frame hooks.
class ViewRecorder : public Behaviour<ViewRecorder, Recorder> {
 public:
  bool ViewOnly() const override { return true; }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  Engine engine;
};

// The label is set after AddComponent returns. On an active object outside a build, Awake and
// OnEnable have been logged by then under the default label, as "r.Awake" and "r.OnEnable". On a
// template, on a hidden object or during a scene build they have not run yet, so they use the
// given label later.
Recorder* AddRecorder(GameObject* go, const std::string& label, bool logUpdates = false) {
  auto* r = go->AddComponent<Recorder>();
  r->label = label;
  r->logUpdates = logUpdates;
  return r;
}

TEST_F(LifecycleTest, AwakeRunsInsideInstantiateAndStartBeforeTheFirstUpdate) {
  GameObject* prefab = CreatePrefab("prefab");
  AddRecorder(prefab, "copy", true);
  EXPECT_TRUE(g_log.empty()) << "templates never wake";

  GameObject* host = CreateGameObject("host");
  host->AddComponent<Spawner>()->prefab = prefab;
  engine.Frame(Engine::kHeadlessFrame);
  // Frame 1 at 1/60 s runs no physics step; the copy is made in Update and woken at once.
  EXPECT_EQ(g_log, (std::vector<std::string>{"copy.Awake", "copy.OnEnable", "spawned"}));
  g_log.clear();
  // Two frames of 1/60 s add up to 0.033 s, which passes the 0.02 s step, so this frame runs one
  // FixedUpdate. Start comes before it, a frame after the copy woke.
  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"copy.Start", "copy.FixedUpdate", "copy.Update", "copy.LateUpdate"}));
}

TEST_F(LifecycleTest, StartRunsAfterEveryObjectOfTheBuildExists) {
  // While a scene is built nothing wakes, so a builder can set fields first; Start waits for the frame.
  engine.world().BeginBuild();
  Recorder* a = AddRecorder(CreateGameObject("a"), "a");
  // The build is still open, so Awake has not run and will log this label instead of the one
  // AddRecorder set.
  a->label = "first";
  AddRecorder(CreateGameObject("b"), "b");
  EXPECT_TRUE(g_log.empty());
  engine.world().EndBuild();
  EXPECT_EQ(g_log, (std::vector<std::string>{"first.Awake", "first.OnEnable", "b.Awake", "b.OnEnable"}));
  g_log.clear();
  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_EQ(g_log, (std::vector<std::string>{"first.Start", "b.Start"}));
}

TEST_F(LifecycleTest, PhysicsStepsRunBeforeUpdateThenLateUpdate) {
  AddRecorder(CreateGameObject("a"), "a", true);
  Time::SetFixedDeltaTime(0.01f);
  engine.Frame(Engine::kHeadlessFrame);  // 1/60 s holds one 0.01 s step
  // Added at run time, the component woke inside AddComponent, before its label was set.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                             "a.LateUpdate"}));
}

// A system that logs the hooks of a physics step, and a component whose sequence waits for each step.
class StepLogger : public EngineSystem {
 public:
  void PhysicsStep(float) override { g_log.push_back("system.PhysicsStep"); }
  void EndPhysicsStep() override { g_log.push_back("system.EndPhysicsStep"); }
};

class StepWaiter : public Behaviour<StepWaiter> {
 public:
  // Each pass of the loop suspends until the next physics step, so one entry is written per step.
  // The loop has no exit of its own and goes on for as long as it is resumed.
  Sequence LogEachStep() {
    for (;;) {
      co_await WaitFixedStep();
      g_log.push_back("sequence");
    }
  }
};

TEST_F(LifecycleTest, EndPhysicsStepSeesWhatTheStepsSequencesDid) {
  engine.AddSystem<StepLogger>();
  AddRecorder(CreateGameObject("a"), "a", true);
  auto* waiter = CreateGameObject("w")->AddComponent<StepWaiter>();
  waiter->StartSequence(waiter->LogEachStep());
  Time::SetFixedDeltaTime(0.01f);
  g_log.clear();
  engine.Frame(0.02f);  // two steps
  // Sequences waiting for the step resume between the system's two hooks, so EndPhysicsStep can
  // read what they changed in that same step.
  const std::vector<std::string> step{"a.FixedUpdate", "system.PhysicsStep", "sequence",
                                      "system.EndPhysicsStep"};
  // Start runs once before the first step, and Update and LateUpdate once after the last, so the
  // whole frame makes 1 + 2 * 4 + 2 = 11 entries.
  std::vector<std::string> expected{"a.Start"};
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), step.begin(), step.end());
  expected.insert(expected.end(), {"a.Update", "a.LateUpdate"});
  EXPECT_EQ(g_log, expected);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject* parent = CreateGameObject("parent");
  GameObject* child = CreateGameObject("child", parent->transform());
  AddRecorder(parent, "p");
  AddRecorder(child, "c");
  Ref<GameObject> parentRef = parent;
  Ref<Recorder> childRecorder = child->GetComponent<Recorder>();
  // Lets the pending Start calls run now, so that they are cleared away and do not mix with the
  // destruction hooks.
  engine.Frame(Engine::kHeadlessFrame);
  g_log.clear();

  Destroy(parent);
  EXPECT_TRUE(parentRef) << "still there until the frame ends";
  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRecorder);
  // The child goes with its parent. OnDisable and OnDestroy both finish for the parent before the
  // child's begin.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledSeconds) {
  Ref<GameObject> go = CreateGameObject("temp");
  Destroy(go.get(), 0.5f);
  Time::SetTimeScale(0.5f);
  engine.RunFrames(59);  // 59 frames at half speed: 0.49 s of scaled time
  EXPECT_TRUE(go);
  // That makes 61 frames, or 61 / 60 * 0.5 = 0.508 s of scaled time, just past the 0.5 s delay.
  engine.RunFrames(2);
  EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, DelayedDestroysFireEachAtItsOwnTimeWhateverTheOrderTheyCameIn) {
  Ref<GameObject> late = CreateGameObject("late");
  Ref<GameObject> early = CreateGameObject("early");
  Ref<GameObject> middle = CreateGameObject("middle");
  Destroy(late.get(), 0.5f);
  Destroy(early.get(), 0.1f);
  engine.RunFrames(3);          // 0.05 s
  Destroy(middle.get(), 0.2f);  // due at 0.25 s, before the one already waiting for 0.5 s
  // The frame counts add to those already run: 3 + 4 = 7 frames (0.117 s) pass 0.1 s, 16 frames
  // (0.267 s) pass 0.25 s, and 32 frames (0.533 s) pass 0.5 s.
  struct Check {
    int frames;  // run before looking
    bool early, middle, late;
  } checks[] = {{4, false, true, true}, {9, false, false, true}, {16, false, false, false}};
  for (const Check& c : checks) {
    engine.RunFrames(c.frames);
    SCOPED_TRACE("at frame " + std::to_string(Time::frameCount()));
    EXPECT_EQ(static_cast<bool>(early), c.early);
    EXPECT_EQ(static_cast<bool>(middle), c.middle);
    EXPECT_EQ(static_cast<bool>(late), c.late);
  }
}

TEST_F(LifecycleTest, ASimulationOnlyWorldSkipsTheFrameHooksOfViewOnlyComponents) {
  GameObject* go = CreateGameObject("go");
  AddRecorder(go, "a", true);
  // Added between two ordinary recorders, so the order check at the end can tell a return to its
  // own place from being appended last.
  auto* view = go->AddComponent<ViewRecorder>();
  view->label = "v";
  AddRecorder(go, "b", true);
  // Switched on after the components exist, so the setting has to apply to those already in the
  // world, not just to later additions.
  engine.world().SetSimulationOnly(true);
  engine.Frame(Engine::kHeadlessFrame);
  const std::vector<std::string> simulated = g_log;
  EXPECT_NE(std::find(simulated.begin(), simulated.end(), "v.Start"), simulated.end()) << "it still starts";
  for (const char* hook : {"v.FixedUpdate", "v.Update", "v.LateUpdate"})
    EXPECT_EQ(std::find(simulated.begin(), simulated.end(), hook), simulated.end()) << hook;

  // Shown again, it takes its place between the others.
  engine.world().SetSimulationOnly(false);
  g_log.clear();
  Time::SetTimeScale(0.0f);  // no physics step: Update and LateUpdate only
  engine.Frame(Engine::kHeadlessFrame);
  // Every Start was used up in the earlier frame, that of the view component included, so the log
  // holds frame hooks alone.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Update", "v.Update", "b.Update", "a.LateUpdate",
                                             "v.LateUpdate", "b.LateUpdate"}));
  Time::SetTimeScale(1.0f);
}

TEST_F(LifecycleTest, FindObjectsOfTypeFollowsComponentsAsTheyComeAndGo) {
  GameObject* first = CreateGameObject("first");
  AddRecorder(first, "1");
  EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
  GameObject* second = CreateGameObject("second");
  AddRecorder(second, "2");
  auto* view = CreateGameObject("third")->AddComponent<ViewRecorder>();
  view->label = "3";
  std::vector<std::string> labels;
  for (Recorder* r : FindObjectsOfType<Recorder>()) labels.push_back(r->label);
  EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3"})) << "in creation order, derived types too";

  Destroy(first);
  engine.Frame(Engine::kHeadlessFrame);
  // With the first object destroyed and the second hidden, a plain search finds just the third;
  // passing true brings the hidden one back, for a count of 2.
  second->SetActive(false);
  labels.clear();
  for (Recorder* r : FindObjectsOfType<Recorder>()) labels.push_back(r->label);
  EXPECT_EQ(labels, (std::vector<std::string>{"3"}));
  EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u) << "the hidden one when asked for";
  EXPECT_EQ(FindObjectsOfType<ViewRecorder>().size(), 1u);
}

TEST_F(LifecycleTest, DeactivationFiresOnDisableAndNeverWokenObjectsWakeWhenShown) {
  GameObject* root = CreateGameObject("root");
  GameObject* child = CreateGameObject("child", root->transform());
  AddRecorder(child, "c");
  g_log.clear();

  // Hiding the root makes the child inactive in the hierarchy and fires its OnDisable, though
  // SetActive was not called on the child itself.
  root->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable"}));
  g_log.clear();

  // A component added to a hidden object waits for the object to show.
  AddRecorder(child, "late");
  EXPECT_TRUE(g_log.empty());
  // The first recorder woke earlier, so it gets OnEnable without another Awake. The late one wakes
  // here for the first time, and its label was set while it waited, hence "late.Awake" and not
  // "r.Awake".
  root->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnEnable", "late.Awake", "late.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
  Recorder* r = AddRecorder(CreateGameObject("a"), "a", true);
  // Disabled before any frame has run, so its Start is still pending. The clear below drops
  // whatever waking and disabling logged.
  r->SetEnabled(false);
  g_log.clear();
  engine.RunFrames(2);
  EXPECT_TRUE(g_log.empty());
  r->SetEnabled(true);
  engine.Frame(Engine::kHeadlessFrame);
  // The Start held back over two frames comes directly after OnEnable. Entries beyond these two
  // are not checked.
  EXPECT_EQ(g_log.front(), "a.OnEnable");
  EXPECT_EQ(g_log[1], "a.Start");
}

// The frame calls only the hooks a component has; these check that an override is never missed.
class UpdatesFromItsBase : public Behaviour<UpdatesFromItsBase, Recorder> {};
// Update is private here, as class members are by default. It still overrides the virtual
// function, so the engine has to notice it without being able to name it from outside the class.
class HidesItsUpdate : public Behaviour<HidesItsUpdate> {
  void Update() override { g_log.push_back("hidden.Update"); }
};
class StartOnly : public Behaviour<StartOnly> {
 public:
  void Start() override { g_log.push_back("startOnly.Start"); }
};

TEST_F(LifecycleTest, InheritedAndPrivateOverridesStillGetTheirHooks) {
  // This type declares no hooks of its own; they come from Recorder, so a check of the class's own
  // members alone would miss them.
  auto* inherited = CreateGameObject("inherited")->AddComponent<UpdatesFromItsBase>();
  inherited->label = "base";
  CreateGameObject("hidden")->AddComponent<HidesItsUpdate>();
  g_log.clear();
  // FixedUpdate is not among the hooks looked for: a single frame of 1/60 s is shorter than the
  // 0.02 s step.
  engine.Frame(Engine::kHeadlessFrame);
  for (const char* hook : {"base.Update", "base.LateUpdate", "hidden.Update"})
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), hook), g_log.end()) << hook;
}

TEST_F(LifecycleTest, AComponentWaitingOnAHiddenObjectStartsTheFrameItShows) {
  GameObject* root = CreateGameObject("root");
  root->SetActive(false);
  // StartOnly logs nothing when it wakes, so the empty log after three frames shows that Start
  // itself was held back.
  CreateGameObject("child", root->transform())->AddComponent<StartOnly>();
  engine.RunFrames(3);
  EXPECT_TRUE(g_log.empty());
  root->SetActive(true);
  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_EQ(g_log, (std::vector<std::string>{"startOnly.Start"}));
}

// One object is marked to survive a scene load and the other is not, so the next load has to treat
// them differently.
void BuildFirstScene() {
  GameObject* keeper = CreateGameObject("keeper");
  AddRecorder(keeper, "keeper");
  DontDestroyOnLoad(keeper);
  AddRecorder(CreateGameObject("local"), "local");
}

void BuildSecondScene() { AddRecorder(CreateGameObject("second"), "second"); }

TEST_F(LifecycleTest, SceneLoadHappensAtTheEndOfTheFrameAndKeptObjectsSurvive) {
  // Build indices follow the order of registration: First gets 0 and Second gets 1.
  SceneManager::Register("First", BuildFirstScene);
  SceneManager::Register("Second", BuildSecondScene);
  // Takes effect at once, outside a frame, while the LoadScene call below waits for the frame to
  // end.
  engine.LoadSceneNow("First");
  EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  Ref<GameObject> keeper = FindGameObject("keeper");
  Ref<GameObject> local = FindGameObject("local");
  engine.Frame(Engine::kHeadlessFrame);
  g_log.clear();

  SceneManager::LoadScene("Second");
  EXPECT_EQ(SceneManager::GetActiveScene().name, "First") << "nothing changes before the frame ends";
  EXPECT_TRUE(local);
  engine.Frame(Engine::kHeadlessFrame);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_FALSE(local);
  ASSERT_TRUE(keeper);
  // The old scene's object is torn down before the new one wakes. The keeper logs nothing, as it
  // is neither disabled nor woken again, and "second.Start" is missing because it waits for the
  // next frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"local.OnDisable", "local.OnDestroy", "second.Awake",
                                             "second.OnEnable"}));
  EXPECT_NE(FindGameObject("second"), nullptr);
  EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
}

// A timed destroy belongs to its target, not to the scene it was asked in: a kept object still goes
// when its time is up, however many scenes load in between.
TEST_F(LifecycleTest, ATimedDestroyOfAKeptObjectOutlivesTheSceneLoad) {
  SceneManager::Register("First", BuildFirstScene);
  SceneManager::Register("Second", BuildSecondScene);
  engine.LoadSceneNow("First");
  Ref<GameObject> keeper = FindGameObject("keeper");
  // The frame that loads the scene and the 40 after it make 41 / 60 = 0.683 s, past the 0.5 s
  // delay, so the countdown has to carry on across the load.
  Destroy(keeper.get(), 0.5f);
  Destroy(FindGameObject("local"), 0.5f);  // goes with its scene, and its entry with it
  SceneManager::LoadScene("Second");
  engine.Frame(Engine::kHeadlessFrame);
  ASSERT_TRUE(keeper) << "kept across the load";
  engine.RunFrames(40);  // past the half second
  EXPECT_FALSE(keeper);
}

TEST_F(LifecycleTest, UnknownSceneIsRefusedWithALogLine) {
  std::vector<std::string> lines;
  // The sink writes to a local vector by reference, so the old sink must be back before that
  // vector goes out of scope. Restoring it ahead of the frame also means that the expected line
  // has to come from the LoadScene call itself.
  auto old = Log::SetSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
  SceneManager::LoadScene("Nowhere");
  Log::SetSink(old);
  engine.Frame(Engine::kHeadlessFrame);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Nowhere"), std::string::npos);
}

}  // namespace
