/*
 * Assembles the host's parts inside the benchmark's process and takes them apart again in a set
 * order. Drawings go through the Documents instance shared by the process, while commands run on
 * the session's own command line. Failed steps are turned into exceptions, so a benchmark does not
 * go on to time work that never happened.
 */
#include "benchmarks/support/ModuleSession.h"

#include <stdexcept>
#include "benchmarks/support/CustomDrawing.h"
#include "host/KxUiDialogData.h"
#include "korvex/core/Documents.h"
#include "korvex/core/Utf8.h"

namespace kxbench {
namespace {

// Keeps the trailing separator, so a file name can be appended directly: C:\bench\run.exe gives
// C:\bench\.
std::wstring programFolder() {
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

void require(const korvex::Outcome& outcome) {
    if (!outcome) {
        throw std::runtime_error(korvex::toUtf8(outcome.message));
    }
}

}  // namespace

ModuleSession::ModuleSession() {
    // Set before the module loads, so that settings read during loading already come from the
    // session's key.
    kxuiSetDialogDataRoot(m_settings.key().c_str());
    require(m_modules.load(programFolder() + L"vorlik.dll"));
    m_resources.reset(::LoadLibraryW((programFolder() + L"vorlikRes.dll").c_str()));
    if (!m_resources) {
        throw std::runtime_error("vorlikRes.dll is not beside the benchmark");
    }
}

ModuleSession::~ModuleSession() {
    m_modules.unloadAll();
    korvex::Documents::instance().closeAll();
    // This body runs before the members are destroyed, so the root is reset while m_settings still
    // exists.
    kxuiSetDialogDataRoot(nullptr);
}

void ModuleSession::openDrawing(int properties) {
    // The count is part of the name, so drawings of 0 and 1000 properties are separate files,
    // custom-0.dwg and custom-1000.dwg.
    const std::wstring path = m_folder.file(L"custom-" + std::to_wstring(properties) + L".dwg");
    // Written once: a drawing already open is only made the working drawing again.
    if (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        kxtest::writeBytes(path, drawingText(properties, 0));
    }
    require(korvex::Documents::instance().open(path));
}

void ModuleSession::openSample(const std::wstring& name) {
    const std::wstring path = m_folder.file(name);
    // Unlike openDrawing, this writes the copy at each call, replacing what an earlier one left.
    kxtest::writeBytes(path, kxtest::readBytes(kxtest::samplePath(name)));
    require(korvex::Documents::instance().open(path));
}

void ModuleSession::run(const std::wstring& line) {
    if (m_commands.execute(line) != korvex::app::CommandResult::done) {
        throw std::runtime_error("the command " + korvex::toUtf8(line) + " failed");
    }
}

void ModuleSession::remember(const std::wstring& dialog, const std::wstring& name, DWORD value) const {
    const std::wstring key = m_settings.key() + L"\\" + dialog;
    if (::RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), REG_DWORD, &value, sizeof value) !=
        ERROR_SUCCESS) {
        throw std::runtime_error("the setting " + korvex::toUtf8(name) + " cannot be stored");
    }
}

}  // namespace kxbench
