layout(location = 0) in vec4 position;
layout(location = 1) in vec4 uvAndPoint;
layout(location = 2) in vec4 shape;
layout(location = 3) in vec4 edge;
layout(location = 4) in vec4 color;

out vec4 vUvAndPoint;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vEdge;

void main() {
  gl_Position = position;
  vUvAndPoint = uvAndPoint;
  vColor = color;
  vShape = shape;
  vEdge = edge;
}
