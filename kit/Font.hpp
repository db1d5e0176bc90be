// Fonts and glyphs of the kit: one Japanese face, found through fontconfig,
// opened by SDL2_ttf at each pixel size the game asks for, with the advances
// and rendered glyphs of every character cached per size. The glyphs of a
// size share a few large textures (pages), so that a line of text is drawn
// from one texture: a GL driver pays for every change of texture between
// draws, and software GL (Mesa's llvmpipe) pays much more once a frame
// draws from a few dozen textures.
//
// Main thread only, like the rest of the kit.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace DxLib::Internal {

// The font file of the Japanese face and its index inside the file.
struct FaceFile {
  std::string path;
  int index = 0;
};

// Finds the face through fontconfig, once per process. A face counts only if
// it covers kana and kanji; null when none does. The first failed lookup
// prints why on standard error.
const FaceFile* JapaneseFace();

// The text part of DxLib_Init: SDL2_ttf and the face. False (with the
// reason on standard error) when there is no usable Japanese face.
bool TextInit();
// The text part of DxLib_End: every font and glyph texture is released,
// which must happen before the renderer goes. Harmless when not started.
void TextEnd();

inline constexpr int kDefaultFontSize = 16;
// Sizes are kept to what a glyph texture can hold; the game uses 16 to 50.
inline constexpr int kMaxFontSize = 400;

// Unicode code points of a CP932 text of exactly `count` bytes, through the
// kit's one converter. Bytes that do not convert come out as whatever the
// converter substitutes; a text never yields more code points than bytes.
std::u32string CodePoints(const char* bytes, std::size_t count);

// A rendered glyph: a white anti-aliased image with its alpha, to be tinted
// by colour modulation, at `source` in `texture` (a page that other glyphs
// share). `texture` is null for a glyph with no ink (a space).
struct GlyphImage {
  SDL_Texture* texture = nullptr;
  SDL_Rect source{};
  int offsetX = 0;  // from the pen position to the image's left edge
  int width = 0;
  int height = 0;
};

// Glyph pages are this many pixels square, or larger for a font so big that
// a page of this side would not hold two rows of two of its glyphs.
inline constexpr int kGlyphPageSide = 512;

// The face at one pixel size. Advances and glyph images are cached on first
// use, so measuring or drawing a text again costs lookups only.
class Font {
 public:
  // Takes `ttf` over. `pageSide` is the side of the pages the glyphs share;
  // 0 for the side that holds two rows of two of the font's glyphs.
  Font(TTF_Font* ttf, int size, int pageSide = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int Size() const { return size_; }
  int Height() const { return height_; }
  // The horizontal advance of one character, kerning off.
  int Advance(char32_t codePoint);
  // The sum of the advances.
  int Width(std::u32string_view text);
  // The glyph's image for `renderer`, rendered on first use.
  const GlyphImage& Glyph(SDL_Renderer* renderer, char32_t codePoint);
  // Draws `text` with the top-left of the line at (x, y) on the renderer's
  // current target, tinted `colour` at `alpha` (255 opaque). Returns the
  // width drawn.
  int Draw(SDL_Renderer* renderer, int x, int y, std::u32string_view text, SDL_Color colour,
           Uint8 alpha);
  // Drops the glyph textures (they belong to one renderer); advances stay.
  void ReleaseTextures();

 private:
  // Copies a rendered glyph into the page being filled, or into a new page
  // when that one is full, or into a page of its own when it is too big to
  // share one, and says where in `image`. Without a texture to put it in,
  // `image` is left without one and the glyph draws nothing.
  void Store(SDL_Renderer* renderer, SDL_Surface* surface, GlyphImage& image);
  // A new transparent page of that size, kept in `pages_`; null (said on
  // standard error) when the renderer cannot make it.
  SDL_Texture* NewPage(SDL_Renderer* renderer, int width, int height);

  TTF_Font* ttf_;
  int size_;
  int height_;
  std::unordered_map<char32_t, int> advances_;
  std::unordered_map<char32_t, GlyphImage> glyphs_;
  SDL_Renderer* glyphRenderer_ = nullptr;
  // The textures the glyphs are in. Glyphs fill `shelfPage_`, the page being
  // filled, in rows (shelves) from the top left: the current row starts at
  // `shelfY_`, is `shelfHeight_` high so far, and is filled up to `shelfX_`.
  std::vector<SDL_Texture*> pages_;
  SDL_Texture* shelfPage_ = nullptr;
  int pageSide_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

// Every font of the run, by pixel size, and the handles that
// CreateFontToHandle gave out. Handles are 1 or more and never reused.
class FontTable {
 public:
  // The font of `size` pixels, opened on first use; null only without a face.
  Font* BySize(int size);
  // A new handle to the face at `size` (clamped to 1..kMaxFontSize; a size
  // below 1 means the default size). -1 without a face.
  int CreateHandle(int size);
  // The font behind a handle; null for an unknown handle.
  Font* ByHandle(int handle);
  void ReleaseTextures();
  // Closes every font; the handles stay valid for a later start.
  void Clear();

 private:
  std::map<int, std::unique_ptr<Font>> fonts_;
  std::vector<int> handleSizes_;  // handle h has size handleSizes_[h - 1]
};

// The one table of the kit.
FontTable& Fonts();

}  // namespace DxLib::Internal
