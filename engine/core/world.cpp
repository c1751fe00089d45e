/*
 * Owns the game objects and drives their components from Awake through OnEnable, Start and the
 * frame hooks to OnDisable and OnDestroy. Attaching a component enters it in the World's lists and
 * wakes it, unless a build is open, in which case EndBuild wakes the finished objects together.
 * Destroy only marks and queues; FlushDestroys later runs the hooks, purges the raw pointer lists
 * and then frees memory. Prefabs are kept in a list of their own and their components are never
 * entered or woken. Hooks may create, hide or destroy objects at any point, which is why loops
 * here work on snapshots, moved-out lists or indexes.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/clone_context.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {
World* g_world = nullptr;
// The innermost live context on this thread; each context restores the one before it when it ends,
// so they must end in reverse order.
thread_local CloneContext* g_cloneContext = nullptr;

// Lists a parent before its children. RefreshSubtree depends on that order, and callers can run
// hooks over the list while the hierarchy changes.
void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* child : go.transform()->children()) CollectSubtree(*child->gameObject(), out);
}
}  // namespace

// --- CloneContext -------------------------------------------------------------------------------------

CloneContext::CloneContext() : previous_(g_cloneContext) { g_cloneContext = this; }
CloneContext::~CloneContext() { g_cloneContext = previous_; }
CloneContext* CloneContext::Current() { return g_cloneContext; }

// --- GameObject and Component parts that need the World ------------------------------------------------

GameObject::GameObject(World& world, std::string n, bool prefab, bool withTransform)
    : name(std::move(n)), world_(&world), prefab_(prefab) {
  // This Transform bypasses Attach, so OnAttached has not run for it; CreateGameObject calls that
  // itself once the parent is linked. Copy passes false because its Transform arrives as a clone.
  if (withTransform) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
  }
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  if (!transform_) {
    transform_ = dynamic_cast<Transform*>(c.get());
    assert(transform_ && "the first component of an object must be its Transform");
  }
  // The reference outlives the move of the pointer. The component must be owned and have its
  // object set before OnAttached, which may run Awake at once.
  Component& ref = *c;
  components_.push_back(std::move(c));
  world_->OnAttached(ref);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  world_->OnActiveChanged(*this);
}

// Only the enabled flag is carried over. The owner and the lifecycle flags start afresh, so a
// clone of a running component still gets its own Awake and Start.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }

// A component with no object yet just records the flag; Wake reads it later to decide on OnEnable.
void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (gameObject_) gameObject_->world_->OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !gameObject_->isPrefab();
}

SequenceHandle Component::StartSequence(Sequence seq) {
  // The component's own enabled flag is not tested: a disabled component on an active object can
  // still start a sequence. A refusal returns an empty handle.
  if (!gameObject_ || gameObject_->isPrefab() || !gameObject_->activeInHierarchy() || destroyPending_) {
    Log::Warning("sequence not started: object '", gameObject_ ? gameObject_->name : "?", "' is inactive");
    return {};
  }
  return gameObject_->world_->scheduler().Start(std::move(seq), this, Time::timeAsDouble());
}

void Component::StopSequence(const SequenceHandle& handle) {
  if (gameObject_) gameObject_->world_->scheduler().Stop(handle);
}

void Component::StopAllSequences() {
  if (gameObject_) gameObject_->world_->scheduler().StopOwnedBy(this);
}

void Component::Restart(SequenceHandle& field, Sequence seq) {
  // The old sequence is stopped first, so the one held in the field and its replacement do not run
  // side by side.
  StopSequence(field);
  field = StartSequence(std::move(seq));
}

// --- World --------------------------------------------------------------------------------------------

size_t World::NextTypeIndexId() {
  static size_t next = 0;
  return next++;
}

World::World() {
  assert(!g_world && "only one World runs at a time");
  g_world = this;
}

World::~World() {
  scheduler_.StopAll();
  // Quiet teardown: the process or test is ending, no hooks run.
  for (auto* list : {&components_, &updateHooks_, &fixedUpdateHooks_, &lateUpdateHooks_, &startQueue_})
    list->clear();
  typeIndexes_.clear();
  objects_.clear();
  prefabs_.clear();
  g_world = nullptr;
}

World& World::Current() {
  assert(g_world && "no World is running");
  return *g_world;
}
World* World::CurrentOrNull() { return g_world; }

// Takes ownership, so it must be called exactly once for an object made with new. Objects
// registered during a build are also noted for EndBuild to wake.
void World::Register(GameObject& go) {
  auto owned = std::unique_ptr<GameObject>(&go);
  if (go.prefab_) {
    prefabs_.push_back(std::move(owned));
  } else {
    objects_.push_back(std::move(owned));
    if (buildDepth_ > 0) builtObjects_.push_back(&go);
  }
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  bool prefab = parent && parent->gameObject()->isPrefab();
  auto* go = new GameObject(*this, std::move(name), prefab, true);
  Register(*go);
  // The link is written directly rather than through SetParent, so the active state is settled
  // before OnAttached decides whether to wake the Transform and no refresh runs on a half-made
  // object.
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
    go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
  }
  OnAttached(*go->transform_);
  return go;
}

GameObject* World::CreatePrefab(std::string name) {
  auto* go = new GameObject(*this, std::move(name), true, true);
  Register(*go);
  return go;
}

// Appends to the list of each hook the component reports. View-only components are left out during
// simulation-only running, but stay in components_, from which SetSimulationOnly rebuilds the
// lists.
void World::AddFrameHooks(Component& c) {
  if (simulationOnly_ && c.ViewOnly()) return;
  const uint8_t hooks = c.FrameHooks();
  if (hooks & Component::kUpdateHook) updateHooks_.push_back(&c);
  if (hooks & Component::kFixedUpdateHook) fixedUpdateHooks_.push_back(&c);
  if (hooks & Component::kLateUpdateHook) lateUpdateHooks_.push_back(&c);
}

// The hook lists are the components in creation order that have the hook: made again from that order.
void World::SetSimulationOnly(bool value) {
  if (simulationOnly_ == value) return;
  simulationOnly_ = value;
  updateHooks_.clear();
  fixedUpdateHooks_.clear();
  lateUpdateHooks_.clear();
  for (Component* c : components_) AddFrameHooks(*c);
}

void World::OnAttached(Component& c) {
  GameObject& go = *c.gameObject_;
  // Components of a prefab enter no list and no index, so they get no hooks and lookups through
  // the World do not meet them.
  if (go.prefab_) return;
  components_.push_back(&c);
  for (auto& index : typeIndexes_)
    if (index) index->Offer(&c);
  AddFrameHooks(c);
  startQueue_.push_back(&c);
  startsDue_ = true;
  // Waking comes last, so Awake runs with the component already listed. On a hidden object it
  // waits until RefreshSubtree finds the object active.
  if (buildDepth_ == 0 && go.activeInHierarchy_) Wake(c);
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
  assert(buildDepth_ > 0 && "EndBuild without BeginBuild");
  // Builds nest, as when an Instantiate runs inside another build; only the outermost end wakes
  // anything.
  if (--buildDepth_ > 0) return;
  // Awake may open a new build, which must collect into an empty list and not into the one being
  // walked.
  auto built = std::move(builtObjects_);
  builtObjects_.clear();
  for (GameObject* go : built) {
    if (go->destroyPending_ || !go->activeInHierarchy_) continue;
    // Awake may add components and reallocate the object's list. Those additions are woken by
    // their own OnAttached, as no build is open now.
    std::vector<Component*> snapshot;
    for (auto& c : go->components_) snapshot.push_back(c.get());
    for (Component* c : snapshot) Wake(*c);
  }
}

// Brings a component as far as its state allows and can be called repeatedly: Awake runs once,
// even for a disabled component, and OnEnable once per Sleep.
void World::Wake(Component& c) {
  if (c.destroyPending_) return;
  startsDue_ = true;
  if (!c.awoken_) {
    // Set before the call, so that a nested Wake coming out of Awake does not run it again.
    c.awoken_ = true;
    c.Awake();
  }
  // Tested after Awake, which may itself have disabled the component, hidden its object or
  // destroyed it.
  if (c.enabled_ && !c.enabledCalled_ && c.gameObject_->activeInHierarchy_ && !c.destroyPending_) {
    c.enabledCalled_ = true;
    c.OnEnable();
  }
}

void World::Sleep(Component& c) {
  // OnDisable runs only to match an earlier OnEnable, so a component that was never enabled is
  // passed over.
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.OnDisable();
}

void World::OnEnabledChanged(Component& c) {
  startsDue_ = true;
  GameObject& go = *c.gameObject_;
  // Before Awake only the flag counts; the later Wake picks it up.
  if (go.prefab_ || !c.awoken_ || !go.activeInHierarchy_ || c.destroyPending_) return;
  if (c.enabled_)
    Wake(c);
  else
    Sleep(c);
}

void World::OnParentChanged(GameObject& go) { go.world_->RefreshSubtree(go); }

void World::OnActiveChanged(GameObject& go) { RefreshSubtree(go); }

// Recomputes activeInHierarchy below `go`, then runs the hooks of every object whose state changed.
void World::RefreshSubtree(GameObject& go) {
  std::vector<GameObject*> subtree;
  CollectSubtree(go, subtree);
  std::vector<GameObject*> changed;
  // Parents come first, so each child reads a flag that is already up to date. All flags are
  // settled before any hook runs, and an object hidden by its own activeSelf_ does not change when
  // its parent is shown.
  for (GameObject* g : subtree) {
    Transform* p = g->transform_->parent_;
    bool active = g->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (active != g->activeInHierarchy_) {
      g->activeInHierarchy_ = active;
      changed.push_back(g);
    }
  }
  if (go.prefab_) return;
  if (!changed.empty()) startsDue_ = true;
  for (GameObject* g : changed) {
    if (g->destroyPending_) continue;
    // Hiding an object ends its components' sequences. Disabling a single component goes through
    // Sleep alone and does not stop them here.
    if (!g->activeInHierarchy_)
      for (auto& c : g->components_) scheduler_.StopOwnedBy(c.get());
    Refresh(*g);
  }
}

void World::Refresh(GameObject& go) {
  std::vector<Component*> snapshot;
  for (auto& c : go.components_) snapshot.push_back(c.get());
  // The active flag is read again for each component, because a hook of an earlier one may have
  // flipped it.
  for (Component* c : snapshot) {
    if (go.activeInHierarchy_) {
      if (buildDepth_ > 0 && !c->awoken_) continue;  // woken when the build ends
      Wake(*c);
    } else {
      Sleep(*c);
    }
  }
}

GameObject* World::Copy(const GameObject& original, Transform* parent, std::vector<GameObject*>& created) {
  // The root is copied with no parent, so a copy of a prefab is an ordinary object and its
  // children follow suit.
  bool prefab = parent && parent->gameObject()->isPrefab();
  auto* go = new GameObject(*this, original.name, prefab, false);
  // Takes the identity reserved for this object, so Refs already redirected to it by earlier
  // clones resolve to the copy.
  go->TakeIdentity(CloneContext::Current()->Find(original.refBlock().get()));
  go->tag = original.tag;
  go->layer = original.layer;
  go->activeSelf_ = original.activeSelf_;
  Register(*go);
  created.push_back(go);
  for (auto& c : original.components_) go->Attach(c->Clone());
  // Linked only now because the Transform exists once the components are attached. The active
  // state must follow before the recursion, since the children derive theirs from it.
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  }
  Transform* p = go->transform_->parent_;
  go->activeInHierarchy_ = go->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
  for (Transform* child : original.transform_->children_) Copy(*child->gameObject(), go->transform_, created);
  return go;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays,
                               std::optional<Vector3> position, std::optional<Quaternion> rotation) {
  // The build holds back Awake until the whole copy exists with its parent and pose set, so hooks
  // see the final state.
  BeginBuild();
  GameObject* root;
  {
    CloneContext ctx;
    std::vector<GameObject*> subtree;
    CollectSubtree(const_cast<GameObject&>(original), subtree);
    // Identities for the whole tree are reserved before anything is copied: a component on the
    // first object may hold a Ref to one on the last, whose copy does not exist yet.
    for (GameObject* g : subtree) {
      ctx.Reserve(*g);
      for (auto& c : g->components_) ctx.Reserve(*c);
    }
    std::vector<GameObject*> created;
    root = Copy(original, nullptr, created);
  }
  // The clone context has ended by here, so Refs copied by the hooks that follow are not
  // redirected. Position and rotation are world values and override what re-parenting left.
  if (parent) root->transform_->SetParent(parent, worldPositionStays);
  if (position) root->transform_->SetPosition(*position);
  if (rotation) root->transform_->SetRotation(*rotation);
  EndBuild();
  return root;
}

// Flags the whole subtree at once but queues only its top. If a child was marked earlier, both are
// queued, and the tornDown_ flag keeps the component hooks from running twice.
void World::MarkDestroy(GameObject& go) {
  if (go.destroyPending_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(go, subtree);
  for (GameObject* g : subtree) {
    g->destroyPending_ = true;
    for (auto& c : g->components_) c->destroyPending_ = true;
  }
  pendingDestroy_.push_back(&go);
}

void World::AddTimedDestroy(Timed timed) {
  earliestTimedDestroy_ = std::min(earliestTimedDestroy_, timed.dueTime);
  timedDestroys_.push_back(std::move(timed));
}

void World::Destroy(GameObject* go, float delay) {
  if (!go) return;
  if (delay > 0.0f) {
    // The entry holds a Ref, so a target that dies before its time is simply dropped. A delay of
    // zero or less marks the object right away.
    AddTimedDestroy({Ref<Object>(go), true, Time::timeAsDouble() + delay});
    return;
  }
  MarkDestroy(*go);
}

void World::Destroy(Component* c, float delay) {
  if (!c) return;
  assert(c != c->transform() && "a Transform goes with its object: destroy the object");
  if (delay > 0.0f) {
    AddTimedDestroy({Ref<Object>(c), false, Time::timeAsDouble() + delay});
    return;
  }
  if (c->destroyPending_) return;
  c->destroyPending_ = true;
  pendingComponentDestroy_.push_back(c);
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // The flag goes on the root because UnloadScene tests roots only; the whole tree around the
  // object is therefore kept.
  go->transform()->root()->gameObject()->persistent_ = true;
}

void World::Teardown(Component& c) {
  // Set first, so StartSequence refuses new sequences from the hooks below. OnDisable precedes
  // OnDestroy, and a component that never had Awake gets neither.
  c.destroyPending_ = true;
  if (c.tornDown_) return;
  c.tornDown_ = true;
  Sleep(c);
  if (c.awoken_) c.OnDestroy();
  scheduler_.StopOwnedBy(&c);
}

void World::Teardown(GameObject& go) {
  // Collected anew, so children added after the marking are torn down too.
  std::vector<GameObject*> subtree;
  CollectSubtree(go, subtree);
  for (GameObject* g : subtree) {
    g->tornDown_ = true;
    std::vector<Component*> snapshot;
    for (auto& c : g->components_) snapshot.push_back(c.get());
    for (Component* c : snapshot) Teardown(*c);
  }
}

// First turns due timed requests into marks, then works off the marks. The 1e-6 slack absorbs
// rounding: an entry due at 2.0 goes at 1.9999995 instead of waiting another frame.
void World::FlushDestroys(double now) {
  // Most frames nothing is due: the list is only walked when its earliest entry is.
  if (!timedDestroys_.empty() && now + 1e-6 >= earliestTimedDestroy_) {
    std::vector<Timed> waiting;
    auto due = std::move(timedDestroys_);
    timedDestroys_.clear();
    for (auto& t : due) {
      Object* target = t.target.get();
      if (!target) continue;
      if (now + 1e-6 < t.dueTime) {
        waiting.push_back(std::move(t));
      } else if (t.isGameObject) {
        MarkDestroy(*static_cast<GameObject*>(target));
      } else {
        Destroy(static_cast<Component*>(target), 0.0f);
      }
    }
    // Destroys requested while flushing were appended to timedDestroys_ meanwhile.
    for (auto& t : waiting) timedDestroys_.push_back(std::move(t));
    earliestTimedDestroy_ = kNeverDue;
    for (const Timed& t : timedDestroys_) earliestTimedDestroy_ = std::min(earliestTimedDestroy_, t.dueTime);
  }

  // OnDestroy may destroy further objects, which land in the emptied queues and are handled in the
  // next round. The limit of 64 keeps hooks that do so endlessly from hanging the frame.
  for (int round = 0; round < 64 && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty());
       ++round) {
    auto gos = std::move(pendingDestroy_);
    auto comps = std::move(pendingComponentDestroy_);
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    std::vector<Component*> lone;  // components destroyed without their object
    for (Component* c : comps) {
      // Its object is going as well, and that teardown covers the component.
      if (c->gameObject_->destroyPending_) continue;
      Teardown(*c);
      lone.push_back(c);
    }
    for (GameObject* go : gos) Teardown(*go);

    auto tornDown = [](Component* c) { return c->tornDown_; };
    // The raw pointers must go while the components are still alive, because the test reads
    // tornDown_ from them; the owning lists are erased afterwards.
    for (auto* list : {&components_, &updateHooks_, &fixedUpdateHooks_, &lateUpdateHooks_, &startQueue_})
      std::erase_if(*list, tornDown);
    for (auto& index : typeIndexes_)
      if (index)
        std::erase_if(index->entries, [](const TypeIndex::Entry& e) { return e.component->tornDown_; });
    for (Component* c : lone) {
      auto& list = c->gameObject_->components_;
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    // Only the top of a destroyed tree can have a parent that survives, so only its link is cut
    // here.
    for (GameObject* go : gos) go->transform_->DetachFromParent();
    auto goTornDown = [](const std::unique_ptr<GameObject>& g) { return g->tornDown_; };
    std::erase_if(objects_, goTornDown);
    std::erase_if(prefabs_, goTornDown);
  }
  assert(pendingDestroy_.empty() && pendingComponentDestroy_.empty() && "OnDestroy keeps destroying objects");
}

void World::DestroyAll() {
  // Marking roots is enough, as MarkDestroy reaches their descendants. Objects flagged persistent
  // are included, unlike in UnloadScene.
  for (auto& go : objects_)
    if (!go->transform_->parent_) MarkDestroy(*go);
  for (auto& go : prefabs_)
    if (!go->transform_->parent_) MarkDestroy(*go);
  timedDestroys_.clear();
  earliestTimedDestroy_ = kNeverDue;
  FlushDestroys(0.0);
}

void World::UnloadScene() {
  std::vector<GameObject*> roots;
  for (auto& go : objects_)
    if (!go->transform_->parent_ && !go->persistent_) roots.push_back(go.get());
  for (GameObject* go : roots) MarkDestroy(*go);
  // With a clock of 0.0 the timed destroys of kept objects wait on instead of firing during the
  // load. Prefabs are not visited and survive.
  FlushDestroys(0.0);
  // The scene's own timed destroys went with their targets; those of objects kept across the load stand.
  std::erase_if(timedDestroys_, [](const Timed& t) { return !t.target; });
}

// Components waiting on a hidden object stay queued; the queue is looked at again only once something
// that could let one of them start has changed.
void World::RunPendingStarts() {
  if (!startsDue_) return;
  // Cleared before the loop, so a change made by a Start asks for another pass.
  startsDue_ = false;
  bool any = false;
  // The size is read again each time: components added by a Start can start in this same pass.
  // Slots are nulled and erased at the end to keep the indexes steady.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    if (c->destroyPending_ || c->started_) {
      startQueue_[i] = nullptr;
      any = true;
      continue;
    }
    if (c->awoken_ && c->enabled_ && c->gameObject_->activeInHierarchy_) {
      startQueue_[i] = nullptr;
      any = true;
      c->started_ = true;
      c->Start();
    }
  }
  if (any) std::erase(startQueue_, nullptr);
}

void World::CallHook(void (Component::*hook)()) {
  const std::vector<Component*>& list = hook == &Component::Update        ? updateHooks_
                                        : hook == &Component::FixedUpdate ? fixedUpdateHooks_
                                        : hook == &Component::LateUpdate  ? lateUpdateHooks_
                                                                          : components_;
  const size_t count = list.size();  // components made by a hook wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // Waiting for started_ keeps frame hooks from running before Start. The other flags are read
    // at call time, so a component disabled or destroyed by an earlier hook is skipped at once.
    if (c->started_ && c->enabled_ && !c->destroyPending_ && c->gameObject_->activeInHierarchy_) (c->*hook)();
  }
}

void World::CallApplicationPause(bool paused) {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Disabled and hidden components are told too, as long as their Awake has run.
    if (c->awoken_ && !c->destroyPending_) c->OnApplicationPause(paused);
  }
}

std::vector<GameObject*> World::Objects(bool includeInactive) const {
  std::vector<GameObject*> out;
  for (auto& go : objects_)
    if (!go->destroyPending_ && (includeInactive || go->activeInHierarchy_)) out.push_back(go.get());
  return out;
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& go : objects_)
    if (!go->destroyPending_ && !go->transform_->parent_) out.push_back(go.get());
  return out;
}

GameObject* World::FindWithTag(const std::string& tag) const {
  // Objects stand in creation order, so the oldest active match wins; those marked for destruction
  // no longer count.
  for (auto& go : objects_)
    if (!go->destroyPending_ && go->activeInHierarchy_ && go->tag == tag) return go.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& go : objects_)
    if (!go->destroyPending_ && go->activeInHierarchy_ && go->tag == tag) out.push_back(go.get());
  return out;
}

GameObject* World::Find(const std::string& name) const {
  for (auto& go : objects_)
    if (!go->destroyPending_ && go->activeInHierarchy_ && go->name == name) return go.get();
  return nullptr;
}

// --- Free functions -----------------------------------------------------------------------------------

GameObject* CreateGameObject(std::string name, Transform* parent) {
  return World::Current().CreateGameObject(std::move(name), parent);
}
GameObject* CreatePrefab(std::string name) { return World::Current().CreatePrefab(std::move(name)); }
GameObject* Instantiate(const GameObject& original) {
  return World::Current().Instantiate(original, nullptr, true, std::nullopt, std::nullopt);
}
GameObject* Instantiate(const GameObject& original, Transform* parent) {
  // The template's local pose is kept relative to the new parent: local x 1 under an unrotated,
  // unscaled parent at x 10 ends up at world x 11.
  return World::Current().Instantiate(original, parent, false, std::nullopt, std::nullopt);
}
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  return World::Current().Instantiate(original, parent, false, position, rotation);
}
void Destroy(GameObject* go, float delay) { World::Current().Destroy(go, delay); }
void Destroy(Component* c, float delay) { World::Current().Destroy(c, delay); }
void DontDestroyOnLoad(GameObject* go) { World::Current().DontDestroyOnLoad(go); }
GameObject* FindWithTag(const std::string& tag) { return World::Current().FindWithTag(tag); }
std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) {
  return World::Current().FindGameObjectsWithTag(tag);
}
GameObject* FindGameObject(const std::string& name) { return World::Current().Find(name); }

}  // namespace engine
