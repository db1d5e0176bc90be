// tarvelle_art FOLDER: draws the game's ten images into FOLDER as PNG files
// under the UTF-8 names the game asks for. Everything is drawn in code, the
// same bytes on every run.
#include <cstdio>
#include <functional>
#include <string>

#include "pictures.hpp"

namespace {

struct Picture {
  const char8_t* name;
  std::function<art::Canvas()> draw;
};

// The name as plain bytes (u8 literals stay UTF-8 whatever the build's
// character set for narrow texts).
std::string bytes(const char8_t* text) { return reinterpret_cast<const char*>(text); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tarvelle_art FOLDER\n");
    return 2;
  }
  const Picture pictures[] = {
      {u8"プロペット（その１）.png", [] { return art::piece(0); }},
      {u8"プロペット（その２）.png", [] { return art::piece(1); }},
      {u8"プロペット（その３）.png", [] { return art::piece(2); }},
      {u8"プロペット（その４）.png", [] { return art::piece(3); }},
      {u8"ゾルベット.png", art::obstacle},
      {u8"タイトルロゴ.png", art::title_logo},
      {u8"プロペット・グランデ.png", art::grande},
      {u8"プロペット・カーソル大.png", [] { return art::cursor(40); }},
      {u8"プロペット・カーソル.png", [] { return art::cursor(30); }},
      {u8"プロペット大好き人間.png", art::opening},
  };
  const std::string folder = argv[1];
  for (const Picture& picture : pictures)
    if (!picture.draw().write_png(folder + "/" + bytes(picture.name))) return 1;
  return 0;
}
