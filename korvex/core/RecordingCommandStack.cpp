#include "korvex/core/RecordingCommandStack.h"

#include "korvex/core/HostJournal.h"
#include "korvex/core/JournalText.h"
#include "korvex/core/SeamState.h"

namespace korvex {

Kx::ErrorStatus RecordingCommandStack::addCommand(const wchar_t* cmdGroupName, const wchar_t* cmdGlobalName,
                                                  const wchar_t* cmdLocalName, int commandFlags,
                                                  KxRxFunctionPtr functionAddr, KxEdUIContext* uiContext, int fcode,
                                                  HINSTANCE hResourceHandle, KxEdCommand** cmdPtrRet) {
    journal::record(L"addCommand",
                    {journalText(cmdGroupName, L""), journalText(cmdGlobalName, L""), journalText(cmdLocalName, L""),
                     std::to_wstring(commandFlags), std::to_wstring(fcode)});
    // No command is handed back, refused or not.
    if (cmdPtrRet != nullptr) {
        *cmdPtrRet = nullptr;
    }
    if (refuses(seams::Call::addCommand)) {
        return Kx::eNotApplicable;
    }
    return CommandStack::addCommand(cmdGroupName, cmdGlobalName, cmdLocalName, commandFlags, functionAddr, uiContext,
                                    fcode, hResourceHandle, cmdPtrRet);
}

Kx::ErrorStatus RecordingCommandStack::removeGroup(const wchar_t* groupName) {
    journal::record(L"removeGroup", {journalText(groupName, L"")});
    if (refuses(seams::Call::removeGroup)) {
        return Kx::eNotApplicable;
    }
    return CommandStack::removeGroup(groupName);
}

}  // namespace korvex
