#pragma once
#include "korvex/core/CommandStack.h"

namespace korvex {

// The host's command stack as the system registry holds it: adding commands and removing
// groups are recorded in the journal and answer their seams before the stack does its work.
class RecordingCommandStack final : public CommandStack {
public:
    Kx::ErrorStatus addCommand(const wchar_t* cmdGroupName, const wchar_t* cmdGlobalName, const wchar_t* cmdLocalName,
                               int commandFlags, KxRxFunctionPtr functionAddr, KxEdUIContext* uiContext = nullptr,
                               int fcode = -1, HINSTANCE hResourceHandle = nullptr,
                               KxEdCommand** cmdPtrRet = nullptr) override;
    Kx::ErrorStatus removeGroup(const wchar_t* groupName) override;
};

}  // namespace korvex
