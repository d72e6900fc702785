#include "korvex/ui/TaskDialogPresenter.h"

#include <commctrl.h>

#include "korvex/ui/OwnStringIds.h"
#include "korvex/ui/OwnStrings.h"

namespace {

using TaskDialogIndirectFn = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// TaskDialogIndirect exists only in version 6 of the common controls, which a program
// gets through its manifest. It is looked up when first needed, so kxui.dll still loads
// into a program without that manifest; such a program gets a message box with the same
// texts. The library stays loaded for the life of the process, like any import would.
TaskDialogIndirectFn FindTaskDialogIndirect() {
    static const TaskDialogIndirectFn found = [] {
        const HMODULE comctl = LoadLibraryW(L"comctl32.dll");
        return comctl ? reinterpret_cast<TaskDialogIndirectFn>(
                            reinterpret_cast<void*>(GetProcAddress(comctl, "TaskDialogIndirect")))
                      : nullptr;
    }();
    return found;
}

struct Texts {
    std::wstring instruction;
    std::wstring content;
    PCWSTR icon = TD_ERROR_ICON;
};

Texts Compose(const KxStandardTaskDialogRequest& request) {
    switch (request.kind) {
        case KxStandardTaskDialogKind::DuplicateName:
            return {OwnString(IDS_KXUI_DUPLICATE_NAME_INSTRUCTION),
                    OwnStringWith(IDS_KXUI_DUPLICATE_NAME_CONTENT, request.text)};
        case KxStandardTaskDialogKind::EmptyName:
            return {OwnString(IDS_KXUI_EMPTY_NAME_INSTRUCTION), request.text};
        case KxStandardTaskDialogKind::UnsupportedCharacters:
            return {OwnString(IDS_KXUI_UNSUPPORTED_CHARACTERS_INSTRUCTION), request.text};
        case KxStandardTaskDialogKind::ItemsNotTaken:
            // The caller's own texts: what was taken is done, so a warning, not an error.
            return {request.text, request.details, TD_WARNING_ICON};
    }
    return {};
}

// The owner is the main window as a rule, which the modal dialog running above it has
// disabled already. That dialog, the active window, would stay live beside the task dialog,
// its Cancel unable to end it while the task dialog's own loop runs; and as the task dialog
// closes, the system activates its disabled owner, which leaves the keyboard nowhere. So the
// active window is disabled while the task dialog shows, then enabled and made active again,
// which gives the focus back to the control that had it.
class ActiveWindowPause {
public:
    explicit ActiveWindowPause(HWND owner) {
        const HWND active = GetActiveWindow();
        const HWND ownerRoot = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
        if (active && active != ownerRoot && IsWindowEnabled(active)) {
            EnableWindow(active, FALSE);
            m_window = active;
        }
    }
    ~ActiveWindowPause() {
        if (!m_window || !IsWindow(m_window)) {
            return;
        }
        EnableWindow(m_window, TRUE);
        SetActiveWindow(m_window);
    }
    ActiveWindowPause(const ActiveWindowPause&) = delete;
    ActiveWindowPause& operator=(const ActiveWindowPause&) = delete;

private:
    HWND m_window = nullptr;
};

class HostTaskDialogPresenter final : public KxUiTaskDialogPresenter {
public:
    int Present(const KxStandardTaskDialogRequest& request) override {
        const Texts texts = Compose(request);
        const ActiveWindowPause pause(request.owner);
        const TaskDialogIndirectFn taskDialogIndirect = FindTaskDialogIndirect();
        if (taskDialogIndirect) {
            TASKDIALOGCONFIG config{};
            config.cbSize = sizeof(config);
            config.hwndParent = request.owner;
            config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | (request.owner ? TDF_POSITION_RELATIVE_TO_WINDOW : 0);
            config.dwCommonButtons = TDCBF_OK_BUTTON;
            config.pszWindowTitle = request.title.c_str();
            config.pszMainIcon = texts.icon;
            config.pszMainInstruction = texts.instruction.c_str();
            config.pszContent = texts.content.c_str();
            int button = 0;
            if (SUCCEEDED(taskDialogIndirect(&config, &button, nullptr, nullptr))) {
                return button;
            }
        }
        const std::wstring message = texts.instruction + L"\n\n" + texts.content;
        return MessageBoxW(request.owner, message.c_str(), request.title.c_str(),
                           MB_OK | (texts.icon == TD_WARNING_ICON ? MB_ICONWARNING : MB_ICONERROR));
    }
};

HostTaskDialogPresenter g_hostPresenter;
KxUiTaskDialogPresenter* g_presenter = &g_hostPresenter;

}  // namespace

KxUiTaskDialogPresenter& CurrentTaskDialogPresenter() {
    return *g_presenter;
}

KxUiTaskDialogPresenter* kxuiSetTaskDialogPresenter(KxUiTaskDialogPresenter* presenter) {
    KxUiTaskDialogPresenter* previous = g_presenter;
    g_presenter = presenter ? presenter : &g_hostPresenter;
    return previous;
}
