/*
 * Tests the text helpers: substring and digit checks, joining without separators, C-string
 * equality that accepts null, and readable names from type records. Stored names the demangler
 * cannot read are checked through a type record built with a chosen name.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "Utility/Mod/Angle/a.hpp"
#include "Utility/Text/a.hpp"
#include "Utility/VLArray/a.hpp"

TEST(Text, ContainsAndDigits)
{
  struct Case {
    std::string s;
    std::string t;
    bool contains;
  };
  // An empty needle is contained in any string, the empty one included.
  const Case cases[] = {{"m_key , key1 , key2...", ",", true},
                        {"i", ",", false},
                        {"i", "", true},
                        {"", "", true},
                        {"", ",", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(CheckContain(c.s, c.t), c.contains) << c.s << " / " << c.t;
  }
  struct Digits {
    std::string s;
    bool contains;
  };
  // True when any character is a digit; an empty string has none.
  const Digits digits[] = {{"level7", true}, {"0", true}, {"x9y", true}, {"NaN", false}, {"", false}};
  for (const Digits& d : digits) {
    EXPECT_EQ(CheckContainInt(d.s), d.contains) << d.s;
  }
}

TEST(Text, SumJoinsWithNothingBetween)
{
  EXPECT_EQ(Sum({"ab", "", "c"}), "abc");
  EXPECT_EQ(Sum({}), "");
}

TEST(Text, EqualComparesCharacters)
{
  const char first[] = "abc";
  const char second[] = "abc";
  const char other[] = "abd";
  const char* a = first;
  const char* b = second;
  const char* c = other;
  const char* empty = "";
  const char* none = nullptr;
  EXPECT_TRUE(Equal(a, b));
  EXPECT_FALSE(Equal(a, c));
  EXPECT_FALSE(Equal(a, empty));
  EXPECT_TRUE(Equal(empty, empty));
  // A null pointer equals only another null, never a string.
  EXPECT_FALSE(Equal(a, none));
  EXPECT_TRUE(Equal(none, none));
}

TEST(Text, ReadableTypeNames)
{
  // Type records come back in source spelling, template arguments and all.
  EXPECT_EQ(to_string(typeid(Angle)), "Angle");
  EXPECT_EQ(to_string(typeid(VLArray<int>)), "VLArray<int>");
  EXPECT_EQ(to_string(typeid(unsigned int)), "unsigned int");
}

namespace {

// A type record with a stored name of our choosing.
class NamedType : public std::type_info {
public:
  // Uses the protected type_info constructor so that name() returns the given string.
  explicit NamedType(const char* name) : std::type_info(name) {}
};

}  // namespace

TEST(Text, StoredNamesTheDemanglerCannotRead)
{
  struct Case {
    const char* stored;
    const char* expected;
  };
  // A leading '*' is dropped before demangling; a name that cannot be demangled comes back as
  // stored, less the '*', and an empty one stays empty.
  const Case cases[] = {{"*5Angle", "Angle"},
                        {"5Angle", "Angle"},
                        {"not a type!", "not a type!"},
                        {"*!bad", "!bad"},
                        {"", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(to_string(NamedType(c.stored)), c.expected) << c.stored;
  }
}
