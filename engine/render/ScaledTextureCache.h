#pragma once
// For the software renderer: copies of image parts already stretched to the pixel size they
// are drawn at, so that drawing them is a plain blit. Stretching with blending and smoothing
// costs the software renderer two scratch surfaces and a filtered pass on every draw; a panel,
// a button or a background keeps its size from frame to frame, so it is stretched once. The
// copies stay within a memory budget, the least recently used going first.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/resources/Resources.h"

namespace engine {

class ScaledTextureCache {
 public:
  static constexpr std::size_t kBudgetBytes = std::size_t{12} << 20;

  explicit ScaledTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ScaledTextureCache();
  ScaledTextureCache(const ScaledTextureCache&) = delete;
  ScaledTextureCache& operator=(const ScaledTextureCache&) = delete;

  // The part `source` of the image stretched smoothly to width x height pixels; null when it
  // cannot be made or is larger than the budget (the caller then draws it as it did before).
  SDL_Texture* Get(const std::shared_ptr<const Image>& image, const SDL_Rect& source, int width, int height);
  void Clear();
  std::size_t Size() const { return entries_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Key {
    const Image* image;
    int x, y, w, h, width, height;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    // Keyed by address, so an entry must notice when its image died and another took the address.
    std::weak_ptr<const Image> image;
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
  };
  static bool StretchByHalves(SDL_Surface* from, const SDL_Rect& source, SDL_Surface* to);
  SDL_Texture* Make(const Image& image, const SDL_Rect& source, int width, int height);
  void MakeRoom(std::size_t bytes);
  void Drop(std::unordered_map<Key, Entry, KeyHash>::iterator at);

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::uint64_t uses_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace engine
