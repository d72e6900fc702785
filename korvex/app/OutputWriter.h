#pragma once
#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace korvex::app {

// Texts for standard output and standard error, written in the order given by a thread of the
// writer's own, as soon as it can. A write to a pipe can cost many times what a command spends
// on making its line, and the thread that gives the texts does not wait for it: it waits only
// when a reader that has stopped reading leaves more than a million characters unwritten.
// Everything given is written by the time the writer is destroyed, which is to be before the
// process ends (the system ends the thread first).
class OutputWriter {
public:
    OutputWriter();
    ~OutputWriter();
    OutputWriter(const OutputWriter&) = delete;
    OutputWriter& operator=(const OutputWriter&) = delete;

    // which: STD_OUTPUT_HANDLE or STD_ERROR_HANDLE.
    void write(DWORD which, std::wstring_view text);

private:
    // Texts in the order given, those for one stream that follow one another as one run.
    // The two sets of them (the waiting and the one being written) change places and keep
    // their room, so that the thread takes nothing from the heap once they have grown: a
    // heap that two threads ask at once makes one of them wait for the other.
    struct Run {
        DWORD which;
        std::size_t length;
    };
    struct Texts {
        std::wstring text;
        std::vector<Run> runs;
    };

    void run();

    // The system's own lock and conditions, which wait and wake within the process.
    SRWLOCK m_lock = SRWLOCK_INIT;
    CONDITION_VARIABLE m_given = CONDITION_VARIABLE_INIT;  // texts wait, or the writer is ending
    CONDITION_VARIABLE m_taken = CONDITION_VARIABLE_INIT;  // the thread took the texts that waited
    Texts m_waiting;
    bool m_ending = false;
    std::thread m_thread;  // the last member: it starts once the others are made
};

}  // namespace korvex::app
