// Set-up, the window, the frame flip, events and signals.
#include <signal.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <thread>

#include "DxLib.h"
#include "KitSession.hpp"
#include "ShiftJis.hpp"

namespace DxLib::Internal {
namespace {

// <chrono> cannot be compiled with a Shift-JIS execution character set (its
// unit suffixes hold a character CP932 lacks), so the monotonic clock is
// read directly.
constexpr long long kNanosPerSecond = 1'000'000'000;
constexpr long long kFramePeriod = kNanosPerSecond / 60;

long long MonotonicNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * kNanosPerSecond + now.tv_nsec;
}

// The signals that end the game as a quit does: Ctrl+C, a request to end,
// and the closing of the terminal it was started from.
constexpr int kTerminationSignals[] = {SIGINT, SIGTERM, SIGHUP};

struct Session {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* backBuffer = nullptr;
  int width = 0, height = 0;
  bool headless = false;
  bool userCloseFlag = false;   // raised once per click of the close button
  bool windowClosing = false;   // the close button closed a self-closing window
  bool quitEvent = false;       // SDL asked the program to quit
  long frames = 0;
  long shownFrames = 0;     // frames that brought the window a new picture
  long long nextFrame = 0;  // monotonic nanoseconds at which the next frame is due
  // The calls the back buffer was drawn with since its last full clear, each
  // with its arguments, draw state and text (`drawnKnown` is false once they
  // are too many to keep), and the same for the picture the window shows
  // (`showing` is false when it shows something else). The same calls from
  // a clear draw the same picture.
  std::string drawn, shown;
  bool drawnKnown = true;
  bool showing = false;
  // What the termination signals did before the session took them over.
  struct sigaction oldActions[std::size(kTerminationSignals)] {};
  bool ownsSignals = false;
};

Session g_session;
std::atomic<bool> g_initialised{false};
std::atomic<std::thread::id> g_mainThread{};
// The first termination signal that arrived in this session, or 0.
volatile sig_atomic_t g_terminate = 0;
std::vector<void (*)()> g_shutdowns;

extern "C" void OnTerminationSignal(int signal) {
  if (g_terminate == 0) g_terminate = signal;
}

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocking wait returns early
  for (std::size_t i = 0; i < std::size(kTerminationSignals); ++i) {
    struct sigaction& old = g_session.oldActions[i];
    sigaction(kTerminationSignals[i], nullptr, &old);
    // Started under nohup, the game is meant to outlive its terminal.
    if (kTerminationSignals[i] == SIGHUP && old.sa_handler == SIG_IGN) continue;
    sigaction(kTerminationSignals[i], &action, nullptr);
  }
  g_session.ownsSignals = true;
}

void RestoreSignalHandlers() {
  if (!g_session.ownsSignals) return;
  for (std::size_t i = 0; i < std::size(kTerminationSignals); ++i) {
    sigaction(kTerminationSignals[i], &g_session.oldActions[i], nullptr);
  }
  g_session.ownsSignals = false;
}

// SDL's video drivers that show nothing to anyone. SDL falls back to them
// when no display answers; only headless runs may use them.
constexpr const char* kInvisibleDrivers[] = {"offscreen", "dummy", "evdev"};

bool IsInvisibleDriver(const char* name) {
  if (name == nullptr) return false;
  return std::any_of(std::begin(kInvisibleDrivers), std::end(kInvisibleDrivers),
                     [name](const char* invisible) { return std::strcmp(name, invisible) == 0; });
}

// Headless runs pick a video driver that needs no display, unless the
// environment already names one (ctest sets SDL_VIDEODRIVER=offscreen).
bool StartVideo(bool headless) {
  if (!headless || std::getenv("SDL_VIDEODRIVER") != nullptr) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  for (const char* driver : {"offscreen", "dummy"}) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  }
  return false;
}

void ReportInitFailure(const char* what) {
  std::fprintf(stderr, "DxLib_Init: %s: %s\n", what, SDL_GetError());
  std::fflush(stderr);
}

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// Says why there is no window to show, naming what the player can set.
void ReportNoDisplay() {
  const char* driver = Environment("SDL_VIDEODRIVER");
  const char* x11 = Environment("DISPLAY");
  const char* wayland = Environment("WAYLAND_DISPLAY");
  std::string reason;
  if (driver != nullptr && IsInvisibleDriver(driver)) {
    reason = std::string("SDL_VIDEODRIVER=") + driver + " names a video driver that shows nothing; unset it";
  } else if (x11 == nullptr && wayland == nullptr) {
    reason = "neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; start the game in a desktop session";
  } else {
    reason = "could not open";
    if (x11 != nullptr) reason += std::string(" DISPLAY=") + x11;
    if (wayland != nullptr) reason += std::string(x11 != nullptr ? " nor" : "") + " WAYLAND_DISPLAY=" + wayland;
  }
  std::fprintf(stderr, "DxLib_Init: no display to show the window on: %s\n", reason.c_str());
  std::fflush(stderr);
}

void DestroySession() {
  for (auto it = g_shutdowns.rbegin(); it != g_shutdowns.rend(); ++it) (*it)();
  ReleaseImages();
  if (g_session.backBuffer != nullptr) SDL_DestroyTexture(g_session.backBuffer);
  if (g_session.renderer != nullptr) SDL_DestroyRenderer(g_session.renderer);
  if (g_session.window != nullptr) SDL_DestroyWindow(g_session.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
  RestoreSignalHandlers();
  g_session = Session{};
}

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      g_session.quitEvent = true;
      break;
    case SDL_WINDOWEVENT:
      if (g_session.window == nullptr || event.window.windowID != SDL_GetWindowID(g_session.window)) break;
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        g_session.userCloseFlag = true;
        if (TheSetup().closesItself) g_session.windowClosing = true;
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        ClearHeldKeys();  // a key released in another window would stay held
      } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                 event.window.event == SDL_WINDOWEVENT_RESTORED ||
                 event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        ForgetShownFrame();  // the window needs its picture again
      }
      break;
    default:
      HandleInputEvent(event);
      break;
  }
}

void CopyBackBufferToWindow() {
  SDL_Renderer* renderer = g_session.renderer;
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetTextureBlendMode(g_session.backBuffer, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(g_session.backBuffer, 255);
  SDL_SetTextureColorMod(g_session.backBuffer, 255, 255, 255);
  SDL_RenderCopy(renderer, g_session.backBuffer, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  SDL_SetRenderTarget(renderer, g_session.backBuffer);
}

void PaceFrame() {
  const long long now = MonotonicNanos();
  if (g_session.nextFrame == 0 || now > g_session.nextFrame + 2 * kFramePeriod) {
    // First frame, or far behind (a modal dialog, a stall): start afresh
    // rather than rushing through the missed frames.
    g_session.nextFrame = now + kFramePeriod;
    return;
  }
  const timespec due{static_cast<time_t>(g_session.nextFrame / kNanosPerSecond),
                     static_cast<long>(g_session.nextFrame % kNanosPerSecond)};
  // An interrupted sleep (a signal) simply ends early; the loop then sees the
  // termination request.
  clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
  g_session.nextFrame += kFramePeriod;
}

}  // namespace

Setup& TheSetup() {
  static Setup setup;
  return setup;
}

bool IsInitialised() { return g_initialised.load(std::memory_order_relaxed); }
bool IsHeadless() { return g_session.headless; }

void RegisterShutdown(void (*release)()) {
  if (std::find(g_shutdowns.begin(), g_shutdowns.end(), release) == g_shutdowns.end()) g_shutdowns.push_back(release);
}

void CheckMainThread(const char* function) {
  if (!IsInitialised()) return;
  if (g_mainThread.load(std::memory_order_relaxed) != std::this_thread::get_id()) {
    std::fprintf(stderr, "Tarvelle kit: %s was called from a thread other than the main thread; "
                         "the kit is for the main thread only\n", function);
    std::fflush(stderr);
    std::abort();
  }
}

bool Ready(const char* function) {
  CheckMainThread(function);
  return IsInitialised();
}

SDL_Window* Window() { return g_session.window; }
SDL_Renderer* Renderer() { return g_session.renderer; }
SDL_Texture* BackBuffer() { return g_session.backBuffer; }
int ScreenWidth() { return g_session.width; }
int ScreenHeight() { return g_session.height; }

void PresentBackBuffer() {
  if (!Ready("PresentBackBuffer")) return;
  ForgetShownFrame();
  if (!g_session.headless) CopyBackBufferToWindow();
}

void NoteDraw(const char* function, std::initializer_list<double> args, int result, std::string_view text) {
  // Beyond this, a frame drawn without a clear is simply always shown.
  constexpr std::size_t kMostKept = 1 << 20;
  Session& s = g_session;
  if (s.drawnKnown) {
    const DrawState& state = CurrentDrawState();
    const int stateValues[] = {state.blendMode,  state.blendParam,  state.drawMode,
                               state.brightRed, state.brightGreen, state.brightBlue};
    const std::size_t textLength = text.size();
    s.drawn.append(function).push_back('\0');
    for (const double arg : args) s.drawn.append(reinterpret_cast<const char*>(&arg), sizeof arg);
    s.drawn.append(reinterpret_cast<const char*>(stateValues), sizeof stateValues);
    s.drawn.append(reinterpret_cast<const char*>(&textLength), sizeof textLength).append(text);
    if (s.drawn.size() > kMostKept) {
      s.drawnKnown = false;
      s.drawn.clear();
    }
  }
  if (IsRecording()) Record(function, args, result, ToUtf8(text));
}

void NoteFullClear() {
  g_session.drawn.clear();
  g_session.drawnKnown = true;
}

void ForgetShownFrame() { g_session.showing = false; }

bool NextModalEvent(SDL_Event& event, int timeoutMs) {
  if (!Ready("NextModalEvent")) return false;
  const bool got = timeoutMs > 0 ? SDL_WaitEventTimeout(&event, timeoutMs) != 0 : SDL_PollEvent(&event) != 0;
  if (got) HandleEvent(event);
  return got;
}

bool TerminationRequested() { return g_terminate != 0 || g_session.quitEvent; }

}  // namespace DxLib::Internal

namespace DxLib {

using namespace Internal;

namespace {

// Set-up calls: stored always, applied to the running window where that is
// meaningful.
template <class Apply>
int StoreSetup(const char* function, Apply apply) {
  CheckMainThread(function);
  return apply(TheSetup());
}

}  // namespace

int SetOutApplicationLogValidFlag(int flag) {
  return StoreSetup("SetOutApplicationLogValidFlag", [&](Setup& s) { s.logFile = flag != FALSE; return 0; });
}

int ChangeWindowMode(int flag) {
  // The game always asks for a window; a full-screen request is kept but the
  // kit stays windowed.
  return StoreSetup("ChangeWindowMode", [&](Setup& s) { s.windowed = flag != FALSE; return 0; });
}

int SetDrawScreen(int screen) {
  CheckMainThread("SetDrawScreen");
  return screen == DX_SCREEN_BACK ? 0 : -1;  // the back buffer is the only screen
}

int SetGraphMode(int width, int height, int colourBits, int /*refreshRate*/) {
  return StoreSetup("SetGraphMode", [&](Setup& s) {
    if (IsInitialised()) return -1;  // the mode is fixed once the window is open
    if (width < 1 || height < 1 || width > 8192 || height > 8192) return -1;
    if (colourBits != 16 && colourBits != 24 && colourBits != 32) return -1;
    s.width = width;
    s.height = height;
    s.colourBits = colourBits;
    return 0;
  });
}

int SetMainWindowText(const char* text) {
  return StoreSetup("SetMainWindowText", [&](Setup& s) {
    if (text == nullptr) return -1;
    s.caption = text;
    if (IsInitialised()) SDL_SetWindowTitle(g_session.window, ToUtf8(s.caption).c_str());
    return 0;
  });
}

int SetMouseDispFlag(int flag) {
  return StoreSetup("SetMouseDispFlag", [&](Setup& s) {
    s.mouseShown = flag != FALSE;
    if (IsInitialised()) SDL_ShowCursor(s.mouseShown ? SDL_ENABLE : SDL_DISABLE);
    return 0;
  });
}

int SetWindowSizeChangeEnableFlag(int flag, int /*fitScreen*/) {
  return StoreSetup("SetWindowSizeChangeEnableFlag", [&](Setup& s) {
    s.resizable = flag != FALSE;
    if (IsInitialised()) SDL_SetWindowResizable(g_session.window, s.resizable ? SDL_TRUE : SDL_FALSE);
    return 0;
  });
}

int SetWindowUserCloseEnableFlag(int flag) {
  return StoreSetup("SetWindowUserCloseEnableFlag", [&](Setup& s) { s.closesItself = flag != FALSE; return 0; });
}

int SetDXArchiveExtension(const char* extension) {
  return StoreSetup("SetDXArchiveExtension", [&](Setup& s) {
    s.archiveExtension = extension != nullptr ? extension : "";
    return 0;
  });
}

int SetAlwaysRunFlag(int flag) {
  return StoreSetup("SetAlwaysRunFlag", [&](Setup& s) { s.alwaysRun = flag != FALSE; return 0; });
}

int DxLib_Init() {
  CheckMainThread("DxLib_Init");
  if (IsInitialised()) return -1;
  const Setup& setup = TheSetup();
  Hooks& hooks = TheHooks();
  const char* headlessEnv = std::getenv("TARVELLE_HEADLESS");
  const bool headless = hooks.headless.value_or(headlessEnv != nullptr && std::strcmp(headlessEnv, "1") == 0);

  // The kit owns SIGINT, SIGTERM and SIGHUP (so that the loop ends and
  // DxLib_End runs), closes nothing by itself, and paces frames by its own
  // clock.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // Headless, the window's pixels stay in memory: without this SDL would load
  // an OpenGL driver just to back the invisible window.
  if (headless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!StartVideo(headless)) {
    ReportInitFailure("cannot start SDL video");
    if (!headless) ReportNoDisplay();
    SDL_Quit();
    return -1;
  }
  // A window on a driver that shows nothing would leave the game running
  // unseen and unstoppable from its window: refuse, and say what is missing.
  if (!headless && IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
    ReportNoDisplay();
    SDL_Quit();
    return -1;
  }

  Session& s = g_session;
  s = Session{};
  s.headless = headless;
  s.width = setup.width;
  s.height = setup.height;
  Uint32 windowFlags = headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (setup.resizable) windowFlags |= SDL_WINDOW_RESIZABLE;
  s.window = SDL_CreateWindow(ToUtf8(setup.caption).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              s.width, s.height, windowFlags);
  if (s.window == nullptr) {
    ReportInitFailure("cannot open the window");
    DestroySession();
    return -1;
  }
  if (!headless) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (s.renderer == nullptr) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (s.renderer == nullptr) {
    ReportInitFailure("cannot create a renderer");
    DestroySession();
    return -1;
  }
  s.backBuffer = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, s.width, s.height);
  if (s.backBuffer == nullptr || SDL_SetRenderTarget(s.renderer, s.backBuffer) != 0) {
    ReportInitFailure("cannot create the back buffer");
    DestroySession();
    return -1;
  }
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  SDL_ShowCursor(setup.mouseShown ? SDL_ENABLE : SDL_DISABLE);

  // Text (kit text units): without a Japanese face the game's texts would be
  // squares, so the start fails; StartText says why on standard error.
  if (!StartText()) {
    std::fprintf(stderr, "DxLib_Init: no usable Japanese font\n");
    std::fflush(stderr);
    DestroySession();
    return -1;
  }

  g_terminate = 0;
  InstallSignalHandlers();
  ResetDrawState();
  StartInput();
  if (hooks.keyScript) hooks.keyScriptPosition = 0;
  g_mainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
  g_initialised.store(true, std::memory_order_relaxed);
  return 0;
}

int DxLib_End() {
  if (!Ready("DxLib_End")) return -1;
  g_initialised.store(false, std::memory_order_relaxed);
  DestroySession();
  return 0;
}

int ScreenFlip() {
  if (!Ready("ScreenFlip")) return -1;
  Hooks& hooks = TheHooks();
  if (hooks.framesLeft && *hooks.framesLeft <= 0) return -1;
  if (hooks.flipCallback) hooks.flipCallback(g_session.frames);
  Session& s = g_session;
  // A still screen draws one picture frame after frame: the window shows it
  // already, and copying it there again would cost more than the drawing (a
  // software GL driver spends most of a frame on the copy).
  const bool unchanged = s.showing && s.drawnKnown && s.drawn == s.shown;
  if (s.headless || unchanged) {
    // Nobody sees the frame, or the window shows it already, but it is drawn
    // all the same: the renderer's queue runs now instead of growing until
    // someone reads a pixel.
    SDL_RenderFlush(s.renderer);
  } else {
    CopyBackBufferToWindow();
  }
  if (!unchanged) {
    s.shown = s.drawn;
    s.showing = s.drawnKnown;
    ++s.shownFrames;
  }
  ++g_session.frames;
  ForgetKeyPresses();  // a key tapped before this flip counted in the frame just shown
  if (hooks.framesLeft) --*hooks.framesLeft;
  if (hooks.keyScript) ++hooks.keyScriptPosition;
  if (!g_session.headless) PaceFrame();
  return 0;
}

int ProcessMessage() {
  if (!Ready("ProcessMessage")) return -1;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
  if (TerminationRequested() || g_session.windowClosing) return -1;
  return 0;
}

int ClearDrawScreen(const RECT* clearRect) {
  if (!Ready("ClearDrawScreen")) return -1;
  SDL_Renderer* renderer = g_session.renderer;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  if (clearRect == nullptr) {
    NoteFullClear();
    return SDL_RenderClear(renderer) == 0 ? 0 : -1;
  }
  const long left = std::min(clearRect->left, clearRect->right), right = std::max(clearRect->left, clearRect->right);
  const long top = std::min(clearRect->top, clearRect->bottom), bottom = std::max(clearRect->top, clearRect->bottom);
  const auto clampX = [](long v) { return static_cast<int>(std::clamp(v, 0L, static_cast<long>(g_session.width))); };
  const auto clampY = [](long v) { return static_cast<int>(std::clamp(v, 0L, static_cast<long>(g_session.height))); };
  const SDL_Rect rect{clampX(left), clampY(top), clampX(right) - clampX(left), clampY(bottom) - clampY(top)};
  if (rect.w == 0 || rect.h == 0) return 0;
  const int result = SDL_RenderFillRect(renderer, &rect) == 0 ? 0 : -1;
  NoteDraw("ClearDrawScreen", {double(rect.x), double(rect.y), double(rect.w), double(rect.h)}, result);
  return result;
}

int GetWindowUserCloseFlag(int stateResetFlag) {
  if (!Ready("GetWindowUserCloseFlag")) return 0;
  const bool raised = g_session.userCloseFlag;
  if (stateResetFlag != FALSE) g_session.userCloseFlag = false;
  return raised ? TRUE : FALSE;
}

HWND GetMainWindowHandle() {
  if (!Ready("GetMainWindowHandle")) return nullptr;
  return g_session.window;
}

int GetTerminationSignal() {
  CheckMainThread("GetTerminationSignal");
  return g_terminate;
}

}  // namespace DxLib

// Window-level test hooks live beside the window they act on.
namespace DxLib::Test {

void ClickCloseButton() {
  if (!Internal::Ready("ClickCloseButton")) return;
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  event.window.windowID = SDL_GetWindowID(Internal::g_session.window);
  SDL_PushEvent(&event);
}

std::string WindowCaption() {
  if (!Internal::Ready("WindowCaption")) return {};
  return SDL_GetWindowTitle(Internal::g_session.window);
}

Size WindowSize() {
  if (!Internal::Ready("WindowSize")) return {};
  Size size;
  SDL_GetWindowSize(Internal::g_session.window, &size.width, &size.height);
  return size;
}

long FrameCount() { return Internal::g_session.frames; }

long ShownFrames() { return Internal::g_session.shownFrames; }

}  // namespace DxLib::Test
