#include "engine/render/gpu.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/platform/time.h"
#include "engine/render/picture_loader.h"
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
  // A distance field lies in the first channel, which is all that a blank-made texture has.
  if (v_place.w > 0.0) color = vec4(clamp((color.r - v_place.w) * v_switches.w + 0.5, 0.0, 1.0));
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
/// Over the budget, so does one that has not been drawn for this long, seen longest ago first.
constexpr double kOutOfUseSeconds = 1;
/// How long a picture read in the background takes to fade in.
constexpr double kFadeInSeconds = 0.2;

// Textures may outlive a device and a run, so this belongs to the process.
Gpu* liveGpu = nullptr;

/// A picture read ahead of the device; see Gpu::ReadAhead.
struct ReadingAhead {
  const Texture* texture;
  std::future<Picture> picture;
};

std::vector<ReadingAhead>& PicturesReadAhead() {
  static std::vector<ReadingAhead> reading;
  return reading;
}

/// The picture read ahead for `texture`, once it has been read, or nothing when none was.
std::optional<Picture> TakeReadAhead(const Texture& texture) {
  std::vector<ReadingAhead>& reading = PicturesReadAhead();
  const auto found = std::ranges::find(reading, &texture, &ReadingAhead::texture);
  if (found == reading.end()) return std::nullopt;
  Picture picture = found->picture.get();
  reading.erase(found);
  return picture;
}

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

/// What a texture takes on the device: four bytes a pixel for a picture, and one for a blank-made one.
size_t DeviceBytes(int width, int height, bool isPicture, bool hasSmallerLevels) {
  const size_t bytes = size_t{isPicture ? 4u : 1u} * width * height;
  return hasSmallerLevels ? bytes * 4 / 3 : bytes;
}

/// Pictures pass through blocks of megabytes on their way to the device, and a software driver keeps them in such
/// blocks. Left to itself, the allocator would soon keep blocks of that size for reuse, so the memory of a released
/// picture would stay with the process.
void GiveLargeBlocksBack() {
#ifdef __GLIBC__
  constexpr int kLargeBlockBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace

Gpu::Gpu()
    : _plainProgram(BuildProgram(1, false)),
      _singleProgram(BuildProgram(1, true)),
      _multiProgram(BuildProgram(DrawCall::kMaxTextures, true)) {
  liveGpu = this;
  GiveLargeBlocksBack();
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
  // Stands in for a picture that is still being read: transparent, and sampled as pictures are.
  constexpr uint8_t kNothing[4] = {};
  glGenTextures(1, &_placeholder);
  glBindTexture(GL_TEXTURE_2D, _placeholder);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kNothing);
}

// All that was made on the device goes with the context.
Gpu::~Gpu() {
  SetLoading(Loading::AtOnce);
  for (const Texture* texture : _resident) texture->_deviceName = 0;
  for (const auto& [texture, since] : _arriving) texture->_appearance = 1;
  liveGpu = nullptr;
}

void Gpu::SetLoading(Loading loading) {
  _loading = loading;
  if (loading == Loading::InBackground) {
    if (!_loader) _loader = std::make_unique<PictureLoader>();
    return;
  }
  for (const Texture* texture : _awaited) {
    texture->_request = 0;
    texture->_appearance = 1;
  }
  _awaited.clear();
  _loader.reset();
}

void Gpu::BeginFrame(int width, int height, Color background) {
  _width = width;
  _height = height;
  const double lastFrame = std::exchange(_now, Time::UnscaledNow());
  ReleaseUnseen();
  ReceivePictures(lastFrame);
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
  std::erase_if(PicturesReadAhead(), [&](const ReadingAhead& reading) { return reading.texture == &texture; });
  if (liveGpu == nullptr) return;
  if (texture._request != 0) {
    texture._request = 0;
    std::erase(liveGpu->_awaited, &texture);
  }
  std::erase_if(liveGpu->_arriving, [&](const auto& arriving) { return arriving.first == &texture; });
  texture._appearance = 1;
  if (texture._deviceName == 0) return;
  glDeleteTextures(1, &texture._deviceName);
  texture._deviceName = 0;
  std::erase(liveGpu->_resident, &texture);
  liveGpu->_residentBytes -=
      DeviceBytes(texture._width, texture._height, !texture._file.empty(), texture._sampling.hasSmallerLevels);
}

void Gpu::ReadAhead(std::span<const Texture* const> textures) {
  // Done here, once, as the readers would otherwise race to do it.
  IMG_Init(IMG_INIT_PNG);
  GiveLargeBlocksBack();
  std::vector<ReadingAhead>& reading = PicturesReadAhead();
  for (const Texture* texture : textures) {
    const bool isThere =
        texture->_deviceName != 0 || std::ranges::find(reading, texture, &ReadingAhead::texture) != reading.end();
    if (texture->_file.empty() || isThere) continue;
    reading.push_back({texture, std::async(std::launch::async, &Picture::Read, Resources::AssetPath(texture->_file),
                                           texture->_sampling.hasSmallerLevels)});
  }
}

void Gpu::ReceivePictures(double lastFrame) {
  if (!_loader) return;
  // A picture that is no longer drawn is not worth reading. It is asked for again when it is drawn again.
  std::erase_if(_awaited, [&](const Texture* texture) {
    if (texture->_lastDrawnAt >= lastFrame) return false;
    _loader->Cancel(std::exchange(texture->_request, 0));
    texture->_appearance = 1;
    return true;
  });
  for (PictureLoader::Finished& finished : _loader->TakeFinished()) {
    const Picture picture = std::move(finished.picture);
    const auto awaited = std::ranges::find(_awaited, finished.request, &Texture::_request);
    // Released or out of sight while it was being read.
    if (awaited == _awaited.end()) continue;
    const Texture& texture = **awaited;
    _awaited.erase(awaited);
    texture._request = 0;
    MakeRoom(DeviceBytes(texture._width, texture._height, true, texture._sampling.hasSmallerLevels));
    glActiveTexture(GL_TEXTURE0);
    MakeResident(texture);
    Upload(texture, picture);
    _arriving.emplace_back(&texture, _now);
  }
  for (size_t i = _arriving.size(); i-- > 0;) {
    const auto& [texture, since] = _arriving[i];
    texture->_appearance = static_cast<float>(std::min((_now - since) / kFadeInSeconds, 1.0));
    if (texture->_appearance >= 1) _arriving.erase(_arriving.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void Gpu::ReleaseUnseen() {
  for (size_t i = _resident.size(); i-- > 0;) {
    if (_now - _resident[i]->_lastDrawnAt > kUnseenSeconds) Release(*_resident[i]);
  }
  MakeRoom(0);
}

void Gpu::MakeRoom(size_t bytes) {
  while (_residentBytes + bytes > _budgetBytes) {
    const Texture* oldest = nullptr;
    for (const Texture* texture : _resident) {
      const bool isOutOfUse = !texture->_file.empty() && _now - texture->_lastDrawnAt > kOutOfUseSeconds;
      if (isOutOfUse && (oldest == nullptr || texture->_lastDrawnAt < oldest->_lastDrawnAt)) oldest = texture;
    }
    if (oldest == nullptr) return;
    Release(*oldest);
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
  texture._lastDrawnAt = _now;
  const bool isPicture = !texture._file.empty();
  if (texture._deviceName == 0 && isPicture) {
    if (std::optional<Picture> picture = TakeReadAhead(texture)) {
      MakeResident(texture);
      Upload(texture, *picture);
      return;
    }
  }
  if (texture._deviceName == 0 && isPicture && _loading == Loading::InBackground) {
    if (texture._request == 0) {
      texture._request = _loader->Request(Resources::AssetPath(texture._file), texture._sampling.hasSmallerLevels);
      texture._appearance = 0;
      _awaited.push_back(&texture);
    }
    glBindTexture(GL_TEXTURE_2D, _placeholder);
    return;
  }
  if (texture._deviceName != 0) {
    glBindTexture(GL_TEXTURE_2D, texture._deviceName);
  } else if (isPicture) {
    MakeResident(texture);
    Upload(texture, Picture::Read(Resources::AssetPath(texture._file), texture._sampling.hasSmallerLevels));
  } else {
    MakeResident(texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, texture._width, texture._height, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                 nullptr);
    texture._dirtyTop = 0;
    texture._dirtyBottom = texture._height;
  }
  if (texture._dirtyTop < texture._dirtyBottom) SendChangedRows(texture);
}

/// Makes the device's texture and binds it, to be filled next.
void Gpu::MakeResident(const Texture& texture) {
  glGenTextures(1, &texture._deviceName);
  _resident.push_back(&texture);
  _residentBytes +=
      DeviceBytes(texture._width, texture._height, !texture._file.empty(), texture._sampling.hasSmallerLevels);
  glBindTexture(GL_TEXTURE_2D, texture._deviceName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, texture._sampling.wrapX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, texture._sampling.wrapY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture._sampling.hasSmallerLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

/// A picture that could not be read is logged and drawn as nothing.
void Gpu::Upload(const Texture& texture, const Picture& picture) {
  if (picture.levels.empty()) {
    Log::Error(fmt::format("{}: {}", texture._file, picture.error));
    constexpr uint8_t kNothing[4] = {};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kNothing);
    return;
  }
  for (int level = 0; const Picture::Level& each : picture.levels) {
    glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, each.width, each.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, each.pixels);
  }
}

void Gpu::SendChangedRows(const Texture& texture) {
  const int top = std::exchange(texture._dirtyTop, 0);
  const int rows = std::exchange(texture._dirtyBottom, 0) - top;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture._width, rows, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                  &texture._pixels[static_cast<size_t>(top) * texture._width]);
}

}  // namespace raxen
