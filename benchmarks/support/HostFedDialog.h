#pragma once
#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>
#include "benchmarks/support/BareDialog.h"
#include "benchmarks/support/CustomDrawing.h"
#include "host/KxOwnership.h"

namespace kxbench {

// The least that a dialog of the working drawing's custom properties can do for the host:
// the summary information taken from the host and held while the dialog is open, as the
// properties dialog holds it; the rows taken from it as the module takes them (one
// getCustomSummaryInfo a row, both texts released with free) into a list of its own, and the
// summary texts with them; the bare dialog (BareDialog.h) showing that list owner-data.
// Destroyed with the object, as Cancel destroys a dialog: the dialog, its rows and the
// information released.
class HostFedDialog {
public:
    explicit HostFedDialog(HMODULE resources);
    ~HostFedDialog();
    HostFedDialog(const HostFedDialog&) = delete;
    HostFedDialog& operator=(const HostFedDialog&) = delete;

    HWND window() const { return m_dialog->window(); }
    // Title, subject, author, keywords and comments.
    using SummaryTexts = std::array<std::wstring, 5>;

    // What OK writes at least, before the object goes: every row read back from the list of
    // its own and written into its entry, the summary texts and the hyperlink base written as
    // the properties dialog writes them, and the information committed to the drawing.
    // Throws when the commit fails.
    void confirm();

private:
    Kx::SummaryInfoPtr m_info;
    std::vector<CustomRow> m_rows;
    SummaryTexts m_texts;
    std::wstring m_hyperlinkBase;
    std::unique_ptr<BareDialog> m_dialog;
};

}  // namespace kxbench
