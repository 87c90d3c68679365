#pragma once
// A sound loaded by resource path ("Sounds/CoinSound"): a WAV or OGG file in the resource
// folders, decoded by the mixer into the device's format and cached by path. Without an audio
// device a clip is still found and checked, but holds no samples and plays silently.
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class AudioClip {
 public:
  // The clip of a resource path (the path as given, then with ".wav", then ".ogg"); null, with
  // one log line naming the path, when the file is missing or is not a sound. Misses are
  // cached too, so asking again costs nothing and logs nothing.
  static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);
  // Forget cached clips (clips held elsewhere stay valid).
  static void ClearCache();
  // The mixer is closing: every decoded clip lets go of its samples and turns silent.
  static void ReleaseDecoded();

  AudioClip(std::string resourcePath, Mix_Chunk* chunk);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The last part of the resource path ("CoinSound").
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  // Null when silent.
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  void Release();

  std::string path_;
  std::string name_;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
