#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>
#include "framework/Wnd.h"

namespace korvex::app {

// The host's main window: the history of commands and their results above, the command line
// below. Enter runs the typed command; Up and Down bring back earlier ones. It is the
// framework's main window, so message boxes and task dialogs of the host and its modules
// belong to it. The window closes when the user closes it or a command asks it to.
class MainWindow : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    // Runs one command line; false when the host is to end.
    using Runner = std::function<bool(const std::wstring& line)>;

    explicit MainWindow(Runner runner);

    BOOL Create();
    // Adds a line to the history and shows it.
    void appendHistory(const std::wstring& text);
    // Shows the working drawing in the title.
    void refreshTitle();
    // Runs line as if it had been typed, once the messages already posted are handled: a
    // command given at start runs in the shown window, its dialogs owned by it.
    void runSoon(std::wstring line);
    // The command line control, where typing goes.
    HWND commandLine() const { return m_commandLine; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnDestroy();
    LRESULT OnRunSoon(WPARAM, LPARAM);

private:
    void runTypedCommand();
    void run(const std::wstring& line);
    void recall(int step);
    void layOut(int width, int height);

    Runner m_runner;
    HWND m_history = nullptr;
    HWND m_prompt = nullptr;
    HWND m_commandLine = nullptr;
    std::vector<std::wstring> m_typed;  // commands entered, oldest first
    std::size_t m_recalled = 0;         // position in m_typed while recalling
    std::vector<std::wstring> m_soon;   // lines for runSoon, oldest first
};

}  // namespace korvex::app
