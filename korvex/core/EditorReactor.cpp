// A reactor hears only what it overrides; everything else is a no-op.
#include "host/KxEditorReactor.h"

// Empty default bodies let an event given to Editor::notify call its callback on each attached
// reactor without asking whether it is overridden; no parameter is read, so a null one does no
// harm here.
void KxEditorReactor::dwgFileOpened(KxDbDatabase*, const wchar_t*) {}
void KxEditorReactor::initialDwgFileOpenComplete(KxDbDatabase*) {}
void KxEditorReactor::databaseConstructed(KxDbDatabase*) {}
void KxEditorReactor::databaseToBeDestroyed(KxDbDatabase*) {}
void KxEditorReactor::beginSave(KxDbDatabase*, const wchar_t*) {}
void KxEditorReactor::saveComplete(KxDbDatabase*, const wchar_t*) {}
void KxEditorReactor::abortSave(KxDbDatabase*) {}
void KxEditorReactor::beginClose(KxDbDatabase*) {}
void KxEditorReactor::commandWillStart(const wchar_t*) {}
void KxEditorReactor::commandEnded(const wchar_t*) {}
