/*
 * Keeps one kit image handle per path in a static table, loading on the first request and filing
 * the handle, or -1 after a reported failure.
 */
#include "Utility/Display/Image/a.hpp"

#include "DxLib.h"
#include "Error/IllegalImput/a_Body.hpp"
#include "Utility/Controller/Singleton/a_Body.hpp"
#include "Utility/List/LabeledList/a_Body.hpp"

ImageHolder::~ImageHolder() = default;

LabeledList<int, std::string>& ImageHolder::ImageHandleTable()
{
  // A function-local static, so the table exists before its first use.
  static LabeledList<int, std::string> list;
  return list;
}

void ImageHolder::LoadImageA(const std::string& path)
{
  const int handle = DxLib::LoadGraph(path.c_str(), FALSE);
  if (handle == -1) {
    // Returns only while another error is pending: -1 is then filed, so the
    // failure is not retried on every request.
    ThrowIllegalImput("../Utility/Display/Image/a.cpp", 13,
                      "void ImageHolder::LoadImageA(const string&)", "file", path);
  }
  ImageHandleTable().Insert(path, handle);
}

int& ToImageHandle(const std::string& path)
{
  LabeledList<int, std::string>& table = ImageHolder::ImageHandleTable();
  int* const found = table.Find(path);
  if (found == nullptr) {
    ImageHolder::LoadImageA(path);
  }
  SingletonType<ImageHolder>::GetUniqueObject();
  // When found was null the entry was just filed by LoadImageA, so it is looked up again under
  // path.
  return found != nullptr ? *found : table(path);
}
