// The kit's text: widths, Shift-JIS handling, drawing, fonts and the quit
// question, headless.
#include <SDL_ttf.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Font.hpp"
#include "ShiftJis.hpp"
#include "KitInternal.hpp"
#include "kit/KitFixture.hpp"

namespace {

using namespace DxLib;
namespace DxTest = DxLib::Test;
using kit_test::KitTest;
using kit_test::Pixel;
using kit_test::Rgba;

// SDL_ttf's own rendering of the face at a size, apart from the kit's fonts.
struct ReferenceFont {
  TTF_Font* ttf = nullptr;
  explicit ReferenceFont(int size) {
    const DxLib::Internal::FaceFile* face = DxLib::Internal::JapaneseFace();
    if (face) ttf = TTF_OpenFontIndex(face->path.c_str(), size, face->index);
  }
  ~ReferenceFont() {
    if (ttf) TTF_CloseFont(ttf);
  }
  ReferenceFont(const ReferenceFont&) = delete;
  ReferenceFont& operator=(const ReferenceFont&) = delete;
};

// The face's own advance of a code point at a pixel size, read with SDL_ttf
// apart from the kit's cache.
int FaceAdvance(int size, char32_t c) {
  const ReferenceFont font(size);
  if (!font.ttf) return -1;
  TTF_SetFontKerning(font.ttf, 0);
  int minx, maxx, miny, maxy, advance = -1;
  TTF_GlyphMetrics32(font.ttf, c, &minx, &maxx, &miny, &maxy, &advance);
  return advance;
}

int Width(const char* text, int handle = -1) {
  const int bytes = static_cast<int>(std::strlen(text));
  return handle == -1 ? GetDrawStringWidth(text, bytes) : GetDrawStringWidthToHandle(text, bytes, handle);
}

// Pixels of a rectangle that are not black.
int InkIn(int x0, int y0, int x1, int y1) {
  const DxTest::Frame frame = DxTest::ReadFrame();
  int ink = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, frame.height); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, frame.width); ++x) {
      const Rgba p = frame.At(x, y);
      if (p.r || p.g || p.b) ++ink;
    }
  }
  return ink;
}

using TextTest = KitTest;

TEST_F(TextTest, WidthsAreSumsOfTheFacesAdvances) {
  const int small = CreateFontToHandle("title small font", 30, 3, 2, -1, -1, 0, -1);
  const int big = CreateFontToHandle("title big font", 50, 3, 2, -1, -1, 0, -1);
  ASSERT_GE(small, 1);
  ASSERT_GE(big, 1);
  EXPECT_NE(small, big);

  // The menus are laid out for a face whose full-width characters are one em
  // and whose ASCII is half an em.
  EXPECT_EQ(Width("ノンシンギュラー", small), 240);
  EXPECT_EQ(Width("ABC"), 24);
  EXPECT_EQ(Width("CPU対戦", big), 3 * 25 + 2 * 50);
  EXPECT_EQ(Width("終了しますか？", small), 7 * 30);

  struct Case {
    const char* text;
    std::u32string codePoints;
    int size;
    int handle;
  };
  const std::vector<Case> cases = {
      {"Error 42: f()", U"Error 42: f()", 16, -1},
      {"１人練習", U"１人練習", 50, big},
      {"レベル：%s", U"レベル：%s", 16, -1},
      {"たるべ！ or たるべ…", U"たるべ！ or たるべ…", 30, small},
  };
  for (const Case& c : cases) {
    int expected = 0;
    for (char32_t cp : c.codePoints) expected += FaceAdvance(c.size, cp);
    EXPECT_EQ(Width(c.text, c.handle), expected) << c.size << " px";
    // Text boxes measure character by character; the sum must be the whole.
    int sum = 0;
    for (std::size_t i = 0; c.text[i];) {
      const std::size_t n = DxLib::Internal::CharLength(static_cast<unsigned char>(c.text[i]));
      sum += c.handle == -1 ? GetDrawStringWidth(c.text + i, static_cast<int>(n))
                            : GetDrawStringWidthToHandle(c.text + i, static_cast<int>(n), c.handle);
      i += n;
    }
    EXPECT_EQ(sum, expected);
  }
}

TEST_F(TextTest, WidthTakesExactlyTheBytesGiven) {
  EXPECT_EQ(GetDrawStringWidth("ABCDEF", 3), 24);
  EXPECT_EQ(GetDrawStringWidth("ABCDEF", 0), 0);
  // Not terminated at the count: a heap block of exactly four bytes, so that
  // a read past them shows under AddressSanitizer.
  std::vector<char> bytes = {'W', 'x', 'y', 'z'};
  std::unique_ptr<char[]> exact(new char[bytes.size()]);
  std::memcpy(exact.get(), bytes.data(), bytes.size());
  EXPECT_EQ(GetDrawStringWidth(exact.get(), 4), 32);
  // "ソ" and "表" end in 0x5C, which is '\' only outside a character.
  const char so[] = "ソ表";
  ASSERT_EQ(so[1], '\\');
  EXPECT_EQ(GetDrawStringWidth(so, 4), 32);
  EXPECT_EQ(GetDrawStringWidth(so, 2), 16);
}

TEST_F(TextTest, BrokenShiftJisIsMeasuredWithoutReadingPastTheCount) {
  const int replacement = FaceAdvance(16, U'\uFFFD');
  // A lone lead byte, alone in its own exact block.
  std::unique_ptr<char[]> lead(new char[1]{'\x83'});
  EXPECT_EQ(GetDrawStringWidth(lead.get(), 1), replacement);
  EXPECT_EQ(GetDrawStringWidth("A\x83", 2), 8 + replacement);
  // "ソ" cut after its lead byte.
  EXPECT_EQ(GetDrawStringWidth("ソA", 1), replacement);
  // Invalid pairs: a lead byte before a space, and an unassigned row. The
  // second byte stays a character of its own.
  EXPECT_EQ(GetDrawStringWidth("\x81 ", 2), replacement + 8);
  EXPECT_EQ(GetDrawStringWidth("\x85\x40", 2), replacement + 8);
  // Drawing them is as safe.
  EXPECT_EQ(DrawString(10, 10, "\x81 A\x85\x40\x83", GetColor(255, 255, 255)), 0);
}

TEST_F(TextTest, BadCallsFail) {
  EXPECT_EQ(GetDrawStringWidth(nullptr, 3), -1);
  EXPECT_EQ(GetDrawStringWidth("ABC", -1), -1);
  EXPECT_EQ(GetDrawStringWidthToHandle("ABC", 3, 9999), -1);
  EXPECT_EQ(DrawStringToHandle(0, 0, "ABC", GetColor(255, 255, 255), 9999), -1);
  EXPECT_EQ(DrawString(0, 0, nullptr, GetColor(255, 255, 255)), -1);
  EXPECT_EQ(InkIn(0, 0, kit_test::kWidth, kit_test::kHeight), 0);
  // Any size gives a font; below 1 it is the default size.
  const int tiny = CreateFontToHandle("any", 0, 3);
  EXPECT_EQ(GetDrawStringWidthToHandle("AB", 2, tiny), 16);
  EXPECT_GE(CreateFontToHandle("any", 100000, 9), 1);
}

TEST(TextBeforeInit, CallsFail) {
  DxTest::Reset();
  EXPECT_EQ(GetDrawStringWidth("ABC", 3), -1);
  EXPECT_EQ(DrawString(0, 0, "ABC", 1), -1);
  EXPECT_EQ(CreateFontToHandle("x", 16, 3), -1);
  EXPECT_EQ(MessageBoxA(nullptr, "Tarvelleを終了しますか？", "Tarvelle", MB_YESNO), IDNO);
  const auto asked = DxTest::TakeQuestions();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].shownBy, "none");
}

// Without a Japanese face the kit does not start: squares on screen would be
// worse than a clear message. The child process sees a fontconfig set-up
// that knows no fonts at all.
TEST(TextWithoutFace, InitFailsWithAClearMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string dir = ::testing::TempDir();
  const std::string conf = dir + "tarvelle_no_fonts_" + std::to_string(::getpid()) + ".conf";
  {
    std::FILE* file = std::fopen(conf.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fprintf(file, "<?xml version=\"1.0\"?>\n<fontconfig><dir>%s/no-fonts-here</dir>"
                       "<cachedir>%s/no-fonts-cache</cachedir></fontconfig>\n", dir.c_str(), dir.c_str());
    std::fclose(file);
  }
  EXPECT_EXIT(
      {
        setenv("FONTCONFIG_FILE", conf.c_str(), 1);
        DxTest::SetHeadless(true);
        const int result = DxLib_Init();
        _exit(result == -1 ? 3 : 0);  // no exit handlers: only the start is under test
      },
      ::testing::ExitedWithCode(3), "no Japanese font was found");
  std::remove(conf.c_str());
}

TEST_F(TextTest, TextIsDrawnFromTheTopLeftOfItsLine) {
  const unsigned int white = GetColor(255, 255, 255);
  const int handle = CreateFontToHandle("big", 50, 3);
  // "■" fills most of its em square.
  ASSERT_EQ(DrawStringToHandle(100, 200, "■", white, handle), 0);
  EXPECT_EQ(Pixel(125, 225), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(InkIn(0, 0, kit_test::kWidth, 200), 0);    // nothing above the line
  EXPECT_EQ(InkIn(0, 0, 100, kit_test::kHeight), 0);   // nor left of it
  EXPECT_EQ(InkIn(150, 0, kit_test::kWidth, kit_test::kHeight), 0);  // nor past its advance
  EXPECT_EQ(InkIn(0, 250, kit_test::kWidth, kit_test::kHeight), 0);  // nor below its height

  ASSERT_EQ(DrawString(300, 300, "ノンシンギュラー", GetColor(255, 0, 0)), 0);
  EXPECT_GT(InkIn(300, 300, 428, 316), 200);
  EXPECT_EQ(InkIn(428, 290, kit_test::kWidth, 330), 0);
  const DxTest::Frame frame = DxTest::ReadFrame();
  for (int y = 300; y < 316; ++y) {
    for (int x = 300; x < 428; ++x) EXPECT_EQ(frame.At(x, y).g, 0) << "red text has no green";
  }
}

TEST_F(TextTest, TextObeysTheBlendMode) {
  const unsigned int white = GetColor(255, 255, 255);
  const int handle = CreateFontToHandle("big", 50, 3);
  ASSERT_EQ(SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128), 0);
  ASSERT_EQ(DrawStringToHandle(100, 100, "■", white, handle), 0);
  ASSERT_EQ(SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 128), 0);
  ASSERT_EQ(DrawStringToHandle(200, 100, "■", white, handle), 0);
  const Rgba translucent = Pixel(125, 125);
  EXPECT_NEAR(translucent.r, 128, 2);
  EXPECT_EQ(translucent.r, translucent.g);
  EXPECT_EQ(Pixel(225, 125), (Rgba{255, 255, 255, 255}));

  // Alpha 0 and the colourless value draw nothing.
  ClearDrawScreen();
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 0);
  DrawStringToHandle(100, 100, "■", white, handle);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  DrawStringToHandle(200, 100, "■", 0, handle);
  EXPECT_EQ(InkIn(0, 0, kit_test::kWidth, kit_test::kHeight), 0);
}

TEST_F(TextTest, FormatStringFormatsThenDrawsAndStringNeverFormats) {
  const unsigned int white = GetColor(255, 255, 255);
  DxTest::SetRecording(true);
  ASSERT_EQ(DrawFormatString(10, 20, white, "CPU：%s %d点", "ソ表", 42), 0);
  ASSERT_EQ(DrawString(10, 60, "100%d%s", white), 0);
  const auto calls = DxTest::TakeRecordedCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].function, "DrawFormatString");
  EXPECT_EQ(calls[0].text, reinterpret_cast<const char*>(u8"CPU：ソ表 42点"));
  EXPECT_EQ(calls[0].args, (std::vector<double>{10, 20, double(white)}));
  EXPECT_EQ(calls[1].text, "100%d%s");

  // The formatted text looks exactly like the same text drawn plainly.
  const DxTest::Frame formatted = DxTest::ReadFrame();
  ClearDrawScreen();
  DrawString(10, 20, "CPU：ソ表 42点", white);
  DrawString(10, 60, "100%d%s", white);
  EXPECT_TRUE(DxTest::ReadFrame().pixels == formatted.pixels);

  // A result longer than the buffer is cut at a whole character.
  const std::string many(2000, 'x');
  std::string so;
  for (int i = 0; i < 1000; ++i) so += "ソ";
  DxTest::SetRecording(true);
  EXPECT_EQ(DrawFormatString(0, 0, white, "%s", so.c_str()), 0);
  EXPECT_EQ(DrawFormatString(0, 0, white, "A%s", so.c_str()), 0);
  const auto cut = DxTest::TakeRecordedCalls();
  ASSERT_EQ(cut.size(), 2u);
  std::string soUtf8;
  for (int i = 0; i < 511; ++i) soUtf8 += reinterpret_cast<const char*>(u8"ソ");
  EXPECT_EQ(cut[0].text, soUtf8);
  EXPECT_EQ(cut[1].text, "A" + soUtf8);
}

TEST_F(TextTest, GlyphsAreRenderedOnce) {
  DxLib::Internal::Font* font = DxLib::Internal::Fonts().BySize(16);
  ASSERT_NE(font, nullptr);
  DrawString(0, 0, "あ", GetColor(255, 255, 255));
  SDL_Texture* first = font->Glyph(DxLib::Internal::Renderer(), U'あ').texture;
  ASSERT_NE(first, nullptr);
  DrawString(0, 20, "ああ", GetColor(255, 255, 255));
  EXPECT_EQ(font->Glyph(DxLib::Internal::Renderer(), U'あ').texture, first);
  EXPECT_EQ(font->Glyph(DxLib::Internal::Renderer(), U' ').texture, nullptr);  // no ink, no texture
}

// The pixels of a rectangle of the back buffer, row by row.
std::vector<Uint32> ReadRect(const SDL_Rect& rect) {
  std::vector<Uint32> argb(static_cast<std::size_t>(rect.w) * rect.h);
  EXPECT_EQ(SDL_RenderReadPixels(DxLib::Internal::Renderer(), &rect, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                                 rect.w * 4),
            0);
  return argb;
}

// Draws `c` with the kit's font, then SDL_ttf's own image of it in the same
// place, tint and alpha, each on a cleared screen: the two must be the same,
// pixel for pixel, over the glyph's line and a margin around it. Returns the
// inked pixels the kit drew.
int ExpectDrawnAsRendered(DxLib::Internal::Font& font, TTF_Font* reference, char32_t c) {
  using DxLib::Internal::Renderer;
  constexpr int kMargin = 10;
  constexpr Uint8 kAlpha = 180;
  const int side = font.Height() + 1 + 2 * kMargin;
  const SDL_Rect area{0, 0, std::min(side, kit_test::kWidth), std::min(side, kit_test::kHeight)};
  ClearDrawScreen();
  font.Draw(Renderer(), kMargin, kMargin, std::u32string(1, c), SDL_Color{255, 200, 100, 255}, kAlpha);
  const std::vector<Uint32> drawn = ReadRect(area);

  ClearDrawScreen();
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(reference, c, &minx, &maxx, &miny, &maxy, &advance);
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(reference, c, SDL_Color{255, 255, 255, 255});
  EXPECT_NE(surface, nullptr) << static_cast<long>(c);
  if (!surface) return 0;
  SDL_Texture* own = SDL_CreateTextureFromSurface(Renderer(), surface);
  EXPECT_NE(own, nullptr) << static_cast<long>(c);
  if (own) {
    SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(own, 255, 200, 100);
    SDL_SetTextureAlphaMod(own, kAlpha);
    const SDL_Rect where{kMargin + std::min(0, minx), kMargin, surface->w, surface->h};
    SDL_RenderCopy(Renderer(), own, nullptr, &where);
    SDL_DestroyTexture(own);
  }
  SDL_FreeSurface(surface);
  const std::vector<Uint32> rendered = ReadRect(area);

  int differing = 0, ink = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    differing += drawn[i] == rendered[i] ? 0 : 1;
    ink += (drawn[i] & 0xFFFFFF) != 0 ? 1 : 0;
  }
  EXPECT_EQ(differing, 0) << static_cast<long>(c);
  return ink;
}

// The glyphs of a size share a few page textures, and each draws exactly as
// SDL_ttf renders it, also from a page filled after others.
TEST_F(TextTest, GlyphsShareTheirPagesAndDrawAsRendered) {
  using DxLib::Internal::Renderer;
  constexpr int kSize = 50;
  DxLib::Internal::Font* font = DxLib::Internal::Fonts().BySize(kSize);
  ASSERT_NE(font, nullptr);
  std::u32string kanji;
  for (char32_t c = U'\u4E00'; kanji.size() < 300; ++c) kanji.push_back(c);
  std::set<SDL_Texture*> pages;
  for (char32_t c : kanji) pages.insert(font->Glyph(Renderer(), c).texture);
  EXPECT_GT(pages.size(), 1u);
  EXPECT_LT(pages.size(), kanji.size() / 10);

  const ReferenceFont reference(kSize);
  ASSERT_NE(reference.ttf, nullptr);
  for (char32_t c : {kanji.front(), kanji.back(), U'あ', U'g'}) {
    EXPECT_GT(ExpectDrawnAsRendered(*font, reference.ttf, c), 50) << static_cast<long>(c);
  }
}

// At every size a font may have, a page holds at least two rows of two
// glyphs with their gaps, so forty distinct kanji take at most ten pages.
// (From a line of 256 pixels up, a page used to hold one glyph alone.)
TEST_F(TextTest, GlyphsOfEverySizeShareTheirPages) {
  using DxLib::Internal::Renderer;
  const std::u32string kanji = U"亜唖娃阿哀愛挨姶逢葵茜穐悪握渥旭葦芦鯵梓圧斡扱宛姐虻飴絢綾鮎或粟袷安庵按暗案闇鞍";
  ASSERT_EQ(kanji.size(), 40u);
  for (int size : {16, 50, 255, 256, DxLib::Internal::kMaxFontSize}) {
    SCOPED_TRACE(size);
    const int handle = CreateFontToHandle("large", size, 3, 2);
    ASSERT_GE(handle, 1);
    DxLib::Internal::Font* font = DxLib::Internal::Fonts().ByHandle(handle);
    ASSERT_NE(font, nullptr);
    std::set<SDL_Texture*> pages;
    for (char32_t c : kanji) {
      const DxLib::Internal::GlyphImage& glyph = font->Glyph(Renderer(), c);
      ASSERT_NE(glyph.texture, nullptr) << static_cast<long>(c);
      pages.insert(glyph.texture);
    }
    EXPECT_LE(pages.size(), kanji.size() / 4);

    const ReferenceFont reference(size);
    ASSERT_NE(reference.ttf, nullptr);
    for (char32_t c : kanji) EXPECT_GT(ExpectDrawnAsRendered(*font, reference.ttf, c), size) << static_cast<long>(c);
  }
}

// A glyph too big for the pages its font shares is not lost: it gets a page
// of its own, and draws as any other.
TEST_F(TextTest, AGlyphTooBigToShareAPageGetsOneOfItsOwn) {
  using DxLib::Internal::Renderer;
  constexpr int kSize = 50;
  ReferenceFont opened(kSize);
  ASSERT_NE(opened.ttf, nullptr);
  DxLib::Internal::Font font(std::exchange(opened.ttf, nullptr), kSize, kSize / 2);
  const ReferenceFont reference(kSize);
  ASSERT_NE(reference.ttf, nullptr);
  std::set<SDL_Texture*> pages;
  for (char32_t c : std::u32string(U"亜あg")) {
    const DxLib::Internal::GlyphImage& glyph = font.Glyph(Renderer(), c);
    ASSERT_NE(glyph.texture, nullptr) << static_cast<long>(c);
    EXPECT_EQ(glyph.source.x, 0);
    EXPECT_EQ(glyph.source.y, 0);
    pages.insert(glyph.texture);
    EXPECT_GT(ExpectDrawnAsRendered(font, reference.ttf, c), 50) << static_cast<long>(c);
  }
  EXPECT_EQ(pages.size(), 3u);
}

// --------------------------------------------------------- quit question

constexpr char kQuestion[] = "Tarvelleを終了しますか？";

// Every way to end the question, given as a player gives it on the third
// frame the question is shown; a stray key on the second does nothing.
TEST_F(TextTest, QuitQuestionIsDrawnAndEndedByKeysClicksCloseAndSignals) {
  struct Case {
    const char* input;
    std::function<void()> give;
    int answer;
    int signal;  // the signal that ended it, or 0
  };
  const std::vector<Case> cases = {
      {"Y", [] { DxTest::PushQuestionKey(KEY_INPUT_Y); }, IDYES, 0},
      {"Return", [] { DxTest::PushQuestionKey(KEY_INPUT_RETURN); }, IDYES, 0},
      {"N", [] { DxTest::PushQuestionKey(KEY_INPUT_N); }, IDNO, 0},
      {"Escape", [] { DxTest::PushQuestionKey(KEY_INPUT_ESCAPE); }, IDNO, 0},
      {"click yes", [] { DxTest::PushQuestionClick(true); }, IDYES, 0},
      {"click no", [] { DxTest::PushQuestionClick(false); }, IDNO, 0},
      {"close button", [] { DxTest::PushQuestionClose(); }, IDNO, 0},
      {"SIGTERM", [] { raise(SIGTERM); }, IDNO, SIGTERM},
      {"SIGINT", [] { raise(SIGINT); }, IDNO, SIGINT},
      {"SIGHUP", [] { raise(SIGHUP); }, IDNO, SIGHUP},
  };

  ASSERT_EQ(SetWindowUserCloseEnableFlag(FALSE), 0);  // as the game leaves closing to itself
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    DrawBox(0, 0, kit_test::kWidth, kit_test::kHeight, GetColor(0, 90, 0), TRUE);
    const DxTest::Frame game = DxTest::ReadFrame();
    long framesShown = 0;
    bool sawQuestion = false;
    DxTest::SetQuestionFrameCallback([&](long frame) {
      framesShown = frame + 1;
      // The question stands over the darkened game frame.
      sawQuestion = Pixel(5, 5).g < 90 && InkIn(300, 250, 700, 400) > 0 && Pixel(5, 5).g > 0;
      if (frame == 1) DxTest::PushQuestionKey(KEY_INPUT_B);
      if (frame == 2) c.give();
    });
    EXPECT_EQ(MessageBoxA(GetMainWindowHandle(), kQuestion, "Tarvelle", MB_YESNO), c.answer);
    EXPECT_EQ(framesShown, 3);
    EXPECT_TRUE(sawQuestion);
    EXPECT_TRUE(DxTest::ReadFrame().pixels == game.pixels) << "the game's frame comes back";
    EXPECT_EQ(GetWindowUserCloseFlag(TRUE), FALSE);
    const auto asked = DxTest::TakeQuestions();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, reinterpret_cast<const char*>(u8"Tarvelleを終了しますか？"));
    EXPECT_EQ(asked[0].caption, "Tarvelle");
    EXPECT_EQ(asked[0].type, MB_YESNO);
    EXPECT_EQ(asked[0].answer, c.answer);
    EXPECT_EQ(asked[0].shownBy, "drawn");
    // Neither the answering key nor the stray one reaches the game.
    char keys[256];
    GetHitKeyStateAll(keys);
    EXPECT_TRUE(std::all_of(keys, keys + 256, [](char k) { return k == 0; }));
    // A signal leaves the loop to end, with the signal known for the status.
    EXPECT_EQ(ProcessMessage(), c.signal != 0 ? -1 : 0);
    EXPECT_EQ(GetTerminationSignal(), c.signal);
    if (c.signal != 0) {
      ASSERT_EQ(DxLib_End(), 0);
      ASSERT_EQ(DxLib_Init(), 0);
    }
  }
}

TEST_F(TextTest, UnansweredQuestionGivesUpHeadless) {
  long frames = 0;
  DxTest::SetQuestionFrameCallback([&](long frame) { frames = frame + 1; });
  EXPECT_EQ(MessageBoxA(GetMainWindowHandle(), kQuestion, "Tarvelle", MB_YESNO), IDNO);
  EXPECT_EQ(frames, 120);
}

}  // namespace
