/*
 * Turns resource paths into shared, decoded sounds. Load answers from the cache or has Decode find
 * the file, check its header and pass the bytes to the mixer. Each clip owns its chunk and enters
 * itself in a live list for as long as it exists, apart from the cache, so ReleaseDecoded also
 * reaches clips that only a source still holds.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

struct Cache {
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  // Every clip alive, cached or not, so closing the mixer reaches all decoded samples.
  std::vector<AudioClip*> live;
};

// Never destroyed, like the mixer's state: the exit hook frees the samples while the mixer is
// still open, not a static destructor after it.
Cache& TheCache() {
  static Cache* cache = new Cache;
  return *cache;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string LastPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool StartsWith(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* magic) {
  const std::size_t length = std::strlen(magic);
  // The size test comes first, so a file shorter than the magic fails instead of being read past
  // its end.
  return bytes.size() >= at + length && std::memcmp(bytes.data() + at, magic, length) == 0;
}

// Checked without the mixer too, so a broken file is reported on a server as well.
bool LooksLikeSound(const std::vector<std::uint8_t>& bytes) {
  // Bytes 4 to 7 of a RIFF header hold a size that differs per file, so they are not compared.
  return (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) || StartsWith(bytes, 0, "OggS");
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file) {
  // Opening at the end makes tellg give the file's size.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  // A short read counts as a failure, so a partly filled buffer never reaches the decoder.
  if (!in) return std::nullopt;
  return bytes;
}

std::shared_ptr<AudioClip> Decode(std::string_view resourcePath) {
  const std::optional<std::filesystem::path> file = Resources::FindFile(resourcePath, {"", ".wav", ".ogg"});
  if (!file) {
    log::Error("Audio clip " + Quoted(resourcePath) + " is missing (no file, .wav or .ogg in the resource folders)");
    return nullptr;
  }
  const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(*file);
  if (!bytes || !LooksLikeSound(*bytes)) {
    log::Error("Audio clip " + Quoted(resourcePath) + " (" + file->string() + ") is not a WAV or OGG sound");
    return nullptr;
  }
  // A silent clip is not null, so callers can play it and have the play logged as usual.
  if (!AudioDevice::Open()) return std::make_shared<AudioClip>(std::string(resourcePath), nullptr);
  SDL_RWops* in = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  // The 1 makes the mixer close the RWops, on failure too. The decoded chunk has its own memory,
  // so the file's bytes may go when this function returns.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(in, 1);
  if (chunk == nullptr) {
    log::Error("Audio clip " + Quoted(resourcePath) + " (" + file->string() + ") cannot be decoded: " + Mix_GetError());
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::string(resourcePath), chunk);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
  auto& clips = TheCache().clips;
  if (const auto cached = clips.find(resourcePath); cached != clips.end()) return cached->second;
  std::shared_ptr<AudioClip> clip = Decode(resourcePath);
  // The key is the path as asked for, so "Sounds/CoinSound" and "Sounds/CoinSound.wav" become
  // separate clips even if they find the same file.
  clips.emplace(std::string(resourcePath), clip);
  return clip;
}

void AudioClip::ClearCache() { TheCache().clips.clear(); }

void AudioClip::ReleaseDecoded() {
  // Release leaves the live list alone; destroying clips here would change the vector during the
  // loop.
  for (AudioClip* clip : TheCache().live) clip->Release();
}

// name_ is built from path_ because resourcePath has been moved from by then; this relies on path_
// being declared before name_.
AudioClip::AudioClip(std::string resourcePath, Mix_Chunk* chunk)
    : path_(std::move(resourcePath)), name_(LastPart(path_)), chunk_(chunk) {
  TheCache().live.push_back(this);
}

AudioClip::~AudioClip() {
  Release();
  auto& live = TheCache().live;
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void AudioClip::Release() {
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
  // Null marks the samples as gone, so a clip destroyed after ReleaseDecoded does not free them
  // again once the mixer is closed.
  chunk_ = nullptr;
}

}  // namespace engine
