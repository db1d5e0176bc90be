// The argument texts of a report's parameters line.
#include <gtest/gtest.h>

#include "Error/Parameters/a_Body.hpp"
#include "Utility/List/LabeledList/a_Body.hpp"
#include "Utility/VLArray/a_Body.hpp"

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// TreeStandIn has its own to_string in this namespace, and to_ParametersLine writes that fixed
// text for it verbatim.
struct TreeStandIn {};
std::string to_string(const TreeStandIn&)
{
  return "0(5(),7())";
}

TEST(ParametersLine, ExamplesTable)
{
  // A null pointer prints as nullptr, while a non-null pointer prints as NaN_I rather than as an
  // address.
  int* const null_entry = nullptr;
  int cell = 0;
  const char* text = "abc";
  const std::string dummy = "Dummy";
  struct Case {
    std::string line;
    std::string expected;
  };
  // One value under names without a comma is written bare; several values give the plural form
  // with both sides parenthesised; names with a comma but a single value keep that value bare.
  const Case cases[] = {
      {to_ParametersLine("i", 5u), "      with a parameter `i == 5'"},
      {to_ParametersLine("s , args...", dummy), "      with parameters `( s , args... ) == \"Dummy\"'"},
      {to_ParametersLine("s , args...", dummy, 10, -20),
       "      with parameters `( s , args... ) == ( \"Dummy\" , 10 , -20 )'"},
      {to_ParametersLine("m_p", null_entry), "      with a parameter `m_p == nullptr'"},
      {to_ParametersLine("m_p", &cell), "      with a parameter `m_p == NaN_I'"},
      {to_ParametersLine("itr , t", &cell, TreeStandIn()),
       "      with parameters `( itr , t ) == ( NaN_I , 0(5(),7()) )'"},
      {to_ParametersLine("()", "()"), "      with a parameter `() == ()'"},
      // Two values under names without a comma: still plural and parenthesised.
      {to_ParametersLine("x", 1, 2), "      with parameters `( x ) == ( 1 , 2 )'"},
      // A character pointer is quoted, a character array is not.
      {to_ParametersLine("p", text), "      with a parameter `p == \"abc\"'"},
      {to_ParametersLine("s", std::string("say \"hi\"")), "      with a parameter `s == \"say \"hi\"\"'"},
      {to_ParametersLine("u", 4294967295u), "      with a parameter `u == 4294967295'"},
      {to_ParametersLine("n", -2147483647 - 1), "      with a parameter `n == -2147483648'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.line, c.expected);
  }
}

TEST(ParametersLine, ListsUseCommasWithoutBlanks)
{
  // Lists print in parentheses with commas and no blanks, nested lists likewise, and an empty list
  // as (); each DirectProduct element prints as a parenthesised tuple with blanks.
  VLArray<int> list(1, -2, 3);
  VLArray<VLArray<int>> grid(list, VLArray<int>());
  VLArray<DirectProduct<std::string>> keys(DirectProduct<std::string>("white"),
                                           DirectProduct<std::string>("black"));
  EXPECT_EQ(to_ParametersLine("l", list), "      with a parameter `l == (1,-2,3)'");
  EXPECT_EQ(to_ParametersLine("g", grid), "      with a parameter `g == ((1,-2,3),())'");
  EXPECT_EQ(to_ParametersLine("m_key , key1 , key2...", keys, std::string("red")),
            "      with parameters `( m_key , key1 , key2... ) == "
            "( (( \"white\" ),( \"black\" )) , \"red\" )'");
  EXPECT_EQ(to_ParametersLine("m_key", VLArray<DirectProduct<std::string>>()),
            "      with a parameter `m_key == ()'");
}

TEST(ParametersLine, ArgumentsBodyOverwritesItsText)
{
  std::string text = "left over";
  // IndicateArguments_Body replaces the text instead of appending to it; names with a comma are
  // parenthesised even when there is one value.
  IndicateArguments_Body("a , b", text, 1);
  EXPECT_EQ(text, "( a , b ) == 1");
  IndicateArguments_Body("a", text, 2);
  EXPECT_EQ(text, "a == 2");
}

TEST(ParametersLine, IndicateParametersWritesOneLine)
{
  CaptureStdout();
  // IndicateParameters prints the same text as to_ParametersLine, followed by a newline.
  IndicateParameters("i", 3u);
  EXPECT_EQ(GetCapturedStdout(), "      with a parameter `i == 3'\n");
}

TEST(CheckContain, FindsAnyOccurrence)
{
  // An empty pattern counts as contained in every text tried, the empty text included; a non-empty
  // pattern is never found in an empty text.
  EXPECT_TRUE(CheckContain("m_key , key1 , key2...", ","));
  EXPECT_FALSE(CheckContain("i", ","));
  EXPECT_TRUE(CheckContain("i", ""));
  EXPECT_TRUE(CheckContain("", ""));
  EXPECT_FALSE(CheckContain("", ","));
}

}  // namespace
