// The quit question: MessageBoxA with yes and no, always drawn in the game's
// window with the game's Japanese face. A system message box would depend on
// the locale and the display's fonts, would not take Y and N, and would keep
// SIGINT, SIGTERM and SIGHUP waiting until it is answered.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "DxLib.h"
#include "DxLibTest.h"
#include "KitInternal.hpp"
#include "ShiftJis.hpp"
#include "TextDraw.hpp"

namespace DxLib::Internal {
namespace {

struct QuestionHooks {
  std::function<void(long)> frameCallback;
  std::vector<Test::Question> asked;
};

QuestionHooks& TheQuestionHooks() {
  static QuestionHooks hooks;
  return hooks;
}

// Headless, a drawn question that nobody answers ends after this many frames.
constexpr long kHeadlessQuestionFrames = 120;
// After a key answered, wait this long at most for its release, so that the
// key does not reach the game as a fresh press.
constexpr Uint32 kReleaseWaitMs = 500;

constexpr int kTextSize = 20;
constexpr int kCaptionSize = 16;

// Where the parts of the drawn question go, for a screen of w by h pixels.
struct Layout {
  SDL_Rect box{}, captionBar{}, yes{}, no{};
  int captionX = 0, captionY = 0, textX = 0, textY = 0;
};

Layout g_lastLayout;  // for PushQuestionClick

Layout MakeLayout(int screenWidth, int screenHeight, int textWidth, int captionWidth) {
  Layout l;
  const int width = std::clamp(std::max({textWidth + 80, captionWidth + 48, 360}), 0, std::max(screenWidth - 40, 0));
  const int height = 190;
  l.box = {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
  l.captionBar = {l.box.x, l.box.y, width, 32};
  l.captionX = l.box.x + 12;
  l.captionY = l.box.y + (32 - kCaptionSize) / 2;
  l.textX = l.box.x + (width - textWidth) / 2;
  l.textY = l.box.y + 64;
  const int centre = l.box.x + width / 2;
  l.yes = {centre - 20 - 140, l.box.y + height - 64, 140, 40};
  l.no = {centre + 20, l.box.y + height - 64, 140, 40};
  return l;
}

bool Inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

void Fill(SDL_Renderer* renderer, const SDL_Rect& r, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha = 255) {
  SDL_SetRenderDrawBlendMode(renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, red, green, blue, alpha);
  SDL_RenderFillRect(renderer, &r);
}

void Outline(SDL_Renderer* renderer, SDL_Rect r, int thickness, Uint8 grey) {
  for (int i = 0; i < thickness; ++i) {
    Fill(renderer, {r.x, r.y, r.w, 1}, grey, grey, grey);
    Fill(renderer, {r.x, r.y + r.h - 1, r.w, 1}, grey, grey, grey);
    Fill(renderer, {r.x, r.y, 1, r.h}, grey, grey, grey);
    Fill(renderer, {r.x + r.w - 1, r.y, 1, r.h}, grey, grey, grey);
    r = {r.x + 1, r.y + 1, r.w - 2, r.h - 2};
  }
}

void DrawCentred(Font& font, const SDL_Rect& r, const std::u32string& text) {
  const int x = r.x + (r.w - font.Width(text)) / 2;
  const int y = r.y + (r.h - font.Height()) / 2;
  font.Draw(Renderer(), x, y, text, SDL_Color{255, 255, 255, 255}, 255);
}

enum class Button { None, Yes, No };

// The question drawn over the game's last frame, which is kept in `saved`.
class DrawnQuestion {
 public:
  DrawnQuestion(Font& textFont, Font& captionFont, const char* text, const char* caption)
      : textFont_(textFont),
        captionFont_(captionFont),
        text_(CodePoints(text, std::strlen(text))),
        caption_(CodePoints(caption, std::strlen(caption))),
        yesLabel_(CodePoints("はい (Y)", std::strlen("はい (Y)"))),
        noLabel_(CodePoints("いいえ (N)", std::strlen("いいえ (N)"))) {
    layout_ = MakeLayout(ScreenWidth(), ScreenHeight(), textFont_.Width(text_), captionFont_.Width(caption_));
    g_lastLayout = layout_;
  }

  int Ask() {
    SDL_Renderer* renderer = Renderer();
    SDL_Texture* back = BackBuffer();
    SDL_Texture* saved = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           ScreenWidth(), ScreenHeight());
    if (!saved) return IDNO;
    Copy(back, saved);

    const QuestionHooks& hooks = TheQuestionHooks();
    Button answer = Button::None;
    int keyToRelease = 0;
    for (long frame = 0; answer == Button::None; ++frame) {
      // A termination signal ends the question; ProcessMessage then ends the loop.
      if (TerminationRequested() || (IsHeadless() && frame >= kHeadlessQuestionFrames)) {
        answer = Button::No;
        break;
      }
      Copy(saved, back);
      Draw(renderer);
      if (hooks.frameCallback) hooks.frameCallback(frame);
      PresentBackBuffer();
      SDL_Event event;
      // The first event may wait a frame; the rest of the queue is taken now.
      for (int wait = IsHeadless() ? 0 : 16; answer == Button::None && NextModalEvent(event, wait); wait = 0) {
        answer = Handle(event, keyToRelease);
      }
    }
    if (keyToRelease != 0) WaitForRelease(keyToRelease);
    ForgetKeyPresses();  // keys pressed to answer were for the question, not the game
    Copy(saved, back);
    SDL_DestroyTexture(saved);
    return answer == Button::Yes ? IDYES : IDNO;
  }

 private:
  static void Copy(SDL_Texture* from, SDL_Texture* to) {
    SDL_Renderer* renderer = Renderer();
    SDL_SetRenderTarget(renderer, to);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(from, 255);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_RenderCopy(renderer, from, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, BackBuffer());
  }

  void Draw(SDL_Renderer* renderer) {
    const Layout& l = layout_;
    Fill(renderer, {0, 0, ScreenWidth(), ScreenHeight()}, 0, 0, 0, 140);
    Fill(renderer, l.box, 28, 30, 44);
    Fill(renderer, l.captionBar, 56, 64, 110);
    Outline(renderer, l.box, 2, 220);
    captionFont_.Draw(renderer, l.captionX, l.captionY, caption_, SDL_Color{255, 255, 255, 255}, 255);
    textFont_.Draw(renderer, l.textX, l.textY, text_, SDL_Color{255, 255, 255, 255}, 255);
    DrawButton(renderer, l.yes, yesLabel_, Button::Yes, true);
    DrawButton(renderer, l.no, noLabel_, Button::No, false);
  }

  void DrawButton(SDL_Renderer* renderer, const SDL_Rect& r, const std::u32string& label, Button which,
                  bool isDefault) {
    const bool pressed = pressed_ == which;
    const bool hovered = hovered_ == which;
    const Uint8 shade = pressed ? 40 : hovered ? 90 : 64;
    Fill(renderer, r, shade, shade, static_cast<Uint8>(shade + 30));
    Outline(renderer, r, isDefault ? 3 : 1, isDefault ? 255 : 180);
    DrawCentred(textFont_, r, label);
  }

  Button ButtonAt(int x, int y) const {
    if (Inside(layout_.yes, x, y)) return Button::Yes;
    if (Inside(layout_.no, x, y)) return Button::No;
    return Button::None;
  }

  Button Handle(const SDL_Event& event, int& keyToRelease) {
    switch (event.type) {
      case SDL_KEYDOWN: {
        if (event.key.repeat) break;
        const int code = KeyCodeFromScancode(event.key.keysym.scancode);
        if (code == KEY_INPUT_Y || code == KEY_INPUT_RETURN) {
          keyToRelease = code;
          return Button::Yes;
        }
        if (code == KEY_INPUT_N || code == KEY_INPUT_ESCAPE) {
          keyToRelease = code;
          return Button::No;
        }
        break;
      }
      case SDL_MOUSEMOTION:
        hovered_ = ButtonAt(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) pressed_ = ButtonAt(event.button.x, event.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          // A click counts where it both began and ended, as with any button.
          const Button released = ButtonAt(event.button.x, event.button.y);
          const Button pressed = pressed_;
          pressed_ = Button::None;
          if (released != Button::None && released == pressed) return released;
        }
        break;
      case SDL_WINDOWEVENT:
        // Closing the window while it asks is taken as "no"; the close flag
        // it raised is dropped so that the question does not come straight
        // back.
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          GetWindowUserCloseFlag(TRUE);
          return Button::No;
        }
        break;
      default:
        break;
    }
    return Button::None;
  }

  // Until the answering key is released (or a short while has passed), so
  // that the game does not see it as a new press when the question is gone.
  static void WaitForRelease(int keyCode) {
    const Uint32 start = SDL_GetTicks();
    SDL_Event event;
    while (!TerminationRequested() && SDL_GetTicks() - start < kReleaseWaitMs) {
      if (!NextModalEvent(event, IsHeadless() ? 0 : 16)) {
        if (IsHeadless()) return;
        continue;
      }
      if (event.type == SDL_KEYUP && KeyCodeFromScancode(event.key.keysym.scancode) == keyCode) return;
    }
  }

  Font& textFont_;
  Font& captionFont_;
  std::u32string text_, caption_, yesLabel_, noLabel_;
  Layout layout_;
  Button pressed_ = Button::None;
  Button hovered_ = Button::None;
};

}  // namespace

void ResetQuestionHooks() { TheQuestionHooks() = QuestionHooks{}; }

}  // namespace DxLib::Internal

int MessageBoxA(HWND /*owner*/, const char* text, const char* caption, unsigned int type) {
  // Every type is asked as yes or no: the game asks nothing else.
  using namespace DxLib;
  using namespace DxLib::Internal;
  text = text ? text : "";
  caption = caption ? caption : "";
  QuestionHooks& hooks = TheQuestionHooks();
  Test::Question question{ToUtf8(text, std::strlen(text)), ToUtf8(caption, std::strlen(caption)), type, IDNO,
                          "none"};

  if (Ready("MessageBoxA") && StartText()) {
    Font* textFont = Fonts().BySize(kTextSize);
    Font* captionFont = Fonts().BySize(kCaptionSize);
    if (textFont && captionFont) {
      question.answer = DrawnQuestion(*textFont, *captionFont, text, caption).Ask();
      question.shownBy = "drawn";
    }
  }
  hooks.asked.push_back(question);
  return question.answer;
}

namespace DxLib::Test {

using namespace Internal;

void SetQuestionFrameCallback(std::function<void(long)> callback) {
  TheQuestionHooks().frameCallback = std::move(callback);
}

std::vector<Question> TakeQuestions() {
  std::vector<Question> asked;
  asked.swap(TheQuestionHooks().asked);
  return asked;
}

void PushQuestionKey(int keyCode) {
  const SDL_Scancode scancode = ScancodeFromKeyCode(keyCode);
  if (scancode == SDL_SCANCODE_UNKNOWN) return;
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    if (Window()) event.key.windowID = SDL_GetWindowID(Window());
    SDL_PushEvent(&event);
  }
}

void PushQuestionClick(bool yes) {
  const SDL_Rect& r = yes ? g_lastLayout.yes : g_lastLayout.no;
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = r.x + r.w / 2;
    event.button.y = r.y + r.h / 2;
    if (Window()) event.button.windowID = SDL_GetWindowID(Window());
    SDL_PushEvent(&event);
  }
}

void PushQuestionClose() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  if (Window()) event.window.windowID = SDL_GetWindowID(Window());
  SDL_PushEvent(&event);
}

}  // namespace DxLib::Test
