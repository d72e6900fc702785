/*
 * Takes a snapshot of what the module has registered in the host, and gives tests access to the
 * journal. The command, service and resource entries are read from the host's own lists, while the
 * reactor is detected by its effect on a scratch drawing.
 */
#include "tests/module/HostState.h"

#include <sstream>
#include "framework/DynLinkLibrary.h"
#include "host/KxRxDictionary.h"
#include "korvex/core/CommandStack.h"
#include "korvex/core/Documents.h"
#include "korvex/core/Editor.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "korvex/core/OwnershipAccount.h"
#include "korvex/core/Utf8.h"

namespace kxtest {

namespace {

constexpr wchar_t kProbeLogin[] = L"probe-login-name";

// Whether a beginSave reaches the SaveHook: only it stamps the login name.
bool reactorHearsSaves() {
    korvex::seams::setLoginName(kProbeLogin);
    korvex::Drawing& drawing = korvex::Documents::instance().newDrawing();
    // Only the notification is sent, to whatever reactors are attached; nothing is saved to disk
    // here.
    korvex::Editor::instance().notify([&](KxEditorReactor& reactor) { reactor.beginSave(&drawing, L""); });
    // Must be read before the close below, which ends the use of the drawing.
    const bool stamped = drawing.data().summary.lastSavedBy == kProbeLogin;
    korvex::Documents::instance().close(drawing);
    return stamped;
}

}  // namespace

Registrations registrations() {
    const bool recording = korvex::journal::recording();
    // Recording pauses so that the probing below, which opens and closes a drawing, adds nothing
    // to the journal under test.
    korvex::journal::stop();
    Registrations found;
    for (const korvex::CommandStack::Command& command : korvex::CommandStack::instance().commands()) {
        if (command.globalName == L"DWGPROPS") {
            ++found.commands;
            // With duplicate commands the count rises and the last one's local name stays.
            found.localName = command.localName;
        }
    }
    auto* services = static_cast<KxRxDictionary*>(kxrxSysRegistry()->at(L"ServiceDictionary"));
    found.service = services->has(L"KorxSummaryInfoUI");
    found.reactorHearsSaves = reactorHearsSaves();
    for (const CDynLinkLibrary* entry = CDynLinkLibrary::First(); entry != nullptr; entry = entry->Next()) {
        ++found.resourceSearchEntries;
    }
    // A journal that was already stopped stays stopped.
    if (recording) {
        korvex::journal::start();
    }
    return found;
}

void PrintTo(const Registrations& r, std::ostream* out) {
    *out << "{commands " << r.commands << ", local name \"" << korvex::toUtf8(r.localName) << "\", service "
         << r.service << ", reactor hears saves " << r.reactorHearsSaves << ", resource search entries "
         << r.resourceSearchEntries << "}";
}

std::wstring journalId(const void* appId) {
    std::wostringstream text;
    text << appId;
    return text.str();
}

std::vector<std::wstring> journalEntries() {
    return korvex::journal::entries();
}

void clearJournal() {
    korvex::journal::clear();
}

}  // namespace kxtest
