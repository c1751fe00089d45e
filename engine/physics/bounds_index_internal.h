// Internal to engine/physics: the colliders' bounds, four to a block, so that a query tests four boxes
// with one vector comparison. Every ray, sweep and overlap query starts here.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/physics/geometry_internal.h"

namespace engine::physics_detail {

class BoundsIndex {
 public:
  // Slot i belongs to collider i; `layerBit3D` / `layerBit2D` is 0 when it is not in that world.
  void Resize(size_t count) {
    if (count < size_) {
      for (size_t i = count; i < size_; ++i) Set(i, {{kInf, kInf, kInf}, {-kInf, -kInf, -kInf}}, 0, 0);
    }
    size_ = count;
    blocks_.resize((count + 3) / 4);
  }
  void Set(size_t i, const Aabb& box, uint32_t layerBit3D, uint32_t layerBit2D) {
    Block& b = blocks_[i / 4];
    const size_t lane = i % 4;
    b.loX[lane] = box.lo.x, b.loY[lane] = box.lo.y, b.loZ[lane] = box.lo.z;
    b.hiX[lane] = box.hi.x, b.hiY[lane] = box.hi.y, b.hiZ[lane] = box.hi.z;
    b.layers3D[lane] = static_cast<int32_t>(layerBit3D);
    b.layers2D[lane] = static_cast<int32_t>(layerBit2D);
    b.any3D = static_cast<uint32_t>(b.layers3D[0] | b.layers3D[1] | b.layers3D[2] | b.layers3D[3]);
    b.any2D = static_cast<uint32_t>(b.layers2D[0] | b.layers2D[1] | b.layers2D[2] | b.layers2D[3]);
  }
  size_t size() const { return size_; }

  // Calls visit(i) for each box that meets `query` and has its layer in `layerMask`, in ascending i.
  template <class Visit>
  void ForEachOverlap(const Aabb& query, uint32_t layerMask, bool in2D, Visit&& visit) const {
    const Floats4 qloX = Splat(query.lo.x), qloY = Splat(query.lo.y), qloZ = Splat(query.lo.z);
    const Floats4 qhiX = Splat(query.hi.x), qhiY = Splat(query.hi.y), qhiZ = Splat(query.hi.z);
    const int32_t m = static_cast<int32_t>(layerMask);
    const Ints4 mask = {m, m, m, m};
    // Locals, not members: `visit` may touch anything, so the compiler would reload them every block.
    const Block* blocks = blocks_.data();
    const size_t count = blocks_.size();
    int32_t(Block::*const layers)[4] = in2D ? &Block::layers2D : &Block::layers3D;
    uint32_t Block::*const any = in2D ? &Block::any2D : &Block::any3D;
    for (size_t k = 0; k < count; ++k) {
      const Block& b = blocks[k];
      // Queries usually skip whole layers (effects, say), and blocks often hold one layer only.
      if (!(b.*any & layerMask)) continue;
      Ints4 hit = (Load(b.loX) <= qhiX) & (Load(b.hiX) >= qloX) & (Load(b.loY) <= qhiY) &
                  (Load(b.hiY) >= qloY) & (Load(b.loZ) <= qhiZ) & (Load(b.hiZ) >= qloZ) &
                  ((Load(b.*layers) & mask) != 0);
      Ints4 anyHit = hit | __builtin_shufflevector(hit, hit, 2, 3, 0, 1);
      anyHit = anyHit | __builtin_shufflevector(anyHit, anyHit, 1, 0, 3, 2);
      if (!anyHit[0]) continue;
      for (int lane = 0; lane < 4; ++lane)
        if (hit[lane]) visit(k * 4 + static_cast<size_t>(lane));
    }
  }

 private:
  using Floats4 = float __attribute__((vector_size(16)));
  using Ints4 = int32_t __attribute__((vector_size(16)));
  static Floats4 Splat(float v) { return Floats4{v, v, v, v}; }
  static Floats4 Load(const float (&lanes)[4]) {
    Floats4 v;
    std::memcpy(&v, lanes, sizeof v);
    return v;
  }
  static Ints4 Load(const int32_t (&lanes)[4]) {
    Ints4 v;
    std::memcpy(&v, lanes, sizeof v);
    return v;
  }
  static constexpr float kInf = std::numeric_limits<float>::infinity();
  // Unused lanes are empty boxes on no layer. Plain arrays: filled one lane at a time, read four at once.
  struct Block {
    float loX[4] = {kInf, kInf, kInf, kInf}, loY[4] = {kInf, kInf, kInf, kInf},
          loZ[4] = {kInf, kInf, kInf, kInf};
    float hiX[4] = {-kInf, -kInf, -kInf, -kInf}, hiY[4] = {-kInf, -kInf, -kInf, -kInf},
          hiZ[4] = {-kInf, -kInf, -kInf, -kInf};
    int32_t layers3D[4] = {}, layers2D[4] = {};
    uint32_t any3D = 0, any2D = 0;  // the union of the lanes' layers
  };
  std::vector<Block> blocks_;
  size_t size_ = 0;
};

}  // namespace engine::physics_detail
