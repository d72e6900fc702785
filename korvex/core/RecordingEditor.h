#pragma once
#include "korvex/core/Editor.h"

namespace korvex {

// The host's editor as the system registry holds it: attaching and detaching reactors is
// recorded in the journal, and attaching answers its seam, before the editor does its work.
class RecordingEditor final : public Editor {
public:
    void addReactor(KxEditorReactor* reactor) override;
    void removeReactor(KxEditorReactor* reactor) override;
};

}  // namespace korvex
