// Kept depths, and unless DEPTH_ONLY a kept picture, pixel by pixel.
uniform highp sampler2D uDepths;
#ifndef DEPTH_ONLY
uniform sampler2D uColors;
out vec4 oColor;
#endif

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
#ifndef DEPTH_ONLY
  oColor = texelFetch(uColors, pixel, 0);
#endif
  gl_FragDepth = texelFetch(uDepths, pixel, 0).r;
}
