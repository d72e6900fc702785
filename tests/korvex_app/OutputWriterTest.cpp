// The writer of the host's standard output and error: everything given comes out, in order and
// as UTF-8, by the time the writer is gone, without the giver waiting for a reader that is not
// reading, until a million characters wait.
#include <windows.h>
#include <gmock/gmock.h>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include "korvex/app/OutputWriter.h"
#include "tests/e2e/OwnedHandle.h"

namespace {

using korvex::app::OutputWriter;
using kxtest::OwnedHandle;

// A pipe whose write end stands in for one of the process's standard handles while it lives,
// with room for a few lines only, as a reader that takes its time leaves.
class StandardPipe {
public:
    explicit StandardPipe(DWORD which) : m_which(which), m_previous(::GetStdHandle(which)) {
        HANDLE read = nullptr;
        HANDLE write = nullptr;
        if (!::CreatePipe(&read, &write, nullptr, 4096)) {
            throw std::runtime_error("no pipe");
        }
        m_read.reset(read);
        m_write.reset(write);
        ::SetStdHandle(which, write);
    }
    ~StandardPipe() { ::SetStdHandle(m_which, m_previous); }
    StandardPipe(const StandardPipe&) = delete;
    StandardPipe& operator=(const StandardPipe&) = delete;

    // Starts reading everything written, until the write end is closed.
    void startReading() {
        m_reader = std::thread([this] {
            char buffer[4096];
            DWORD got = 0;
            while (::ReadFile(m_read.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) {
                m_bytes.append(buffer, got);
            }
        });
    }
    // Everything written, once the writers are done: the write end is closed here.
    std::string bytes() {
        ::SetStdHandle(m_which, m_previous);
        m_write.reset();
        if (!m_reader.joinable()) {
            startReading();
        }
        m_reader.join();
        return m_bytes;
    }

private:
    DWORD m_which;
    HANDLE m_previous;
    OwnedHandle m_read;
    OwnedHandle m_write;
    std::thread m_reader;
    std::string m_bytes;
};

TEST(OutputWriterTest, EverythingComesOutInTheOrderGivenAsUtf8OnceTheWriterIsGone) {
    StandardPipe both(STD_OUTPUT_HANDLE);
    // Standard error goes to the same pipe, as a harness that reads both has it.
    const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    ::SetStdHandle(STD_ERROR_HANDLE, ::GetStdHandle(STD_OUTPUT_HANDLE));
    std::string expected;
    {
        OutputWriter writer;
        both.startReading();
        for (int i = 0; i < 2000; ++i) {
            const bool toError = i % 7 == 3;
            const std::wstring number = std::to_wstring(i);
            writer.write(toError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE,
                         (toError ? L"Error: " : L"Line ") + number + L" \u00e9\u6f22\U0001F600\r\n");
            expected += (toError ? "Error: " : "Line ") + std::string(number.begin(), number.end()) +
                        " \xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80\r\n";
        }
        // A lone surrogate has no UTF-8 form but U+FFFD.
        writer.write(STD_OUTPUT_HANDLE, std::wstring(1, L'\xD800') + L"\r\n");
        expected += "\xEF\xBF\xBD\r\n";
    }
    ::SetStdHandle(STD_ERROR_HANDLE, error);
    const std::string written = both.bytes();
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected)
        << "the first difference is at byte "
        << std::mismatch(written.begin(), written.end(), expected.begin(), expected.end()).first - written.begin();
}

// Gives count characters, a line at a time, on a thread of its own; finished says when.
class Giver {
public:
    Giver(OutputWriter& writer, std::size_t count)
        : m_finished(::CreateEventW(nullptr, TRUE, FALSE, nullptr)), m_thread([this, &writer, count] {
              const std::wstring line = std::wstring(98, L'x') + L"\r\n";
              for (std::size_t given = 0; given < count; given += line.size()) {
                  writer.write(STD_OUTPUT_HANDLE, line);
              }
              ::SetEvent(m_finished.get());
          }) {}
    ~Giver() { m_thread.join(); }
    Giver(const Giver&) = delete;
    Giver& operator=(const Giver&) = delete;

    bool finishedWithin(DWORD milliseconds) const {
        return ::WaitForSingleObject(m_finished.get(), milliseconds) == WAIT_OBJECT_0;
    }

private:
    OwnedHandle m_finished;
    std::thread m_thread;
};

TEST(OutputWriterTest, TheGiverWaitsForAReaderThatIsNotReadingOnlyOnceAMillionCharactersWait) {
    const struct {
        const char* what;
        std::size_t count;
        bool waits;
    } cases[] = {
        {"a hundred thousand characters", 100000, false},
        {"two million", 2000000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StandardPipe out(STD_OUTPUT_HANDLE);
        {
            OutputWriter writer;
            const Giver giver(writer, c.count);
            // Without a reader the pipe takes a few lines: the rest waits in the writer.
            EXPECT_EQ(giver.finishedWithin(c.waits ? 1000 : 10000), !c.waits);
            out.startReading();
            EXPECT_TRUE(giver.finishedWithin(30000)) << "the giver still waits with the reader reading";
        }
        EXPECT_EQ(out.bytes().size(), c.count);
    }
}

}  // namespace
