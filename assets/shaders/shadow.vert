layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat3x4 aPlacement;

uniform mat4 uViewProjection;

void main() { gl_Position = uViewProjection * vec4(vec4(aPosition, 1.0) * aPlacement, 1.0); }
