// Every mesh, placed by its instance. Faces are flat, so all the lighting is done here.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat3x4 aPlacement;
layout(location = 7) in vec4 aTint;

uniform mat4 uViewProjection;
uniform vec4 uTint;
uniform vec3 uEmissive;
out vec4 vColor;

#ifdef LIT
uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
#endif

#ifdef LAMPS
uniform vec4 uLampSpheres[LAMPS];
uniform vec4 uLampLights[LAMPS];
#endif

#ifdef SHADOWED
uniform mat4 uToShadowMap;
uniform float uShadowLift;
out vec3 vShadow;
out vec3 vSun;
#endif

#ifdef TEXTURED
uniform vec4 uTilingOffset;
out vec2 vUv;
#endif

#ifdef GLITTER
uniform float uGlitterSpacing;
out vec2 vSpecks;
#endif

// By the cofactors, which stay true under an uneven or mirroring scale.
vec3 WorldNormal() {
  vec3 x = aPlacement[0].xyz;
  vec3 y = aPlacement[1].xyz;
  vec3 z = aPlacement[2].xyz;
  vec3 normal = aNormal * mat3(cross(y, z), cross(z, x), cross(x, y));
  float handedness = dot(x, cross(y, z)) < 0.0 ? -1.0 : 1.0;
  return normal * (handedness * inversesqrt(max(dot(normal, normal), 1e-30)));
}

void main() {
  vec3 world = vec4(aPosition, 1.0) * aPlacement;
  vec3 normal = WorldNormal();
  vec4 color = aColor * aTint * uTint;
  vec3 light = vec3(1.0);
  gl_Position = uViewProjection * vec4(world, 1.0);

#ifdef LIT
  float facing = dot(normal, uToSun);
  // The sky is brighter on the sun's side, which keeps shaded faces apart.
  light = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) * (0.95 + 0.065 * facing);
  // The curve stands in for gamma: a low sun still lights a face well.
  float sunShare = max(facing, 0.0);
  vec3 sun = uSunLight * sunShare * (1.35 - 0.35 * sunShare);
  // Shade deepens a colour instead of greying it; the sun gives back what that takes.
  vec3 hue = color.rgb / max(max(color.r, color.g), max(color.b, 1e-3));
  vec3 deepening = light * (1.0 - hue) * 0.3;
  light -= deepening;
  sun += deepening * min(sunShare * 1.4, 1.0);
#ifdef LAMPS
  for (int i = 0; i < LAMPS; ++i) {
    vec3 toLamp = uLampSpheres[i].xyz - world;
    float reach = max(length(toLamp), 1e-4);
    float fall = max(1.0 - reach / uLampSpheres[i].w, 0.0);
    light += uLampLights[i].rgb * fall * (dot(normal, toLamp) / reach * 0.5 + 0.5);
  }
#endif
#ifdef SHADOWED
  vSun = color.rgb * sun;
  vShadow = (uToShadowMap * vec4(world + normal * uShadowLift, 1.0)).xyz;
#else
  light += sun;
#endif
#endif

  vColor = vec4(color.rgb * light + uEmissive, color.a);

#ifdef TEXTURED
  vUv = aUv * uTilingOffset.xy + uTilingOffset.zw;
#endif
#ifdef GLITTER
  // Sheared by height, so that walls carry specks as well as floors.
  vSpecks = (world.xz + world.y * vec2(0.8, -0.8)) / uGlitterSpacing;
#endif
}
