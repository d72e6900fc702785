#pragma once
#include <string>
#include <vector>
#include "host/KxEditorReactor.h"
#include "korvex/core/Drawing.h"

namespace kxtest {

// An editor reactor that writes down the drawing events it hears, "event db#N [name]".
struct RecordingReactor : KxEditorReactor {
    std::vector<std::wstring> events;

    static std::wstring nameOf(KxDbDatabase* db) {
        auto* drawing = dynamic_cast<korvex::Drawing*>(db);
        return drawing != nullptr ? drawing->journalName() : L"?";
    }
    void note(const wchar_t* event, KxDbDatabase* db, const wchar_t* file = nullptr) {
        events.push_back(std::wstring(event) + L" " + nameOf(db) + (file != nullptr ? L" " + std::wstring(file) : L""));
    }
    void databaseConstructed(KxDbDatabase* db) override { note(L"constructed", db); }
    void dwgFileOpened(KxDbDatabase* db, const wchar_t* file) override { note(L"opened", db, file); }
    void initialDwgFileOpenComplete(KxDbDatabase* db) override { note(L"openComplete", db); }
    void beginSave(KxDbDatabase* db, const wchar_t* file) override { note(L"beginSave", db, file); }
    void saveComplete(KxDbDatabase* db, const wchar_t* file) override { note(L"saveComplete", db, file); }
    void abortSave(KxDbDatabase* db) override { note(L"abortSave", db); }
    void beginClose(KxDbDatabase* db) override { note(L"beginClose", db); }
    void databaseToBeDestroyed(KxDbDatabase* db) override { note(L"destroyed", db); }
};

}  // namespace kxtest
