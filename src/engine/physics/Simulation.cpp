/*
 * Runs Bullet's world for bodies known by number. `Add` builds a body in a free slot of `bodies`
 * and stores the slot as Bullet's user index, from which contacts get their ids. `Step` cuts the
 * time into slices and collects contacts after each one. Bodies at rest fall asleep, so adding,
 * removing or placing a body also wakes what is around it.
 */
#include "engine/physics/Simulation.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletBridge.h"

namespace engine {
namespace {

/// The share of its own smallest half extent that a body may travel in one slice of a step.
constexpr float kTravelPerSlice = 0.3f;
constexpr int kMostSlices = 48;
/// Bodies this close count as touching, so a resting contact is not reported again and again.
constexpr float kTouchingGap = 0.005f;
constexpr float kSleepSpeed = 0.05f;
constexpr int kPooledContacts = 256;

// Bullet sets these pools aside when the configuration is built, so small ones keep a new world
// cheap.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

// A slot without `rigid` is free. `rigid` points at `shape` and is declared after it, so that it
// is destroyed first.
struct Body {
  Simulation::Makeup makeup;
  std::unique_ptr<btConvexShape> shape;
  std::unique_ptr<btRigidBody> rigid;

  bool IsMoving() const { return rigid && makeup.mass > 0 && rigid->isActive(); }
};

struct Waker final : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
    return true;
  }
};

}  // namespace

struct Simulation::World {
  World() {
    // Bullet then refreshes the boxes of active bodies only, which is why `Place` updates the box
    // itself.
    dynamics.setForceUpdateAllAabbs(false);
    // Bodies take on the world's gravity when they are added; zero leaves those without
    // `useGravity` weightless.
    dynamics.setGravity({0, 0, 0});
    // Overlaps are undone by moving the bodies apart, which unlike a push adds no speed to a bounce.
    dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  }

  // Bullet's world holds plain pointers, and `bodies` is destroyed before `dynamics`, so the
  // bodies must leave it first.
  ~World() {
    for (Body& body : bodies) {
      if (body.rigid) dynamics.removeRigidBody(body.rigid.get());
    }
  }

  void WakeAround(const btRigidBody& rigid) {
    btVector3 low, high;
    rigid.getAabb(low, high);
    Waker waker;
    broadphase.aabbTest(low, high, waker);
  }

  int SlicesFor(float seconds) const {
    float fastest = 0;
    float thinnest = INFINITY;
    for (const Body& body : bodies) {
      if (!body.rigid || body.makeup.mass <= 0) continue;
      fastest = std::max(fastest, body.rigid->getLinearVelocity().length());
      thinnest = std::min(thinnest, body.makeup.shape.SmallestHalfExtent());
    }
    // At speed 10 over 0.02 seconds, with a thinnest half extent of 0.1, 0.2 / 0.03 is rounded up
    // to 7 slices. With no body that has mass the quotient is 0 and the step stays whole.
    const float needed = std::ceil(fastest * seconds / (thinnest * kTravelPerSlice));
    return static_cast<int>(std::clamp(needed, 1.0f, float{kMostSlices}));
  }

  // Called after each slice with the same list: a pair keeps the point and normal of its first
  // touch, and the strongest impulse of any single point.
  void CollectContacts(std::vector<Contact>& contacts) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
      const BodyId first = manifold.getBody0()->getUserIndex();
      const BodyId second = manifold.getBody1()->getUserIndex();
      const auto isThisPair = [&](const Contact& c) { return c.first == first && c.second == second; };
      for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        if (point.getDistance() > kTouchingGap) continue;
        auto known = std::ranges::find_if(contacts, isThisPair);
        if (known == contacts.end()) {
          known = contacts.insert(known, {first, second, FromBullet(point.getPositionWorldOnB()),
                                          FromBullet(point.m_normalWorldOnB)});
        }
        known->impulse = std::max(known->impulse, point.getAppliedImpulse());
      }
    }
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<Body> bodies;
  std::vector<BodyId> freeIds;
};

Simulation::Simulation() : _world(std::make_unique<World>()) {}

Simulation::~Simulation() = default;

Simulation::BodyId Simulation::Add(const Makeup& makeup, const PlacedShape& place) {
  // The id of a new slot goes through `freeIds` too, so both cases take it from the back.
  if (_world->freeIds.empty()) {
    _world->freeIds.push_back(static_cast<BodyId>(_world->bodies.size()));
    _world->bodies.emplace_back();
  }
  const BodyId id = _world->freeIds.back();
  _world->freeIds.pop_back();

  Body& body = _world->bodies[id];
  body.makeup = makeup;
  body.shape = ToBullet(makeup.shape);
  btRigidBody::btRigidBodyConstructionInfo info(makeup.mass, nullptr, body.shape.get());
  if (makeup.mass > 0) body.shape->calculateLocalInertia(makeup.mass, info.m_localInertia);
  info.m_startWorldTransform = ToBullet(place);
  info.m_friction = makeup.surface.friction;
  info.m_restitution = makeup.surface.bounciness;
  info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = kSleepSpeed;

  body.rigid = std::make_unique<btRigidBody>(info);
  btRigidBody& rigid = *body.rigid;
  rigid.setUserIndex(id);
  rigid.setLinearFactor(ToBullet(makeup.freeAxes));
  rigid.setAngularFactor(ToBullet(makeup.freeTurns));
  // A contact that is solved before the surfaces meet would swallow part of the bounce.
  if (makeup.surface.bounciness > 0) rigid.setContactProcessingThreshold(0);

  // Bullet lets two bodies meet only if each one's mask accepts the other's group, so massless
  // bodies ignore each other and a mask of 0 meets nothing.
  const int group = makeup.mass > 0 ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
  const int meets = makeup.mass > 0 ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
  _world->dynamics.addRigidBody(&rigid, group, makeup.solid ? meets : 0);
  _world->WakeAround(rigid);
  return id;
}

void Simulation::Remove(BodyId id) {
  Body& body = _world->bodies[id];
  _world->dynamics.removeRigidBody(body.rigid.get());
  // The box is worked out from the body and its shape, so waking comes before both are freed.
  _world->WakeAround(*body.rigid);
  body.rigid.reset();
  body.shape.reset();
  _world->freeIds.push_back(id);
}

void Simulation::Place(BodyId id, const PlacedShape& place) {
  btRigidBody& rigid = *_world->bodies[id].rigid;
  // Wakes the neighbours at the old place first, such as a body that rested on this one, then
  // those at the new.
  _world->WakeAround(rigid);
  rigid.setCenterOfMassTransform(ToBullet(place));
  _world->dynamics.updateSingleAabb(&rigid);
  _world->WakeAround(rigid);
}

PlacedShape Simulation::PlaceOf(BodyId id) const {
  const Body& body = _world->bodies[id];
  const btTransform& transform = body.rigid->getWorldTransform();
  return {body.makeup.shape, FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

void Simulation::SetMotion(BodyId id, const Motion& motion) {
  Body& body = _world->bodies[id];
  // Bullet applies the factors set in `Add` to impulses, not to a velocity set directly, so locked
  // axes are cleared here. This does not wake the body.
  body.rigid->setLinearVelocity(ToBullet(motion.linear * body.makeup.freeAxes));
  body.rigid->setAngularVelocity(ToBullet(motion.angular * body.makeup.freeTurns));
}

Simulation::Motion Simulation::MotionOf(BodyId id) const {
  const btRigidBody& rigid = *_world->bodies[id].rigid;
  return {FromBullet(rigid.getLinearVelocity()), FromBullet(rigid.getAngularVelocity())};
}

void Simulation::Wake(BodyId id) { _world->bodies[id].rigid->activate(); }

bool Simulation::IsAwake(BodyId id) const { return _world->bodies[id].IsMoving(); }

std::vector<Simulation::Contact> Simulation::Step(float seconds, Vec3 gravity) {
  for (Body& body : _world->bodies) {
    if (body.rigid && body.makeup.useGravity) body.rigid->setGravity(ToBullet(gravity));
  }
  std::vector<Contact> contacts;
  const int slices = _world->SlicesFor(seconds);
  for (int slice = 0; slice < slices; ++slice) {
    // Zero substeps makes Bullet advance by exactly this time instead of by its own fixed steps.
    _world->dynamics.stepSimulation(seconds / static_cast<float>(slices), 0);
    _world->CollectContacts(contacts);
  }
  return contacts;
}

}  // namespace engine
