/*
 * Gives audio tests a known engine state and the files to play: SetUp prepares the static,
 * process-wide parts of the engine, and TearDown puts back what a test may have changed there. In
 * between, a test writes its own sound files into the temporary folder, loads them through the
 * engine, and checks the recorded plays or the captured log lines. A derived SetUp has to call
 * this one first, because it is what adds the temporary folder as a resource root.
 */
#pragma once
// A clean audio engine per test: SDL's dummy driver, no device tried yet, nothing cached,
// plays recorded, log captured, and a temporary resource folder in front for the test's own
// clips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../system/TempFolder.h"
#include "AudioDriverScope.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"
#include "support/EngineReset.h"

namespace audiotest {

class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    testsupport::ResetEngine();
    // Closing makes the next Open a fresh attempt under the driver now set; the outcome of an
    // earlier attempt would otherwise carry over.
    engine::AudioDevice::Close();
    engine::AudioClip::ClearCache();
    engine::Resources::ResetRoots();
    engine::Resources::AddRoot(folder.Path());
    engine::AudioPlayLog::SetRecording(true);
  }
  void TearDown() override {
    testsupport::ResetEngine();
    engine::AudioPlayLog::SetRecording(false);
    engine::AudioClip::ClearCache();
    engine::AudioDevice::Close();
    // SetUp does not touch these two switches, so the next test depends on them being put back
    // here.
    engine::AudioDevice::SetDummyDriverAllowed(false);
    engine::AudioDevice::SetEnabled(true);
    engine::Resources::ResetRoots();
    engine::log::SetCapture(false);
    engine::log::SetConsole(true);
  }

  // A mono 16-bit sine tone as Sounds/<name>.wav in the test's resource folder.
  void WriteTone(const std::string& name, float seconds, int rate = 22050) {
    // The cast cuts off a part frame: 4 s at 22050 Hz gives 88200 frames, or 176400 data bytes.
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i) {
      const double t = static_cast<double>(i) / rate;
      samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * t));
    }
    std::filesystem::create_directories(folder / "Sounds");
    std::ofstream out(folder / ("Sounds/" + name + ".wav"), std::ios::binary);
    const std::uint32_t dataBytes = frames * 2;
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of
    // data header, then the samples.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, at 2 bytes per mono frame: 22050 Hz gives 44100.
    Put32(out, static_cast<std::uint32_t>(rate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(dataBytes));
  }

  void WriteText(const std::string& relative, const std::string& text) {
    // An ofstream creates no directories, so the parent has to exist first.
    std::filesystem::create_directories((folder / relative).parent_path());
    std::ofstream(folder / relative, std::ios::binary) << text;
  }

  // Lines at `level` or above that contain `part`.
  static int LinesWith(const std::vector<engine::log::CapturedLine>& lines, const std::string& part,
                       engine::log::Level level = engine::log::Level::Info) {
    int count = 0;
    for (const auto& line : lines) {
      if (line.level >= level && line.text.find(part) != std::string::npos) ++count;
    }
    return count;
  }

  // Built with the fixture object, so the variable is set before SetUp runs, and put back after
  // TearDown has closed the device.
  AudioDriverScope driver{"dummy"};
  TempFolder folder;

 private:
  // WAV numbers are little-endian, so the low byte goes first whatever the host's order: 0x1234 is
  // written as 34 12. Put32 does the same with its halves.
  static void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
  }
  static void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
  }
};

}  // namespace audiotest
