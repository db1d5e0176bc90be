// A headless kit opened in the game's graphics mode, and small PNG files made
// on the spot, for the kit's own tests.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <ostream>
#include <unistd.h>
#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"

namespace DxLib::Test {
// Lets gtest print an Rgba in failure messages; being in the type's own namespace, it is found by
// argument-dependent lookup.
inline void PrintTo(const Rgba& c, std::ostream* os) {
  *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace DxLib::Test

namespace kit_test {

// The screen size every kit test opens, and the bounds the clipping and saving checks use.
inline constexpr int kWidth = 999;
inline constexpr int kHeight = 639;

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The kit's own handling of a hang-up is under test, whatever this
    // program was started with (nohup leaves it ignored).
    std::signal(SIGHUP, SIG_DFL);
    // Each test starts from a reset kit with no window and a fixed random seed, so results repeat;
    // mode and title are set before DxLib_Init opens the kit.
    DxLib::Test::Reset();
    DxLib::Test::SetHeadless(true);
    DxLib::Test::SetRandomSeed(12345u);
    ASSERT_EQ(DxLib::SetGraphMode(kWidth, kHeight, 32, 60), 0);
    ASSERT_EQ(DxLib::SetMainWindowText("Tarvelle"), 0);
    ASSERT_EQ(DxLib::DxLib_Init(), 0);
  }
  void TearDown() override {
    DxLib::DxLib_End();
    DxLib::Test::Reset();
  }
};

using Rgba = DxLib::Test::Rgba;

// Pixels row by row, straight alpha.
struct Picture {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;
  Picture(int w, int h, Rgba fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
  Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline std::string TempPath(const std::string& name) {
  // The process id in the name keeps test runs that share the temp folder from writing the same
  // file.
  return ::testing::TempDir() + "tarvelle_kit_" + std::to_string(::getpid()) + "_" + name;
}

inline void WritePng(const std::string& path, const Picture& picture) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(picture.width);
  png.height = static_cast<png_uint_32>(picture.height);
  png.format = PNG_FORMAT_RGBA;
  // The row stride of width * 4 bytes is RGBA without padding; an ASSERT here ends only this
  // function, not the calling test.
  ASSERT_NE(png_image_write_to_file(&png, path.c_str(), 0, picture.pixels.data(), picture.width * 4, nullptr), 0)
      << png.message;
}

inline Picture ReadPng(const std::string& path) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  // A file that cannot be read yields a 0 by 0 picture instead of failing.
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return Picture(0, 0, {});
  png.format = PNG_FORMAT_RGBA;
  Picture picture(static_cast<int>(png.width), static_cast<int>(png.height), {});
  if (png_image_finish_read(&png, nullptr, picture.pixels.data(), picture.width * 4, nullptr) == 0) {
    return Picture(0, 0, {});
  }
  return picture;
}

inline std::vector<char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// An off-screen or failed read returns a colour no check expects, so it fails the equality check
// rather than throwing.
inline Rgba Pixel(int x, int y) { return DxLib::Test::ReadPixel(x, y).value_or(Rgba{1, 2, 3, 4}); }

}  // namespace kit_test
