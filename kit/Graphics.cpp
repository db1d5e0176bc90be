// Images, shapes, colours and the draw state.
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "DxLib.h"
#include "KitSession.hpp"
#include "ShiftJis.hpp"

namespace DxLib::Internal {
namespace {

// Larger than any picture a screen of this size needs, small enough that a
// damaged header cannot make us allocate gigabytes.
constexpr png_uint_32 kMaxImageSide = 8192;
constexpr long kMaxFileBytes = 64L * 1024 * 1024;

struct Image {
  SDL_Texture* texture = nullptr;  // straight alpha, as the file has it
  SDL_Texture* opaque = nullptr;   // made on the first draw that ignores alpha
  int width = 0, height = 0;
  std::vector<Uint32> pixels;      // kept to make `opaque` when needed
};

DrawState g_draw;
// Handles are never reused, not even across DxLib_End and DxLib_Init: a
// stale handle then fails instead of drawing another image.
int g_nextHandle = 1;
int g_firstHandleOfSession = 1;
std::vector<Image> g_images;

Image* FindImage(int handle) {
  if (handle < g_firstHandleOfSession) return nullptr;
  const auto index = static_cast<std::size_t>(handle - g_firstHandleOfSession);
  return index < g_images.size() ? &g_images[index] : nullptr;
}

// The texture for a draw with or without the image's own alpha.
SDL_Texture* TextureFor(Image& image, bool useAlpha) {
  if (useAlpha) return image.texture;
  if (image.opaque == nullptr) {
    std::vector<Uint32> solid(image.pixels);
    for (Uint32& pixel : solid) pixel |= 0xFF000000u;
    image.opaque = SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                     image.height);
    if (image.opaque == nullptr) return nullptr;
    SDL_UpdateTexture(image.opaque, nullptr, solid.data(), image.width * 4);
  }
  return image.opaque;
}

// A descriptor closed when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads a whole regular file. Anything else (a FIFO, a device, a folder)
// fails as a missing file does: the type is checked on the opened
// descriptor, so the file cannot change between the check and the read, and
// O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return false;
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if (status.st_size <= 0 || status.st_size > kMaxFileBytes) return false;
  bytes.resize(static_cast<std::size_t>(status.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;  // the kit's signal handlers do not restart calls
    if (got <= 0) return false;               // an error, or the file became shorter
    done += static_cast<std::size_t>(got);
  }
  return true;
}

// The folders in which a relative path is looked up, in order: the
// executable's own folder, then the data folder of an installed game. The
// current folder counts only when the executable cannot be found.
const std::vector<std::string>& DefaultDataFolders() {
  static const std::vector<std::string> folders = [] {
    std::string exe(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", exe.data(), exe.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= exe.size()) return std::vector<std::string>{"."};
    exe.resize(static_cast<std::size_t>(length));
    const std::string folder = exe.substr(0, exe.rfind('/') + 1);
    return std::vector<std::string>{folder, folder + DXKIT_DATA_FOLDER};
  }();
  return folders;
}

const std::vector<std::string>& DataFolders() {
  const auto& hooked = TheHooks().dataFolders;
  return hooked ? *hooked : DefaultDataFolders();
}

// Reads the file a path names: an absolute path as it is, a relative one from
// the first data folder that has a regular file there. `read` is the path of
// the file read.
bool ReadDataFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& read) {
  if (path.empty()) return false;
  if (path.front() == '/') {
    read = path;
    return ReadWholeFile(path, bytes);
  }
  for (const std::string& folder : DataFolders()) {
    read = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + path;
    if (ReadWholeFile(read, bytes)) return true;
  }
  return false;
}

// Says on standard error which image could not be read and where it was
// looked for: the game's own report names only the path it asked for.
void ReportUnreadable(const char* fileName) {
  std::string where;
  if (fileName[0] != '/' && fileName[0] != '\0') {
    for (const std::string& folder : DataFolders()) where += (where.empty() ? " in " : " nor in ") + folder;
  }
  std::fprintf(stderr, "LoadGraph: no readable file %s%s\n", ToTerminalText(fileName).c_str(), where.c_str());
  std::fflush(stderr);
}

// Decodes a PNG into ARGB8888 pixels (straight alpha). False for anything that
// is not a complete, sensible PNG.
bool DecodePng(const std::vector<unsigned char>& bytes, Image& out) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) return false;
  if (png.width == 0 || png.height == 0 || png.width > kMaxImageSide || png.height > kMaxImageSide) {
    png_image_free(&png);
    return false;
  }
  // BGRA bytes in memory are ARGB8888 words on a little-endian machine.
  png.format = PNG_FORMAT_BGRA;
  out.width = static_cast<int>(png.width);
  out.height = static_cast<int>(png.height);
  out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
  if (png_image_finish_read(&png, nullptr, out.pixels.data(), out.width * 4, nullptr) == 0) {
    png_image_free(&png);
    return false;
  }
  return true;
}

SDL_Rect Normalised(int x1, int y1, int x2, int y2) {
  return SDL_Rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
}

int DrawImage(Image* image, bool useAlpha, const SDL_FRect& rect, SDL_RendererFlip flip) {
  if (image == nullptr) return -1;
  SDL_Texture* texture = TextureFor(*image, useAlpha);
  if (texture == nullptr) return -1;
  // Nothing to cover (also a NaN or infinite corner from a runaway animation).
  if (!(rect.w > 0.0f && rect.h > 0.0f && std::isfinite(rect.x + rect.y + rect.w + rect.h))) return 0;
  ApplyDrawState(texture, useAlpha, true);
  return SDL_RenderCopyExF(Renderer(), texture, nullptr, &rect, 0.0, nullptr, flip) == 0 ? 0 : -1;
}

// The image stretched between two corners given in any order: a second
// corner left of or above the first mirrors it.
int DrawBetween(float x1, float y1, float x2, float y2, int handle, bool useAlpha) {
  const int flip = (x2 < x1 ? SDL_FLIP_HORIZONTAL : 0) | (y2 < y1 ? SDL_FLIP_VERTICAL : 0);
  const SDL_FRect rect{std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1)};
  return DrawImage(FindImage(handle), useAlpha, rect, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

void ResetDrawState() { g_draw = DrawState{}; }
const DrawState& CurrentDrawState() { return g_draw; }
Uint8 DrawAlpha() { return static_cast<Uint8>(g_draw.blendMode == DX_BLENDMODE_ALPHA ? g_draw.blendParam : 255); }

void ReleaseImages() {
  for (Image& image : g_images) {
    if (image.texture != nullptr) SDL_DestroyTexture(image.texture);
    if (image.opaque != nullptr) SDL_DestroyTexture(image.opaque);
  }
  g_images.clear();
  g_firstHandleOfSession = g_nextHandle;
}

void ApplyDrawState(SDL_Texture* texture, bool useAlpha, bool useBright) {
  const bool alphaBlend = g_draw.blendMode == DX_BLENDMODE_ALPHA;
  SDL_SetTextureBlendMode(texture, (useAlpha || alphaBlend) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(texture, DrawAlpha());
  if (useBright) {
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(g_draw.brightRed), static_cast<Uint8>(g_draw.brightGreen),
                           static_cast<Uint8>(g_draw.brightBlue));
  } else {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
  }
  // Colour, alpha and blend mode travel with each queued draw, but the scale
  // mode is read when the queue runs: draws already queued must run first.
  const SDL_ScaleMode wanted = g_draw.drawMode == DX_DRAWMODE_BILINEAR ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_ScaleMode current = SDL_ScaleModeNearest;
  if (SDL_GetTextureScaleMode(texture, &current) != 0 || current != wanted) {
    SDL_RenderFlush(Renderer());
    SDL_SetTextureScaleMode(texture, wanted);
  }
}

SDL_Color ShapeColour(SDL_Color colour) {
  const bool alphaBlend = g_draw.blendMode == DX_BLENDMODE_ALPHA;
  SDL_SetRenderDrawBlendMode(Renderer(), alphaBlend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  colour.a = DrawAlpha();
  return colour;
}

bool DecodeColour(unsigned int colour, SDL_Color& out) {
  if (colour == 0) return false;
  out = SDL_Color{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour), 255};
  return true;
}

}  // namespace DxLib::Internal

namespace DxLib {

using namespace Internal;

int LoadGraph(const char* fileName, int /*notUse3DFlag*/) {
  if (!Ready("LoadGraph") || fileName == nullptr) return -1;
  std::vector<unsigned char> bytes;
  std::string read;
  if (!ReadDataFile(ToUtf8(fileName, std::strlen(fileName)), bytes, read)) {
    ReportUnreadable(fileName);
    return -1;
  }
  Image image;
  if (!DecodePng(bytes, image)) {
    std::fprintf(stderr, "LoadGraph: %s is no PNG image that can be read\n", read.c_str());
    std::fflush(stderr);
    return -1;
  }
  image.texture = SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                    image.height);
  if (image.texture == nullptr) return -1;
  if (SDL_UpdateTexture(image.texture, nullptr, image.pixels.data(), image.width * 4) != 0) {
    SDL_DestroyTexture(image.texture);
    return -1;
  }
  g_images.push_back(std::move(image));
  return g_nextHandle++;
}

int GetGraphSize(int graphHandle, int* sizeX, int* sizeY) {
  if (!Ready("GetGraphSize")) return -1;
  const Image* image = FindImage(graphHandle);
  if (image == nullptr) return -1;
  if (sizeX != nullptr) *sizeX = image->width;
  if (sizeY != nullptr) *sizeY = image->height;
  return 0;
}

int DrawGraph(int x, int y, int graphHandle, int transFlag) {
  if (!Ready("DrawGraph")) return -1;
  Image* image = FindImage(graphHandle);
  const SDL_FRect rect{static_cast<float>(x), static_cast<float>(y), image ? static_cast<float>(image->width) : 0.0f,
                       image ? static_cast<float>(image->height) : 0.0f};
  const int result = DrawImage(image, transFlag != FALSE, rect, SDL_FLIP_NONE);
  NoteDraw("DrawGraph", {double(x), double(y), double(graphHandle), double(transFlag)}, result);
  return result;
}

int DrawExtendGraph(int x1, int y1, int x2, int y2, int graphHandle, int transFlag) {
  if (!Ready("DrawExtendGraph")) return -1;
  const int result = DrawBetween(float(x1), float(y1), float(x2), float(y2), graphHandle, transFlag != FALSE);
  NoteDraw("DrawExtendGraph", {double(x1), double(y1), double(x2), double(y2), double(graphHandle), double(transFlag)},
           result);
  return result;
}

int DrawExtendGraphF(float x1f, float y1f, float x2f, float y2f, int graphHandle, int transFlag) {
  if (!Ready("DrawExtendGraphF")) return -1;
  const int result = DrawBetween(x1f, y1f, x2f, y2f, graphHandle, transFlag != FALSE);
  NoteDraw("DrawExtendGraphF", {double(x1f), double(y1f), double(x2f), double(y2f), double(graphHandle), double(transFlag)},
           result);
  return result;
}

int SetDrawMode(int drawMode) {
  if (!Ready("SetDrawMode")) return -1;
  int result = -1;
  if (drawMode == DX_DRAWMODE_NEAREST || drawMode == DX_DRAWMODE_BILINEAR) {
    g_draw.drawMode = drawMode;
    result = 0;
  }
  NoteDraw("SetDrawMode", {double(drawMode)}, result);
  return result;
}

// A still image is no movie: there is nothing to play, and it is never playing.
int PlayMovieToGraph(int graphHandle, int /*playType*/, int /*sysPlay*/) {
  if (!Ready("PlayMovieToGraph")) return -1;
  return FindImage(graphHandle) != nullptr ? 0 : -1;
}

int GetMovieStateToGraph(int graphHandle) {
  if (!Ready("GetMovieStateToGraph")) return -1;
  return FindImage(graphHandle) != nullptr ? 0 : -1;
}

unsigned int GetColor(int red, int green, int blue) {
  const auto channel = [](int value) { return static_cast<unsigned int>(std::clamp(value, 0, 255)); };
  // The top byte keeps black apart from 0, the game's "no colour".
  return 0xFF000000u | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fillFlag) {
  if (!Ready("DrawBox")) return -1;
  SDL_Color decoded;
  int result = 0;
  const SDL_Rect r = Normalised(x1, y1, x2, y2);
  if (DecodeColour(colour, decoded) && r.w > 0 && r.h > 0) {
    const SDL_Color c = ShapeColour(decoded);
    SDL_Renderer* renderer = Renderer();
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    if (fillFlag != FALSE || r.w <= 2 || r.h <= 2) {
      result = SDL_RenderFillRect(renderer, &r);
    } else {
      // Four edges that do not overlap, so that a translucent outline has no
      // darker corners.
      const SDL_Rect edges[4] = {{r.x, r.y, r.w, 1},
                                 {r.x, r.y + r.h - 1, r.w, 1},
                                 {r.x, r.y + 1, 1, r.h - 2},
                                 {r.x + r.w - 1, r.y + 1, 1, r.h - 2}};
      result = SDL_RenderFillRects(renderer, edges, 4);
    }
    result = result == 0 ? 0 : -1;
  }
  NoteDraw("DrawBox", {double(x1), double(y1), double(x2), double(y2), double(colour), double(fillFlag)}, result);
  return result;
}

int DrawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour, int fillFlag) {
  if (!Ready("DrawTriangle")) return -1;
  SDL_Color decoded;
  int result = 0;
  if (DecodeColour(colour, decoded)) {
    const SDL_Color c = ShapeColour(decoded);
    SDL_Renderer* renderer = Renderer();
    if (fillFlag != FALSE) {
      const SDL_Vertex vertices[3] = {{{float(x1), float(y1)}, c, {0, 0}},
                                      {{float(x2), float(y2)}, c, {0, 0}},
                                      {{float(x3), float(y3)}, c, {0, 0}}};
      result = SDL_RenderGeometry(renderer, nullptr, vertices, 3, nullptr, 0);
    } else {
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      const SDL_Point points[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x1, y1}};
      result = SDL_RenderDrawLines(renderer, points, 4);
    }
    result = result == 0 ? 0 : -1;
  }
  NoteDraw("DrawTriangle",
           {double(x1), double(y1), double(x2), double(y2), double(x3), double(y3), double(colour), double(fillFlag)},
           result);
  return result;
}

int SetDrawBlendMode(int blendMode, int blendParam) {
  if (!Ready("SetDrawBlendMode")) return -1;
  int result = -1;
  if (blendMode == DX_BLENDMODE_NOBLEND || blendMode == DX_BLENDMODE_ALPHA) {
    g_draw.blendMode = blendMode;
    g_draw.blendParam = std::clamp(blendParam, 0, 255);
    result = 0;
  }
  NoteDraw("SetDrawBlendMode", {double(blendMode), double(blendParam)}, result);
  return result;
}

int SetDrawBright(int redBright, int greenBright, int blueBright) {
  if (!Ready("SetDrawBright")) return -1;
  g_draw.brightRed = std::clamp(redBright, 0, 255);
  g_draw.brightGreen = std::clamp(greenBright, 0, 255);
  g_draw.brightBlue = std::clamp(blueBright, 0, 255);
  NoteDraw("SetDrawBright", {double(redBright), double(greenBright), double(blueBright)}, 0);
  return 0;
}

}  // namespace DxLib
