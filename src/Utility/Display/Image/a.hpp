#pragma once
// Images by path: each path is loaded once, on its first request, and its
// kit handle is kept until the program ends. Entries are never removed and
// never move, so a reference to a handle stays valid for the whole run.
#include <string>

#include "Utility/List/LabeledList/a.hpp"

class ImageHolder {
public:
  virtual ~ImageHolder();

  // Loads the image and files its handle under the path. A file that cannot
  // be loaded is reported as illegal input and throws IllegalImput; while
  // another error is pending, -1 is filed instead.
  static void LoadImageA(const std::string& path);
  // Path to kit image handle.
  static LabeledList<int, std::string>& ImageHandleTable();
};

// The kit image handle for the path, loaded on the first request.
int& ToImageHandle(const std::string& path);
