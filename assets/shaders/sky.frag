uniform vec4 uZenith;
uniform vec4 uHorizon;
in vec3 vDirection;
out vec4 oColor;

void main() {
  float low = 1.0 - max(normalize(vDirection).y, 0.0);
  oColor = vec4(mix(uZenith.rgb, uHorizon.rgb, low * low * low), 1.0);
}
