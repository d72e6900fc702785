#include "korvex/core/Editor.h"

#include <algorithm>
#include "korvex/core/SysRegistry.h"

namespace korvex {

Editor& Editor::instance() {
    return *systemObjects().editor;
}

void Editor::addReactor(KxEditorReactor* reactor) {
    if (reactor != nullptr && !hasReactor(reactor)) {
        m_reactors.push_back(reactor);
    }
}

void Editor::removeReactor(KxEditorReactor* reactor) {
    std::erase(m_reactors, reactor);
}

bool Editor::hasReactor(const KxEditorReactor* reactor) const {
    return std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end();
}

void Editor::notify(const std::function<void(KxEditorReactor&)>& event) {
    // A reactor may detach itself or others while it is told: only those still attached hear
    // the event.
    const std::vector<KxEditorReactor*> attached = m_reactors;
    // The loop needs the copy, since a push_back or erase made from inside event would invalidate
    // iterators into m_reactors; a reactor attached meanwhile is not told this event.
    for (KxEditorReactor* reactor : attached) {
        if (hasReactor(reactor)) {
            event(*reactor);
        }
    }
}

}  // namespace korvex
