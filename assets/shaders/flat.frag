// One shader for everything on a screen. A quad is a rounded box, a picture or a letter.
uniform sampler2D atlas;

in vec4 vUvAndPoint;  // Place in the atlas; place in the quad, from its centre.
in vec4 vColor;
flat in vec4 vShape;  // Half width, half height, corner radius, softness.
flat in vec4 vEdge;   // Rim width; for a letter, the span of its distance field and how much it grows; greyness.

out vec4 fragment;

void main() {
  vec4 texel = textureLod(atlas, vUvAndPoint.xy, 0.0);
  vec2 point = vUvAndPoint.zw;
  float pixel = length(dFdx(point));
  bool isLetter = vEdge.y > 0.0;

  vec2 beyond = abs(point) - vShape.xy + vShape.z;
  float toBox = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vShape.z;
  float outside = isLetter ? (0.5 - texel.a) * vEdge.y - vEdge.z : toBox;
  float cover = smoothstep(0.0, 1.0, 0.5 - outside / (1.3 * pixel + vShape.w));
  if (vEdge.x > 0.0) cover *= clamp(0.5 + (outside + vEdge.x) / pixel, 0.0, 1.0);

  vec4 color = vec4(vColor.rgb, 1.0) * (vColor.a * cover) * (isLetter ? vec4(1.0) : texel);
  vec3 grey = dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.98, 0.99, 1.05);
  fragment = vec4(mix(color.rgb, grey, vEdge.w), color.a);
}
