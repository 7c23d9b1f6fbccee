// Puts back a kept picture, less the sunlight that the shadows of moving things now keep off it. The kept
// picture was lit through the map of what stands still; where the map with what moves is darker, that share
// of the kept sunlight goes.
uniform highp sampler2D uDepths;
uniform sampler2D uColors;
uniform sampler2D uSunParts;
uniform highp sampler2DShadow uStillMap;
uniform highp sampler2DShadow uWholeMap;
uniform mat4 uWindowToWorld;
uniform mat4 uToShadowMap;
uniform vec3 uEye;
uniform float uShadowLift;
uniform float uShadowTexel;
out vec4 oColor;

float Sunlit(highp sampler2DShadow map, vec3 at) {
#ifdef SOFT_SHADOWS
  vec3 aside = vec3(0.5, 0.5, 0.0) * uShadowTexel;
  return 0.5 * (texture(map, at + aside) + texture(map, at - aside));
#else
  return texture(map, at);
#endif
}

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  float depth = texelFetch(uDepths, pixel, 0).r;
  vec4 color = texelFetch(uColors, pixel, 0);
  gl_FragDepth = depth;
  vec4 world = uWindowToWorld * vec4(gl_FragCoord.xy, depth, 1.0);
  world /= world.w;
  // Looked up a little above the surface, as the surface itself does, by the face that the depths show.
  vec3 normal = cross(dFdx(world.xyz), dFdy(world.xyz));
  normal *= sign(dot(normal, uEye - world.xyz)) * inversesqrt(max(dot(normal, normal), 1e-30));
  vec3 at = (uToShadowMap * vec4(world.xyz + normal * uShadowLift, 1.0)).xyz;
  // The whole map is never lighter than the still one, and most of what lies under moving shadows is in
  // full sun.
  float whole = Sunlit(uWholeMap, at);
  float lost = whole < 1.0 && depth < 1.0 ? max(Sunlit(uStillMap, at) - whole, 0.0) : 0.0;
  oColor = vec4(color.rgb - texelFetch(uSunParts, pixel, 0).rgb * lost, color.a);
}
