#include "Font.hpp"

#include "ShiftJis.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace DxLib::Internal {

namespace {

// Kana, katakana, a kanji and a full-width sign: a face without all of them
// would show the game's texts as squares.
constexpr FcChar32 kProbeCharacters[] = {0x3042, 0x30CE, 0x7D42, 0xFF01};

bool CoversJapanese(FcPattern* match) {
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) != FcResultMatch || !charset) return false;
  for (FcChar32 c : kProbeCharacters) {
    if (!FcCharSetHasChar(charset, c)) return false;
  }
  return true;
}

// The best match for `pattern`, if it is a usable Japanese face.
bool Lookup(const char* pattern, FaceFile& face) {
  FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!query) return false;
  FcConfigSubstitute(nullptr, query, FcMatchPattern);
  FcDefaultSubstitute(query);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, query, &result);
  FcPatternDestroy(query);
  if (!match) return false;
  bool found = false;
  FcChar8* file = nullptr;
  if (result == FcResultMatch && CoversJapanese(match) &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    face.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    found = true;
  }
  FcPatternDestroy(match);
  return found;
}

struct FaceLookup {
  bool done = false;
  bool found = false;
  FaceFile face;
};

FaceLookup& TheFace() {
  static FaceLookup lookup;
  return lookup;
}

bool g_ttfStarted = false;

// A pixel of nothing between neighbours on a page, so that no glyph ever
// samples another's edge.
constexpr int kGlyphGap = 1;

// The side of the pages a font's glyphs share: two rows of two glyphs with
// their gaps. SDL_ttf renders a glyph a line high, or a pixel higher where
// the rounding of its outline spills over, and never wider than that (so
// every Shift-JIS character renders in IPAGothic at the sizes tried, 16 to
// 400); a glyph that is bigger all the same gets a page of its own.
int SharedPageSide(int lineHeight) {
  const int glyphSide = lineHeight + 1;
  return std::max(kGlyphPageSide, 2 * (glyphSide + kGlyphGap));
}

}  // namespace

const FaceFile* JapaneseFace() {
  FaceLookup& lookup = TheFace();
  if (!lookup.done) {
    lookup.done = true;
    if (!FcInit()) {
      std::fprintf(stderr, "Tarvelle: fontconfig could not be initialised.\n");
    } else {
      // IPAGothic first: its full-width glyphs are exactly one em wide, which
      // the menus' widths are laid out for. Any other Japanese face next.
      lookup.found = Lookup("IPAGothic:lang=ja", lookup.face) || Lookup(":lang=ja", lookup.face);
      if (!lookup.found) {
        std::fprintf(stderr,
                     "Tarvelle: no Japanese font was found (fontconfig knows no face with kana and "
                     "kanji). Install one, e.g. `apt-get install fonts-ipafont-gothic`.\n");
      }
    }
  }
  return lookup.found ? &lookup.face : nullptr;
}

bool TextInit() {
  if (!JapaneseFace()) return false;
  if (!g_ttfStarted) {
    if (TTF_Init() != 0) {
      std::fprintf(stderr, "Tarvelle: SDL_ttf could not start: %s\n", TTF_GetError());
      return false;
    }
    g_ttfStarted = true;
  }
  // Open the default size now, so that a face that fontconfig knows but
  // FreeType cannot read fails the start rather than the first text.
  if (!Fonts().BySize(kDefaultFontSize)) return false;
  return true;
}

void TextEnd() {
  Fonts().Clear();
  if (g_ttfStarted) {
    TTF_Quit();
    g_ttfStarted = false;
  }
}

// ---------------------------------------------------------------- Font

Font::Font(TTF_Font* ttf, int size, int pageSide)
    : ttf_(ttf),
      size_(size),
      height_(TTF_FontHeight(ttf)),
      pageSide_(pageSide > 0 ? pageSide : SharedPageSide(height_)) {
  // Widths are sums of advances; kerning would make a text wider or
  // narrower than its characters measured one by one.
  TTF_SetFontKerning(ttf_, 0);
}

Font::~Font() {
  ReleaseTextures();
  TTF_CloseFont(ttf_);
}

int Font::Advance(char32_t codePoint) {
  auto it = advances_.find(codePoint);
  if (it != advances_.end()) return it->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(ttf_, codePoint, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  advances_.emplace(codePoint, advance);
  return advance;
}

int Font::Width(std::u32string_view text) {
  int width = 0;
  for (char32_t c : text) width += Advance(c);
  return width;
}

const GlyphImage& Font::Glyph(SDL_Renderer* renderer, char32_t codePoint) {
  if (renderer != glyphRenderer_) {
    ReleaseTextures();
    glyphRenderer_ = renderer;
  }
  auto it = glyphs_.find(codePoint);
  if (it != glyphs_.end()) return it->second;

  GlyphImage image;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(ttf_, codePoint, &minx, &maxx, &miny, &maxy, &advance);
  // SDL_ttf puts the pen at the image's left edge unless the glyph reaches
  // left of the pen, in which case the image starts that much earlier.
  image.offsetX = std::min(0, minx);
  if (maxx > minx) {
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(ttf_, codePoint, SDL_Color{255, 255, 255, 255});
    if (surface) {
      Store(renderer, surface, image);
      SDL_FreeSurface(surface);
    }
  }
  return glyphs_.emplace(codePoint, image).first->second;
}

void Font::Store(SDL_Renderer* renderer, SDL_Surface* rendered, GlyphImage& image) {
  const int width = rendered->w, height = rendered->h;
  const bool shared = width + kGlyphGap <= pageSide_ && height + kGlyphGap <= pageSide_;
  SDL_Rect where{0, 0, width, height};
  SDL_Texture* page = nullptr;
  if (!shared) {
    // No face we know renders a glyph this big, but one that does is drawn
    // all the same, from a page of its own.
    page = NewPage(renderer, width, height);
  } else {
    if (shelfX_ + width + kGlyphGap > pageSide_) {  // the row is full: start the next
      shelfY_ += shelfHeight_;
      shelfX_ = 0;
      shelfHeight_ = 0;
    }
    if (!shelfPage_ || shelfY_ + height + kGlyphGap > pageSide_) {
      shelfPage_ = NewPage(renderer, pageSide_, pageSide_);
      shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    page = shelfPage_;
    where.x = shelfX_;
    where.y = shelfY_;
  }
  if (!page) return;
  // SDL_ttf renders blended glyphs as ARGB8888 already; convert anything else.
  SDL_Surface* pixels = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? rendered
                            : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!pixels) return;
  const bool stored = SDL_UpdateTexture(page, &where, pixels->pixels, pixels->pitch) == 0;
  if (pixels != rendered) SDL_FreeSurface(pixels);
  if (!stored) return;
  if (shared) {
    shelfX_ += width + kGlyphGap;
    shelfHeight_ = std::max(shelfHeight_, height + kGlyphGap);
  }
  image.texture = page;
  image.source = where;
  image.width = width;
  image.height = height;
}

SDL_Texture* Font::NewPage(SDL_Renderer* renderer, int width, int height) {
  SDL_Texture* page =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!page) {
    std::fprintf(stderr, "Tarvelle: no texture of %dx%d for the glyphs of font size %d: %s\n", width, height,
                 size_, SDL_GetError());
    return nullptr;
  }
  // A new texture holds anything: start from transparent everywhere.
  const std::vector<Uint32> clear(static_cast<std::size_t>(width) * height, 0);
  SDL_UpdateTexture(page, nullptr, clear.data(), width * 4);
  SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
  pages_.push_back(page);
  return page;
}

int Font::Draw(SDL_Renderer* renderer, int x, int y, std::u32string_view text, SDL_Color colour,
               Uint8 alpha) {
  int pen = x;
  for (char32_t c : text) {
    const GlyphImage& glyph = Glyph(renderer, c);
    if (glyph.texture) {
      SDL_SetTextureColorMod(glyph.texture, colour.r, colour.g, colour.b);
      SDL_SetTextureAlphaMod(glyph.texture, alpha);
      SDL_Rect where{pen + glyph.offsetX, y, glyph.width, glyph.height};
      SDL_RenderCopy(renderer, glyph.texture, &glyph.source, &where);
    }
    pen += Advance(c);
  }
  return pen - x;
}

void Font::ReleaseTextures() {
  for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
  pages_.clear();
  shelfPage_ = nullptr;
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  glyphs_.clear();
  glyphRenderer_ = nullptr;
}

// ----------------------------------------------------------- FontTable

Font* FontTable::BySize(int size) {
  size = std::clamp(size, 1, kMaxFontSize);
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second.get();
  const FaceFile* face = JapaneseFace();
  if (!face || !g_ttfStarted) return nullptr;
  TTF_Font* ttf = TTF_OpenFontIndex(face->path.c_str(), size, face->index);
  if (!ttf) {
    std::fprintf(stderr, "Tarvelle: the font %s could not be opened: %s\n", face->path.c_str(),
                 TTF_GetError());
    return nullptr;
  }
  return fonts_.emplace(size, std::make_unique<Font>(ttf, size)).first->second.get();
}

int FontTable::CreateHandle(int size) {
  if (size < 1) size = kDefaultFontSize;
  size = std::min(size, kMaxFontSize);
  if (!BySize(size)) return -1;
  handleSizes_.push_back(size);
  return static_cast<int>(handleSizes_.size());
}

Font* FontTable::ByHandle(int handle) {
  if (handle < 1 || static_cast<std::size_t>(handle) > handleSizes_.size()) return nullptr;
  return BySize(handleSizes_[handle - 1]);
}

void FontTable::ReleaseTextures() {
  for (auto& [size, font] : fonts_) font->ReleaseTextures();
}

void FontTable::Clear() {
  // Handles outlive a restart of the kit, so that none is ever given twice.
  fonts_.clear();
}

FontTable& Fonts() {
  // Never destroyed: fonts must not be closed after SDL_ttf has stopped, at
  // exit, when DxLib_End already released them.
  static FontTable* table = new FontTable;
  return *table;
}

}  // namespace DxLib::Internal

// ---------------------------------------------------------- code points

namespace DxLib::Internal {

std::u32string CodePoints(const char* bytes, std::size_t count) {
  const std::string utf8 = ToUtf8(bytes, count);
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > utf8.size()) {  // iconv gives none; stay safe anyway
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}

}  // namespace DxLib::Internal
