/*
 * Abstract interface for adding commands under a group name and removing them by that name.
 */
#pragma once
#include <windows.h>
#include "host/KxRxObject.h"

using KxRxFunctionPtr = void (*)();
class KxEdUIContext;
class KxEdCommand;

// The host's commands, in groups. The stack keeps its own copies of every name.
class KXCORE_API KxEdCommandStack : public KxRxObject {
public:
    static KxRxClass* desc();
    KxRxClass* isA() const override;

    // functionAddr takes no arguments and returns nothing, so a command must look up its drawing
    // itself.
    virtual Kx::ErrorStatus addCommand(const wchar_t* cmdGroupName, const wchar_t* cmdGlobalName,
                                       const wchar_t* cmdLocalName, int commandFlags, KxRxFunctionPtr functionAddr,
                                       KxEdUIContext* uiContext = nullptr, int fcode = -1,
                                       HINSTANCE hResourceHandle = nullptr, KxEdCommand** cmdPtrRet = nullptr) = 0;
    // Takes no single command, so commands with separate lifetimes need separate groups.
    virtual Kx::ErrorStatus removeGroup(const wchar_t* groupName) = 0;
};
