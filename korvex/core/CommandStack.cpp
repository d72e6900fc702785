#include "korvex/core/CommandStack.h"

#include "korvex/core/CommandPrompt.h"
#include "korvex/core/Editor.h"
#include "korvex/core/SysRegistry.h"
#include "korvex/core/TextCompare.h"

namespace korvex {
namespace {

std::wstring copyOf(const wchar_t* text) {
    // A std::wstring must not be built from a null pointer, so null becomes an empty name.
    return text != nullptr ? text : L"";
}

}  // namespace

CommandStack& CommandStack::instance() {
    return *systemObjects().commands;
}

Kx::ErrorStatus CommandStack::addCommand(const wchar_t* cmdGroupName, const wchar_t* cmdGlobalName,
                                         const wchar_t* cmdLocalName, int commandFlags, KxRxFunctionPtr functionAddr,
                                         KxEdUIContext*, int, HINSTANCE, KxEdCommand** cmdPtrRet) {
    Command command{copyOf(cmdGroupName), copyOf(cmdGlobalName), copyOf(cmdLocalName), commandFlags, functionAddr};
    if (cmdPtrRet != nullptr) {
        *cmdPtrRet = nullptr;
    }
    if (command.group.empty() || command.globalName.empty() || functionAddr == nullptr) {
        return Kx::eInvalidInput;
    }
    if (find(command.globalName) != nullptr || (!command.localName.empty() && find(command.localName) != nullptr)) {
        return Kx::eDuplicateKey;
    }
    m_commands.push_back(std::move(command));
    return Kx::eOk;
}

Kx::ErrorStatus CommandStack::removeGroup(const wchar_t* groupName) {
    const std::wstring group = copyOf(groupName);
    const auto removed = std::erase_if(m_commands, [&](const Command& c) { return c.group == group; });
    return removed > 0 ? Kx::eOk : Kx::eKeyNotFound;
}

const CommandStack::Command* CommandStack::find(const std::wstring& name) const {
    // Without this, an empty name would match a command that has no local name.
    if (name.empty()) {
        return nullptr;
    }
    for (const Command& command : m_commands) {
        if (equalNoCase(command.globalName, name) || equalNoCase(command.localName, name)) {
            return &command;
        }
    }
    return nullptr;
}

bool CommandStack::run(const std::wstring& name) {
    const Command* found = find(name);
    if (found == nullptr) {
        return false;
    }
    // The command may remove its own group while it runs: keep what is needed.
    const std::wstring globalName = found->globalName;
    const KxRxFunctionPtr function = found->function;
    Editor::instance().notify([&](KxEditorReactor& r) { r.commandWillStart(globalName.c_str()); });
    {
        const prompts::RunningCommand running;
        function();
    }
    Editor::instance().notify([&](KxEditorReactor& r) { r.commandEnded(globalName.c_str()); });
    return true;
}

// The reference is to the live list: adding or removing commands while going through it can
// invalidate iterators.
const std::vector<CommandStack::Command>& CommandStack::commands() const {
    return m_commands;
}

}  // namespace korvex
