// Collider: the base of the shapes that meet in contacts and queries. A collider is in the physics
// world while it is enabled on a shown object; hiding or disabling it takes it out (its trigger pairs
// get OnTriggerExit) and showing it again brings it back as a new participant (OnTriggerEnter again).
#pragma once

#include "engine/core/component.h"
#include "engine/physics/bounds.h"
#include "engine/physics/physics_slot.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  enum class Shape { Box, Sphere };

  // Triggers report enter / stay / exit and never push anything.
  bool isTrigger = false;
  // Seen only by Physics2D queries; takes no part in 3D contacts or 3D queries.
  bool is2D = false;

  virtual Shape shape() const = 0;
  // The Rigidbody on this object or the nearest parent; nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider, from the transforms as they are now.
  Bounds bounds() const;

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend struct physics_detail::Access;
  physics_detail::Slot slot_;
};

}  // namespace engine
