// The game in a real window, on the display of the environment (test.sh
// starts an Xvfb for it): the window comes up with its caption and size and
// shows the opening, also when the game is started from another folder; the
// close button brings the question up in the window, and SIGTERM still ends
// the game while the question waits, with its status. With TARVELLE_SHOTS
// set to a folder, the window is saved there as PNGs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "kit/KitFixture.hpp"
#include "support/Process.hpp"

// Last: Xlib defines macros (None, Bool, Status...) that other headers use as names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using test_support::Child;
using test_support::ChildSetup;
using test_support::DescribeStatus;

const std::string kGame = reinterpret_cast<const char*>(u8"" TARVELLE_GAME);

using kit_test::Picture;
using kit_test::Rgba;

// Pixels of a rectangle of a picture for which `test` holds.
int Count(const Picture& picture, int x0, int y0, int x1, int y1, const std::function<bool(Rgba)>& test)
{
  int n = 0;
  for (int y = y0; y < y1 && y < picture.height; ++y) {
    for (int x = x0; x < x1 && x < picture.width; ++x) {
      n += test(picture.pixels[static_cast<std::size_t>(y) * picture.width + x]) ? 1 : 0;
    }
  }
  return n;
}

int IgnoreErrors(::Display*, XErrorEvent*) { return 0; }  // windows may go away while we look

class Screen {
public:
  Screen() : m_display(XOpenDisplay(nullptr)) { XSetErrorHandler(IgnoreErrors); }
  ~Screen()
  {
    if (m_display != nullptr) XCloseDisplay(m_display);
  }
  bool Open() const { return m_display != nullptr; }

  // The top-level window of a process, once it is shown.
  Window WindowOf(pid_t pid) const
  {
    const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count) == 0) return 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(m_display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                             &after, &data) == Success &&
          data != nullptr && items == 1 && format == 32 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(m_display, children[i], &attributes) != 0 && attributes.map_state == IsViewable) {
          found = children[i];
        }
      }
      if (data != nullptr) XFree(data);
    }
    if (children != nullptr) XFree(children);
    return found;
  }

  std::string Caption(Window window) const
  {
    char* name = nullptr;
    std::string caption;
    if (XFetchName(m_display, window, &name) != 0 && name != nullptr) caption = name;
    if (name != nullptr) XFree(name);
    return caption;
  }

  // What the window shows, as the display has it.
  Picture Take(Window window) const
  {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(m_display, window, &attributes) == 0) return Picture(0, 0, {});
    XImage* image = XGetImage(m_display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) return Picture(0, 0, {});
    Picture shot(attributes.width, attributes.height, {});
    const auto channel = [](unsigned long pixel, unsigned long mask) {
      if (mask == 0) return std::uint8_t{0};
      int shift = 0;
      while (((mask >> shift) & 1u) == 0) ++shift;
      return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / (mask >> shift));
    };
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        const unsigned long p = XGetPixel(image, x, y);
        shot.At(x, y) = Rgba{channel(p, image->red_mask), channel(p, image->green_mask),
                             channel(p, image->blue_mask), 255};
      }
    }
    XDestroyImage(image);
    return shot;
  }

  // What a window manager sends when the close button is clicked.
  void Close(Window window) const
  {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);
  }

private:
  ::Display* m_display;
};

void Save(const Picture& shot, const std::string& name)
{
  const char* dir = std::getenv("TARVELLE_SHOTS");
  if (dir != nullptr && !shot.pixels.empty()) kit_test::WritePng(std::string(dir) + "/" + name + ".png", shot);
}

// Polls until `ready` holds for a shot of the window; a bound only so that a
// broken game cannot hang the test.
bool WaitForShot(const Screen& screen, Child& game, Picture& shot, const std::function<bool(const Picture&)>& ready)
{
  for (int tries = 0; tries < 6000; ++tries) {
    if (game.HasEnded()) return false;
    if (const Window window = screen.WindowOf(game.Pid()); window != 0) {
      shot = screen.Take(window);
      if (!shot.pixels.empty() && ready(shot)) return true;
    }
    const timespec pause{0, 20L * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
  return false;
}

bool White(Rgba p) { return p.r > 200 && p.g > 200 && p.b > 200; }
// The colour of the question's caption bar.
bool CaptionBar(Rgba p) { return p.r == 56 && p.g == 64 && p.b == 110; }

TEST(GameWindow, ShowsTheOpeningAndTheQuestionAndEndsOnASignalWhileItWaits)
{
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') GTEST_SKIP() << "needs a display (test.sh runs this on an Xvfb)";
  Screen screen;
  ASSERT_TRUE(screen.Open()) << "cannot open DISPLAY=" << display;

  Child game(kGame, ChildSetup{{}, {}, {"TARVELLE_HEADLESS", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY"}, "/"});
  ASSERT_TRUE(game.Started());
  ASSERT_TRUE(game.WaitUntilItCatches(SIGTERM)) << game.StandardError();

  // The opening: its picture and its white texts.
  Picture shot(0, 0, {});
  ASSERT_TRUE(WaitForShot(screen, game, shot, [](const Picture& s) {
    return Count(s, 400, 400, 700, 416, White) > 100;
  })) << game.StandardError();
  Save(shot, "game-opening");
  const Window window = screen.WindowOf(game.Pid());
  EXPECT_EQ(screen.Caption(window), "Tarvelle");
  EXPECT_EQ(shot.width, 999);
  EXPECT_EQ(shot.height, 639);
  EXPECT_GT(Count(shot, 300, 100, 700, 380, [](Rgba p) { return p.r + p.g + p.b > 60; }), 1000)
      << "the opening's picture is drawn";
  ASSERT_EQ(Count(shot, 0, 0, shot.width, shot.height, CaptionBar), 0);

  // The close button: the question is drawn in the window, and waits.
  screen.Close(window);
  ASSERT_TRUE(WaitForShot(screen, game, shot, [](const Picture& s) {
    return Count(s, 0, 0, s.width, s.height, CaptionBar) > 1000;
  })) << game.StandardError();
  Save(shot, "game-question");

  ASSERT_EQ(kill(game.Pid(), SIGTERM), 0);
  const int status = game.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 143) << DescribeStatus(status) << "\n"
                                                                   << game.StandardError();
}

}  // namespace
