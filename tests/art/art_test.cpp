// The images drawn by the art program at build time: every file the game
// asks for is there, decodes, has the size the screens draw it at, and the
// four piece colours can be told apart.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// The file names are UTF-8 on disk whatever the build's narrow character set.
std::string path(const char8_t* name) { return std::string("image/") + reinterpret_cast<const char*>(name); }

bool load(const std::string& file, Image& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

struct Expected {
  const char8_t* name;
  int width, height;
};

const Expected pieces[] = {
    {u8"プロペット（その１）.png", 50, 50}, {u8"プロペット（その２）.png", 50, 50},
    {u8"プロペット（その３）.png", 50, 50}, {u8"プロペット（その４）.png", 50, 50},
    {u8"ゾルベット.png", 50, 50},
};

const Expected others[] = {
    {u8"タイトルロゴ.png", 500, 200},          {u8"プロペット・グランデ.png", 200, 200},
    {u8"プロペット・カーソル大.png", 40, 40},  {u8"プロペット・カーソル.png", 30, 30},
    {u8"プロペット大好き人間.png", 400, 290},
};

// The mean colour of the opaque pixels: the body colour of a piece.
std::vector<double> mean_colour(const Image& image) {
  std::vector<double> sum(3, 0.0);
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y)[3] == 255) {
        for (int k = 0; k < 3; ++k) sum[k] += image.at(x, y)[k];
        ++count;
      }
  for (double& s : sum) s /= count > 0 ? count : 1;
  return sum;
}

TEST(Art, EveryImageDecodesAtTheSizeItIsDrawn) {
  std::vector<Expected> all(std::begin(pieces), std::end(pieces));
  all.insert(all.end(), std::begin(others), std::end(others));
  for (const Expected& e : all) {
    SCOPED_TRACE(path(e.name));
    Image image;
    ASSERT_TRUE(load(path(e.name), image));
    EXPECT_EQ(image.width, e.width);
    EXPECT_EQ(image.height, e.height);
  }
}

TEST(Art, PiecesAreRoundWithTransparentCornersAndOpaqueCentres) {
  for (const Expected& e : pieces) {
    SCOPED_TRACE(path(e.name));
    Image image;
    ASSERT_TRUE(load(path(e.name), image));
    for (int y : {0, e.height - 1})
      for (int x : {0, e.width - 1}) EXPECT_EQ(image.at(x, y)[3], 0) << x << "," << y;
    EXPECT_EQ(image.at(e.width / 2, e.height / 2)[3], 255);
  }
}

// How far a colour is from grey: the gap between its largest and smallest
// channel.
double saturation(const std::vector<double>& c) {
  return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
}

TEST(Art, TheFourColoursDifferClearlyAndTheObstacleIsGrey) {
  std::vector<std::vector<double>> means;
  for (const Expected& e : pieces) {
    Image image;
    ASSERT_TRUE(load(path(e.name), image));
    means.push_back(mean_colour(image));
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_GT(saturation(means[i]), 60.0) << "piece " << i;
    for (int j = i + 1; j < 4; ++j) {
      const double d = std::hypot(means[i][0] - means[j][0], means[i][1] - means[j][1], means[i][2] - means[j][2]);
      EXPECT_GT(d, 80.0) << "pieces " << i << " and " << j;
    }
  }
  EXPECT_LT(saturation(means[4]), 20.0);
}

}  // namespace
