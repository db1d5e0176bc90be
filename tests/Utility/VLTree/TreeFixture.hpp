#pragma once
// Helpers for the tree tests: trees written as their display text, and the
// capture of what an operation prints and throws.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Error/IllegalCall/a.hpp"
#include "Error/a.hpp"
#include "Utility/VLTree/a_Body.hpp"
#include "support/ErrorReports.hpp"

namespace tree_test {

typedef VLTree<unsigned int> Tree;
typedef IteratorOfVLTree<unsigned int> Itr;
typedef SequentialIteratorOfVLTree<unsigned int> SeqItr;

inline void Parse(VLSubTree<unsigned int>& t, const std::string& text, std::string::size_type& at)
{
  // at stands after "value(": children up to the matching ")".
  while (text[at] != ')') {
    std::string::size_type end = at;
    while (text[end] != '(') {
      ++end;
    }
    t.push_RightMost(static_cast<unsigned int>(std::stoul(text.substr(at, end - at))));
    at = end + 1;
    Itr last(t);
    last[-1];
    VLSubTree<unsigned int> child = t[last];
    Parse(child, text, at);
    ++at;  // the child's ")"
    if (text[at] == ',') {
      ++at;
    }
  }
}

// A tree from its display text, such as "0(5(),7(8()))".
inline Tree Make(const std::string& text)
{
  Tree t;
  const std::string::size_type open = text.find('(');
  t.m_e.m_t = static_cast<unsigned int>(std::stoul(text.substr(0, open)));
  std::string::size_type at = open + 1;
  Parse(t, text, at);
  return t;
}

// The position reached from the root by the given steps of
// IteratorOfVLTree::operator[].
template <typename... Steps>
Itr At(VLSubTree<unsigned int>& t, const Steps&... steps)
{
  Itr itr(t);
  (itr[steps], ...);
  return itr;
}

// What f prints, and whether it throws an E.
struct Outcome {
  std::string out;
  bool thrown = false;
};

template <typename E, typename F>
Outcome Capture(F f)
{
  Outcome outcome;
  testing::internal::CaptureStdout();
  try {
    f();
  } catch (const E&) {
    outcome.thrown = true;
  }
  outcome.out = testing::internal::GetCapturedStdout();
  return outcome;
}

// Runs f while an error is pending (opened by an illegal call) and settles
// the framework afterwards; returns what f printed.
template <typename F>
std::string WhilePending(F f)
{
  testing::internal::CaptureStdout();
  IndicateIllegalCall("pending.cpp", 1, "void Pending()");
  testing::internal::GetCapturedStdout();
  testing::internal::CaptureStdout();
  f();
  const std::string out = testing::internal::GetCapturedStdout();
  test_support::SettleErrors();
  return out;
}

class TreeTest : public testing::Test {
protected:
  void SetUp() override { test_support::SettleErrors(); }
  void TearDown() override { test_support::SettleErrors(); }
};

}  // namespace tree_test
