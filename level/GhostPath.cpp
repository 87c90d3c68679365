/*
 * Records a moving point as whole grid steps, plays it back by time, and turns it into one line of
 * text and back. Add appends samples at an even rate, so a sample's index is its time, which
 * Duration and At rely on. Encode writes the difference between neighbouring samples as varints,
 * then puts the magic, best time, sample count and check sum before the base64 payload. Decode
 * undoes this in reverse order and names the first problem it meets.
 */
#include "level/GhostPath.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/system/Fnv.h"

namespace {

constexpr std::string_view kMagic = "ghost1";
constexpr std::size_t kMaxBestTimeBytes = 16;
// Base64 spends 4 characters on 3 bytes. Dividing first rounds down to whole groups: 102
// characters of room give 25 * 3 = 75 bytes, which encode to 100.
constexpr std::size_t kPayloadBudget = (GhostPath::kMaxTextBytes - GhostPath::kHeaderBytes) / 4 * 3;
// Far beyond any level, and small enough that no delta between two samples overflows.
constexpr float kLimitSteps = 1 << 28;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::uint64_t CheckSum(const std::string& bytes) {
  engine::Fnv sum;
  sum.Add(bytes);
  return sum.value();
}

// Writes 7 bits at a time, lowest first, with the high bit set while more follow. Zigzag sends 0,
// -1, 1, -2 to 0, 1, 2, 3, so -64 to 63 fit in one byte; 300 becomes 600 and is written as D8 04.
void PutVarint(std::string& out, std::int32_t value) {
  // Zigzag: small steps either way take one byte.
  auto bits = (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31);
  while (bits >= 0x80) {
    out.push_back(static_cast<char>((bits & 0x7f) | 0x80));
    bits >>= 7;
  }
  out.push_back(static_cast<char>(bits));
}

bool GetVarint(std::string_view bytes, std::size_t& at, std::int64_t& value) {
  std::uint32_t bits = 0;
  // Five bytes cover 32 bits. Input that ends inside a number, or a fifth byte that still promises
  // another, returns false with `at` already moved on.
  for (int shift = 0; shift < 35; shift += 7) {
    if (at >= bytes.size()) return false;
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    bits |= static_cast<std::uint32_t>(byte & 0x7f) << shift;
    if ((byte & 0x80) == 0) {
      // Undoes the zigzag: an odd value flips all bits, so 3 gives 1 ^ FFFFFFFF = -2. The cast to
      // 32 bits comes first so that the sign survives the widening.
      value = static_cast<std::int32_t>((bits >> 1) ^ (~(bits & 1) + 1));
      return true;
    }
  }
  return false;
}

std::string Base64(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // The unsigned casts keep bytes of 0x80 and up from spreading their sign over the group. Bytes
    // missing at the end count as zero and show as '=': the single byte 0x41 becomes "QQ==".
    std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
    out.push_back(kAlphabet[(group >> 18) & 63]);
    out.push_back(kAlphabet[(group >> 12) & 63]);
    out.push_back(i + 1 < bytes.size() ? kAlphabet[(group >> 6) & 63] : '=');
    out.push_back(i + 2 < bytes.size() ? kAlphabet[group & 63] : '=');
  }
  return out;
}

int Sextet(char c) {
  // The end is one short to leave out the literal's closing NUL, which would otherwise pass as
  // value 64.
  const char* found = std::find(std::begin(kAlphabet), std::end(kAlphabet) - 1, c);
  return found == std::end(kAlphabet) - 1 ? -1 : static_cast<int>(found - kAlphabet);
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding is accepted at the very end and nowhere else: an '=' in another place reaches Sextet
    // and fails. "AB=C" counts one pad, yet its third character is still looked up, so it is
    // refused.
    const int pad = last ? (text[i + 3] == '=' ? 1 : 0) + (text[i + 2] == '=' ? 1 : 0) : 0;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const int value = k >= 4 - static_cast<std::size_t>(pad) ? 0 : Sextet(text[i + k]);
      if (value < 0) return std::nullopt;
      group = (group << 6) | static_cast<std::uint32_t>(value);
    }
    out.push_back(static_cast<char>(group >> 16));
    if (pad < 2) out.push_back(static_cast<char>((group >> 8) & 0xff));
    if (pad < 1) out.push_back(static_cast<char>(group & 0xff));
  }
  return out;
}

std::int32_t Quantise(float units) {
  // Clamping before rounding keeps the result within 32 bits. A NaN would slip through the clamp,
  // which is why Add filters it out first.
  return static_cast<std::int32_t>(
      std::lround(std::clamp(units / GhostPath::kUnitsPerStep, -kLimitSteps, kLimitSteps)));
}

engine::Vec2 Position(GhostPath::Step step) {
  return {static_cast<float>(step.x) * GhostPath::kUnitsPerStep, static_cast<float>(step.y) * GhostPath::kUnitsPerStep};
}

// The header's fields and the payload, split at single spaces.
std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  // Stops after four splits, so a further space stays in the payload, where FromBase64 refuses it.
  while (fields.size() < 4) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) break;
    fields.push_back(text.substr(0, space));
    text.remove_prefix(space + 1);
  }
  fields.push_back(text);
  return fields;
}

template <class T>
std::optional<T> Number(std::string_view text, int base = 10) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // from_chars stops quietly at the first character it cannot use, so "12x" is caught by comparing
  // the end.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

bool GhostPath::Add(engine::Vec2 position) {
  if (steps_.size() >= kMaxSamples) return false;
  // A position that is not a number repeats the last one rather than breaking the path.
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
    // The slot must be filled, since skipping it would shift later samples to an earlier time.
    steps_.push_back(steps_.empty() ? Step{} : steps_.back());
    return true;
  }
  steps_.push_back({Quantise(position.x), Quantise(position.y)});
  return true;
}

float GhostPath::Duration() const {
  // Counts the gaps between samples: 11 samples span 10 intervals, and a single one lasts 0
  // seconds.
  return steps_.empty() ? 0.0f : static_cast<float>(steps_.size() - 1) / kSamplesPerSecond;
}

std::optional<engine::Vec2> GhostPath::At(float seconds) const {
  // Written as a negated comparison so that NaN is refused too.
  if (steps_.empty() || !(seconds >= 0.0f) || seconds > Duration()) return std::nullopt;
  const float place = seconds * kSamplesPerSecond;
  const auto index = std::min(static_cast<std::size_t>(place), steps_.size() - 1);
  const engine::Vec2 from = Position(steps_[index]);
  if (index + 1 == steps_.size()) return from;
  const engine::Vec2 to = Position(steps_[index + 1]);
  // A step this long is taken as a jump: the earlier position holds until the next sample instead
  // of sliding across. Otherwise a place of 2.25 lies a quarter of the way from sample 2 to sample
  // 3.
  if (engine::Vec2::Distance(from, to) > kJumpUnits) return from;
  return engine::Vec2::Lerp(from, to, place - static_cast<float>(index));
}

std::string GhostPath::Encode(std::string_view bestTime) const {
  std::string payload;
  payload.reserve(std::min(kPayloadBudget, steps_.size() * 4));
  Step last{};
  std::size_t kept = 0;
  std::string sample;
  for (const Step& step : steps_) {
    sample.clear();
    PutVarint(sample, step.x - last.x);
    PutVarint(sample, step.y - last.y);
    // A sample goes in whole or not at all, and the first that does not fit ends the path, because
    // later differences would build on a sample the reader lacks.
    if (payload.size() + sample.size() > kPayloadBudget) break;
    payload += sample;
    last = step;
    ++kept;
  }
  char header[kHeaderBytes];
  // The best time must be non-empty and free of spaces for Decode to split the line correctly. The
  // count is of the samples kept, and an empty path writes 0, which Decode refuses.
  std::snprintf(header, sizeof header, "%.*s %.*s %zu %016llx ", static_cast<int>(kMagic.size()), kMagic.data(),
                static_cast<int>(std::min(bestTime.size(), kMaxBestTimeBytes)), bestTime.data(), kept,
                static_cast<unsigned long long>(CheckSum(payload)));
  return header + Base64(payload);
}

GhostPath::Decoded GhostPath::Decode(std::string_view text) {
  Decoded result;
  if (text.size() > kMaxTextBytes) {
    result.problem = "it is " + std::to_string(text.size()) + " bytes, more than a ghost ever takes";
    return result;
  }
  const std::vector<std::string_view> fields = Fields(text);
  if (fields.size() != 5 || fields[0] != kMagic) {
    result.problem = "it does not begin with \"" + std::string(kMagic) + " TIME COUNT SUM\"";
    return result;
  }
  if (fields[1].empty() || fields[1].size() > kMaxBestTimeBytes) {
    result.problem = "its time is not a time the game stores";
    return result;
  }
  result.bestTime = std::string(fields[1]);
  const auto count = Number<std::size_t>(fields[2]);
  const auto sum = Number<std::uint64_t>(fields[3], 16);
  if (!count || *count == 0 || *count > kMaxSamples || !sum || fields[3].size() != 16) {
    result.problem = "its sample count or check sum is not a number it could hold";
    return result;
  }
  const std::optional<std::string> payload = FromBase64(fields[4]);
  if (!payload) {
    result.problem = "its samples are not base64";
    return result;
  }
  if (payload->size() > kPayloadBudget) {
    result.problem = "its samples take more room than a ghost is given";
    return result;
  }
  // Compared before the samples are parsed, over the raw bytes that Encode summed.
  if (CheckSum(*payload) != *sum) {
    result.problem = "its samples do not match their check sum";
    return result;
  }
  GhostPath path;
  path.steps_.reserve(*count);
  std::size_t at = 0;
  std::int64_t x = 0;
  std::int64_t y = 0;
  while (at < payload->size() && path.steps_.size() < *count) {
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    if (!GetVarint(*payload, at, dx) || !GetVarint(*payload, at, dy)) break;
    x += dx;
    y += dy;
    // The same range Quantise clamps to, so what Encode writes passes. Checking after each sample
    // also keeps the 64-bit sums small and the casts below exact.
    if (std::abs(x) > static_cast<std::int64_t>(kLimitSteps) || std::abs(y) > static_cast<std::int64_t>(kLimitSteps))
      break;
    path.steps_.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
  }
  // Both tests are needed: the first catches samples cut short or out of range, the second bytes
  // left over after the promised count.
  if (path.steps_.size() != *count || at != payload->size()) {
    result.problem = "it holds " + std::to_string(path.steps_.size()) + " whole samples, not the " +
                     std::to_string(*count) + " its header names";
    return result;
  }
  result.path = std::move(path);
  return result;
}
