/*
 * Hands out textures holding an image part already stretched to a requested pixel size, making
 * each on first request. Get looks up the key, and on a miss makes room, builds the copy on the
 * CPU with SDL surfaces and uploads it. Each use stamps the entry from a running counter, which is
 * what eviction compares. The byte total has to follow every insertion and removal, as the budget
 * check relies on it.
 */
#include "engine/render/ScaledTextureCache.h"

#include <algorithm>
#include <functional>

namespace engine {

// Multiplies before mixing in each value, so field order matters and 20 x 10 normally hashes apart
// from 10 x 20. A collision costs only time, since key equality compares every field.
std::size_t ScaledTextureCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const Image*>{}(k.image);
  for (const int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ std::hash<int>{}(v);
  return h;
}

// The textures belong to the SDL renderer, which frees its own textures when destroyed, so the
// cache has to go before it.
ScaledTextureCache::~ScaledTextureCache() { Clear(); }

void ScaledTextureCache::Clear() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  entries_.clear();
  bytes_ = 0;
}

void ScaledTextureCache::Drop(std::unordered_map<Key, Entry, KeyHash>::iterator at) {
  if (at->second.texture) SDL_DestroyTexture(at->second.texture);
  bytes_ -= at->second.bytes;
  entries_.erase(at);
}

// The cache keeps ownership of the returned texture, and a later Get may evict it, so fetch it
// again for each draw. Failures are not remembered: the next request tries again.
SDL_Texture* ScaledTextureCache::Get(const std::shared_ptr<const Image>& image, const SDL_Rect& source, int width,
                                     int height) {
  if (!image || width <= 0 || height <= 0 || source.w <= 0 || source.h <= 0) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // One copy may take at most a quarter of the budget, 3 MiB: 1024 x 768 at 4 bytes a pixel just
  // fits, one more row does not.
  if (bytes > kBudgetBytes / 4) return nullptr;
  const Key key{image.get(), source.x, source.y, source.w, source.h, width, height};
  ++uses_;
  auto found = entries_.find(key);
  if (found != entries_.end()) {
    if (!found->second.image.expired()) {
      found->second.lastUse = uses_;
      return found->second.texture;
    }
    // The stale entry must leave first, because emplace does nothing when the key is already
    // present.
    Drop(found);
  }
  MakeRoom(bytes);
  SDL_Texture* texture = Make(*image, source, width, height);
  if (texture == nullptr) return nullptr;
  entries_.emplace(key, Entry{image, texture, bytes, uses_});
  bytes_ += bytes;
  return texture;
}

// Expired images first, then the least recently used, until the new copy fits the budget.
void ScaledTextureCache::MakeRoom(std::size_t bytes) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Taken before Drop, which invalidates the erased iterator but no other.
    auto next = std::next(it);
    if (it->second.image.expired()) Drop(it);
    it = next;
  }
  while (!entries_.empty() && bytes_ + bytes > kBudgetBytes) {
    auto oldest = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    }
    Drop(oldest);
  }
}

// A linear stretch reads 2 x 2 source pixels for each one it writes: shrinking by more than
// half at once skips pixels, and a small drawn ball's rim comes out broken. Halve first.
bool ScaledTextureCache::StretchByHalves(SDL_Surface* from, const SDL_Rect& source, SDL_Surface* to) {
  SDL_Surface* current = from;
  SDL_Rect rect = source;
  bool ok = true;
  // For example, width 100 going to 10 passes through 50, 25 and 13, and the final stretch takes
  // 13 to 10. The maximum with the target size keeps a side from shrinking past it while the other
  // still needs halving.
  while (ok && (rect.w > 2 * to->w || rect.h > 2 * to->h)) {
    const int w = std::max(to->w, (rect.w + 1) / 2);
    const int h = std::max(to->h, (rect.h + 1) / 2);
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ok = half != nullptr && SDL_SoftStretchLinear(current, &rect, half, nullptr) == 0;
    // Frees the previous intermediate but not `from`, which stays the caller's.
    if (current != from) SDL_FreeSurface(current);
    current = half;
    rect = {0, 0, w, h};
  }
  ok = ok && SDL_SoftStretchLinear(current, &rect, to, nullptr) == 0;
  if (current != from && current != nullptr) SDL_FreeSurface(current);
  return ok;
}

SDL_Texture* ScaledTextureCache::Make(const Image& image, const SDL_Rect& source, int width, int height) {
  // The buffer must hold exactly 4 bytes per pixel, or SDL would read past its end through the
  // surface made below.
  const bool whole =
      image.width > 0 && image.height > 0 &&
      image.rgba.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  if (!whole || source.x < 0 || source.y < 0 || source.x + source.w > image.width ||
      source.y + source.h > image.height) {
    return nullptr;
  }
  // SDL only reads the pixels through this surface.
  void* pixels = const_cast<std::uint8_t*>(image.rgba.data());
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* texture = nullptr;
  if (from && to && StretchByHalves(from, source, to)) {
    // ARGB8888 like the image textures: the format of the fast blended blits.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(to, SDL_PIXELFORMAT_ARGB8888, 0);
    texture = argb ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height)
                   : nullptr;
    if (texture && SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
      SDL_DestroyTexture(texture);
      texture = nullptr;
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // a halved copy is still stretched a little
    if (argb) SDL_FreeSurface(argb);
  }
  if (to) SDL_FreeSurface(to);
  if (from) SDL_FreeSurface(from);
  return texture;
}

}  // namespace engine
