#include "korvex/app/OutputWriter.h"

#include <utility>

namespace korvex::app {
namespace {

constexpr std::size_t kMostWaiting = 1000000;
// The most UTF-8 bytes a UTF-16 unit takes (a pair of them takes four).
constexpr std::size_t kUtf8PerUnit = 3;

// Holds the lock while it lives.
class Locked {
public:
    explicit Locked(SRWLOCK& lock) : m_lock(lock) { AcquireSRWLockExclusive(&m_lock); }
    ~Locked() { ReleaseSRWLockExclusive(&m_lock); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SRWLOCK& m_lock;
};

// Standard output or error: wide text to a console window, UTF-8 to a file or pipe. Whether
// its handle is a console is asked again only when the handle changes: asking costs more
// than writing a line.
class Stream {
public:
    explicit Stream(DWORD which) : m_which(which) {}

    void write(std::wstring_view text) {
        const HANDLE out = GetStdHandle(m_which);
        if (out == nullptr || out == INVALID_HANDLE_VALUE) {
            return;
        }
        if (out != m_handle) {
            DWORD mode = 0;
            m_handle = out;
            m_console = GetConsoleMode(out, &mode) != FALSE;
        }
        DWORD written = 0;
        if (m_console) {
            WriteConsoleW(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
            return;
        }
        // An unpaired surrogate becomes U+FFFD, the only form UTF-8 has for it.
        m_bytes.resize(text.size() * kUtf8PerUnit);
        const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), m_bytes.data(),
                                               static_cast<int>(m_bytes.size()), nullptr, nullptr);
        WriteFile(out, m_bytes.data(), static_cast<DWORD>(length > 0 ? length : 0), &written, nullptr);
    }

private:
    DWORD m_which;
    HANDLE m_handle = nullptr;
    bool m_console = false;
    std::string m_bytes;  // kept, with its room, from one write to the next
};

}  // namespace

OutputWriter::OutputWriter() : m_thread([this] { run(); }) {}

OutputWriter::~OutputWriter() {
    {
        const Locked locked(m_lock);
        m_ending = true;
    }
    WakeConditionVariable(&m_given);
    m_thread.join();
}

void OutputWriter::write(DWORD which, std::wstring_view text) {
    {
        const Locked locked(m_lock);
        while (m_waiting.text.size() >= kMostWaiting) {
            SleepConditionVariableSRW(&m_taken, &m_lock, INFINITE, 0);
        }
        m_waiting.text += text;
        if (!m_waiting.runs.empty() && m_waiting.runs.back().which == which) {
            m_waiting.runs.back().length += text.size();
        } else {
            m_waiting.runs.push_back({which, text.size()});
        }
    }
    WakeConditionVariable(&m_given);
}

void OutputWriter::run() {
    Stream out(STD_OUTPUT_HANDLE);
    Stream error(STD_ERROR_HANDLE);
    Texts taken;
    for (;;) {
        {
            const Locked locked(m_lock);
            while (!m_ending && m_waiting.runs.empty()) {
                SleepConditionVariableSRW(&m_given, &m_lock, INFINITE, 0);
            }
            if (m_waiting.runs.empty()) {
                return;
            }
            std::swap(taken, m_waiting);
        }
        WakeAllConditionVariable(&m_taken);
        std::size_t start = 0;
        for (const Run& piece : taken.runs) {
            (piece.which == STD_ERROR_HANDLE ? error : out)
                .write(std::wstring_view(taken.text).substr(start, piece.length));
            start += piece.length;
        }
        taken.text.clear();
        taken.runs.clear();
    }
}

}  // namespace korvex::app
