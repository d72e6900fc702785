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
        return comctl ? reinterpret_cast<TaskDialogIndirectFn>(reinterpret_cast<void*>(
                            GetProcAddress(comctl, "TaskDialogIndirect")))
                      : nullptr;
    }();
    return found;
}

struct Texts {
    std::wstring instruction;
    std::wstring content;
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
    }
    return {};
}

class HostTaskDialogPresenter final : public KxUiTaskDialogPresenter {
public:
    int Present(const KxStandardTaskDialogRequest& request) override {
        const Texts texts = Compose(request);
        const TaskDialogIndirectFn taskDialogIndirect = FindTaskDialogIndirect();
        if (taskDialogIndirect) {
            TASKDIALOGCONFIG config{};
            config.cbSize = sizeof(config);
            config.hwndParent = request.owner;
            config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION |
                             (request.owner ? TDF_POSITION_RELATIVE_TO_WINDOW : 0);
            config.dwCommonButtons = TDCBF_OK_BUTTON;
            config.pszWindowTitle = request.title.c_str();
            config.pszMainIcon = TD_ERROR_ICON;
            config.pszMainInstruction = texts.instruction.c_str();
            config.pszContent = texts.content.c_str();
            int button = 0;
            if (SUCCEEDED(taskDialogIndirect(&config, &button, nullptr, nullptr))) return button;
        }
        const std::wstring message = texts.instruction + L"\n\n" + texts.content;
        return MessageBoxW(request.owner, message.c_str(), request.title.c_str(),
                           MB_OK | MB_ICONERROR);
    }
};

HostTaskDialogPresenter g_hostPresenter;
KxUiTaskDialogPresenter* g_presenter = &g_hostPresenter;

}  // namespace

KxUiTaskDialogPresenter& CurrentTaskDialogPresenter() { return *g_presenter; }

KxUiTaskDialogPresenter* kxuiSetTaskDialogPresenter(KxUiTaskDialogPresenter* presenter) {
    KxUiTaskDialogPresenter* previous = g_presenter;
    g_presenter = presenter ? presenter : &g_hostPresenter;
    return previous;
}
