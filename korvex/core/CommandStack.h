#pragma once
#include <string>
#include <vector>
#include "host/KxEdCommandStack.h"

namespace korvex {

// The host's command stack. Every name is copied on the way in; commands are found by
// their global or their local name, without regard to letter case.
class KXCORE_API CommandStack : public KxEdCommandStack {
public:
    struct Command {
        std::wstring group;
        std::wstring globalName;
        std::wstring localName;
        int flags;
        KxRxFunctionPtr function;
    };

    // The one stack, also held by the system registry under "KORX_REGISTERED_COMMANDS".
    static CommandStack& instance();

    Kx::ErrorStatus addCommand(const wchar_t* cmdGroupName, const wchar_t* cmdGlobalName, const wchar_t* cmdLocalName,
                               int commandFlags, KxRxFunctionPtr functionAddr, KxEdUIContext* uiContext = nullptr,
                               int fcode = -1, HINSTANCE hResourceHandle = nullptr,
                               KxEdCommand** cmdPtrRet = nullptr) override;
    Kx::ErrorStatus removeGroup(const wchar_t* groupName) override;

    // The command with this global or local name, or null.
    const Command* find(const std::wstring& name) const;
    // Runs the command by its global or local name, telling the editor's reactors before and
    // after; false when there is no such command. Meanwhile the command talks to the command
    // line from this thread (CommandPrompt.h).
    bool run(const std::wstring& name);
    const std::vector<Command>& commands() const;

private:
    std::vector<Command> m_commands;
};

}  // namespace korvex
