/*
 * Tests the image handle table that ToImageHandle fills. A path loads once, and ToImageHandle
 * returns a reference to its stored handle whose address stays the same while other paths are
 * added. A missing file prints an IllegalImput report and throws without filing an entry. While an
 * earlier error is still pending, a missing file is filed once as -1.
 */
#include <gtest/gtest.h>

#include "Error/IllegalCall/a.hpp"
#include "Error/IllegalImput/a.hpp"
#include "Utility/Display/Image/a.hpp"
#include "Utility/Display/ToolkitFixture.hpp"
#include "Utility/List/LabeledList/a_Body.hpp"

namespace {

using toolkit_test::ToolkitTest;
using ImageTest = ToolkitTest;

// Counts the keys in ImageHandleTable that Equal the path. 1 means the path was filed exactly
// once, and 0 means a failed load left nothing behind.
int Entries(const std::string& path)
{
  int n = 0;
  for (const DirectProduct<std::string>& d : ImageHolder::ImageHandleTable().m_key) {
    n += Equal(d, path) ? 1 : 0;
  }
  return n;
}

// The same files under other path texts: each is a new entry.
const char* const kPaths[] = {
    "image/プロペット（その２）.png",  "./image/プロペット（その２）.png",
    "image/ゾルベット.png",            "./image/ゾルベット.png",
    "image/./ゾルベット.png",          "image/プロペット（その３）.png",
};

TEST_F(ImageTest, LoadsOnceAndTheHandleNeverMoves)
{
  const std::string path = "image/プロペット（その１）.png";
  int& first = ToImageHandle(path);
  EXPECT_GE(first, 1);
  const int handle = first;
  // Six more entries are added between the two lookups of the same path. If the table moved its
  // stored handles as it grew, the address check below would fail.
  for (const char* other : kPaths) {
    EXPECT_GE(ToImageHandle(other), 1) << other;
  }
  int& again = ToImageHandle(path);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again, handle);
  EXPECT_EQ(Entries(path), 1);
  int w = 0, h = 0;
  // A zero return with a positive width shows that the handle names a graph that really loaded.
  EXPECT_EQ(DxLib::GetGraphSize(handle, &w, &h), 0);
  EXPECT_GT(w, 0);
}

// The report names the path as the game holds it, read back in UTF-8.
TEST_F(ImageTest, AMissingFileIsReportedAndThrows)
{
  const std::string path = "image/ない.png";
  // The report and error numbers are taken before the call, so the expected text carries the
  // numbers that the next report will use.
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  testing::internal::CaptureStdout();
  EXPECT_THROW(ToImageHandle(path), IllegalImput);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            test_support::IllegalImputReport(report, "../Utility/Display/Image/a.cpp", 13,
                                             "void ImageHolder::LoadImageA(const string&)",
                                             "      with a parameter `file == \""
                                                 + std::string(reinterpret_cast<const char*>(u8"image/ない.png"))
                                                 + "\"'")
                + test_support::SolvedLines(error));
  // A failed load files nothing, so a later call for the same path tries the load again.
  EXPECT_EQ(Entries(path), 0);
}

TEST_F(ImageTest, WhileAnErrorIsPendingAMissingFileIsFiledAsMinusOne)
{
  const std::string path = "image/まだない.png";
  testing::internal::CaptureStdout();
  // This leaves an error pending. The missing file then yields -1 instead of throwing, and the
  // second call finds that -1 already filed rather than adding a second entry.
  IndicateIllegalCall("test", 1, "pending");
  EXPECT_EQ(ToImageHandle(path), -1);
  EXPECT_EQ(ToImageHandle(path), -1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Entries(path), 1);
}

}  // namespace
