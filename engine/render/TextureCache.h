#pragma once
// GPU copies of CPU images, made on first draw and kept while the image lives.
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/resources/Resources.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of an image; null (logged once per image) when it cannot be made.
  SDL_Texture* Get(const std::shared_ptr<const Image>& image);
  // Frees every texture (they are remade on the next draw).
  void Clear();
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    // Keyed by address, so an entry must notice when its image died and another took the address.
    std::weak_ptr<const Image> image;
    SDL_Texture* texture = nullptr;
  };
  SDL_Texture* Make(const Image& image);
  void DropExpired();

  SDL_Renderer* renderer_;
  std::unordered_map<const Image*, Entry> entries_;
};

}  // namespace engine
