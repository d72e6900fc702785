#pragma once
#include "framework/Edit.h"
#include "framework/ListCtrl.h"

// The in-place editor of one report-mode list view: an edit control laid over one cell, a
// child of the list, handled through its own message map.
//
// As an edit begins the list's parent gets WM_EDITLIST_BEGINEDIT, then LVN_BEGINLABELEDITW,
// both with the row, the column and the cell's text. Neither reply can refuse the edit,
// so every column stays editable whatever the parent answers. As the edit ends the parent
// gets LVN_ENDLABELEDITW with the row, the column and the new text, or no text when the
// edit was not committed; the list writes the text into the cell only when the parent
// answers nonzero, so a parent that answers 0 stores (or refuses) the text itself. Every
// edit the parent heard begin ends so, also when the editor could not open or an exception
// stopped it halfway (the exception then goes on once the parent has heard).
//
// Keys inside the editor: Enter commits; Escape cancels; Tab commits and goes on to the
// next column of the row, Shift+Tab to the previous one (past either end the edit simply
// ends). Moving the focus elsewhere commits.
class InPlaceCellEditor : public CEdit {
    DECLARE_MESSAGE_MAP()
public:
    explicit InPlaceCellEditor(CListCtrl& list) : m_list(list) {}
    // An edit still open goes without notifying anyone: the list object is going away.
    ~InPlaceCellEditor() override;

    // Opens the editor over the cell, ending any edit in progress first (committed).
    // False when the cell does not exist, or when the editor could not open.
    bool Begin(int row, int column);
    // Ends the edit in progress, if any.
    void Commit() { End(true, true); }
    void Cancel() { End(false, true); }
    // The list's window goes away: the editor goes with it, without notifying anyone.
    void Abandon();

    bool Editing() const { return m_state == State::Editing; }

protected:
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    LRESULT OnDialogClosing(WPARAM wParam, LPARAM lParam);

private:
    enum class State { Idle, Beginning, Editing, Ending };

    // Creates the edit window over the cell; false when the window could not be made.
    bool Open(int row, int column);
    // takeBackFocus: the editor had the focus and the list gets it back.
    void End(bool commit, bool takeBackFocus);
    bool CellExists(int row, int column) const;

    CListCtrl& m_list;
    State m_state = State::Idle;
    int m_row = -1;
    int m_column = -1;
};
