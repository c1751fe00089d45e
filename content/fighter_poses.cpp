// The fighters' keyed poses. A pose reads as the silhouette it should give at that moment; in-betweens
// are eased. Looping states end on their first key. Attacks reach full extension as their attack box goes
// live (a quarter or so into the clip, docs/fighter-animations.md) and hold it until control returns.
#include "content/fighter_poses.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace content {

namespace {

// A key as the tables below spell it: a field per joint.
struct PoseKey {
  // Position within the clip, from 0 at its start to 1 at its end, not seconds. The tables below
  // list their keys in rising order, with the first at 0 and the last at 1, so a pose keeps its
  // timing whatever the clip's length. A new key belongs at its place in that order, since Build
  // copies the keys as they stand and does not sort them.
  float at = 0.0f;
  // Shift of the whole figure: y is up and z is forward, the way the fighter faces.
  // BuildFighterBody sets `lifts` on the Body node, which is the parent of everything else, so one
  // value carries all the parts. The tables leave x at zero. A small negative y reads as a crouch,
  // while kDeath goes down to -0.85 to bring the lying body to the floor.
  engine::Vector3 lift{};
  // Turns in degrees about x, y and z. A negative x swings an arm or leg forward: -90 points an
  // arm straight ahead and -170 lifts it overhead. On the chest a positive x leans forward and a
  // negative one leans back. Left is the -x side, so a negative z spreads the left arm or leg
  // outward and a positive z the right one. Fields a row leaves out stay zero, and designated
  // initializers must follow the order declared here: at, lift, body, chest, head, arms, legs.
  engine::Vector3 body{}, chest{}, head{}, armL{}, armR{}, legL{}, legR{};
};

// The stance kept apart from the states: Build puts it in the library's `rest`, and it has no
// entry in kStates. Arms hang 10 degrees forward and 8 degrees out from the sides, and the legs
// stand 3 degrees apart each. The left and right values differ only in the sign of z, which keeps
// the stance symmetrical.
constexpr PoseKey kRest{.armL = {-10, 0, -8}, .armR = {-10, 0, 8}, .legL = {0, 0, -3}, .legR = {0, 0, 3}};

// Breathing: the chest rises and the arms drift.
constexpr PoseKey kIdle[] = {
    {.at = 0.0f},
    {.at = 0.5f,
     .lift = {0, -0.015f, 0},
     .chest = {-3, 0, 0},
     .head = {2, 0, 0},
     .armL = {0, 0, -4},
     .armR = {0, 0, 4}},
    {.at = 1.0f},
};

// A stride: legs swing against the arms, the body dips on each contact.
constexpr PoseKey kWalkForward[] = {
    {.at = 0.0f,
     .lift = {0, -0.03f, 0},
     .chest = {8, 0, 0},
     .armL = {25, 0, 0},
     .armR = {-25, 0, 0},
     .legL = {-30, 0, 0},
     .legR = {25, 0, 0}},
    {.at = 0.25f, .lift = {0, 0.02f, 0}, .chest = {8, 0, 0}},
    {.at = 0.5f,
     .lift = {0, -0.03f, 0},
     .chest = {8, 0, 0},
     .armL = {-25, 0, 0},
     .armR = {25, 0, 0},
     .legL = {25, 0, 0},
     .legR = {-30, 0, 0}},
    {.at = 0.75f, .lift = {0, 0.02f, 0}, .chest = {8, 0, 0}},
    {.at = 1.0f,
     .lift = {0, -0.03f, 0},
     .chest = {8, 0, 0},
     .armL = {25, 0, 0},
     .armR = {-25, 0, 0},
     .legL = {-30, 0, 0},
     .legR = {25, 0, 0}},
};

// Backing off: shorter steps, leaning away, guard kept up.
constexpr PoseKey kWalkBack[] = {
    {.at = 0.0f,
     .lift = {0, -0.02f, 0},
     .chest = {-6, 0, 0},
     .armL = {-35, 0, 0},
     .armR = {-35, 0, 0},
     .legL = {18, 0, 0},
     .legR = {-15, 0, 0}},
    {.at = 0.25f, .lift = {0, 0.015f, 0}, .chest = {-6, 0, 0}, .armL = {-35, 0, 0}, .armR = {-35, 0, 0}},
    {.at = 0.5f,
     .lift = {0, -0.02f, 0},
     .chest = {-6, 0, 0},
     .armL = {-35, 0, 0},
     .armR = {-35, 0, 0},
     .legL = {-15, 0, 0},
     .legR = {18, 0, 0}},
    {.at = 0.75f, .lift = {0, 0.015f, 0}, .chest = {-6, 0, 0}, .armL = {-35, 0, 0}, .armR = {-35, 0, 0}},
    {.at = 1.0f,
     .lift = {0, -0.02f, 0},
     .chest = {-6, 0, 0},
     .armL = {-35, 0, 0},
     .armR = {-35, 0, 0},
     .legL = {18, 0, 0},
     .legR = {-15, 0, 0}},
};

// Rising: one fist up, knees drawn in.
constexpr PoseKey kRise[] = {
    {.at = 0.0f,
     .chest = {-6, 0, 0},
     .head = {-8, 0, 0},
     .armL = {-30, 0, -10},
     .armR = {-165, 0, 5},
     .legL = {-50, 0, 0},
     .legR = {-20, 0, 0}},
    {.at = 0.5f,
     .chest = {-4, 0, 0},
     .head = {-8, 0, 0},
     .armL = {-25, 0, -14},
     .armR = {-170, 0, 5},
     .legL = {-45, 0, 0},
     .legR = {-26, 0, 0}},
    {.at = 1.0f,
     .chest = {-6, 0, 0},
     .head = {-8, 0, 0},
     .armL = {-30, 0, -10},
     .armR = {-165, 0, 5},
     .legL = {-50, 0, 0},
     .legR = {-20, 0, 0}},
};

// Sinking: arms spread for balance, legs reaching down.
constexpr PoseKey kSink[] = {
    {.at = 0.0f,
     .chest = {6, 0, 0},
     .head = {10, 0, 0},
     .armL = {0, 0, -60},
     .armR = {0, 0, 60},
     .legL = {10, 0, -8},
     .legR = {-10, 0, 8}},
    {.at = 0.5f,
     .chest = {6, 0, 0},
     .head = {10, 0, 0},
     .armL = {0, 0, -68},
     .armR = {0, 0, 68},
     .legL = {5, 0, -10},
     .legR = {-5, 0, 10}},
    {.at = 1.0f,
     .chest = {6, 0, 0},
     .head = {10, 0, 0},
     .armL = {0, 0, -60},
     .armR = {0, 0, 60},
     .legL = {10, 0, -8},
     .legR = {-10, 0, 8}},
};

// Right jab: load the shoulder, snap the fist straight out, recover to guard.
constexpr PoseKey kJabRight[] = {
    {.at = 0.0f, .armL = {-30, 0, 0}, .armR = {-30, 0, 0}},
    {.at = 0.12f,
     .lift = {0, -0.02f, -0.02f},
     .chest = {4, 18, 0},
     .armL = {-40, 0, 0},
     .armR = {-20, 0, 10}},
    {.at = 0.26f,
     .lift = {0, -0.03f, 0.1f},
     .chest = {8, -24, 0},
     .armL = {-45, 0, 0},
     .armR = {-92, 0, -6},
     .legL = {-15, 0, 0},
     .legR = {12, 0, 0}},
    {.at = 0.7f,
     .lift = {0, -0.03f, 0.1f},
     .chest = {8, -24, 0},
     .armL = {-45, 0, 0},
     .armR = {-90, 0, -6},
     .legL = {-15, 0, 0},
     .legR = {12, 0, 0}},
    {.at = 1.0f},
};

// The right jab mirrored: left and right limbs swap, x turns stay, and y and z turns change sign.
// The chest's -24 about y becomes 24, and the right arm's {-92, 0, -6} becomes the left arm's
// {-92, 0, 6}. Only the moment of full reach differs, 0.24 here against 0.26 there. The arm then
// eases from -92 to -90 until 0.7, so the held fist is not frozen. Attack2 and Attack27 both play
// this table, so an edit changes both.
constexpr PoseKey kJabLeft[] = {
    {.at = 0.0f, .armL = {-30, 0, 0}, .armR = {-30, 0, 0}},
    {.at = 0.12f,
     .lift = {0, -0.02f, -0.02f},
     .chest = {4, -18, 0},
     .armL = {-20, 0, -10},
     .armR = {-40, 0, 0}},
    {.at = 0.24f,
     .lift = {0, -0.03f, 0.1f},
     .chest = {8, 24, 0},
     .armL = {-92, 0, 6},
     .armR = {-45, 0, 0},
     .legL = {12, 0, 0},
     .legR = {-15, 0, 0}},
    {.at = 0.7f,
     .lift = {0, -0.03f, 0.1f},
     .chest = {8, 24, 0},
     .armL = {-90, 0, 6},
     .armR = {-45, 0, 0},
     .legL = {12, 0, 0},
     .legR = {-15, 0, 0}},
    {.at = 1.0f},
};

// Front kick: chamber the knee, drive the foot out at chest height, lean back over the standing leg.
constexpr PoseKey kKick[] = {
    {.at = 0.0f},
    {.at = 0.14f,
     .lift = {0, 0.02f, 0},
     .chest = {-5, 0, 0},
     .armL = {-30, 0, -25},
     .armR = {-30, 0, 25},
     .legR = {-50, 0, 0}},
    {.at = 0.28f,
     .lift = {0, 0.05f, 0.06f},
     .chest = {-14, 0, 0},
     .armL = {-20, 0, -40},
     .armR = {-20, 0, 40},
     .legL = {8, 0, 0},
     .legR = {-88, 0, 0}},
    {.at = 0.7f,
     .lift = {0, 0.05f, 0.06f},
     .chest = {-14, 0, 0},
     .armL = {-20, 0, -40},
     .armR = {-20, 0, 40},
     .legL = {8, 0, 0},
     .legR = {-85, 0, 0}},
    {.at = 1.0f},
};

// Hammer blow: both fists overhead, then brought down in front with the whole body.
constexpr PoseKey kSmash[] = {
    {.at = 0.0f},
    {.at = 0.18f,
     .lift = {0, 0.03f, -0.03f},
     .chest = {-14, 0, 0},
     .head = {-8, 0, 0},
     .armL = {-170, 0, 12},
     .armR = {-170, 0, -12}},
    {.at = 0.3f,
     .lift = {0, -0.1f, 0.12f},
     .chest = {26, 0, 0},
     .head = {-10, 0, 0},
     .armL = {-80, 0, 8},
     .armR = {-80, 0, -8},
     .legL = {-25, 0, 0},
     .legR = {20, 0, 0}},
    {.at = 0.75f,
     .lift = {0, -0.1f, 0.12f},
     .chest = {24, 0, 0},
     .head = {-10, 0, 0},
     .armL = {-75, 0, 8},
     .armR = {-75, 0, -8},
     .legL = {-25, 0, 0},
     .legR = {20, 0, 0}},
    {.at = 1.0f},
};

// A looping flurry of alternating jabs.
constexpr PoseKey kFlurry[] = {
    {.at = 0.0f, .lift = {0, -0.03f, 0.06f}, .chest = {8, -20, 0}, .armL = {-45, 0, 0}, .armR = {-90, 0, -5}},
    {.at = 0.5f, .lift = {0, -0.03f, 0.06f}, .chest = {8, 20, 0}, .armL = {-90, 0, 5}, .armR = {-45, 0, 0}},
    {.at = 1.0f, .lift = {0, -0.03f, 0.06f}, .chest = {8, -20, 0}, .armL = {-45, 0, 0}, .armR = {-90, 0, -5}},
};

// Forearms crossed in front of the face, crouched behind them.
constexpr PoseKey kGuard[] = {
    {.at = 0.0f,
     .lift = {0, -0.06f, 0},
     .chest = {8, 0, 0},
     .head = {8, 0, 0},
     .armL = {-80, 28, 8},
     .armR = {-80, -28, -8},
     .legL = {-10, 0, -6},
     .legR = {10, 0, 6}},
    {.at = 0.5f,
     .lift = {0, -0.07f, 0},
     .chest = {9, 0, 0},
     .head = {8, 0, 0},
     .armL = {-82, 28, 8},
     .armR = {-82, -28, -8},
     .legL = {-10, 0, -6},
     .legR = {10, 0, 6}},
    {.at = 1.0f,
     .lift = {0, -0.06f, 0},
     .chest = {8, 0, 0},
     .head = {8, 0, 0},
     .armL = {-80, 28, 8},
     .armR = {-80, -28, -8},
     .legL = {-10, 0, -6},
     .legR = {10, 0, 6}},
};

// Hits: four recoils so repeated blows read apart.
constexpr PoseKey kHitHead[] = {
    {.at = 0.0f},
    {.at = 0.25f,
     .lift = {0, 0, -0.08f},
     .chest = {-20, 0, 0},
     .head = {-22, 0, 0},
     .armL = {-40, 0, -30},
     .armR = {-40, 0, 30}},
    {.at = 1.0f},
};
// A blow to the middle folds the fighter forward, where kHitHead throws him back. The head's parts
// hang under the chest node, so the head's 15 degrees come on top of the chest's 30 and the face
// ends up about 45 degrees down. Both legs swing 10 degrees forward while the body shifts back and
// sinks. Like the other recoils it peaks at 0.25 and spends the remaining three quarters of the
// clip recovering.
constexpr PoseKey kHitBody[] = {
    {.at = 0.0f},
    {.at = 0.25f,
     .lift = {0, -0.05f, -0.06f},
     .chest = {30, 0, 0},
     .head = {15, 0, 0},
     .armL = {-30, 0, 10},
     .armR = {-30, 0, -10},
     .legL = {-10, 0, 0},
     .legR = {-10, 0, 0}},
    {.at = 1.0f},
};
// A twisting recoil: the chest turns 30 degrees about the vertical and tips 10 degrees sideways,
// and the head turns 20 degrees further the same way. The left arm is flung 40 degrees outward
// while the right one comes up in front. The legs have no values here, so the twist reads from the
// hips upward.
constexpr PoseKey kHitLeft[] = {
    {.at = 0.0f},
    {.at = 0.25f,
     .lift = {0, 0, -0.05f},
     .chest = {-8, 30, 10},
     .head = {-10, 20, 0},
     .armL = {-10, 0, -40},
     .armR = {-50, 0, 20}},
    {.at = 1.0f},
};
// Mirror of kHitLeft, with the arms swapped and the y and z turns negated; the chest's {-8, 30,
// 10} becomes {-8, -30, -10}. Change the two together, or the left and right recoils will no
// longer match in strength.
constexpr PoseKey kHitRight[] = {
    {.at = 0.0f},
    {.at = 0.25f,
     .lift = {0, 0, -0.05f},
     .chest = {-8, -30, -10},
     .head = {-10, -20, 0},
     .armL = {-50, 0, -20},
     .armR = {-10, 0, 40}},
    {.at = 1.0f},
};

// Dazed: swaying from side to side with the head hanging.
constexpr PoseKey kStun[] = {
    {.at = 0.0f,
     .lift = {0, -0.04f, 0},
     .chest = {10, 0, 12},
     .head = {22, 0, 10},
     .armL = {5, 0, 2},
     .armR = {5, 0, -2}},
    {.at = 0.25f,
     .lift = {0, -0.05f, 0},
     .chest = {12, 0, 0},
     .head = {25, 0, 0},
     .armL = {5, 0, 4},
     .armR = {5, 0, -4}},
    {.at = 0.5f,
     .lift = {0, -0.04f, 0},
     .chest = {10, 0, -12},
     .head = {22, 0, -10},
     .armL = {5, 0, 2},
     .armR = {5, 0, -2}},
    {.at = 0.75f,
     .lift = {0, -0.05f, 0},
     .chest = {12, 0, 0},
     .head = {25, 0, 0},
     .armL = {5, 0, 4},
     .armR = {5, 0, -4}},
    {.at = 1.0f,
     .lift = {0, -0.04f, 0},
     .chest = {10, 0, 12},
     .head = {22, 0, 10},
     .armL = {5, 0, 2},
     .armR = {5, 0, -2}},
};

// Knocked through the air, limbs flailing.
constexpr PoseKey kFall[] = {
    {.at = 0.0f,
     .body = {-35, 0, 0},
     .head = {-15, 0, 0},
     .armL = {-120, 0, -45},
     .armR = {-100, 0, 55},
     .legL = {-35, 0, -10},
     .legR = {10, 0, 12}},
    {.at = 0.5f,
     .body = {-40, 0, 0},
     .head = {-15, 0, 0},
     .armL = {-100, 0, -55},
     .armR = {-120, 0, 45},
     .legL = {10, 0, -12},
     .legR = {-35, 0, 10}},
    {.at = 1.0f,
     .body = {-35, 0, 0},
     .head = {-15, 0, 0},
     .armL = {-120, 0, -45},
     .armR = {-100, 0, 55},
     .legL = {-35, 0, -10},
     .legR = {10, 0, 12}},
};

// Collapse onto the back and stay down.
constexpr PoseKey kDeath[] = {
    {.at = 0.0f, .chest = {-15, 0, 0}, .head = {-15, 0, 0}},
    {.at = 0.35f,
     .lift = {0, -0.3f, -0.1f},
     .body = {-50, 0, 0},
     .head = {-10, 0, 0},
     .armL = {-60, 0, -40},
     .armR = {-60, 0, 40},
     .legL = {-20, 0, 0}},
    {.at = 0.7f,
     .lift = {0, -0.85f, -0.25f},
     .body = {-88, 0, 0},
     .head = {-10, 0, 0},
     .armL = {-20, 0, -60},
     .armR = {-20, 0, 60},
     .legL = {-5, 0, 0},
     .legR = {5, 0, 0}},
    {.at = 1.0f,
     .lift = {0, -0.85f, -0.25f},
     .body = {-88, 0, 0},
     .head = {-5, 0, 0},
     .armL = {-15, 0, -62},
     .armR = {-15, 0, 62},
     .legL = {-5, 0, 0},
     .legR = {5, 0, 0}},
};

// Gathering power: low wide stance, fists pulled down and back, trembling.
constexpr PoseKey kCharge[] = {
    {.at = 0.0f,
     .lift = {0, -0.12f, 0},
     .chest = {12, 0, 2},
     .head = {6, 0, 0},
     .armL = {25, 0, -28},
     .armR = {25, 0, 28},
     .legL = {-12, 0, -14},
     .legR = {12, 0, 14}},
    {.at = 0.25f,
     .lift = {0, -0.13f, 0},
     .chest = {13, 0, -2},
     .head = {6, 0, 0},
     .armL = {27, 0, -26},
     .armR = {27, 0, 26},
     .legL = {-12, 0, -14},
     .legR = {12, 0, 14}},
    {.at = 0.5f,
     .lift = {0, -0.12f, 0},
     .chest = {12, 0, 2},
     .head = {6, 0, 0},
     .armL = {25, 0, -28},
     .armR = {25, 0, 28},
     .legL = {-12, 0, -14},
     .legR = {12, 0, 14}},
    {.at = 0.75f,
     .lift = {0, -0.13f, 0},
     .chest = {13, 0, -2},
     .head = {6, 0, 0},
     .armL = {27, 0, -26},
     .armR = {27, 0, 26},
     .legL = {-12, 0, -14},
     .legR = {12, 0, 14}},
    {.at = 1.0f,
     .lift = {0, -0.12f, 0},
     .chest = {12, 0, 2},
     .head = {6, 0, 0},
     .armL = {25, 0, -28},
     .armR = {25, 0, 28},
     .legL = {-12, 0, -14},
     .legR = {12, 0, 14}},
};

// Curl in, then burst open with the arms thrown up in a V.
constexpr PoseKey kPowerUp[] = {
    {.at = 0.0f},
    {.at = 0.3f,
     .lift = {0, -0.12f, 0},
     .chest = {25, 0, 0},
     .head = {15, 0, 0},
     .armL = {-40, 30, 0},
     .armR = {-40, -30, 0},
     .legL = {-15, 0, -10},
     .legR = {15, 0, 10}},
    {.at = 0.55f,
     .lift = {0, 0.04f, 0},
     .chest = {-15, 0, 0},
     .head = {-15, 0, 0},
     .armL = {0, 0, -140},
     .armR = {0, 0, 140},
     .legL = {0, 0, -12},
     .legR = {0, 0, 12}},
    {.at = 1.0f,
     .lift = {0, 0.02f, 0},
     .chest = {-10, 0, 0},
     .head = {-10, 0, 0},
     .armL = {0, 0, -130},
     .armR = {0, 0, 130},
     .legL = {0, 0, -10},
     .legR = {0, 0, 10}},
};

// Dash: thrown forward, arms streaming back.
constexpr PoseKey kDash[] = {
    {.at = 0.0f,
     .lift = {0, -0.04f, 0.05f},
     .chest = {35, 0, 0},
     .head = {-20, 0, 0},
     .armL = {45, 0, -15},
     .armR = {45, 0, 15},
     .legL = {-40, 0, 0},
     .legR = {30, 0, 0}},
    {.at = 1.0f,
     .lift = {0, -0.04f, 0.05f},
     .chest = {30, 0, 0},
     .head = {-18, 0, 0},
     .armL = {40, 0, -15},
     .armR = {40, 0, 15},
     .legL = {-35, 0, 0},
     .legR = {25, 0, 0}},
};

// Teleport: a crouched spin on the spot.
constexpr PoseKey kTeleport[] = {
    {.at = 0.0f, .lift = {0, -0.1f, 0}, .armL = {0, 0, -30}, .armR = {0, 0, 30}},
    {.at = 0.25f, .lift = {0, -0.1f, 0}, .body = {0, 90, 0}, .armL = {0, 0, -50}, .armR = {0, 0, 50}},
    {.at = 0.5f, .lift = {0, -0.1f, 0}, .body = {0, 180, 0}, .armL = {0, 0, -50}, .armR = {0, 0, 50}},
    {.at = 0.75f, .lift = {0, -0.1f, 0}, .body = {0, 270, 0}, .armL = {0, 0, -50}, .armR = {0, 0, 50}},
    {.at = 1.0f, .body = {0, 360, 0}},
};

// Palms drawn to the hip, then both thrust out at the opponent.
constexpr PoseKey kBlast[] = {
    {.at = 0.0f},
    {.at = 0.3f,
     .lift = {0, -0.06f, -0.03f},
     .chest = {0, 30, 0},
     .armL = {30, 20, 0},
     .armR = {35, 20, 0},
     .legL = {-15, 0, -8},
     .legR = {15, 0, 8}},
    {.at = 0.5f,
     .lift = {0, -0.06f, 0.06f},
     .chest = {6, 0, 0},
     .armL = {-90, 12, 0},
     .armR = {-90, -12, 0},
     .legL = {-15, 0, -8},
     .legR = {15, 0, 8}},
    {.at = 0.85f,
     .lift = {0, -0.06f, 0.06f},
     .chest = {6, 0, 0},
     .armL = {-88, 12, 0},
     .armR = {-88, -12, 0},
     .legL = {-15, 0, -8},
     .legR = {15, 0, 8}},
    {.at = 1.0f},
};

// The ultimate: arms raised to gather, held trembling, then thrust forward.
constexpr PoseKey kUltimate[] = {
    {.at = 0.0f},
    {.at = 0.2f,
     .lift = {0, 0.02f, 0},
     .chest = {-12, 0, 0},
     .head = {-20, 0, 0},
     .armL = {-175, 0, 10},
     .armR = {-175, 0, -10}},
    {.at = 0.5f,
     .lift = {0, 0.03f, 0},
     .chest = {-14, 0, 0},
     .head = {-22, 0, 0},
     .armL = {-178, 0, 12},
     .armR = {-178, 0, -12}},
    {.at = 0.6f,
     .lift = {0, -0.08f, 0.1f},
     .chest = {10, 0, 0},
     .armL = {-90, 10, 0},
     .armR = {-90, -10, 0},
     .legL = {-25, 0, 0},
     .legR = {20, 0, 0}},
    {.at = 0.9f,
     .lift = {0, -0.08f, 0.1f},
     .chest = {10, 0, 0},
     .armL = {-90, 10, 0},
     .armR = {-90, -10, 0},
     .legL = {-25, 0, 0},
     .legR = {20, 0, 0}},
    {.at = 1.0f},
};

// Fire: a one-armed shot.
constexpr PoseKey kFire[] = {
    {.at = 0.0f},
    {.at = 0.3f,
     .lift = {0, -0.03f, 0.03f},
     .chest = {4, -28, 0},
     .armL = {-30, 0, -10},
     .armR = {-95, 0, -8}},
    {.at = 0.7f,
     .lift = {0, -0.03f, 0.03f},
     .chest = {4, -28, 0},
     .armL = {-30, 0, -10},
     .armR = {-92, 0, -8}},
    {.at = 1.0f},
};

// Combo fire: three shots, right, left, right, as the bombs leave.
constexpr PoseKey kComboFire[] = {
    {.at = 0.0f},
    {.at = 0.15f,
     .lift = {0, -0.03f, 0.03f},
     .chest = {4, -28, 0},
     .armL = {-30, 0, -10},
     .armR = {-95, 0, -8}},
    {.at = 0.3f,
     .lift = {0, -0.03f, 0.03f},
     .chest = {4, -28, 0},
     .armL = {-30, 0, -10},
     .armR = {-92, 0, -8}},
    {.at = 0.42f, .lift = {0, -0.03f, 0.03f}, .chest = {4, 28, 0}, .armL = {-95, 0, 8}, .armR = {-30, 0, 10}},
    {.at = 0.56f, .lift = {0, -0.03f, 0.03f}, .chest = {4, 28, 0}, .armL = {-92, 0, 8}, .armR = {-30, 0, 10}},
    {.at = 0.68f,
     .lift = {0, -0.03f, 0.03f},
     .chest = {4, -28, 0},
     .armL = {-30, 0, -10},
     .armR = {-95, 0, -8}},
    {.at = 0.85f,
     .lift = {0, -0.03f, 0.03f},
     .chest = {4, -28, 0},
     .armL = {-30, 0, -10},
     .armR = {-92, 0, -8}},
    {.at = 1.0f},
};

// Grab: lunge with both arms reaching.
constexpr PoseKey kGrab[] = {
    {.at = 0.0f},
    {.at = 0.35f,
     .lift = {0, -0.05f, 0.1f},
     .chest = {18, 0, 0},
     .armL = {-85, 15, 0},
     .armR = {-85, -15, 0},
     .legL = {-25, 0, 0},
     .legR = {20, 0, 0}},
    {.at = 0.7f,
     .lift = {0, -0.05f, 0.1f},
     .chest = {18, 0, 0},
     .armL = {-82, 15, 0},
     .armR = {-82, -15, 0},
     .legL = {-25, 0, 0},
     .legR = {20, 0, 0}},
    {.at = 1.0f},
};

// A caught opponent is hoisted overhead, then thrown down in front.
constexpr PoseKey kThrow[] = {
    {.at = 0.0f, .lift = {0, -0.05f, 0.1f}, .chest = {18, 0, 0}, .armL = {-85, 15, 0}, .armR = {-85, -15, 0}},
    {.at = 0.4f,
     .lift = {0, 0.03f, 0},
     .chest = {-15, 0, 0},
     .head = {-15, 0, 0},
     .armL = {-165, 5, 0},
     .armR = {-165, -5, 0}},
    {.at = 0.65f,
     .lift = {0, -0.08f, 0.08f},
     .chest = {28, 0, 0},
     .armL = {-60, 0, 0},
     .armR = {-60, 0, 0},
     .legL = {-20, 0, 0},
     .legR = {20, 0, 0}},
    {.at = 1.0f},
};

// Takes the table by reference to an array, so the compiler deduces N and a table can gain or lose
// keys without a count to update: kDash gives a span of 2, kComboFire one of 8. The span only
// points at the keys. That holds because the tables are namespace-scope constants and live as long
// as the program.
template <size_t N>
constexpr std::span<const PoseKey> Keys(const PoseKey (&keys)[N]) {
  return {keys, N};
}

// Maps each animator state name to its keys. The 32 names share 28 tables: Attack3, AttackSub and
// Attack30 play the kick, Attack4 and Attack26 the hammer blow, Attack2 and Attack27 the left jab.
// Keep the array size in step with the rows. Too many rows do not compile, but too few leave blank
// pairs at the end, which Build would turn into a state with an empty name and no keys. Names must
// also be unique, because Build appends keys to whatever a name already holds.
const std::array<std::pair<std::string_view, std::span<const PoseKey>>, 32> kStates = {{
    {"Idle", Keys(kIdle)},         {"MoveForward", Keys(kWalkForward)},
    {"MoveBack", Keys(kWalkBack)}, {"MoveUp", Keys(kRise)},
    {"MoveDown", Keys(kSink)},     {"Attack1", Keys(kJabRight)},
    {"Attack2", Keys(kJabLeft)},   {"Attack3", Keys(kKick)},
    {"Attack4", Keys(kSmash)},     {"AttackSub", Keys(kKick)},
    {"Attack7_1", Keys(kFlurry)},  {"Attack26", Keys(kSmash)},
    {"Attack27", Keys(kJabLeft)},  {"Attack30", Keys(kKick)},
    {"Guard", Keys(kGuard)},       {"Damage1", Keys(kHitHead)},
    {"Damage2", Keys(kHitBody)},   {"Damage3", Keys(kHitLeft)},
    {"Damage4", Keys(kHitRight)},  {"StunDamage", Keys(kStun)},
    {"Fall", Keys(kFall)},         {"Death", Keys(kDeath)},
    {"Charge", Keys(kCharge)},     {"PowerUp", Keys(kPowerUp)},
    {"Dash", Keys(kDash)},         {"Teleport", Keys(kTeleport)},
    {"Skill1", Keys(kBlast)},      {"Ultimate", Keys(kUltimate)},
    {"Fire", Keys(kFire)},         {"Grab", Keys(kGrab)},
    {"GrabSuccess", Keys(kThrow)}, {"ComboFire", Keys(kComboFire)},
}};

// Turns a key from the form that is easy to write, a named field per joint, into the engine's
// form, an array of turns indexed by joint. Time and lift are copied across; the angles are
// neither scaled nor combined with the rest stance here.
engine::PoseKey ToEngine(const PoseKey& k) {
  engine::PoseKey out{.at = k.at, .lift = k.lift};
  // The explicit reference return type matters. With a plain `auto` result the lambda would return
  // a copy of the slot, the assignments below would go to temporaries, and the turns in `out`
  // would never change.
  auto turn = [&](FighterJoint joint) -> engine::Vector3& { return out.turns[JointIndex(joint)]; };
  // One line per joint, seven in all. A joint added to the tables needs a field in PoseKey and a
  // line here, otherwise its values are dropped without an error.
  turn(FighterJoint::Body) = k.body;
  turn(FighterJoint::Chest) = k.chest;
  turn(FighterJoint::Head) = k.head;
  turn(FighterJoint::ArmLeft) = k.armL;
  turn(FighterJoint::ArmRight) = k.armR;
  turn(FighterJoint::LegLeft) = k.legL;
  turn(FighterJoint::LegRight) = k.legR;
  return out;
}

// Assembles the whole library in one pass: the rest stance, the keys of the named states, then the
// rules for names that have no keys of their own. It returns by value and keeps no reference to
// the tables, since the names are copied into strings and the keys are converted one by one.
engine::PoseLibrary Build() {
  engine::PoseLibrary library;
  library.rest = ToEngine(kRest);
  for (const auto& [name, keys] : kStates) {
    // Indexing creates the entry with an empty vector the first time a name appears. The
    // string_view has to be made into a string explicitly, as there is no implicit conversion. If
    // a name came up twice, its second table would land behind the first, and the key times would
    // jump from 1 back to 0 in the middle of the list.
    std::vector<engine::PoseKey>& out = library.states[std::string(name)];
    // Keeps the order of the table, so the rising times written there carry over to the engine's
    // keys.
    for (const PoseKey& k : keys) out.push_back(ToEngine(k));
  }
  // States a later controller adds borrow the nearest family's pose until they get their own.
  library.families = {{"Attack", "Attack1"},
                      {"Damage", "Damage1"},
                      {"Move", "MoveForward"},
                      {"Skill", "Skill1"},
                      {"Grab", "Grab"}};
  // The last resort for a name that belongs to none of the families above. This value and the
  // second name of each family pair must be states listed in kStates, as all of them are now;
  // renaming Idle, Attack1, Damage1, MoveForward, Skill1 or Grab there means changing it here too.
  library.fallback = "Idle";
  return library;
}

}  // namespace

// Hands out one shared, read-only library. The poses do not depend on a character, since
// BuildFighterBody tags every look with the same joints, so one set of keys can serve short and
// tall fighters alike.
const engine::PoseLibrary& FighterPoses() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. Initialization of a local static runs once even when several threads arrive
  // together; the others wait until Build has finished.
  static const engine::PoseLibrary kLibrary = Build();
  return kLibrary;
}

}  // namespace content
