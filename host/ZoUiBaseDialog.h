#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/Dialog.h"
#include "host/KxUiExport.h"

// The command of a dialog's Help button (and of F1 in every framework dialog).
#ifndef ID_HELP
#define ID_HELP 57670
#endif

class AnchorLayout;
class SizeGrip;

// The root of the host's dialogs: a dialog with a name that scopes its remembered settings,
// a context-help prefix, controls that follow resizing, and the host's key handling.
//
// Remembered settings: GetDialogData and SetDialogData keep 32-bit values under the dialog
// name (see kxuiSetDialogDataRoot). A resizable dialog also remembers its own size, under
// "WindowWidth" and "WindowHeight" (pixels at the scale in "WindowDpi"), and opens at that
// size again, scaled to the present scale, never smaller than its template.
//
// Placement: a top-level dialog opens centred on its owner, or on the work area when its
// owner cannot be seen, within the work area of that monitor and no larger than it. A
// resizable one shows a size grip in its bottom right corner.
//
// Resizing: a declared control moves or grows by its share of the dialog's growth since
// initialisation; undeclared controls stay where the template put them. The dialog cannot
// be made smaller than its template.
//
// OK and Cancel first let the control with the keyboard focus finish its input: an
// in-place cell edit is committed for OK and cancelled for Cancel, so that OK never misses a
// text still being typed and a closing dialog never hears of an edit afterwards.
class KXUI_API CZoUiBaseDialog : public CDialog {
    DECLARE_DYNAMIC(CZoUiBaseDialog)
    DECLARE_MESSAGE_MAP()
public:
    // nIDTemplate 0: the template is given later (a tab page gets it from AddTab).
    // hResource: the module that holds the template and texts; null: the resource search.
    CZoUiBaseDialog(UINT nIDTemplate, CWnd* pParent, HINSTANCE hResource);
    ~CZoUiBaseDialog() override;

    // Both belong before the base OnInitDialog: the name scopes the settings read there.
    void SetDialogName(const wchar_t* name);
    std::wstring GetDialogName() const;
    void SetContextHelpPrefix(const wchar_t* prefix);
    std::wstring GetContextHelpPrefix() const;
    // The help topic of the dialog: prefix and name joined by "_"; empty when both are.
    std::wstring GetHelpTopic() const;

    // Nonzero only when a value is stored under the key; otherwise `value` is untouched.
    BOOL GetDialogData(const wchar_t* key, DWORD& value) const;
    // Nonzero when the value was stored.
    BOOL SetDialogData(const wchar_t* key, DWORD value);

    // x, y: percentages of the width (height) growth, 0 to 100. Declared once the window
    // exists (in OnInitDialog, or for a page after AddTab); FALSE before, or when the dialog
    // has no such control. A control may be declared more than once: each call sets only
    // the shares it names.
    BOOL MoveControlX(UINT nID, int x);
    BOOL StretchControlX(UINT nID, int x);
    BOOL MoveControlXY(UINT nID, int x, int y);
    BOOL StretchControlXY(UINT nID, int x, int y);

    INT_PTR DoModal() override;
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
    BOOL OnInitDialog() override;
    // Dialog-level keys: F1 asks the top-level dialog for help (ID_HELP).
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The help command: tells the user which help topic belongs to the dialog.
    virtual void OnDialogHelp();

protected:
    // Previews, before any handler of a derived dialog: it may end without the base's.
    void OnClosingCommand(WPARAM wParam, LPARAM lParam);
    void OnDestroyPreview(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);

private:
    BOOL Anchor(UINT nID, bool stretch, int x, const int* y);
    std::optional<SIZE> RememberedWindowSize() const;
    void PlaceWindow();
    void StoreWindowSize();
    bool IsResizableTopLevel() const;

    HINSTANCE m_hResource;
    std::wstring m_dialogName;
    std::wstring m_helpPrefix;
    std::unique_ptr<AnchorLayout> m_layout;
    std::unique_ptr<SizeGrip> m_sizeGrip;
};
