// Golden texts of every kind of report, the solved lines and the pending-error
// rule. Numbers are read relative to the counters, which never reset.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <functional>

#include "Error/BreakPoint/a_Body.hpp"
#include "Error/a_Body.hpp"
#include "Error/IllegalAccess/a_Body.hpp"
#include "Error/IllegalCall/a.hpp"
#include "Error/IllegalImput/a_Body.hpp"
#include "Utility/GlobalVariable/a_Body.hpp"
#include "Utility/VLArray/a_Body.hpp"
#include "support/ErrorReports.hpp"
#include "support/Process.hpp"

using namespace test_support;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// These position texts are compared verbatim with the printed position lines, so their exact
// spelling, relative path segments included, is part of every expected report built from them.
const char kFadeFile[] = "Title/../../Utility/Display/Icon/Cursor/../../Fade/a_Body.hpp";
const char kFadeFunction[] =
    "void Fade<T>::Display(const ARGS& ...) const [with ARGS = {}; T = TitleStatus_Body]";
const char kCallFile[] = "../Utility/System/Transition/a.cpp";
const char kCallFunction[] = "void Transition::Update()";
// The signature that a pending input error records for itself inside ThrowIllegalImput when
// VLArray's index operator falls back; the solved lines must match it character for character,
// libstdc++ spelling of std::string included.
const std::string kIndexImputSignature =
    "void ThrowIllegalImput(const char*, const int&, const char*, const Args& ...) [with Args = "
    "{std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >, unsigned "
    "int}]";

// Reads the bool global variable of that name under ErrorLock(), the recursive mutex the error
// code shares, so the read cannot interleave with a report that is being printed; Construct<bool,
// bool> and false are passed for the case that the variable must be built.
bool Flag(const char* name)
{
  std::lock_guard<std::recursive_mutex> lock(ErrorLock());
  return *to_GlobalVariable<bool>(name, Construct<bool, bool>, false);
}

// SettleErrors runs before and after each test, so an error left pending or unsolved by one test
// cannot shift the flags or expected output of the next.
class ErrorReport : public testing::Test {
protected:
  void SetUp() override { SettleErrors(); }
  void TearDown() override { SettleErrors(); }
};

TEST_F(ErrorReport, IllegalImputPrintsTheWorkedExampleAndItsSolvedLines)
{
  // The header number the next report will print and the number the next ErrorType will take; the
  // IllegalImput thrown below must carry exactly this error number.
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  CaptureStdout();
  bool caught = false;
  try {
    // From idle, ThrowIllegalImput prints the report, sets both occurrence flags and throws; the
    // flags are still set inside the handler, and destroying the exception when the handler ends
    // prints the solved lines and clears them.
    ThrowIllegalImput(kFadeFile, 135, kFadeFunction, "s , args...", std::string("Dummy"));
  } catch (const IllegalImput& e) {
    caught = true;
    EXPECT_EQ(e.m_number, error);
    EXPECT_TRUE(Flag("OCCURRENCE_OF_ERR"));
    EXPECT_TRUE(Flag("OCCURRENCE_OF_ERR_IMPUT"));
  }
  const std::string out = GetCapturedStdout();
  EXPECT_TRUE(caught);
  // One value under names that contain a comma is written bare, without parentheses, unlike the
  // form ThrowUnknownError writes for the same arguments.
  EXPECT_EQ(out, IllegalImputReport(report, kFadeFile, 135, kFadeFunction,
                                    "      with parameters `( s , args... ) == \"Dummy\"'")
                     + SolvedLines(error));
  EXPECT_FALSE(Flag("OCCURRENCE_OF_ERR"));
  EXPECT_FALSE(Flag("OCCURRENCE_OF_ERR_IMPUT"));
}

TEST_F(ErrorReport, HeadersCountUpAndASkippedHeaderUsesNoNumber)
{
  const int first = LastReportNumber() + 1;
  CaptureStdout();
  // The first illegal call prints a numbered header and leaves its error pending.
  IndicateIllegalCall(kCallFile, 11, kCallFunction);
  // Pending: an illegal input is only recorded, prints nothing, throws nothing.
  VLArray<int> list(4, 5);
  // list holds 4 and 5; index 7 is out of range, and while a call error is pending the operator
  // falls back to the last element, 5, instead of reporting.
  EXPECT_EQ(list[7], 5);
  { ErrorType solve; }
  // Destroying the ErrorType above solved the pending state, so this call reports again; the
  // recorded input error used no header number, so this header is first + 1.
  IndicateIllegalCall(kCallFile, 11, kCallFunction);
  const std::string out = GetCapturedStdout();
  EXPECT_EQ(LastReportNumber(), first + 1);
  EXPECT_NE(out.find("\nError #" + std::to_string(first) + " indicated at\n"), std::string::npos);
  EXPECT_NE(out.find("\nError #" + std::to_string(first + 1) + " indicated at\n"),
            std::string::npos);
}

TEST_F(ErrorReport, IllegalInputWhilePendingRecordsItsOwnPosition)
{
  const int report = LastReportNumber() + 1;
  CaptureStdout();
  // The illegal call prints its full report and stays pending.
  IndicateIllegalCall(kCallFile, 11, kCallFunction);
  const std::string call = GetCapturedStdout();
  EXPECT_EQ(call, IllegalCallReport(report, kCallFile, 11, kCallFunction));

  CaptureStdout();
  // Index 3 of three elements, read while the call is pending, prints nothing and takes no header
  // number, but records the input error's own position for the later solved lines.
  VLArray<int> list(1, 2, 3);
  EXPECT_EQ(list[3], 3);  // the fallback: the last element
  const std::string skipped = GetCapturedStdout();
  EXPECT_EQ(skipped, "");
  EXPECT_EQ(LastReportNumber(), report);

  // Destroying an ErrorType solves the pending state; its solved lines name the position recorded
  // inside ThrowIllegalImput rather than this test, and CHECK_OVERLAPPING is clear afterwards.
  const std::uint32_t error = NextErrorNumber();
  CaptureStdout();
  { ErrorType solve; }
  EXPECT_EQ(GetCapturedStdout(),
            SolvedLines(error, "Error/IllegalImput/a_Body.hpp", 27, kIndexImputSignature));
  EXPECT_FALSE(Flag("CHECK_OVERLAPPING"));
}

TEST_F(ErrorReport, OnlyTheLastOfSeveralRecordsIsPrinted)
{
  CaptureStdout();
  IndicateIllegalCall(kCallFile, 11, kCallFunction);
  // While a call error is pending, CheckError returns true and replaces the recorded position each
  // time, so only second.cpp reaches the solved lines.
  EXPECT_TRUE(CheckError("first.cpp", 1, "void First()"));
  EXPECT_TRUE(CheckError("second.cpp", 2, "void Second()"));
  const std::uint32_t error = NextErrorNumber();
  // The illegal call's report is discarded; only the solved lines are compared.
  GetCapturedStdout();
  CaptureStdout();
  { ErrorType solve; }
  EXPECT_EQ(GetCapturedStdout(), SolvedLines(error, "second.cpp", 2, "void Second()"));
}

TEST_F(ErrorReport, CheckErrorChangesNothingWhenIdle)
{
  CaptureStdout();
  // With nothing pending, CheckError returns false, prints nothing and leaves CHECK_OVERLAPPING
  // unset.
  EXPECT_FALSE(CheckError("a.cpp", 1, "void A()"));
  EXPECT_EQ(GetCapturedStdout(), "");
  EXPECT_FALSE(Flag("CHECK_OVERLAPPING"));
}

TEST_F(ErrorReport, ASecondIllegalCallEscalatesToAFaultInCoding)
{
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  CaptureStdout();
  IndicateIllegalCall(kCallFile, 11, kCallFunction);
  bool caught = false;
  try {
    // A second illegal call while the first is pending gets no header of its own: it prints the
    // mistake-in-coding line and throws FaultInCoding, which carries the number predicted before
    // the first call and whose solved lines name this second position.
    IndicateIllegalCall("Utility/VLArray/a_Body.hpp", 100, "void VLArray<T>::pop_back() [with T = int]");
  } catch (const FaultInCoding& e) {
    caught = true;
    EXPECT_EQ(e.m_number, error);
  }
  const std::string out = GetCapturedStdout();
  EXPECT_TRUE(caught);
  EXPECT_EQ(out, IllegalCallReport(report, kCallFile, 11, kCallFunction)
                     + "\nThere seems to be some mistake in the coding.\n\n"
                     + SolvedLines(error, "Utility/VLArray/a_Body.hpp", 100,
                                   "void VLArray<T>::pop_back() [with T = int]"));
  // Both calls together used only one header number.
  EXPECT_EQ(LastReportNumber(), report);
}

TEST_F(ErrorReport, IllegalCallWhileTheOverlapIsPermittedPrintsWithoutHeader)
{
  CaptureStdout();
  try {
    // From idle, ThrowFaultInCoding prints a full report and throws; inside the handler the thrown
    // error is still alive.
    ThrowFaultInCoding("f.cpp", 1, "void F()");
  } catch (const FaultInCoding&) {
    GetCapturedStdout();
    // The handler still holds the error: the overlap stays permitted.
    CaptureStdout();
    // With the overlap permitted, the illegal call prints only its parameters line and its
    // message, with no header and no solved lines, and it does not throw.
    IndicateIllegalCall(kCallFile, 11, kCallFunction);
    EXPECT_EQ(GetCapturedStdout(), std::string("      with a parameter `() == ()'\n\n")
                                       + "illegal call of the function `" + kCallFunction
                                       + "'\n\n");
    // A new capture is opened so that the one closed after the handler holds the solved lines
    // printed when the exception is destroyed.
    CaptureStdout();
  }
  GetCapturedStdout();
}

TEST_F(ErrorReport, FaultInCodingFromIdle)
{
  const int report = LastReportNumber() + 1;
  const std::uint32_t error = NextErrorNumber();
  const char file[] = "../Utility/Controller/Key/a.cpp";
  const char function[] = "virtual bool KeyBoard::CheckHit(const uint&) const";
  CaptureStdout();
  // The report has a header, the mistake-in-coding line and, once the exception dies inside
  // EXPECT_THROW, its solved lines under the predicted number.
  EXPECT_THROW(ThrowFaultInCoding(file, 49, function), FaultInCoding);
  EXPECT_EQ(GetCapturedStdout(), ReportHeader(report, file, 49, function)
                                     + "\nThere seems to be some mistake in the coding.\n\n"
                                     + SolvedLines(error));
}

TEST_F(ErrorReport, ThrowIllegalCallReportsOrBecomesAnUnknownError)
{
  const int report = LastReportNumber() + 1;
  std::uint32_t error = NextErrorNumber();
  CaptureStdout();
  // With nothing pending, ThrowIllegalCall prints the full illegal-call report and throws
  // IllegalCall.
  EXPECT_THROW(ThrowIllegalCall(kCallFile, 11, kCallFunction), IllegalCall);
  EXPECT_EQ(GetCapturedStdout(),
            IllegalCallReport(report, kCallFile, 11, kCallFunction) + SolvedLines(error));

  CaptureStdout();
  // Makes a call error pending, so the next ThrowIllegalCall takes its other path.
  IndicateIllegalCall(kCallFile, 11, kCallFunction);
  GetCapturedStdout();
  error = NextErrorNumber();
  CaptureStdout();
  // While a call error is pending, ThrowIllegalCall throws UnknownError instead: no header, its
  // own five inputs in the several-values form, and solved lines that name the position inside
  // ThrowIllegalCall itself.
  EXPECT_THROW(ThrowIllegalCall("f.cpp", 3, "void G()"), UnknownError);
  EXPECT_EQ(GetCapturedStdout(),
            std::string("      with parameters `( FILE , LINE , FUNC , \"()\" , \"()\" ) == ")
                + "( \"f.cpp\" , 3 , \"void G()\" , () , () )'\n\nThe cause is unknown.\n\n"
                + SolvedLines(error, "../../Error/IllegalCall/a.cpp", 25,
                              "void ThrowIllegalCall(const char*, const int&, const char*)"));
}

TEST_F(ErrorReport, NullAccessReportsOrBecomesAnUnknownError)
{
  const char file[] = "Utility/VLTree/Iterator/a_Body.hpp";
  const char function[] = "IteratorOfVLTree<T>& IteratorOfVLTree<T>::operator[](const int&) [with T = unsigned int]";
  // A typed null pointer, so the parameter prints as nullptr.
  int* const null = nullptr;
  const int report = LastReportNumber() + 1;
  std::uint32_t error = NextErrorNumber();
  CaptureStdout();
  try {
    // The thrown object is caught as IllegalAccess yet is a NullAccess; the
    // OCCURRENCE_OF_ILLEGAL_ACCESS flag stays set only while it lives.
    ThrowNullAccess(file, 82, function, "m_p", null);
  } catch (const IllegalAccess& e) {
    EXPECT_NE(dynamic_cast<const NullAccess*>(&e), nullptr);
    EXPECT_TRUE(Flag("OCCURRENCE_OF_ILLEGAL_ACCESS"));
  }
  EXPECT_EQ(GetCapturedStdout(), ReportHeader(report, file, 82, function)
                                     + "      with a parameter `m_p == nullptr'\n\n"
                                     + "illegal access to a null pointer in the function `"
                                     + function + "'\n\n" + SolvedLines(error));
  // Leaving the handler destroyed the exception, which printed its solved lines and cleared the
  // flag.
  EXPECT_FALSE(Flag("OCCURRENCE_OF_ILLEGAL_ACCESS"));

  CaptureStdout();
  IndicateIllegalCall(kCallFile, 11, kCallFunction);
  GetCapturedStdout();
  error = NextErrorNumber();
  CaptureStdout();
  // While a call error is pending, the same call throws UnknownError; its parameters list the five
  // inputs of ThrowNullAccess, and its solved lines name ThrowNullAccess's own position.
  EXPECT_THROW(ThrowNullAccess(file, 82, function, "m_p", null), UnknownError);
  EXPECT_EQ(GetCapturedStdout(),
            std::string("      with parameters `( FILE , LINE , FUNC , VARIABLE_NAMES , ARGS... ) == ( \"")
                + file + "\" , 82 , \"" + function
                + "\" , \"m_p\" , nullptr )'\n\nThe cause is unknown.\n\n"
                + SolvedLines(error, "Error/IllegalAccess/a_Body.hpp", 20,
                              "void ThrowNullAccess(const char*, const int&, const char*, const "
                              "string&, const Args& ...) [with Args = {int*}; "
                              "std::__cxx11::string = std::__cxx11::basic_string<char>]"));
}

TEST_F(ErrorReport, UnknownErrorAlwaysWritesTheSeveralValuesForm)
{
  // One value, with or without a comma in the names, is still written in
  // parentheses after parenthesised names, as two or more values are.
  const char file[] = "u.cpp";
  const char function[] = "void U()";
  struct Case {
    std::function<void()> report;
    std::string arguments;
  };
  // Each case first makes a call error pending, because ThrowUnknownError is checked here only in
  // that state.
  const Case cases[] = {
      {[&] { ThrowUnknownError(file, 7, function, "i", 5u); }, "( i ) == ( 5 )"},
      {[&] { ThrowUnknownError(file, 7, function, "s , args...", std::string("Dummy")); },
       "( s , args... ) == ( \"Dummy\" )"},
      {[&] { ThrowUnknownError(file, 7, function, "x", 1, -2); }, "( x ) == ( 1 , -2 )"},
  };
  for (const Case& c : cases) {
    CaptureStdout();
    IndicateIllegalCall(kCallFile, 11, kCallFunction);
    GetCapturedStdout();
    const std::uint32_t error = NextErrorNumber();
    CaptureStdout();
    // Whatever the names, the plural form with both sides parenthesised is written; "i" with 5u
    // gives ( i ) == ( 5 ).
    EXPECT_THROW(c.report(), UnknownError);
    EXPECT_EQ(GetCapturedStdout(), "      with parameters `" + c.arguments
                                       + "'\n\nThe cause is unknown.\n\n"
                                       + SolvedLines(error, file, 7, function));
  }
}

TEST_F(ErrorReport, ACopyThatIsNotTheLastPrintsNoSolvedLine)
{
  CaptureStdout();
  // An ErrorType built directly shares its m_unsolved and m_users counters with its copies; the
  // copy below raises m_unsolved to 2.
  auto* original = new ErrorType;
  const std::uint32_t error = original->m_number;
  {
    ErrorType copy(*original);
    EXPECT_EQ(copy.m_number, error);
    EXPECT_EQ(*copy.m_unsolved, 2);
  }
  // A copy that is not the last unsolved holder prints only two newlines when destroyed and lowers
  // m_unsolved back to 1.
  const std::string copy_out = GetCapturedStdout();
  EXPECT_EQ(copy_out, "\n\n");
  EXPECT_EQ(*original->m_unsolved, 1);
  EXPECT_EQ(*original->m_users, 1);
  CaptureStdout();
  // Deleting the last holder prints the solved lines for the shared number.
  delete original;
  EXPECT_EQ(GetCapturedStdout(), SolvedLines(error));
}

TEST_F(ErrorReport, IndicateCallThrowsACopyAfterTheTraceLines)
{
  CaptureStdout();
  // source lives until the end of the test, so its solved lines come after the capture that is
  // compared.
  IllegalImput source;
  const std::uint32_t error = source.m_number;
  bool caught = false;
  try {
    // IndicateCall prints the position in trace form and throws the error again as a plain
    // ErrorType copy, so the handler sees the same number but not the derived type.
    IndicateCall("Playing/a.cpp", 40, "void PlayingMode(ModeHandle&)", source);
  } catch (const ErrorType& copy) {
    caught = true;
    EXPECT_EQ(copy.m_number, error);
    EXPECT_EQ(dynamic_cast<const IllegalImput*>(&copy), nullptr);  // sliced to ErrorType
  }
  EXPECT_TRUE(caught);
  EXPECT_EQ(GetCapturedStdout(),
            "called arround Playing/a.cpp:40 in the call of\n"
            "  the function `void PlayingMode(ModeHandle&)'\n\n\n");
}

TEST_F(ErrorReport, WarningsAndMessagesTouchNoState)
{
  const int before = LastReportNumber();
  CaptureStdout();
  // A warning and a message carry unnumbered headers; they take no report number and set no
  // occurrence flag.
  IndicateWarning("w.cpp", 5, "void W()", "too big");
  IndicateMessage("m.cpp", 6, "void M()", "hello");
  EXPECT_EQ(GetCapturedStdout(), "\nWarning at\n" + PositionLines("w.cpp", 5, "void W()")
                                     + "invalid imput of argument(s):\n\ntoo big\n\n"
                                     + "\nMessage at\n" + PositionLines("m.cpp", 6, "void M()")
                                     + "hello\n\n");
  EXPECT_EQ(LastReportNumber(), before);
  EXPECT_FALSE(Flag("OCCURRENCE_OF_ERR"));
}

TEST_F(ErrorReport, GeneralReportWithParameters)
{
  const int report = LastReportNumber() + 1;
  CaptureStdout();
  // IndicateError prints a numbered header and the parameters but throws nothing; its error stays
  // pending until an ErrorType is destroyed.
  IndicateError("g.cpp", 9, "void G()", "a , b", 1, std::string("x"));
  EXPECT_EQ(GetCapturedStdout(), ReportHeader(report, "g.cpp", 9, "void G()")
                                     + "      with parameters `( a , b ) == ( 1 , \"x\" )'\n\n");
  CaptureStdout();
  { ErrorType solve; }
  GetCapturedStdout();
  CaptureStdout();
  // Without parameters, the header is followed by a single blank line, and the number is one past
  // the earlier report.
  IndicateError("g.cpp", 10, "void G()");
  EXPECT_EQ(GetCapturedStdout(), ReportHeader(report + 1, "g.cpp", 10, "void G()") + "\n");
}

// Reports leave the program in UTF-8, which a terminal shows, while the
// texts inside stay Shift-JIS; a byte that is no Shift-JIS character is
// written escaped, so that nothing of a report is lost.
TEST_F(ErrorReport, ReportsAreWrittenInUtf8)
{
  const struct {
    std::string value;  // as the program holds it
    std::string shown;  // as standard output gets it
  } cases[] = {
      {"image/プロペット（その１）.png",
       reinterpret_cast<const char*>(u8"image/プロペット（その１）.png")},
      {"ソ表", reinterpret_cast<const char*>(u8"ソ表")},  // trail bytes 0x5C are no backslash
      {"C:/dir/x83", "C:/dir/x83"},                 // ASCII goes out byte for byte
      {"C:\\dir\\x83", "C:\\\\dir\\\\x83"},       // but for a backslash, doubled
      {"ab\x83", "ab\\x83"},                         // a lead byte cut off at the end
      {"\x85\x9F!", "\\x85\\x9f!"},                 // a pair that is no character
  };
  // Each value is passed as the file parameter of ThrowIllegalImput, so it is converted on output
  // and quoted in the parameters line; shown names the failing case.
  for (const auto& c : cases) {
    const int report = LastReportNumber() + 1;
    const std::uint32_t error = NextErrorNumber();
    CaptureStdout();
    EXPECT_THROW(ThrowIllegalImput("Image/a.cpp", 13, "void Load(const string&)", "file", c.value),
                 IllegalImput);
    EXPECT_EQ(GetCapturedStdout(),
              IllegalImputReport(report, "Image/a.cpp", 13, "void Load(const string&)",
                                 "      with a parameter `file == \"" + c.shown + "\"'")
                  + SolvedLines(error))
        << c.shown;
  }
}

// A report may come from a static's destructor, or from a thread, while the
// statics are destroyed at exit; the line still reaches the terminal in
// UTF-8, and the program ends as it would have. The reporter is built before
// the first report, so it is destroyed after everything built for reports.
TEST(LateReport, MadeWhileTheStaticsAreDestroyedIsPrinted)
{
  // In the child run, a static whose destructor reports is registered first, then one report is
  // made; the parent reads both lines from the child's StandardError.
  if (std::getenv("TARVELLE_LATE_REPORT")) {
    static const struct Reporter {
      ~Reporter() { IndicateLine("最後の報告"); }
    } reporter;
    IndicateLine("最初の報告");
    return;
  }
  // The parent reruns this same binary, filtered to this test and with TARVELLE_LATE_REPORT set,
  // so the child takes the branch above.
  Child child(ThisProgram(), ChildSetup{{"--gtest_filter=LateReport.*"}, {"TARVELLE_LATE_REPORT=1"}, {}, "", true});
  ASSERT_TRUE(child.Started());
  const int status = child.Wait();
  const std::string output = child.StandardError();
  // The child must exit normally with status 0; otherwise its status and output are shown.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << DescribeStatus(status) << ":\n" << output;
  const std::string first = reinterpret_cast<const char*>(u8"最初の報告\n");
  const std::string last = reinterpret_cast<const char*>(u8"最後の報告\n");
  ASSERT_NE(output.find(first), std::string::npos) << output;
  // The late line is searched for from the position of the first, so it must come after it.
  EXPECT_NE(output.find(last, output.find(first)), std::string::npos) << output;
}

}  // namespace
