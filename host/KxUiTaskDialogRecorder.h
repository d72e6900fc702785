#pragma once
#include <windows.h>

#include <vector>

#include "host/KxUiTaskDialogPresenter.h"

// Test seam: while it lives, standard task dialogs are recorded instead of shown, and each
// answers IDOK. Not for nesting across threads: the presenter is the UI thread's.
class KxUiTaskDialogRecorder final : public KxUiTaskDialogPresenter {
public:
    KxUiTaskDialogRecorder() : m_previous(kxuiSetTaskDialogPresenter(this)) {}
    ~KxUiTaskDialogRecorder() { kxuiSetTaskDialogPresenter(m_previous); }
    KxUiTaskDialogRecorder(const KxUiTaskDialogRecorder&) = delete;
    KxUiTaskDialogRecorder& operator=(const KxUiTaskDialogRecorder&) = delete;

    int Present(const KxStandardTaskDialogRequest& request) override {
        shown.push_back(request);
        return IDOK;
    }

    std::vector<KxStandardTaskDialogRequest> shown;

private:
    KxUiTaskDialogPresenter* m_previous;
};
