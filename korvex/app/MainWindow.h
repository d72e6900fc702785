#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>
#include "framework/Wnd.h"
#include "korvex/app/HistoryText.h"

namespace korvex::app {

// The host's main window: the history of commands and their results above, the command line
// below. Enter runs the typed command, Escape clears it; Up and Down bring back earlier ones.
// While a command waits for an answer, the label before the command line shows its prompt,
// and Enter gives the typed line to the command.
// It is the framework's main window, so message boxes and task dialogs of the host and its
// modules belong to it. The window closes when the user closes it or a command asks it to.
// Its layout follows the metrics of its font at the window's DPI.
class MainWindow : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    // Runs one command line; false when the host is to end.
    using Runner = std::function<bool(const std::wstring& line)>;

    // The most characters the history holds; older entries go first.
    static constexpr std::size_t kHistoryLimit = 100000;

    explicit MainWindow(Runner runner);

    BOOL Create();
    // Adds an entry to the end of the history; a long line is shown cut. A shown window
    // shows it at once, a hidden one once it is shown.
    void appendHistory(const std::wstring& text);
    // Shows the working drawing in the title.
    void refreshTitle();
    // Runs line as if it had been typed, once the messages already posted are handled: a
    // command given at start runs in the shown window, its dialogs owned by it.
    void runSoon(std::wstring line);
    // Shows prompt before the command line and waits for the user's line, the window working as
    // ever meanwhile: Enter gives the line; Escape, or the window closing, gives none.
    std::optional<std::wstring> readLine(const std::wstring& prompt);
    // The command line control, where typing goes.
    HWND commandLine() const { return m_commandLine; }
    // The history control and the label before the command line.
    HWND history() const { return m_history; }
    HWND prompt() const { return m_prompt; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnDestroy();
    LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunSoon(WPARAM, LPARAM);

private:
    struct FontDeleter {
        void operator()(HFONT font) const noexcept { DeleteObject(font); }
    };
    using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

    enum class Reading { no, waiting, answered, cancelled };

    void runTypedCommand();
    // Handles the thread's messages until the line is given or cancelled.
    void waitForLine();
    void showPrompt(const std::wstring& prompt);
    void run(const std::wstring& line);
    void recall(int step);
    // Makes the font for the window's DPI and gives it to the controls.
    void applyFont();
    void layOut(int width, int height);
    void showLatestHistory();
    // Gives the history control the entries it has not shown yet.
    void showBacklog();

    Runner m_runner;
    HWND m_history = nullptr;
    HWND m_prompt = nullptr;
    HWND m_commandLine = nullptr;
    Font m_font;
    HistoryBacklog m_historyBacklog{kHistoryLimit};
    std::vector<std::wstring> m_typed;  // commands entered, oldest first
    std::size_t m_recalled = 0;         // position in m_typed while recalling
    std::vector<std::wstring> m_soon;   // lines for runSoon, oldest first
    Reading m_reading = Reading::no;    // of readLine
    std::wstring m_answer;              // the line given, once answered
};

}  // namespace korvex::app
