#pragma once
#include <windows.h>

#include <string>

// The in-place editor of one report-mode list view: an edit control laid over one cell.
//
// As an edit begins the list's parent gets WM_EDITLIST_BEGINEDIT, then LVN_BEGINLABELEDITW,
// both with the row, the column and the cell's text. Neither reply can refuse the edit,
// so every column stays editable whatever the parent answers. As the edit ends the parent
// gets LVN_ENDLABELEDITW with the row, the column and the new text, or no text when the
// edit was cancelled; the list writes the text into the cell only when the parent answers
// nonzero, so a parent that answers 0 stores (or refuses) the text itself.
//
// Keys inside the editor: Enter commits; Escape cancels; Tab commits and goes on to the
// next column of the row, Shift+Tab to the previous one (past either end the edit simply
// ends). Moving the focus elsewhere commits.
class InPlaceCellEditor {
public:
    InPlaceCellEditor() = default;
    InPlaceCellEditor(const InPlaceCellEditor&) = delete;
    InPlaceCellEditor& operator=(const InPlaceCellEditor&) = delete;
    ~InPlaceCellEditor();

    // Opens the editor over the cell, ending any edit in progress first (committed).
    // False when the cell does not exist.
    bool Begin(HWND list, int row, int column);
    // Ends the edit in progress, if any.
    void Commit() { End(true, true); }
    void Cancel() { End(false, true); }
    // The list goes away: the editor goes with it, without notifying anyone.
    void Abandon();

    bool Editing() const { return m_state == State::Editing; }
    HWND EditWindow() const { return m_edit; }

private:
    enum class State { Idle, Editing, Ending };

    // takeBackFocus: the editor had the focus and the list gets it back.
    void End(bool commit, bool takeBackFocus);
    LRESULT OnEditMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

    State m_state = State::Idle;
    HWND m_list = nullptr;
    HWND m_edit = nullptr;
    int m_row = -1;
    int m_column = -1;
};
