// The committed clips the AudioManager plays (made by tools/gen_audio.py): every one decodes,
// none clips, effects open and close on silence at one loudness, and the music loop joins
// its end to its start without a step, quieter than the effects.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../../engine/audio/AudioDriverScope.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace {

namespace fs = std::filesystem;

// Decibels are relative to full scale, where 1.0 is 0 dB: -15 dB is an amplitude of about 0.18 and
// -24 dB about 0.06. With the tolerance on both sides the two targets stay at least 6 dB apart.
constexpr double kEffectTargetDb = -15.0;
constexpr double kMusicTargetDb = -24.0;
constexpr double kLoudnessToleranceDb = 1.5;

// These names are joined to the Sounds folder and ".wav" as they stand, so they must match the
// file names exactly. A new effect is checked only once it is listed here.
const char* const kEffects[] = {"SprayLineSound",
                                "ReelLineSound",
                                "CommonClickSound",
                                "CheersSound",
                                "CoinSound",
                                "HitSound",
                                "HitSound2",
                                "AcceSound",
                                "DeceSound",
                                "BallThrowOutSound",
                                "BallPerfectThrowOutSound",
                                "SpinSound",
                                "MoneyReceive",
                                "BossBreakSound"};
const char* const kMusic = "BgmLoop";

struct Pcm {
  int rate = 0;
  std::vector<double> samples;  // -1..1
};

fs::path ClipFile(const std::string& name) { return engine::Resources::BuiltInRoot() / "Sounds" / (name + ".wav"); }

::testing::AssertionResult Read(const std::string& name, Pcm& pcm) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(ClipFile(name).c_str(), &spec, &buffer, &length) == nullptr) {
    return ::testing::AssertionFailure() << name << ": " << SDL_GetError();
  }
  // The verdict is kept until after SDL_FreeWAV, so the buffer is released for a wrong format too.
  // The samples are filled in either way and mean something only when Read succeeds.
  const bool format = spec.format == AUDIO_S16LSB && spec.channels == 1 && (spec.freq == 22050 || spec.freq == 44100);
  pcm.rate = spec.freq;
  // The length is in bytes and each sample takes two.
  pcm.samples.resize(length / 2);
  for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
    std::int16_t value;
    // Copying the bytes avoids reading an int16 through a pointer to unsigned bytes, which need
    // not be aligned for it.
    std::memcpy(&value, buffer + 2 * i, 2);
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    pcm.samples[i] = value / 32768.0;
  }
  SDL_FreeWAV(buffer);
  if (!format) return ::testing::AssertionFailure() << name << ": not 16-bit mono at 22.05 or 44.1 kHz";
  return ::testing::AssertionSuccess();
}

// The floor keeps log10 away from zero, so pure silence reads as -180 dB instead of minus
// infinity.
double Db(double value) { return 20.0 * std::log10(std::max(value, 1e-9)); }

double Peak(const std::vector<double>& s, std::size_t from, std::size_t to) {
  double peak = 0.0;
  // The range is half open and is cut off at the end of the clip.
  for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

double Rms(const std::vector<double>& s) {
  double sum = 0.0;
  for (double x : s) sum += x * x;
  // Dividing by at least 1 makes an empty clip give 0 rather than NaN.
  return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, s.size())));
}

// The loudest 50 ms window's RMS: short ticks and long chimes measured alike.
double WindowLoudness(const Pcm& pcm) {
  // A twentieth of the rate is 50 ms: 2205 samples at 44100 Hz, 1102 at 22050. A shorter clip is
  // one window as a whole. The clip must not be empty, because w is the divisor at the end.
  const std::size_t w = std::min(pcm.samples.size(), static_cast<std::size_t>(pcm.rate / 20));
  double total = 0.0;
  for (std::size_t i = 0; i < w; ++i) total += pcm.samples[i] * pcm.samples[i];
  double best = total;
  for (std::size_t i = w; i < pcm.samples.size(); ++i) {
    // The window slides by adding the sample that enters and taking off the one that leaves, so
    // the clip is passed over once instead of being summed afresh for each position.
    total += pcm.samples[i] * pcm.samples[i] - pcm.samples[i - w] * pcm.samples[i - w];
    best = std::max(best, total);
  }
  return std::sqrt(std::max(best, 0.0) / static_cast<double>(w));
}

TEST(AudioManagerClips, EveryEffectIsCleanAndAtTheCommonLoudness) {
  for (const char* name : kEffects) {
    SCOPED_TRACE(name);
    Pcm pcm;
    ASSERT_TRUE(Read(name, pcm));
    const auto& s = pcm.samples;
    const std::size_t ms = static_cast<std::size_t>(pcm.rate / 1000);
    // This has to be an assertion that stops the test: front and back need a sample, and the
    // unsigned subtraction for the release below would wrap on a shorter clip.
    ASSERT_GT(s.size(), 40 * ms);
    EXPECT_LT(s.size(), static_cast<std::size_t>(3 * pcm.rate)) << "effects are short";
    // A peak of -0.9 dB is an amplitude of about 0.90.
    EXPECT_LT(Db(Peak(s, 0, s.size())), -0.9) << "no clipping";
    EXPECT_LT(std::abs(s.front()), 0.01) << "opens on silence";
    EXPECT_LT(std::abs(s.back()), 0.01) << "closes on silence";
    // Half a millisecond is 22 samples at 44100 Hz.
    EXPECT_LT(Peak(s, 0, ms / 2), 0.05) << "a soft attack, no click";
    EXPECT_LT(Peak(s, s.size() - 2 * ms, s.size()), 0.05) << "a soft release, no click";
    EXPECT_NEAR(Db(WindowLoudness(pcm)), kEffectTargetDb, kLoudnessToleranceDb);
  }
}

TEST(AudioManagerClips, TheMusicLoopsSeamlesslyBeneathTheEffects) {
  Pcm pcm;
  ASSERT_TRUE(Read(kMusic, pcm));
  const auto& s = pcm.samples;
  const double seconds = static_cast<double>(s.size()) / pcm.rate;
  EXPECT_GE(seconds, 30.0);
  EXPECT_LE(seconds, 60.0);
  EXPECT_LT(Db(Peak(s, 0, s.size())), -0.9);
  EXPECT_NEAR(Db(Rms(s)), kMusicTargetDb, kLoudnessToleranceDb);

  // The step from the last sample back to the first is one the music takes all the time.
  std::vector<double> steps(s.size() - 1);
  for (std::size_t i = 0; i + 1 < s.size(); ++i) steps[i] = std::abs(s[i + 1] - s[i]);
  // nth_element sorts only as far as putting the 90th percentile in its place. Of 1000 steps, the
  // 900 before that index are no larger than it, so the seam is held to a step that is common in
  // the music itself.
  std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 9 / 10), steps.end());
  const double usualStep = steps[steps.size() * 9 / 10];
  EXPECT_LE(std::abs(s.front() - s.back()), usualStep);
  // ...and the loop neither fades out nor in: its ends are as loud as its middle.
  const std::size_t second = static_cast<std::size_t>(pcm.rate);
  const std::vector<double> head(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(second));
  const std::vector<double> tail(s.end() - static_cast<std::ptrdiff_t>(second), s.end());
  // Six decibels below the target is about half the amplitude, room for a quieter bar but not for
  // a fade.
  EXPECT_GT(Db(Rms(head)), kMusicTargetDb - 6.0);
  EXPECT_GT(Db(Rms(tail)), kMusicTargetDb - 6.0);
}

TEST(AudioManagerClips, TheWholeSetIsSmallAndDecodesOnTheMixer) {
  const AudioDriverScope driver("dummy");
  engine::log::SetConsole(false);
  // The device and the cache start empty, so every clip is loaded under the driver settings made
  // here.
  engine::AudioDevice::Close();
  engine::AudioClip::ClearCache();
  engine::AudioDevice::SetDummyDriverAllowed(true);
  std::uintmax_t bytes = 0;
  std::vector<std::string> names(std::begin(kEffects), std::end(kEffects));
  names.emplace_back(kMusic);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    bytes += fs::file_size(ClipFile(name));
    const auto clip = engine::AudioClip::Load("Sounds/" + name);
    ASSERT_NE(clip, nullptr);
    // A clip holds a decoded chunk exactly when there is a device to play it on.
    EXPECT_EQ(clip->chunk() != nullptr, engine::AudioDevice::IsAudible());
  }
  // Without this line the comparison in the loop would also hold with no device and no chunks at
  // all.
  EXPECT_TRUE(engine::AudioDevice::IsAudible());
  // The limit of 4 MiB covers the effects and the music together.
  EXPECT_LT(bytes, 4u * 1024 * 1024);
  engine::AudioClip::ClearCache();
  engine::AudioDevice::Close();
  // Device, cache and log settings outlive the test, so they are put back for whatever runs next.
  engine::AudioDevice::SetDummyDriverAllowed(false);
  engine::log::SetConsole(true);
}

}  // namespace
