// Internal to engine/physics: the colliders' bounds, four to a block, so that a query tests four boxes
// with one vector comparison. Every ray, sweep and overlap query starts here, and so does the pair
// search of a physics step.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/physics/geometry_internal.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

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
    // Layers seldom change while boxes move every step. Re-reading the lanes just written one at a time
    // as one vector would stall on the stores, so the unions are redone only when a layer changed.
    const auto bit3D = static_cast<int32_t>(layerBit3D), bit2D = static_cast<int32_t>(layerBit2D);
    if (b.layers3D[lane] == bit3D && b.layers2D[lane] == bit2D) return;
    b.layers3D[lane] = bit3D;
    b.layers2D[lane] = bit2D;
    b.any3D = static_cast<uint32_t>(b.layers3D[0] | b.layers3D[1] | b.layers3D[2] | b.layers3D[3]);
    b.any2D = static_cast<uint32_t>(b.layers2D[0] | b.layers2D[1] | b.layers2D[2] | b.layers2D[3]);
  }
  size_t size() const { return size_; }

  // Calls visit(i) for each box from slot `first` on that meets `query` and has its layer in
  // `layerMask`, in ascending i.
  template <class Visit>
  void ForEachOverlap(const Aabb& query, uint32_t layerMask, bool in2D, Visit&& visit,
                      size_t first = 0) const {
    if (in2D)
      Scan<&Block::layers2D, &Block::any2D>(query, layerMask, visit, first);
    else
      Scan<&Block::layers3D, &Block::any3D>(query, layerMask, visit, first);
  }

 private:
  using Floats4 = float __attribute__((vector_size(16)));
  using Ints4 = int32_t __attribute__((vector_size(16)));
  struct Block;

  template <int32_t (Block::*Layers)[4], uint32_t Block::*Any, class Visit>
  void Scan(const Aabb& query, uint32_t layerMask, Visit& visit, size_t first) const {
    const Floats4 qloX = Splat(query.lo.x), qloY = Splat(query.lo.y), qloZ = Splat(query.lo.z);
    const Floats4 qhiX = Splat(query.hi.x), qhiY = Splat(query.hi.y), qhiZ = Splat(query.hi.z);
    const auto m = static_cast<int32_t>(layerMask);
    const Ints4 mask = {m, m, m, m};
    // Locals, not members: `visit` may touch anything, so the compiler would reload them every block.
    const Block* blocks = blocks_.data();
    const size_t count = blocks_.size();
    // Lanes before `first` in its block are left out; every lane of the blocks after it is looked at.
    unsigned lanes = 0xFu << (first % 4) & 0xFu;
    for (size_t k = first / 4; k < count; ++k, lanes = 0xFu) {
      const Block& b = blocks[k];
      // Queries usually skip whole layers (effects, say), and blocks often hold one layer only.
      if (!(b.*Any & layerMask)) continue;
      Ints4 hit = (Load(b.loX) <= qhiX) & (Load(b.hiX) >= qloX) & (Load(b.loY) <= qhiY) &
                  (Load(b.hiY) >= qloY) & (Load(b.loZ) <= qhiZ) & (Load(b.hiZ) >= qloZ) &
                  ((Load(b.*Layers) & mask) != 0);
      for (unsigned bits = LaneBits(hit) & lanes; bits != 0; bits &= bits - 1)
        visit(k * 4 + static_cast<size_t>(std::countr_zero(bits)));
    }
  }
  // Bit i set when lane i is (a comparison sets all of a lane's bits or none).
  static unsigned LaneBits(Ints4 v) {
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(v)));
#else
    return static_cast<unsigned>((v[0] & 1) | (v[1] & 2) | (v[2] & 4) | (v[3] & 8));
#endif
  }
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
