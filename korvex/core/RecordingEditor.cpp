#include "korvex/core/RecordingEditor.h"

#include "korvex/core/HostJournal.h"
#include "korvex/core/SeamState.h"

namespace korvex {
namespace {

std::wstring reactorText(const KxEditorReactor* reactor) {
    return reactor != nullptr ? L"reactor" : L"null";
}

}  // namespace

void RecordingEditor::addReactor(KxEditorReactor* reactor) {
    journal::record(L"addReactor", {reactorText(reactor)});
    if (!refuses(seams::Call::addReactor)) {
        Editor::addReactor(reactor);
    }
}

void RecordingEditor::removeReactor(KxEditorReactor* reactor) {
    journal::record(L"removeReactor", {reactorText(reactor)});
    Editor::removeReactor(reactor);
}

}  // namespace korvex
