/*
 * Builds the intro's first scene: a builder walks out of a new tower, a camera follows him, and
 * the tower then falls. The tower's released event links the parts: it throws the pieces, raises
 * dust, sends the crowd running, shakes the camera and changes the title. So the tower must be
 * built before the crowd and builder that use it. Objects are placed in the set's own space, and
 * BuildPlaza turns and moves the whole set at once.
 */
#include "scenes/intro/IntroScene.h"

#include "art/Palette.h"
#include "art/city/Props.h"
#include "art/intro/Actors.h"
#include "art/intro/PlazaProps.h"
#include "art/world/Machines.h"
#include "art/world/SiteProps.h"
#include "engine/render/Model.h"
#include "engine/render/Scatter.h"
#include "game/core/SoundManager.h"
#include "game/screens/intro/CharacterMovement.h"
#include "game/screens/intro/IntroUiManager.h"
#include "scenes/city/CityPlan.h"

namespace pelvaro {

using namespace engine;
using namespace palette;

namespace {

// The set has its origin where the builder stops, and is turned so that the cameras look along its z axis.
const Vec3 kLastCameraPlace{0, 1, -4.3f};
// Where the camera starts. BuildCamera moves it from here to kSelfieShot.
const intro::Shot kWideShot{{0, 4.2f, -12.6f}, {4, 0, 0}};
const intro::Shot kSelfieShot{{0, 3.2f, -10.4f}, {0, 0, 0}};
const Vec3 kTower{0, 0, 7};
// The front face of the lobby. The ropes, the balloons and the builder's start are measured from
// it.
const float kDoorZ = kTower.z - TowerShape::kLobby.z / 2;
// Sets both the builder's speed and the length of the camera's move, which keeps the two in time.
constexpr float kWalkSeconds = 3.6f;

// The move begins as soon as the camera is built and takes 3.6 + 1 = 4.6 seconds, so the camera
// settles a second after the walk is due to end.
Object& BuildCamera(Object& set) {
  Object& camera = set.AddChild("camera", kWideShot.position).SetLocalAngles(kWideShot.angles);
  camera.Add<Camera>().shadowDistance = 45;
  camera.Tween().LocalPosition(kSelfieShot.position, kWalkSeconds + 1).Ease(Easing::InOutSine);
  camera.Tween().LocalRotation(kSelfieShot.angles, kWalkSeconds + 1).Ease(Easing::InOutSine);
  return camera;
}

void BuildScenery(Object& set) {
  set.AddChild("sun").SetLocalAngles({42, 32, 0}).Add<Light>();
  Object& ground = set.AddChild("ground");
  ground.Add<Model>(PlazaGroundMesh(kDoorZ), MakeMaterial({.castsShadow = false}));
  // The box is 2 high and its middle is 1 below the origin, so its top is level with the ground at
  // 0 and falling pieces land there.
  ground.Add<Collider>(Shape::Box({80, 2, 80}), -kUp);
  set.AddChild("ropes").Add<Model>(CarpetRopesMesh(kDoorZ));
  Object& clouds = set.AddChild("clouds");
  clouds.Add<Model>(CloudsMesh(), MakeMaterial({.unlit = true, .castsShadow = false}));
  clouds.Tween().LocalX(6, 20).Ease(Easing::InOutSine).Loops(Tween::kForever, Loop::Yoyo);

  const std::pair<const char*, Vec3> town[] = {{"Townhouses", {-8.6f, 0, 21}},
                                               {"Bakery", {8.4f, 0, 19}},
                                               {"Chapel", {-11, 0, 34}},
                                               {"TownHall", {11, 0, 32}},
                                               {"Cinema", {0, 0, 30}}};
  // These stand behind the tower as a backdrop, smaller than full scale.
  for (const auto& [name, place] : town)
    AddShowBuilding(set, city::Plan::Current().LotNamed(name), place, 0.6f);

  const MeshPtr balloons = BalloonsMesh();
  const MeshPtr cone = TrafficConeMesh();
  for (const float side : {-1.0f, 1.0f}) {
    set.AddChild("tree", {side * 6.3f, 0, 12}).Add<Model>(PropMesh(side < 0 ? Prop::Blossom : Prop::Tree));
    set.AddChild("cone", {side * 1.9f, 0, -1.2f}).SetLocalScale(0.6f).Add<Model>(cone);
    Object& bunch = set.AddChild("balloons", {side * 2.9f, 0, kDoorZ - 0.6f}).SetLocalAngles({0, 0, -5});
    bunch.Add<Model>(balloons);
    // Each bunch starts at -5 degrees and swings to 5 and back. The left one takes 1.5 seconds
    // each way and the right one 2.1, so they don't move in step.
    bunch.Tween()
        .LocalRotation({0, 0, 5}, 1.8f + 0.3f * side)
        .Ease(Easing::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo);
  }

  const BulldozerMeshes meshes = StandardBulldozer();
  Object& bulldozer = set.AddChild("bulldozer", {4.7f, 0, 8}).SetLocalAngles({0, 205, 0});
  bulldozer.Add<Model>(meshes.body);
  bulldozer.AddChild("arm", BulldozerMeshes::kArmPivot).Add<Model>(meshes.arm);
}

// The centre is in the tower's space. The collider takes the given size and not the mesh's, so the
// caller must pass a size that matches.
Rigidbody& AddPiece(Object& tower, MeshPtr mesh, Vec3 size, Vec3 centre, float turn) {
  Object& piece = tower.AddChild("piece", centre).SetLocalAngles({0, turn, 0});
  piece.Add<Model>(std::move(mesh));
  piece.Add<Collider>(Shape::Box(size));
  return piece.Add<Rigidbody>();
}

/// The pieces burst apart, and away from the people in front.
void Topple(const RigidFallScript& fall) {
  Scatter scatter(3);
  for (const auto& body : fall.rigidbodies) {
    const Vec3 place = body->Owner().LocalPosition();
    // Pieces fly to the side they already stand on, and higher ones vary more. At x = 1 and y = 4
    // the speed is between 0.7 and 2.7.
    const float sideways = place.x * 1.7f + scatter.Between(-0.25f, 0.25f) * place.y;
    // The z part is always positive, which is away from the camera and the crowd. Rooms in the
    // back row go faster, which makes way for the front ones.
    const Vec3 push{sideways, 2.5f + 0.2f * place.y, place.z > 0 ? 3.5f : scatter.Between(0.8f, 2.2f)};
    // The push is worked out in the tower's space, but the set is turned, so it is rotated into
    // the world's directions first.
    body->SetVelocity(fall.Owner().Rotation() * push);
    body->SetAngularVelocity(scatter.InCube() * 110.0f);
  }
}

/// Storeys of loose rooms, stacked none too straight on a lobby that stays standing.
RigidFallScript& BuildTower(Object& set) {
  // Rooms side by side in each storey, counted from the bottom. Storeys are two rooms deep, so
  // there are 2 * (9 + 6) = 30 loose rooms, and with the roof 31 falling bodies.
  constexpr int kRoomsAcross[] = {3, 3, 3, 2, 2, 2};
  const MeshPtr rooms[] = {TowerRoomMesh(kCoral), TowerRoomMesh(kSky), TowerRoomMesh(kGold.Lighter(0.25f)),
                           TowerRoomMesh(kMint), TowerRoomMesh(kLilac)};
  const Vec3 room = TowerShape::kRoom;
  Object& tower = set.AddChild("tower", kTower);
  float level = TowerShape::kLobby.y;
  // The lobby's body goes in this list and not in the falling one, so Topple never pushes it.
  tower.Add<isKinematic>().rigidbodies = {
      AddPiece(tower, TowerLobbyMesh(), TowerShape::kLobby, kUp * (level / 2), 0)};

  auto& fall = tower.Add<RigidFallScript>();
  Scatter scatter(11);
  // The level is the foot of the current storey. After the loop it is the foot of the roof, which
  // is why the roof can use it below.
  for (int storey = 0; storey < std::ssize(kRoomsAcross); ++storey, level += room.y) {
    const float lean = storey % 2 == 0 ? -0.14f : 0.16f;
    for (int i = 0; i < kRoomsAcross[storey] * 2; ++i) {
      const int across = i / 2;
      // Even i is the front row and odd i the back. With three across, i = 0 gives (-1, 0.5, -0.5)
      // and i = 5 gives (1, 0.5, 0.5); the 0.5 in y lifts the centre half a room above the level.
      const Vec3 cell{across - (kRoomsAcross[storey] - 1) / 2.0f, 0.5f, i % 2 - 0.5f};
      // Rooms stand 0.06 apart sideways and in depth, but without a gap in height, so that each
      // storey rests on the one below.
      const Vec3 centre = cell * (room + Vec3{0.06f, 0, 0.06f}) + Vec3{lean, level, 0};
      fall.rigidbodies.emplace_back(
          AddPiece(tower, rooms[storey % std::size(rooms)], room, centre, scatter.Between(-3, 3)));
    }
  }
  const Vec3 roof = TowerShape::kRoof;
  fall.rigidbodies.emplace_back(AddPiece(tower, TowerRoofMesh(), roof, kUp * (level + roof.y / 2), 8));

  Object& dust = tower.AddChild("dust", kUp * 2.0f).SetActive(false);
  dust.Add<ParticleEmitter>(CollapseDust());
  fall.released.Subscribe(fall, [&fall, &dust] {
    Topple(fall);
    dust.SetActive(true);
    SoundManager::Instance()->playGemsShortageSound();
  });
  return fall;
}

/// They cheer until the tower gives way, and then run.
void BuildCrowd(Object& set, RigidFallScript& fall) {
  const Vec3 places[] = {{-2.1f, 0, 1.2f}, {2.2f, 0, 1.5f},  {-3.2f, 0, 2.6f},
                         {3.4f, 0, 2.9f},  {-1.9f, 0, 3.5f}, {2, 0, 3.8f}};
  int number = 0;
  for (const Vec3& place : places) {
    // -1 on the left and 1 on the right; it decides which way a person faces and flees. A place
    // with x = 0 would give 0, and that person would run straight forward.
    const float side = glm::sign(place.x);
    Object& person =
        set.AddChild("onlooker", place).SetLocalAngles({0, 180 + side * 35, 0}).SetLocalScale(0.85f);
    Animator& animator = AddOnlooker(person, number++);
    fall.released.Subscribe(animator, [&person, &animator, place, side] {
      // Cheering is switched off before walking is switched on, and the faster animation makes the
      // walk look like a run.
      animator.SetBool("IsCheer", false);
      animator.SetBool("IsWalk", true);
      animator.speed = 2.2f;
      person.Tween().LocalRotation({0, side * 110, 0}, 0.3f);
      // The person from (2.2, 0, 1.5) ends at (9.2, 0, -1), out to the side and a little nearer
      // the camera.
      person.Tween().LocalPosition(place + Vec3{side * 7, 0, -2.5f}, 2.4f).Ease(Easing::InSine);
    });
  }
}

CharacterMovement& BuildBuilder(Object& set) {
  const Vec3 start{0, 0, kDoorZ - 1};
  Object& builder = set.AddChild("builder", start).SetLocalAngles({0, 180, 0}).SetLocalScale(1.1f);
  auto& movement = builder.Add<CharacterMovement>();
  movement.targetPoint = set.AddChild("targetPoint");
  // The target is the set's origin, so start.z is the whole distance and the walk takes
  // kWalkSeconds.
  movement.speed = start.z / kWalkSeconds;
  movement.animator = AddProudBuilder(builder, [&movement] {
    movement.ActivateParticle();
    SoundManager::Instance()->playVipSubscriberSound();
  });
  // The stick is found among the builder's children, so this has to follow AddProudBuilder, which
  // makes it. The flashes stay off while their object is inactive.
  movement.particle = builder.Find("selfieStick")->AddChild("particle", {0, -1.5f, 0}).SetActive(false);
  movement.particle->Add<ParticleEmitter>(CameraFlashes());
  movement.confetti = set.AddChild("confetti", {0, 0.5f, 2}).Add<ParticleEmitter>(Confetti());
  // The confetti's object is active from the start, so the emitter must be told not to play by
  // itself.
  movement.confetti->playOnEnable = false;
  return movement;
}

}  // namespace

void BuildPlaza(Object& scene, IntroUiManager& director) {
  // Places the set so that kLastCameraPlace, once turned and moved with it, falls exactly on the
  // aftermath shot's position. Only the turn about the upright axis is used, which keeps the
  // ground level. With no turn, the set would lie at that position plus (0, -1, 4.3).
  const Quat turn = FromAngles({0, intro::kAftermath.angles.y, 0});
  Object& set =
      scene.AddChild("plaza", intro::kAftermath.position - turn * kLastCameraPlace).SetLocalRotation(turn);
  BuildScenery(set);
  RigidFallScript& fall = BuildTower(set);
  BuildCrowd(set, fall);

  CharacterMovement& builder = BuildBuilder(set);
  builder.rigidFall = fall;
  builder.camera = BuildCamera(set);
  // The camera is read from the builder when the tower falls, so it must be set by then. The new
  // title waits a second, while the shaking still goes on.
  fall.released.Subscribe(director, [&director, &builder] {
    builder.camera->Tween().ShakePosition(Vec3{0.14f}, 2.2f, 16);
    director.After(1, [&director] { director.ChangeTitleText(Localised("IntroOops")); });
  });
}

}  // namespace pelvaro
