// Images, shapes, blending and brightness, checked on the pixels read back
// from the headless back buffer.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <set>

#include "KitInternal.hpp"
#include "kit/KitFixture.hpp"

using namespace DxLib;
namespace Hooks = DxLib::Test;
using kit_test::KitTest;
using kit_test::Picture;
using kit_test::Pixel;
using kit_test::Rgba;

namespace {

// Opaque colours as ReadPixel returns them; the back buffer starts black, so kBlack is also the
// untouched screen.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Compares the colour channels within tolerance and ignores alpha, for blends where rounding may
// move a channel by a step or two.
bool Near(Rgba a, Rgba b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A picture saved to a temporary file and loaded by the kit.
int LoadPicture(const std::string& name, const Picture& picture) {
  // The file goes to a per-process temporary path; the result is LoadGraph's handle, -1 on
  // failure.
  const std::string path = kit_test::TempPath(name);
  kit_test::WritePng(path, picture);
  return LoadGraph(path.c_str());
}

// Reads u8 text as plain chars for gtest messages and path building.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

}  // namespace

TEST_F(KitTest, TheGamesTenImagesLoadAndDrawAsTheirFilesSay) {
  // The test needs the art drawn into image/ beside the tests; without it the test is skipped, not
  // failed.
  if (!std::filesystem::exists("image")) GTEST_SKIP() << "image/ has not been drawn in this build folder";
  // Each file by the same name in both encodings: LoadGraph gets the narrow text, ReadPng the
  // UTF-8 path, and the two must describe the same picture.
  struct GameImage {
    const char* shiftJis;   // as the game passes it
    const char8_t* utf8;    // as it lies on disk
  };
  const GameImage images[] = {
      {"image/プロペット大好き人間.png", u8"image/プロペット大好き人間.png"},
      {"image/タイトルロゴ.png", u8"image/タイトルロゴ.png"},
      {"image/プロペット・グランデ.png", u8"image/プロペット・グランデ.png"},
      {"image/プロペット・カーソル大.png", u8"image/プロペット・カーソル大.png"},
      {"image/プロペット・カーソル.png", u8"image/プロペット・カーソル.png"},
      {"image/プロペット（その１）.png", u8"image/プロペット（その１）.png"},
      {"image/プロペット（その２）.png", u8"image/プロペット（その２）.png"},
      {"image/プロペット（その３）.png", u8"image/プロペット（その３）.png"},
      {"image/プロペット（その４）.png", u8"image/プロペット（その４）.png"},
      {"image/ゾルベット.png", u8"image/ゾルベット.png"},
  };
  std::set<int> handles;
  std::vector<int> loaded;
  int x = 0;
  for (const GameImage& image : images) {
    SCOPED_TRACE(Utf8(image.utf8));
    const int handle = LoadGraph(image.shiftJis);
    ASSERT_GE(handle, 1);
    // Every load must give a new handle; a reused one would draw another picture.
    EXPECT_TRUE(handles.insert(handle).second) << "handle reused";
    loaded.push_back(handle);
    const Picture file = kit_test::ReadPng(Utf8(image.utf8));
    int width = 0, height = 0;
    ASSERT_EQ(GetGraphSize(handle, &width, &height), 0);
    EXPECT_EQ(width, file.width);
    EXPECT_EQ(height, file.height);

    // Drawn on black at its own size, every fully opaque pixel of the file
    // shows as it is and every fully transparent one leaves the black.
    ASSERT_EQ(ClearDrawScreen(), 0);
    // Shifting left by 37 per image, wrapped at 400, puts each image at a different spot, so a
    // draw that ignored its position would fail.
    const int left = x % 400, top = 20;
    x += 37;
    ASSERT_EQ(DrawGraph(left, top, handle, TRUE), 0);
    const Hooks::Frame frame = Hooks::ReadFrame();
    int checked = 0;
    // Every third pixel in both directions is checked, and only those inside the 999 by 639
    // screen; the rest are clipped.
    for (int py = 0; py < file.height && top + py < kit_test::kHeight; py += 3) {
      for (int px = 0; px < file.width && left + px < kit_test::kWidth; px += 3) {
        const Rgba source = file.pixels[static_cast<std::size_t>(py) * file.width + px];
        const Rgba shown = frame.At(left + px, top + py);
        // Partly transparent pixels are skipped: only fully opaque and fully transparent ones have
        // an exact expected colour.
        if (source.a == 255) {
          ASSERT_EQ(shown, (Rgba{source.r, source.g, source.b, 255})) << "at " << px << "," << py;
          ++checked;
        } else if (source.a == 0) {
          ASSERT_EQ(shown, kBlack) << "at " << px << "," << py;
        }
      }
    }
    // At least one opaque pixel must have been compared, or the loop would pass an empty picture.
    EXPECT_GT(checked, 0) << "no opaque pixel";
  }

  // The sizes the screens are laid out for.
  ASSERT_EQ(loaded.size(), 10u);
  int w = 0, h = 0;
  // loaded[5] is the first piece, drawn at 50 by 50; loaded[1] is the title logo at 500 by 200;
  // loaded[0] must fit in 400 by 290.
  GetGraphSize(loaded[5], &w, &h);
  EXPECT_EQ(w, 50);
  EXPECT_EQ(h, 50);
  GetGraphSize(loaded[1], &w, &h);
  EXPECT_EQ(w, 500);
  EXPECT_EQ(h, 200);
  GetGraphSize(loaded[0], &w, &h);
  EXPECT_LE(w, 400);
  EXPECT_LE(h, 290);
}

TEST_F(KitTest, ImagesKeepTheirAlphaAndFollowBlendAndBrightness) {
  Picture picture(4, 2, kRed);
  picture.At(3, 0) = Rgba{0, 255, 0, 0};    // transparent
  picture.At(3, 1) = Rgba{0, 255, 0, 128};  // half covering
  const int handle = LoadPicture("alpha.png", picture);
  ASSERT_GE(handle, 1);

  // A blue box under the image shows what transparency lets through.
  ASSERT_EQ(DrawBox(0, 0, 100, 100, GetColor(0, 0, 255), TRUE), 0);
  ASSERT_EQ(DrawGraph(10, 10, handle, TRUE), 0);
  EXPECT_EQ(Pixel(10, 10), kRed);
  EXPECT_EQ(Pixel(13, 10), kBlue);
  // Alpha 128 of 255 mixes green over blue: green 255 * 128 / 255 = 128, blue 255 * 127 / 255 =
  // 127, within 2 for rounding.
  EXPECT_TRUE(Near(Pixel(13, 11), Rgba{0, 128, 127, 255}, 2)) << ::testing::PrintToString(Pixel(13, 11));
  EXPECT_EQ(Pixel(14, 10), kBlue) << "right edge exclusive";

  // Without transparency the file's colour shows whatever its alpha.
  ASSERT_EQ(DrawGraph(10, 20, handle, FALSE), 0);
  // With the transparency flag FALSE the transparent pixel shows fully green.
  EXPECT_EQ(Pixel(13, 20), (Rgba{0, 255, 0, 255}));

  // Alpha blending at 128 over blue, then brightness on a later draw.
  ASSERT_EQ(SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128), 0);
  ASSERT_EQ(DrawGraph(10, 30, handle, TRUE), 0);
  // Blend 128 scales the image's own alpha: opaque red over blue gives 128 red and 127 blue, and
  // the transparent pixel still leaves blue.
  EXPECT_TRUE(Near(Pixel(10, 30), Rgba{128, 0, 127, 255}, 2)) << ::testing::PrintToString(Pixel(10, 30));
  EXPECT_EQ(Pixel(13, 30), kBlue);
  // Blending is set back off so the later draws are opaque.
  ASSERT_EQ(SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 128), 0);

  Picture white(2, 2, kWhite);
  const int whiteHandle = LoadPicture("white.png", white);
  ASSERT_EQ(SetDrawBright(200, 100, 0), 0);
  ASSERT_EQ(DrawGraph(10, 40, whiteHandle, TRUE), 0);
  // Brightness multiplies each image channel by value / 255, so white becomes 200, 100, 0.
  EXPECT_TRUE(Near(Pixel(10, 40), Rgba{200, 100, 0, 255}, 1)) << ::testing::PrintToString(Pixel(10, 40));
  // Brightness is for images: a box keeps its colour.
  ASSERT_EQ(DrawBox(20, 40, 22, 42, GetColor(255, 255, 255), TRUE), 0);
  EXPECT_EQ(Pixel(20, 40), kWhite);
  // Full brightness restores the image's own colours.
  ASSERT_EQ(SetDrawBright(255, 255, 255), 0);
  ASSERT_EQ(DrawGraph(10, 50, whiteHandle, TRUE), 0);
  EXPECT_EQ(Pixel(10, 50), kWhite);
}

TEST_F(KitTest, RectanglesHaveExclusiveRightAndBottomEdges) {
  const unsigned int white = GetColor(255, 255, 255);
  // DrawBox(10, 10, 20, 15) fills x 10..19 and y 10..14, so the pixels at x 20 and y 15 stay
  // black.
  ASSERT_EQ(DrawBox(10, 10, 20, 15, white, TRUE), 0);
  EXPECT_EQ(Pixel(10, 10), kWhite);
  EXPECT_EQ(Pixel(19, 14), kWhite);
  EXPECT_EQ(Pixel(20, 14), kBlack);
  EXPECT_EQ(Pixel(19, 15), kBlack);
  EXPECT_EQ(Pixel(9, 10), kBlack);

  // An outline is one pixel on the inside of the same rectangle.
  ASSERT_EQ(DrawBox(30, 30, 40, 40, white, FALSE), 0);
  // The outline of 30..40 runs along x 30 and 39 and y 30 and 39; the inside and x 40 stay black.
  EXPECT_EQ(Pixel(30, 30), kWhite);
  EXPECT_EQ(Pixel(39, 39), kWhite);
  EXPECT_EQ(Pixel(39, 35), kWhite);
  EXPECT_EQ(Pixel(35, 31), kBlack);
  EXPECT_EQ(Pixel(40, 35), kBlack);

  // A piece's cell of c pixels drawn from (x, y - c) to (x + c + 1, y + 1)
  // covers c + 1 by c + 1 pixels.
  const int c = 6, x = 100, y = 100;
  const int handle = LoadPicture("cell.png", Picture(3, 3, kRed));
  // With c = 6 the corners span x 100..107 and y 94..101 with the far edges exclusive, 7 by 7
  // pixels, so 49 turn red; the scan's 2-pixel margin would catch any overflow.
  ASSERT_EQ(DrawExtendGraph(x, y - c, x + c + 1, y + 1, handle, TRUE), 0);
  const Hooks::Frame frame = Hooks::ReadFrame();
  int covered = 0;
  for (int py = y - c - 2; py <= y + 2; ++py) {
    for (int px = x - 2; px <= x + c + 2; ++px) covered += frame.At(px, py) == kRed;
  }
  EXPECT_EQ(covered, (c + 1) * (c + 1));
  EXPECT_EQ(frame.At(x, y - c), kRed);
  EXPECT_EQ(frame.At(x + c, y), kRed);
}

TEST_F(KitTest, ColourZeroDrawsNothingButBlackDoes) {
  // GetColor gives black a non-zero code distinct from near-black, and clamps each channel to
  // 0..255.
  EXPECT_NE(GetColor(0, 0, 0), 0u);
  EXPECT_NE(GetColor(0, 0, 0), GetColor(0, 0, 1));
  EXPECT_EQ(GetColor(300, -5, 128), GetColor(255, 0, 128));
  ASSERT_EQ(DrawBox(0, 0, 50, 50, GetColor(255, 255, 255), TRUE), 0);
  // Drawing with colour 0 succeeds but leaves the white under it, for boxes and triangles alike.
  EXPECT_EQ(DrawBox(0, 0, 10, 10, 0, TRUE), 0);
  EXPECT_EQ(DrawTriangle(0, 0, 10, 0, 0, 10, 0, TRUE), 0);
  EXPECT_EQ(Pixel(2, 2), kWhite);
  ASSERT_EQ(DrawBox(0, 0, 10, 10, GetColor(0, 0, 0), TRUE), 0);
  EXPECT_EQ(Pixel(2, 2), kBlack);
}

TEST_F(KitTest, TrianglesAndTranslucentBoxes) {
  // The filled triangle covers (110, 110) but not (190, 190), which lies past the edge from (200,
  // 100) to (100, 200).
  ASSERT_EQ(DrawTriangle(100, 100, 200, 100, 100, 200, GetColor(0, 255, 0), TRUE), 0);
  EXPECT_EQ(Pixel(110, 110), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(190, 190), kBlack);
  ASSERT_EQ(DrawTriangle(300, 100, 400, 100, 300, 200, GetColor(0, 255, 0), FALSE), 0);
  EXPECT_EQ(Pixel(350, 100), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(320, 120), kBlack) << "an outline leaves the inside";

  // The pause box: black at 100 over white, then blending back off.
  ASSERT_EQ(DrawBox(500, 100, 600, 200, GetColor(255, 255, 255), TRUE), 0);
  ASSERT_EQ(SetDrawBlendMode(DX_BLENDMODE_ALPHA, 100), 0);
  ASSERT_EQ(DrawBox(500, 100, 550, 200, GetColor(0, 0, 0), TRUE), 0);
  ASSERT_EQ(DrawTriangle(550, 100, 600, 100, 550, 150, GetColor(0, 0, 0), TRUE), 0);
  ASSERT_EQ(SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 100), 0);
  // Black at alpha 100 over white leaves 255 * (255 - 100) / 255 = 155 in each channel, for the
  // triangle as for the box.
  EXPECT_TRUE(Near(Pixel(520, 150), Rgba{155, 155, 155, 255}, 2)) << ::testing::PrintToString(Pixel(520, 150));
  EXPECT_TRUE(Near(Pixel(555, 105), Rgba{155, 155, 155, 255}, 2)) << ::testing::PrintToString(Pixel(555, 105));
  EXPECT_EQ(Pixel(590, 190), kWhite);
  // A translucent outline blends each pixel once, corners included.
  ASSERT_EQ(SetDrawBlendMode(DX_BLENDMODE_ALPHA, 100), 0);
  ASSERT_EQ(DrawBox(560, 160, 580, 180, GetColor(0, 0, 0), FALSE), 0);
  // A corner blended by two edges would come out darker than a pixel mid-edge.
  EXPECT_EQ(Pixel(560, 160), Pixel(570, 160));
  EXPECT_EQ(Pixel(579, 179), Pixel(579, 170));
  EXPECT_EQ(SetDrawBlendMode(7, 0), -1) << "only no blending and alpha blending";
}

TEST_F(KitTest, ScalingNearestOrBilinearMirroringAndClipping) {
  // A 2 by 1 picture, black then white, stretched to 40 by 4.
  Picture stripes(2, 1, kBlack);
  stripes.At(1, 0) = kWhite;
  const int handle = LoadPicture("stripes.png", stripes);
  ASSERT_GE(handle, 1);

  ASSERT_EQ(SetDrawMode(DX_DRAWMODE_NEAREST), 0);
  ASSERT_EQ(DrawExtendGraph(0, 0, 40, 4, handle, TRUE), 0);
  ASSERT_EQ(SetDrawMode(DX_DRAWMODE_BILINEAR), 0);
  ASSERT_EQ(DrawExtendGraphF(0.0f, 10.0f, 40.0f, 14.0f, handle, TRUE), 0);
  ASSERT_EQ(SetDrawMode(DX_DRAWMODE_NEAREST), 0);
  int nearestGreys = 0, bilinearGreys = 0;
  for (int x = 0; x < 40; ++x) {
    const Rgba n = Pixel(x, 1), b = Pixel(x, 11);
    // Nearest sampling gives only pure black or white; bilinear gives greys where the two halves
    // meet.
    nearestGreys += n.r != 0 && n.r != 255;
    bilinearGreys += b.r != 0 && b.r != 255;
  }
  EXPECT_EQ(nearestGreys, 0);
  EXPECT_GT(bilinearGreys, 4);
  // In the nearest draw the left half is black and the right half white.
  EXPECT_EQ(Pixel(5, 1), kBlack);
  EXPECT_EQ(Pixel(35, 1), kWhite);

  // Right-to-left corners draw the image mirrored.
  ASSERT_EQ(DrawExtendGraph(40, 20, 0, 24, handle, TRUE), 0);
  EXPECT_EQ(Pixel(5, 21), kWhite);
  EXPECT_EQ(Pixel(35, 21), kBlack);

  // Off the screen's edges: clipped, no failure.
  const int red = LoadPicture("red.png", Picture(10, 10, kRed));
  // Drawn from (-5, -5) the 10 by 10 picture covers 0..4 on screen, so (4, 4) is red; the draw at
  // the far corner reaches the last pixel.
  EXPECT_EQ(DrawGraph(-5, -5, red, TRUE), 0);
  EXPECT_EQ(DrawGraph(kit_test::kWidth - 3, kit_test::kHeight - 3, red, TRUE), 0);
  EXPECT_EQ(DrawGraph(5000, -5000, red, TRUE), 0);
  EXPECT_EQ(DrawBox(-100, -100, 5000, -50, GetColor(9, 9, 9), TRUE), 0);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN and infinite corners return 0 like any other clipped draw.
  EXPECT_EQ(DrawExtendGraphF(nan, 0.0f, 10.0f, 10.0f, red, TRUE), 0);
  EXPECT_EQ(DrawExtendGraphF(0.0f, 0.0f, std::numeric_limits<float>::infinity(), 10.0f, red, TRUE), 0);
  EXPECT_EQ(Pixel(4, 4), kRed);
  EXPECT_EQ(Pixel(kit_test::kWidth - 1, kit_test::kHeight - 1), kRed);

  // Clearing part of the screen, then all of it.
  const RECT part{0, 0, 2, 2};
  // Clearing the 0..2 corner blacks (1, 1) while (3, 3) keeps its red.
  ASSERT_EQ(ClearDrawScreen(&part), 0);
  EXPECT_EQ(Pixel(1, 1), kBlack);
  EXPECT_EQ(Pixel(3, 3), kRed);
  ASSERT_EQ(ClearDrawScreen(), 0);
  EXPECT_EQ(Pixel(3, 3), kBlack);
}

TEST_F(KitTest, BadImagesAndHandlesFailWithoutDrawing) {
  // A valid picture whose bytes we damage.
  const std::string good = kit_test::TempPath("good.png");
  kit_test::WritePng(good, Picture(64, 64, kRed));
  const std::vector<char> bytes = kit_test::ReadBytes(good);
  ASSERT_GT(bytes.size(), 60u);

  const std::string truncated = kit_test::TempPath("truncated.png");
  // The first half of the file: a PNG cut short.
  kit_test::WriteBytes(truncated, std::vector<char>(bytes.begin(), bytes.begin() + bytes.size() / 2));
  const std::string notPng = kit_test::TempPath("not.png");
  kit_test::WriteBytes(notPng, std::vector<char>{'h', 'e', 'l', 'l', 'o', '\n'});
  const std::string corrupt = kit_test::TempPath("corrupt.png");
  std::vector<char> damaged = bytes;
  // XOR with 0x5A garbles every byte between the first 40 and the last 12, which stay as they
  // were.
  for (std::size_t i = 40; i < damaged.size() - 12; ++i) damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
  kit_test::WriteBytes(corrupt, damaged);
  // A header that claims 100000 by 100000 pixels (with a correct checksum).
  const std::string huge = kit_test::TempPath("huge.png");
  {
    // The 8-byte signature and the IHDR chunk: 4 length, 4 type, 13 data and 4 CRC bytes, 33 in
    // all.
    std::vector<char> header(bytes.begin(), bytes.begin() + 33);  // signature and IHDR
    for (int at : {16, 20}) {
      // Width at offset 16 and height at 20 are written big-endian.
      header[at] = 0, header[at + 1] = 0x01, header[at + 2] = static_cast<char>(0x86), header[at + 3] = static_cast<char>(0xA0);
    }
    std::uint32_t crc = 0xFFFFFFFFu;
    // The CRC-32 PNG uses, bit by bit over the chunk type and data in bytes 12 to 28: reflected
    // polynomial 0xEDB88320, starting and ending with all ones.
    for (int i = 12; i < 29; ++i) {
      crc ^= static_cast<unsigned char>(header[i]);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    // The checksum goes big-endian into bytes 29 to 32, then the rest of the good file follows
    // unchanged.
    for (int k = 0; k < 4; ++k) header[29 + k] = static_cast<char>(crc >> (24 - 8 * k));
    header.insert(header.end(), bytes.begin() + 33, bytes.end());
    kit_test::WriteBytes(huge, header);
  }

  EXPECT_GE(LoadGraph(good.c_str()), 1);
  for (const std::string& path : {truncated, notPng, corrupt, huge, kit_test::TempPath("missing.png")}) {
    // Each damaged or missing file gets -1 instead of a handle.
    EXPECT_EQ(LoadGraph(path.c_str()), -1) << path;
  }
  EXPECT_EQ(LoadGraph(""), -1);
  EXPECT_EQ(LoadGraph(nullptr), -1);
  EXPECT_EQ(LoadGraph(testing::TempDir().c_str()), -1) << "a folder";

  ASSERT_EQ(DrawBox(0, 0, 100, 100, GetColor(0, 0, 255), TRUE), 0);
  // Negative, zero and never-issued handles fail every call that takes one; GetGraphSize writes
  // nothing on failure, and nothing is drawn.
  for (int handle : {-1, 0, 99999}) {
    EXPECT_EQ(DrawGraph(10, 10, handle, TRUE), -1);
    EXPECT_EQ(DrawExtendGraph(10, 10, 50, 50, handle, TRUE), -1);
    EXPECT_EQ(DrawExtendGraphF(10, 10, 50, 50, handle, TRUE), -1);
    int w = 7;
    EXPECT_EQ(GetGraphSize(handle, &w, nullptr), -1);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(GetMovieStateToGraph(handle), -1);
    EXPECT_EQ(PlayMovieToGraph(handle), -1);
  }
  EXPECT_EQ(Pixel(20, 20), kBlue);
}

// Only regular files are read. Anything else fails as a missing file does,
// at once: a FIFO without a writer would otherwise block the game for good.
TEST_F(KitTest, OnlyRegularFilesAreRead) {
  namespace fs = std::filesystem;
  const fs::path dir = kit_test::TempPath("special");
  // Removing first clears what an earlier run that stopped midway left, so create_directories
  // reports a new folder.
  fs::remove_all(dir);
  ASSERT_TRUE(fs::create_directories(dir));
  kit_test::WritePng((dir / "picture.png").string(), Picture(2, 2, kRed));
  ASSERT_EQ(mkfifo((dir / "fifo.png").c_str(), 0600), 0);
  fs::create_symlink(dir / "fifo.png", dir / "to-fifo.png");
  fs::create_symlink(dir / "picture.png", dir / "to-picture.png");
  fs::create_directory(dir / "folder.png");

  EXPECT_GE(LoadGraph((dir / "to-picture.png").c_str()), 1) << "a link to a picture is that picture";
  for (const char* path : {"fifo.png", "to-fifo.png", "folder.png"}) {
    EXPECT_EQ(LoadGraph((dir / path).c_str()), -1) << path;
  }
  EXPECT_EQ(LoadGraph("/dev/null"), -1) << "a device";
  fs::remove_all(dir);
}

// A relative path names a file in the data folders, never in the current
// folder: by default the program's own folder (image/ is beside the tests
// as beside the game) and then the installed data folder.
TEST_F(KitTest, RelativePathsAreLookedUpInTheDataFoldersWhateverTheCurrentFolder) {
  namespace fs = std::filesystem;
  const fs::path here = fs::current_path();
  const fs::path dir = kit_test::TempPath("folders");
  fs::remove_all(dir);
  // Two data folders, each with image/: both.png differs in size by folder, second.png lies only
  // in the second, and the first's fifo-first.png is a FIFO.
  ASSERT_TRUE(fs::create_directories(dir / "first/image") && fs::create_directories(dir / "second/image"));
  kit_test::WritePng((dir / "first/image/both.png").string(), Picture(1, 1, kRed));
  kit_test::WritePng((dir / "second/image/both.png").string(), Picture(2, 2, kRed));
  kit_test::WritePng((dir / "second/image/second.png").string(), Picture(3, 3, kRed));
  ASSERT_EQ(mkfifo((dir / "first/image/fifo-first.png").c_str(), 0600), 0);
  kit_test::WritePng((dir / "second/image/fifo-first.png").string(), Picture(4, 4, kRed));
  kit_test::WritePng((dir / "here.png").string(), Picture(5, 5, kRed));

  // All loads run with dir as the current folder and no ASSERT between, so the current folder is
  // always restored before any check runs.
  fs::current_path(dir);
  // Before SetDataFolders, the default folder beside the program still finds the game image, and
  // here.png in the current folder is not looked at.
  const int game = LoadGraph("image/プロペット（その１）.png");
  const int inCurrentFolder = LoadGraph("here.png");
  // The second folder is given with a trailing slash, the first without; both forms are accepted.
  Hooks::SetDataFolders(std::vector<std::string>{(dir / "first").string(), (dir / "second/").string()});
  const int both = LoadGraph("image/both.png");
  const int second = LoadGraph("image/second.png");
  const int fifoFirst = LoadGraph("image/fifo-first.png");
  const int absolute = LoadGraph((dir / "here.png").c_str());
  fs::current_path(here);

  EXPECT_GE(game, 1) << "the game's image beside the program";
  EXPECT_EQ(inCurrentFolder, -1);
  const auto width = [](int handle) {
    int w = -1;
    GetGraphSize(handle, &w, nullptr);
    return w;
  };
  EXPECT_EQ(width(both), 1) << "the first folder that has the file";
  EXPECT_EQ(width(second), 3);
  EXPECT_EQ(width(fifoFirst), 4) << "a FIFO counts as no file";
  EXPECT_EQ(width(absolute), 5) << "an absolute path is taken as it is";
  fs::remove_all(dir);
}

// An image that cannot be read is named on standard error, in UTF-8, with
// the folders it was looked for in, or with the file that is no picture.
TEST_F(KitTest, AnImageThatCannotBeReadIsNamedWithWhereItWasLookedFor) {
  namespace fs = std::filesystem;
  const fs::path dir = kit_test::TempPath("unreadable");
  fs::remove_all(dir);
  ASSERT_TRUE(fs::create_directories(dir / "second/image"));
  kit_test::WriteBytes((dir / "second/image/text.png").string(), std::vector<char>{'h', 'i', '\n'});
  // second ends in a slash, so second + "image/text.png" is the path the kit prints.
  const std::string first = (dir / "first").string(), second = (dir / "second/").string();
  Hooks::SetDataFolders(std::vector<std::string>{first, second});

  // The first folder is never created, so a missing file is looked for in both; a file found but
  // unreadable is named alone; an absolute path lists no folders.
  const struct {
    std::string path;     // as the game passes it
    std::string message;  // what standard error gets
  } cases[] = {
      {"image/ない.png",
       "LoadGraph: no readable file " + Utf8(u8"image/ない.png") + " in " + first + " nor in " + second + "\n"},
      {"image/text.png", "LoadGraph: " + second + "image/text.png is no PNG image that can be read\n"},
      {(dir / "none.png").string(), "LoadGraph: no readable file " + (dir / "none.png").string() + "\n"},
  };
  for (const auto& c : cases) {
    // Standard error is captured per call so each message is compared alone, newline included.
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadGraph(c.path.c_str()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
  }
  fs::remove_all(dir);
}

TEST_F(KitTest, ShiftJisPathsAndStillImagesAsMovies) {
  // The file is written under its UTF-8 name.
  const std::string utf8 = kit_test::TempPath(reinterpret_cast<const char*>(u8"プロペット（その１）.png"));
  kit_test::WritePng(utf8, Picture(5, 3, kRed));
  // The same path with its file name in Shift-JIS, as the game passes it.
  const std::string shiftJis = kit_test::TempPath("プロペット（その１）.png");
  // The narrow literal is Shift-JIS in this build, so the two strings differ although they name
  // the same file.
  ASSERT_NE(shiftJis, utf8);
  const int handle = LoadGraph(shiftJis.c_str());
  ASSERT_GE(handle, 1);
  int w = 0, h = 0;
  ASSERT_EQ(GetGraphSize(handle, &w, &h), 0);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 3);
  // The opening asks a still picture to play; nothing happens and it draws.
  EXPECT_EQ(GetMovieStateToGraph(handle), 0);
  EXPECT_EQ(PlayMovieToGraph(handle, DX_MOVIEPLAYTYPE_NORMAL, FALSE), 0);
  EXPECT_EQ(DrawGraph(0, 0, handle, TRUE), 0);
  EXPECT_EQ(Pixel(4, 2), kRed);
}

TEST_F(KitTest, HandlesAreNeverReusedAcrossSessions) {
  // Handles count up: the second load gets a larger number than the first.
  const int first = LoadPicture("first.png", Picture(2, 2, kRed));
  const int second = LoadPicture("second.png", Picture(2, 2, kRed));
  ASSERT_GE(first, 1);
  EXPECT_GT(second, first);
  ASSERT_EQ(DxLib_End(), 0);
  ASSERT_EQ(DxLib_Init(), 0);
  // After DxLib_End and a new DxLib_Init, old handles fail and new ones keep counting up from the
  // last session.
  EXPECT_EQ(DrawGraph(0, 0, first, TRUE), -1) << "a handle of the last session";
  const int third = LoadPicture("third.png", Picture(2, 2, kRed));
  EXPECT_GT(third, second);
  EXPECT_EQ(DrawGraph(0, 0, third, TRUE), 0);
}

TEST_F(KitTest, RecorderKeepsCallsWithTheirDrawState) {
  const int handle = LoadPicture("rec.png", Picture(2, 2, kRed));
  // Between SetRecording(true) and false each drawing call is kept with its arguments, result and
  // the draw state in force; GetColor is not among them, so five calls remain.
  Hooks::SetRecording(true);
  DrawBox(1, 2, 3, 4, GetColor(0, 0, 0), TRUE);
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 77);
  SetDrawBright(10, 20, 30);
  DrawExtendGraph(5, 6, 7, 8, handle, TRUE);
  DrawGraph(9, 9, -1, TRUE);
  Hooks::SetRecording(false);
  DrawBox(0, 0, 1, 1, GetColor(1, 1, 1), TRUE);

  const auto& calls = Hooks::RecordedCalls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].function, "DrawBox");
  // Arguments are stored as doubles, the colour as its code and TRUE as 1; blend mode 0 is no
  // blending.
  EXPECT_EQ(calls[0].args, (std::vector<double>{1, 2, 3, 4, double(GetColor(0, 0, 0)), 1}));
  EXPECT_EQ(calls[0].blendMode, 0);
  EXPECT_EQ(calls[1].function, "SetDrawBlendMode");
  EXPECT_EQ(calls[3].function, "DrawExtendGraph");
  EXPECT_EQ(calls[3].args, (std::vector<double>{5, 6, 7, 8, double(handle), 1}));
  // DrawExtendGraph was recorded with the blend and brightness set by the two calls before it.
  EXPECT_EQ(calls[3].blendMode, DX_BLENDMODE_ALPHA);
  EXPECT_EQ(calls[3].blendParam, 77);
  EXPECT_EQ(calls[3].brightRed, 10);
  EXPECT_EQ(calls[3].brightGreen, 20);
  EXPECT_EQ(calls[3].brightBlue, 30);
  EXPECT_EQ(calls[3].result, 0);
  // The draw with handle -1 is kept too, with its failing result.
  EXPECT_EQ(calls[4].result, -1);
  // TakeRecordedCalls hands over the record and empties it.
  EXPECT_EQ(Hooks::TakeRecordedCalls().size(), 5u);
  EXPECT_TRUE(Hooks::RecordedCalls().empty());
}

// A frame drawn from a full clear with the very calls of the frame the window
// shows (arguments, draw state, texts) is the same picture: the window is not
// given it again, unless it lost its picture meanwhile.
TEST_F(KitTest, AFrameLikeTheOneShownIsNotShownAgain) {
  const int handle = LoadPicture("shown.png", Picture(2, 2, kRed));
  // Each frame clears, draws the image at x, a black box at the given blend and a text; paused is
  // the reference frame.
  const auto draw = [handle](int x, int blend, const char* text) {
    ClearDrawScreen();
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawExtendGraph(x, 10, x + 20, 30, handle, TRUE);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, blend);
    DrawBox(0, 0, 100, 100, GetColor(0, 0, 0), TRUE);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawString(10, 50, text, GetColor(255, 255, 255));
  };
  const auto paused = [&draw] { draw(10, 100, "一時停止中です。"); };
  // Pushes a window-exposed event for the kit's window and lets ProcessMessage handle it, as when
  // the window's content was lost.
  const auto expose = [] {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    event.window.windowID = SDL_GetWindowID(Internal::Window());
    SDL_PushEvent(&event);
    ProcessMessage();
  };
  const RECT corner{0, 0, 5, 5};
  const struct {
    const char* what;
    std::function<void()> frame;
    bool shown;
  } steps[] = {
      {"the first frame", paused, true},
      {"the same", paused, false},
      {"the same again", paused, false},
      {"nothing drawn over it", [] {}, false},
      {"an image moved", [&draw] { draw(11, 100, "一時停止中です。"); }, true},
      {"another blend", [&draw] { draw(11, 101, "一時停止中です。"); }, true},
      {"another text", [&draw] { draw(11, 101, "一時停止中でした。"); }, true},
      {"back to the paused frame", paused, true},
      {"drawn over without a clear", [] { DrawBox(0, 0, 5, 5, GetColor(1, 2, 3), TRUE); }, true},
      {"the paused frame from a clear", paused, true},
      {"a part cleared", [&] { paused(); ClearDrawScreen(&corner); }, true},
      {"and so again", [&] { paused(); ClearDrawScreen(&corner); }, false},
      {"the window exposed", [&] { expose(); paused(); }, true},
      {"the quit question",
       [&] {
         Hooks::PushQuestionKey(KEY_INPUT_N);
         // The question box answered with the queued N key returns IDNO; afterwards the same
         // paused frame is shown again.
         EXPECT_EQ(MessageBoxA(GetMainWindowHandle(), "Tarvelleを終了しますか？", "Tarvelle", MB_YESNO), IDNO);
         paused();
       },
       true},
  };
  for (const auto& step : steps) {
    const long before = Hooks::ShownFrames();
    step.frame();
    ASSERT_EQ(ScreenFlip(), 0);
    EXPECT_EQ(Hooks::ShownFrames() - before, step.shown ? 1 : 0) << step.what;
  }
  // The image's red under black at 100 of 255 gives 255 * 155 / 255 = 155.
  EXPECT_EQ(Pixel(15, 20), (Rgba{155, 0, 0, 255})) << "the back buffer holds the frame all the same";
}

TEST_F(KitTest, FrameSavesAsPng) {
  ASSERT_EQ(DrawBox(0, 0, 3, 3, GetColor(255, 0, 0), TRUE), 0);
  const std::string path = kit_test::TempPath("frame.png");
  // The saved file is the whole 999 by 639 screen; the 3 by 3 box stops short of (3, 3).
  ASSERT_TRUE(Hooks::SaveFramePng(path));
  Picture saved = kit_test::ReadPng(path);
  ASSERT_EQ(saved.width, kit_test::kWidth);
  ASSERT_EQ(saved.height, kit_test::kHeight);
  EXPECT_EQ(saved.At(2, 2), kRed);
  EXPECT_EQ(saved.At(3, 3), kBlack);
  // Saving into a folder that is not there returns false; out-of-range reads give no value.
  EXPECT_FALSE(Hooks::SaveFramePng("/nonexistent-folder/frame.png"));
  EXPECT_FALSE(Hooks::ReadPixel(-1, 0).has_value());
  EXPECT_FALSE(Hooks::ReadPixel(kit_test::kWidth, 0).has_value());
}

TEST(KitClosed, CallsBeforeInitAndAfterEndFailHarmlessly) {
  // This test has no fixture: it resets the kit itself so no earlier session is open.
  Hooks::Reset();
  // On a closed kit every call fails or returns its neutral value, and the test hooks read
  // nothing.
  const auto expectClosed = [] {
    EXPECT_EQ(ScreenFlip(), -1);
    EXPECT_EQ(ProcessMessage(), -1);
    EXPECT_EQ(ClearDrawScreen(), -1);
    EXPECT_EQ(LoadGraph("image/x.png"), -1);
    EXPECT_EQ(DrawBox(0, 0, 1, 1, GetColor(1, 1, 1), TRUE), -1);
    EXPECT_EQ(DrawTriangle(0, 0, 1, 1, 0, 1, GetColor(1, 1, 1), TRUE), -1);
    EXPECT_EQ(DrawGraph(0, 0, 1, TRUE), -1);
    EXPECT_EQ(SetDrawBlendMode(1, 1), -1);
    EXPECT_EQ(SetDrawBright(1, 1, 1), -1);
    EXPECT_EQ(SetDrawMode(1), -1);
    EXPECT_EQ(GetRand(5), -1);
    char keys[256];
    EXPECT_EQ(GetHitKeyStateAll(keys), -1);
    EXPECT_EQ(GetMouseInput(), 0);
    EXPECT_EQ(GetWindowUserCloseFlag(TRUE), 0);
    EXPECT_EQ(GetMainWindowHandle(), nullptr);
    EXPECT_EQ(DxLib_End(), -1);
    EXPECT_FALSE(Hooks::ReadPixel(0, 0).has_value());
    EXPECT_TRUE(Hooks::ReadFrame().pixels.empty());
    Hooks::ClickCloseButton();
  };
  expectClosed();
  Hooks::SetHeadless(true);
  ASSERT_EQ(DxLib_Init(), 0);
  // A second DxLib_Init on an open kit is refused.
  EXPECT_EQ(DxLib_Init(), -1) << "already open";
  ASSERT_EQ(DxLib_End(), 0);
  expectClosed();
  // Reset so the tests after it start from a closed kit.
  Hooks::Reset();
}
