/*
 * Checks what the trace functions print on standard output and what they hand to the event logger.
 * Each test points the process's standard output at a file, traces, stops the capture, and then
 * compares the file's text and the logger's records. Errors go to both places, diagnostics to the
 * output only, and events to the logger only. The capture has to stop before the checks, because
 * the test framework reports its failures on standard output too.
 */
#include "support/QZTestFixture.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/EventLogger.h"
#include "Common/Qt/HeavyProfile.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// Redirects the process's standard output into a file for as long as it lives.
class cStdoutCapture
{
public:
    explicit cStdoutCapture(const QString& path) : mPath(path)
    {
        // Text buffered before the capture must leave through the old output, or it would turn up
        // in the file.
        fflush(stdout);
        mSaved = dup(STDOUT_FILENO);
        // Truncating lets one test capture to the same path again and again, each time from an
        // empty file.
        const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDOUT_FILENO);
        // Descriptor 1 keeps the file open; this one is no longer needed.
        close(fd);
    }
    // Restores the output also when a failed ASSERT leaves the test before it calls Stop.
    ~cStdoutCapture() { Stop(); }

    // Restores standard output and returns what was written meanwhile.
    std::string Stop()
    {
        // -1 marks the output as restored already, so a second call, such as the destructor's,
        // only reads the file again.
        if (mSaved >= 0) {
            // Flushed while descriptor 1 still points at the file; later, the buffered text would
            // go to the real output.
            fflush(stdout);
            dup2(mSaved, STDOUT_FILENO);
            close(mSaved);
            mSaved = -1;
        }
        QFile file(mPath);
        if (!file.open(QIODevice::ReadOnly))
            return std::string();
        return file.readAll().toStdString();
    }

private:
    QString mPath;
    int mSaved = -1;
};

// True when `text` ends with "\t(" + file + ":" + a line number + ")".
bool TraceTestEndsWithLocation(const std::string& text, const std::string& file)
{
    const std::string head = "\t(" + file + ":";
    const size_t at = text.rfind(head);
    if (at == std::string::npos || text.back() != ')')
        return false;
    // Takes what stands between the head and the closing bracket. For "x\t(a.cpp:12)" and "a.cpp"
    // the head has 8 characters and starts at 1, the text has 12, so 12 - 1 - 1 - 8 = 2 characters
    // remain: "12". The head ends in a colon and the text in a bracket, so the length cannot go
    // below zero.
    const std::string number = text.substr(at + head.size(), text.size() - 1 - at - head.size());
    return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
}

// The newline that ends the text adds no empty entry, so the number of entries is the number of
// lines printed.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}

} // namespace

class TraceTest : public cTraceTest
{
protected:
    QString CapturePath() const { return TempPath() + "/stdout.txt"; }
};

TEST_F(TraceTest, ErrorLineGoesToStdoutAndToTheLoggerAsAnError)
{
    AllowError("All availible connections are in use");
    cStdoutCapture capture(CapturePath());
    // Called directly rather than through the macro, so that file and line are fixed and the whole
    // output can be compared.
    DebugErrTrace("QZNet/QT/ConnectionTable.cpp", 437, "void f()", "All availible connections are in use");
    const std::string out = capture.Stop();

    const std::string line = "ERROR: All availible connections are in use\t(QZNet/QT/ConnectionTable.cpp:437)";
    EXPECT_EQ(out, line + "\n");
    const auto records = Logger().Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].mLevel, cTestEventLogger::eError);
    EXPECT_EQ(records[0].mText, line);
}

TEST_F(TraceTest, DiagnosticGoesToStdoutOnlyAndEventToTheLoggerOnly)
{
    cStdoutCapture capture(CapturePath());
    DebugTrace("a.cpp", 12, "void f()", "value %d of %s", 42, "fader");
    DebugEventTrace("b.cpp", 13, "void g()", "Unit %s connected", "Rack");
    const std::string out = capture.Stop();

    // A diagnostic carries its location but no prefix; the event below carries neither.
    EXPECT_EQ(out, "value 42 of fader\t(a.cpp:12)\n");
    const auto records = Logger().Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].mLevel, cTestEventLogger::eEvent);
    EXPECT_EQ(records[0].mText, "Unit Rack connected");
}

TEST_F(TraceTest, ComposedTextThroughPercentSIsPrintedUnchanged)
{
    AllowError("Unit");
    cStdoutCapture capture(CapturePath());
    // The argument holds percent signs of its own. Formatting the composed text a second time
    // would look for arguments that were not passed.
    QZ_ERROR("Unit %s not found", "100%d %s name");
    const std::string out = capture.Stop();
    // Compares only the beginning, since the file and line that follow come from the macro.
    EXPECT_EQ(out.rfind("ERROR: Unit 100%d %s name not found\t(", 0), 0u) << out;
}

TEST_F(TraceTest, LongTextsAreCutTo511CharactersInBothOutputs)
{
    AllowError("xxxx");
    // The limit counts the message alone: the "ERROR: " prefix and the location are added in full
    // around the 511 characters.
    const std::string long600(600, 'x');
    const std::string cut(511, 'x');
    cStdoutCapture capture(CapturePath());
    DebugErrTrace("long.cpp", 1, "f", "%s", long600.c_str());
    DebugTrace("long.cpp", 2, "f", "%s", long600.c_str());
    DebugEventTrace("long.cpp", 3, "f", "%s", long600.c_str());
    const std::string out = capture.Stop();

    EXPECT_EQ(out, "ERROR: " + cut + "\t(long.cpp:1)\n" + cut + "\t(long.cpp:2)\n");
    const auto records = Logger().Records();
    // Two records for three calls, as the diagnostic does not reach the logger.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].mText, "ERROR: " + cut + "\t(long.cpp:1)");
    EXPECT_EQ(records[1].mText, cut);

    // Exactly 511 is kept whole.
    Logger().Clear();
    DebugEventTrace("long.cpp", 4, "f", "%s", cut.c_str());
    EXPECT_EQ(Logger().Texts(cTestEventLogger::eEvent), std::vector<std::string>{cut});
}

TEST_F(TraceTest, WithoutALoggerEventsAreDroppedAndErrorsStillPrinted)
{
    cEventLogger::SetInstance(nullptr);
    cStdoutCapture capture(CapturePath());
    DebugEventTrace("e.cpp", 5, "f", "nobody hears this");
    DebugErrTrace("e.cpp", 6, "f", "but this is printed");
    const std::string out = capture.Stop();
    // Put back before the checks, with no ASSERT in between that could leave the test without a
    // logger.
    cEventLogger::SetInstance(&Logger());

    EXPECT_EQ(out, "ERROR: but this is printed\t(e.cpp:6)\n");
    EXPECT_TRUE(Logger().Records().empty());
}

TEST_F(TraceTest, TwoThreadsTracingAtOnceProduceWholeLines)
{
    AllowError("AAAA");
    AllowError("BBBB");
    constexpr int kLines = 300;
    // 400 letters stay below the cut at 511, so each line must show its text whole and its
    // location after it.
    const std::string a(400, 'A');
    const std::string b(400, 'B');
    std::string out;
    {
        cStdoutCapture capture(CapturePath());
        // Needs no capture for kLines, which is a compile-time constant; the text is passed by
        // pointer and outlives both threads, which are joined below.
        auto writer = [](const std::string* text, const char* file) {
            for (int i = 0; i < kLines; ++i)
                DebugErrTrace(file, i, "f", "%s", text->c_str());
        };
        std::thread first(writer, &a, "a.cpp");
        std::thread second(writer, &b, "b.cpp");
        first.join();
        second.join();
        out = capture.Stop();
    }

    const std::vector<std::string> lines = SplitLines(out);
    ASSERT_EQ(lines.size(), size_t(2 * kLines));
    int countA = 0;
    int countB = 0;
    for (const std::string& line : lines) {
        // The match covers all 400 letters and the thread's own file name, so a piece of the other
        // thread's line anywhere in between fails it.
        const bool isA = line.rfind("ERROR: " + a + "\t(a.cpp:", 0) == 0;
        const bool isB = line.rfind("ERROR: " + b + "\t(b.cpp:", 0) == 0;
        ASSERT_TRUE(isA || isB) << "mixed line: " << line.substr(0, 80);
        ASSERT_EQ(line.back(), ')');
        countA += isA;
        countB += isB;
    }
    // With the total of 600 lines, this shows that neither thread lost a line to the other.
    EXPECT_EQ(countA, kLines);
    EXPECT_EQ(countB, kLines);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eError, a), kLines);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eError, b), kLines);
}

TEST_F(TraceTest, LogLinesNameTheFileBelowTheSourceFolder)
{
    // What a compiler may pass as __FILE__ when the build's prefix map did not
    // apply (a compiler cache makes paths relative), and what the line shows.
    struct sCase {
        const char* mFile;
        const char* mShown;
    };
    // The path is shown from below the last folder named exactly "src": the one with two of them
    // is cut at the second, while "mysrc" does not count and stays whole. Without such a folder
    // only leading "./" and "../" steps go. A null file gives an empty name, shown as "(:7)".
    const sCase cases[] = {
        {"/home/ci/vorda/src/KRX/KRXCommon/UserProfile/UserProfile.cpp", "KRX/KRXCommon/UserProfile/UserProfile.cpp"},
        {"../src/QZNet/QT/ConnectionTable.cpp", "QZNet/QT/ConnectionTable.cpp"},
        {"src/QZNet/Core/RegistryRouter.cpp", "QZNet/Core/RegistryRouter.cpp"},
        {"/srv/src/checkout/src/Common/Qt/DebugTrace.cpp", "Common/Qt/DebugTrace.cpp"},
        {"../../tests/Common/TraceTest.cpp", "tests/Common/TraceTest.cpp"},
        {"./a.cpp", "a.cpp"},
        {"resources/a.cpp", "resources/a.cpp"},
        {"/opt/mysrc/a.cpp", "/opt/mysrc/a.cpp"},
        {nullptr, ""},
    };
    AllowError("where");
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mFile ? c.mFile : "null");
        Logger().Clear();
        cStdoutCapture capture(CapturePath());
        DebugErrTrace(c.mFile, 7, "f", "where");
        DebugTrace(c.mFile, 8, "f", "here");
        const std::string out = capture.Stop();
        const std::string shown = c.mShown;
        EXPECT_EQ(out, "ERROR: where\t(" + shown + ":7)\nhere\t(" + shown + ":8)\n");
        EXPECT_EQ(Logger().Texts(cTestEventLogger::eError), std::vector<std::string>{"ERROR: where\t(" + shown + ":7)"});
    }
}

TEST_F(TraceTest, CompiledFilesAreNamedBelowTheSourceFolder)
{
    // A library's file is named below src/, a test's below the root.
    ExpectError("End called before start");
    ExpectError("from the test");
    cHeavyProfile::cHeavyProfileEntry entry;
    // Ending an entry that was not started logs an error from inside the library, which gives a
    // location in a library file.
    entry.End(0);
    // The macro call has to stay on the very next line for this number to be right.
    const int line = __LINE__ + 1;
    QZ_ERROR("from the test");

    const std::vector<std::string> texts = Logger().Texts(cTestEventLogger::eError);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(TraceTestEndsWithLocation(texts[0], "Common/Qt/HeavyProfile.cpp")) << texts[0];
    EXPECT_EQ(texts[1], "ERROR: from the test\t(tests/Common/TraceTest.cpp:" + std::to_string(line) + ")");
}
