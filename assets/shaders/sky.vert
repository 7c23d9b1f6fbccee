// One triangle over the whole view, behind everything.
uniform mat4 uToDirection;
out vec3 vDirection;

void main() {
  vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
  vDirection = (uToDirection * vec4(corner, 1.0, 1.0)).xyz;
  gl_Position = vec4(corner, 1.0, 1.0);
}
