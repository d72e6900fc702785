#pragma once
// Test steps run inside a dialog's modal loop, as a person would act on the running dialog.
// A watchdog ends a dialog that the steps leave open and fails the test, so a faulty test
// fails instead of hanging.
#include <windows.h>

#include <functional>
#include <memory>
#include <source_location>
#include <vector>

#include "framework/Dialog.h"

class CModalHookScope;

namespace kxtest {

// Runs the dialog modally; once it has initialised, runs the steps inside its modal loop (and
// of no other dialog) one after another, each after every message posted before it has been
// handled (the input that the step before posted included). A step waits while a dialog
// opened from its own dialog runs. Returns the modal result. The keys that the steps held
// (HoldKeys) are let go when the dialog ends.
//
// A step that throws fails the test at the caller's line and ends the dialog (IDABORT)
// without running the steps after it: no exception leaves a step, so none crosses the
// system's window code or the modal loop.
INT_PTR RunSteps(CDialog& dialog, std::vector<std::function<void()>> steps,
                 std::source_location caller = std::source_location::current());

// RunSteps with a single step, which is given the running dialog.
INT_PTR RunModal(CDialog& dialog, const std::function<void(CDialog&)>& step,
                 std::source_location caller = std::source_location::current());

struct StepRun;

// Steps for a dialog that the code under test opens itself (from a button of another
// dialog, say): while this object lives, the first modal dialog to initialise that `matches`
// accepts runs the steps as RunSteps runs them, under a watchdog of its own. Made before the
// RunSteps of the dialog that opens it.
class NextDialogSteps {
public:
    NextDialogSteps(std::function<bool(CDialog&)> matches, std::vector<std::function<void()>> steps,
                    std::source_location caller = std::source_location::current());
    ~NextDialogSteps();
    NextDialogSteps(const NextDialogSteps&) = delete;
    NextDialogSteps& operator=(const NextDialogSteps&) = delete;

    // Whether such a dialog has run.
    bool ran() const;

private:
    std::unique_ptr<StepRun> m_run;
    std::function<bool(CDialog&)> m_matches;
    std::unique_ptr<CModalHookScope> m_hook;
};

}  // namespace kxtest
