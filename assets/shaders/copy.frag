// Kept depths, and a kept picture, pixel by pixel: unless DEPTH_ONLY the colours, and unless COLOR_ONLY
// the depths.
#ifndef COLOR_ONLY
uniform highp sampler2D uDepths;
#endif
#ifndef DEPTH_ONLY
uniform sampler2D uColors;
out vec4 oColor;
#endif

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
#ifndef DEPTH_ONLY
  oColor = texelFetch(uColors, pixel, 0);
#endif
#ifndef COLOR_ONLY
  gl_FragDepth = texelFetch(uDepths, pixel, 0).r;
#endif
}
