/*
 * Maps each CPU image to an SDL texture, which it owns and destroys by hand. Get returns the kept
 * texture or has Make convert and upload the pixels. Entries hold their image weakly, so the cache
 * doesn't keep images alive; dead entries go when their address comes up again or when another
 * texture is made.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/system/Log.h"

namespace engine {
namespace {

std::string NameOf(const Image& image) { return image.path.empty() ? std::string("(unnamed image)") : image.path; }

}  // namespace

TextureCache::~TextureCache() { Clear(); }

// SDL_DestroyRenderer frees its textures as well, so the cache has to be cleared or destroyed
// before the renderer is.
void TextureCache::Clear() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  entries_.clear();
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Image>& image) {
  if (!image) return nullptr;
  auto found = entries_.find(image.get());
  if (found != entries_.end()) {
    // The caller holds the image, so a live entry under this address must belong to it. An expired
    // one belongs to an earlier image, and its texture would show the wrong picture.
    if (!found->second.image.expired()) return found->second.texture;
    if (found->second.texture) SDL_DestroyTexture(found->second.texture);
    entries_.erase(found);
  }
  // Making a texture is rare, so it is the moment to forget images nobody holds any more.
  DropExpired();
  SDL_Texture* texture = Make(*image);
  // A null texture is stored too, so an image that failed is neither tried nor logged again while
  // it lives.
  entries_.emplace(image.get(), Entry{image, texture});
  return texture;
}

SDL_Texture* TextureCache::Make(const Image& image) {
  const std::size_t expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  // Checked before converting, which reads width * height * 4 bytes: a 2 x 3 image must hold
  // exactly 24.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
    log::Error("image " + NameOf(image) + " is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
               " with " + std::to_string(image.rgba.size()) + " bytes; not drawn");
    return nullptr;
  }
  // ARGB8888 inside: the software renderer's blended blits between surfaces of that format have
  // fast paths (the headless screen is ARGB8888 too); the pixels are converted once, here.
  std::vector<std::uint8_t> argb(expected);
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4,
                    SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture || SDL_UpdateTexture(texture, nullptr, argb.data(), image.width * 4) != 0) {
    log::Error("image " + NameOf(image) + " not turned into a texture: " + SDL_GetError());
    // A texture that was created but not filled is freed here, as only the returned one reaches
    // the cache.
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void TextureCache::DropExpired() {
  std::erase_if(entries_, [](const auto& item) {
    if (!item.second.image.expired()) return false;
    // An entry holds a plain pointer, so erasing it alone would leak the texture.
    if (item.second.texture) SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

}  // namespace engine
