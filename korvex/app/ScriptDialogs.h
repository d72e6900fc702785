#pragma once
#include <string>

#include "framework/MessageBox.h"
#include "framework/ModalHook.h"
#include "host/KxUiTaskDialogPresenter.h"
#include "korvex/app/Console.h"
#include "korvex/app/Script.h"

namespace korvex::app {

// While a script runs, nobody sits at the screen: every modal dialog that a command opens is
// driven by the dialog lines that follow the command, and a dialog that they leave open, or
// one whose step fails, is cancelled and fails the command, so a script never waits on a
// window. Message boxes and task dialogs go to the console, answered with their first button.
//
// Dialog lines, each acting on the innermost dialog (one that a step opens takes the lines
// after that step until it ends); a control is named by its number, OK and CANCEL by name,
// and only a control that shows counts (the pages reuse numbers):
//   DIALOG TEXT id text     sets the control's text
//   DIALOG EXPECT id text   fails unless the control shows exactly that text
//   DIALOG CLICK id         the control's click, as its parent is told of a pressed button
//   DIALOG TAB index        selects a page of the dialog's tab control
class ScriptDialogs {
public:
    ScriptDialogs(ScriptLines& lines, Console& console);
    ~ScriptDialogs();
    ScriptDialogs(const ScriptDialogs&) = delete;
    ScriptDialogs& operator=(const ScriptDialogs&) = delete;

    // Whether a dialog went wrong since the last call.
    bool takeFailure();

private:
    class TaskDialogs : public KxUiTaskDialogPresenter {
    public:
        explicit TaskDialogs(Console& console) : m_console(console) {}
        int Present(const KxStandardTaskDialogRequest& request) override;

    private:
        Console& m_console;
    };

    void drive(CDialog& dialog);
    // An empty text when the step was done, else what went wrong.
    std::wstring step(CDialog& dialog, const std::wstring& line);
    void cancel(CDialog& dialog, const std::wstring& problem);

    ScriptLines& m_lines;
    Console& m_console;
    bool m_failed = false;
    TaskDialogs m_taskDialogs;
    CModalHookScope m_hook;
    AfxMessageBoxPresenter m_previousMessageBoxes;
    KxUiTaskDialogPresenter* m_previousTaskDialogs;
};

}  // namespace korvex::app
