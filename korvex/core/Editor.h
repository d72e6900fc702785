#pragma once
#include <functional>
#include <vector>
#include "host/KxEditor.h"

namespace korvex {

// The host's editor. The host tells it about every drawing event; it passes each event on to
// the reactors attached at that moment, in the order they were attached.
class KXCORE_API Editor : public KxEditor {
public:
    // The one editor, also held by the system registry under "KxEditor".
    static Editor& instance();

    void addReactor(KxEditorReactor* reactor) override;
    void removeReactor(KxEditorReactor* reactor) override;
    bool hasReactor(const KxEditorReactor* reactor) const;

    void notify(const std::function<void(KxEditorReactor&)>& event);

private:
    std::vector<KxEditorReactor*> m_reactors;
};

}  // namespace korvex
