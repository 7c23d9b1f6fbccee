uniform float uLeastAlpha;
in vec4 vColor;
layout(location = 0) out vec4 oColor;
#ifdef SUN_PART
// What the sun adds where it is not shaded, for a kept picture in which shadows will still move.
layout(location = 1) out vec4 oSun;
#endif

#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
in vec3 vShadow;
in vec3 vSun;

float Sunlit() {
#ifdef SOFT_SHADOWS
  // Each look-up blends four texels. Four look-ups would add about a fifth to the frame.
  vec3 aside = vec3(0.5, 0.5, 0.0) * uShadowTexel;
  return 0.5 * (texture(uShadowMap, vShadow + aside) + texture(uShadowMap, vShadow - aside));
#else
  return texture(uShadowMap, vShadow);
#endif
}
#endif

#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif

#ifdef GLITTER
uniform float uGlitter;
uniform float uTime;
in vec2 vSpecks;

// One four-pointed star in each cell of a grid, each flashing in its own time.
float Speck() {
  vec2 cell = floor(vSpecks);
  vec3 chance = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
  chance += dot(chance, chance.yxz + 33.33);
  chance = fract((chance.xxy + chance.yzz) * chance.zyx);
  vec2 away = abs(vSpecks - cell - 0.3 - 0.4 * chance.xy);
  float flash = max(1.0 - 4.0 * abs(fract(uTime * 0.5 + chance.z) - 0.5), 0.0);
  float star = away.x + away.y + 3.0 * min(away.x, away.y);
  return clamp((flash * 0.34 - star) * 9.0, 0.0, 1.0);
}
#endif

void main() {
  vec4 color = vColor;
  vec3 sun = vec3(0.0);
#ifdef SHADOWED
  sun = vSun;
  color.rgb += sun * Sunlit();
#endif
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv);
  color *= texel;
  sun *= texel.rgb;
#endif
#ifdef SUN_PART
  oSun = vec4(sun, 1.0);
#endif
#ifdef GLITTER
  color.rgb = mix(color.rgb, vec3(1.0, 1.0, 0.92), uGlitter * Speck());
#endif
  oColor = vec4(color.rgb, max(color.a, uLeastAlpha));
}
