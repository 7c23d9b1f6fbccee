/*
 * Builds a shader program from a pair of asset files and sets its uniforms. Both stages get the
 * same preamble, so a define reaches the vertex and the fragment shader alike. Failures surface as
 * exceptions carrying the driver's log. The setters write to whichever program is current, though
 * they look names up in this one, so `Use` has to come first.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

#include "engine/scene/Paths.h"

namespace engine::gl {
namespace {

// A longer driver message is cut off at this many bytes, the closing zero included.
constexpr int kLogCapacity = 4096;

std::string Preamble(const std::vector<std::string>& defines) {
  std::string text = "#version 300 es\nprecision highp float;\n";
  for (const std::string& define : defines) text += "#define " + define + "\n";
  return text + "#line 1\n";
}

// The handle owns the shader from the start, so it is deleted even when reading the file or
// compiling throws.
Handle Compile(GLenum stage, const std::string& file, const std::string& preamble) {
  Handle shader(glCreateShader(stage), [](unsigned name) { glDeleteShader(name); });
  const std::string source = preamble + ReadFile(Paths::Asset("shaders/" + file));
  const char* text = source.c_str();
  glShaderSource(shader.Name(), 1, &text, nullptr);
  glCompileShader(shader.Name());

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_FALSE) {
    std::array<char, kLogCapacity> log{};
    glGetShaderInfoLog(shader.Name(), kLogCapacity, nullptr, log.data());
    throw std::runtime_error("The shader " + file + " does not compile: " + log.data());
  }
  return shader;
}

}  // namespace

Program::Program(std::string_view name, const std::vector<std::string>& defines)
    : _handle(glCreateProgram(), [](unsigned program) { glDeleteProgram(program); }) {
  const std::string stem(name);
  const std::string preamble = Preamble(defines);
  // These handles delete the shaders when the constructor ends. OpenGL only marks an attached
  // shader for deletion, so it lives on until the program goes.
  const Handle vertex = Compile(GL_VERTEX_SHADER, stem + ".vert", preamble);
  const Handle fragment = Compile(GL_FRAGMENT_SHADER, stem + ".frag", preamble);
  glAttachShader(_handle.Name(), vertex.Name());
  glAttachShader(_handle.Name(), fragment.Name());
  glLinkProgram(_handle.Name());

  GLint linked = GL_FALSE;
  glGetProgramiv(_handle.Name(), GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    std::array<char, kLogCapacity> log{};
    glGetProgramInfoLog(_handle.Name(), kLogCapacity, nullptr, log.data());
    throw std::runtime_error("The shaders " + stem + " do not link: " + log.data());
  }
}

void Program::Use() const { glUseProgram(_handle.Name()); }

void Program::Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }

void Program::Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }

void Program::Set(const char* uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }

void Program::Set(const char* uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }

void Program::Set(const char* uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }

void Program::Set(const char* uniform, Color value) const {
  glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

// The matrix goes over as it lies in memory, column by column, hence no transposing.
void Program::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) const {
  // The address of the first element exists only when there is one, so an empty span leaves the
  // uniform as it was.
  if (!values.empty()) glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

// An unknown name gives -1, which the `glUniform` calls silently skip. The lookup is repeated on
// every call.
int Program::Location(const char* uniform) const { return glGetUniformLocation(_handle.Name(), uniform); }

}  // namespace engine::gl
