#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace raxen {

/// A sound file among the assets. A WAV is an effect, decoded when it is first played and then kept; an OGG is music,
/// streamed from its file. Making a clip reads nothing.
class AudioClip {
 public:
  /// The clip at an asset path without its extension, or null.
  static std::shared_ptr<AudioClip> TryLoad(std::string_view path);

  /// Every clip of an asset folder; none when there is no such folder.
  static std::vector<std::shared_ptr<AudioClip>> LoadFolder(std::string_view folder);

  explicit AudioClip(std::string file);

  const std::string& File() const { return _file; }

  /// The file's name without folder and extension.
  const std::string& Name() const { return _name; }
  bool IsStreamed() const { return _file.ends_with(".ogg"); }

  /// In seconds, from the file's headers, so it is known without a device. A broken file is logged once and gives 0.
  double Length() const;

 private:
  std::string _file;
  std::string _name;
  mutable std::optional<double> _length;
};

}  // namespace raxen
