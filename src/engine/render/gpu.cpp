#include "engine/render/gpu.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/platform/time.h"
#include "engine/render/texture.h"

namespace raxen {
namespace {

constexpr const char* kVertexShader = R"(
uniform vec4 u_units;  // the texture unit of each slot
attribute vec4 a_place;
attribute vec4 a_color;
attribute vec4 a_fill;
attribute vec3 a_levels;
attribute vec3 a_switches;
varying vec4 v_place;     // u, v, brightness, distance edge
varying vec4 v_color;
varying vec4 v_fill;
varying vec4 v_switches;  // texture unit, grey, additive, distance sharpness
void main() {
  gl_Position = vec4(a_place.xy, 0.0, 1.0);
  v_place = vec4(a_place.zw, a_levels.xy);
  v_color = vec4(a_color.rgb * a_color.a, a_color.a);
  v_fill = a_fill;
  vec4 isSlot = vec4(equal(ivec4(a_switches.x * 255.0 + 0.5), ivec4(0, 1, 2, 3)));
  v_switches = vec4(dot(u_units, isSlot), a_switches.yz, a_levels.z);
})";

// Colours are premultiplied, so adding light is the usual blend with an alpha of 0 and needs no change of state.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D u_textures[TEXTURES];
varying vec4 v_place;
varying vec4 v_color;
varying vec4 v_fill;
varying vec4 v_switches;
#define SAMPLE(slot) texture2D(u_textures[slot], v_place.xy, -0.7)
void main() {
#if TEXTURES == 1
  vec4 color = SAMPLE(0);
#else
  float unit = v_switches.x;
  vec4 color = unit < 0.5 ? SAMPLE(0) : unit < 1.5 ? SAMPLE(1) : unit < 2.5 ? SAMPLE(2) : SAMPLE(3);
#endif
#if SHADED
  if (v_place.w > 0.0) color = vec4(clamp((color.a - v_place.w) * v_switches.w + 0.5, 0.0, 1.0));
  color *= v_color;
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), v_switches.y);
  color.rgb = mix(color.rgb, v_fill.rgb * color.a, v_fill.a);
  color.rgb = min(color.rgb * v_place.z, color.a);
#else
  color *= v_color;
#endif
  gl_FragColor = vec4(color.rgb, color.a * (1.0 - v_switches.z));
})";
static_assert(DrawCall::kMaxTextures == 4, "the fragment shader spells the slots out");

struct Attribute {
  const char* name;
  int size;
  GLenum type;
  size_t offset;
};

constexpr Attribute kAttributes[] = {
    {"a_place", 4, GL_FLOAT, offsetof(DrawCall::Point, x)},
    {"a_color", 4, GL_UNSIGNED_BYTE, offsetof(DrawCall::Point, color)},
    {"a_fill", 4, GL_UNSIGNED_BYTE, offsetof(DrawCall::Point, fill)},
    {"a_levels", 3, GL_FLOAT, offsetof(DrawCall::Point, brightness)},
    {"a_switches", 3, GL_UNSIGNED_BYTE, offsetof(DrawCall::Point, textureSlot)},
};

/// A picture that has not been drawn for this long gives its memory back, and is read again when it is next wanted.
constexpr double kUnseenSeconds = 20;

// Textures may outlive a device and a run, so this belongs to the process.
Gpu* liveGpu = nullptr;

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint BuildProgram(int textures, bool isShaded) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER,
               fmt::format("#define TEXTURES {}\n#define SHADED {:d}{}", textures, isShaded, kFragmentShader));
  for (GLuint i = 0; i < std::size(kAttributes); ++i) glBindAttribLocation(program, i, kAttributes[i].name);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    char reason[512] = {};
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    throw std::runtime_error(fmt::format("the graphics driver refused the shader: {}", reason));
  }
  constexpr GLint kUnits[] = {0, 1, 2, 3};
  glUseProgram(program);
  glUniform1iv(glGetUniformLocation(program, "u_textures"), textures, kUnits);
  return program;
}

}  // namespace

Gpu::Gpu()
    : _plainProgram(BuildProgram(1, false)),
      _singleProgram(BuildProgram(1, true)),
      _multiProgram(BuildProgram(DrawCall::kMaxTextures, true)) {
  liveGpu = this;
  _unitsUniform = glGetUniformLocation(_multiProgram, "u_units");
  glGenBuffers(2, _buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  for (GLuint i = 0; i < std::size(kAttributes); ++i) {
    const Attribute& attribute = kAttributes[i];
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, attribute.size, attribute.type, attribute.type != GL_FLOAT, sizeof(DrawCall::Point),
                          reinterpret_cast<const void*>(attribute.offset));
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
}

// All that was made on the device goes with the context.
Gpu::~Gpu() {
  for (const Texture* texture : _resident) texture->_deviceName = 0;
  liveGpu = nullptr;
}

void Gpu::BeginFrame(int width, int height, Color background) {
  _width = width;
  _height = height;
  _now = Time::UnscaledNow();
  ReleaseUnseen();
  glViewport(0, 0, width, height);
  glScissor(0, 0, width, height);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Submit(const DrawCall& call) {
  // A software driver runs every branch for every pixel, so there the shorter forms are far cheaper.
  glUseProgram(call.textures.size() > 1 ? _multiProgram : call.isShaded ? _singleProgram : _plainProgram);
  if (call.textures.size() > 1) {
    BindSeveral(call.textures);
  } else {
    glActiveTexture(GL_TEXTURE0);
    Bind(*call.textures.front());
  }
  const auto pixel = [](float at, int length) { return static_cast<int>(std::lround((at + 1) / 2 * length)); };
  const int left = pixel(call.clip.min.x, _width);
  const int bottom = pixel(call.clip.min.y, _height);
  glScissor(left, bottom, pixel(call.clip.max.x, _width) - left, pixel(call.clip.max.y, _height) - bottom);
  glBufferData(GL_ARRAY_BUFFER, std::span(call.points).size_bytes(), call.points.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(call.indices).size_bytes(), call.indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, call.indices.size(), GL_UNSIGNED_SHORT, nullptr);
}

std::vector<uint8_t> Gpu::ReadPixels() const {
  std::vector<uint8_t> pixels(size_t{4} * _width * _height);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void Gpu::Release(const Texture& texture) {
  if (texture._deviceName == 0) return;
  glDeleteTextures(1, &texture._deviceName);
  texture._deviceName = 0;
  std::erase(liveGpu->_resident, &texture);
}

void Gpu::ReleaseUnseen() {
  for (size_t i = _resident.size(); i-- > 0;) {
    if (_now - _resident[i]->_lastDrawnAt > kUnseenSeconds) Release(*_resident[i]);
  }
}

// A software driver compiles the shader anew, with a visible stall, for each arrangement of kinds of texture on the
// units. So pictures fill them from the first and blank-made textures from the last, which leaves few arrangements.
void Gpu::BindSeveral(std::span<const Texture* const> textures) {
  std::array<float, DrawCall::kMaxTextures> units{};
  int first = 0;
  int last = DrawCall::kMaxTextures - 1;
  const Texture* filler = textures.front();
  for (size_t slot = 0; slot < textures.size(); ++slot) {
    const bool isPicture = !textures[slot]->_file.empty();
    const int unit = isPicture ? first++ : last--;
    if (isPicture) filler = textures[slot];
    units[slot] = unit;
    glActiveTexture(GL_TEXTURE0 + unit);
    Bind(*textures[slot]);
  }
  for (int unit = first; unit <= last; ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Bind(*filler);
  }
  glUniform4fv(_unitsUniform, 1, units.data());
}

void Gpu::Bind(const Texture& texture) {
  const bool isNew = texture._deviceName == 0;
  if (isNew) {
    glGenTextures(1, &texture._deviceName);
    _resident.push_back(&texture);
  }
  texture._lastDrawnAt = _now;
  glBindTexture(GL_TEXTURE_2D, texture._deviceName);
  if (isNew) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, texture._wrapX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, texture._wrapY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (texture._file.empty()) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, texture._width, texture._height, 0, GL_LUMINANCE_ALPHA,
                   GL_UNSIGNED_BYTE, nullptr);
      texture._dirtyTop = 0;
      texture._dirtyBottom = texture._height;
    } else {
      LoadFile(texture);
    }
  }
  if (texture._dirtyTop < texture._dirtyBottom) SendChangedRows(texture);
}

void Gpu::LoadFile(const Texture& texture) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  Surface image(IMG_Load(Resources::AssetPath(texture._file).c_str()), SDL_FreeSurface);
  if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
    image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!image) {
    Log::Error(fmt::format("{}: {}", texture._file, IMG_GetError()));
    constexpr uint8_t kNothing[4] = {};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kNothing);
    return;
  }
  // SDL offers this for ARGB only, which has its alpha in the same byte and treats the other three alike.
  SDL_PremultiplyAlpha(image->w, image->h, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch,
                       SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch);
  // Told first that smaller levels follow, the driver sets their memory aside at once and need not move the picture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->w, image->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, image->pixels);
  image.reset();
  glGenerateMipmap(GL_TEXTURE_2D);
}

void Gpu::SendChangedRows(const Texture& texture) {
  const int top = std::exchange(texture._dirtyTop, 0);
  const int rows = std::exchange(texture._dirtyBottom, 0) - top;
  const uint8_t* opacity = &texture._pixels[static_cast<size_t>(top) * texture._width];
  // Premultiplied white: the luminance equals the alpha.
  std::vector<uint16_t> pairs(static_cast<size_t>(rows) * texture._width);
  for (uint16_t& pair : pairs) pair = *opacity++ * 0x101;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture._width, rows, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, pairs.data());
}

}  // namespace raxen
