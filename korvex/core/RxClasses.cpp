// Run-time class descriptors of the host's object model, each with its parent.
#include "host/KxDbDatabase.h"
#include "host/KxEdCommandStack.h"
#include "host/KxEditor.h"
#include "host/KxRxDictionary.h"
#include "host/KxRxService.h"

// Each descriptor is built on the first desc() call, and Parent::desc() runs as its constructor
// argument, so a parent's descriptor exists before its child's. isDerivedFrom() compares
// addresses, so desc() must keep returning this one static object.
#define KX_DEFINE_CLASS(Class, Parent)                    \
    KxRxClass* Class::desc() {                            \
        static KxRxClass cls(L## #Class, Parent::desc()); \
        return &cls;                                      \
    }                                                     \
    KxRxClass* Class::isA() const {                       \
        return Class::desc();                             \
    }

// KxEditorReactor reaches KxRxObject in two steps, through KxRxEventReactor.
KX_DEFINE_CLASS(KxRxDictionary, KxRxObject)
KX_DEFINE_CLASS(KxRxService, KxRxObject)
KX_DEFINE_CLASS(KxEdCommandStack, KxRxObject)
KX_DEFINE_CLASS(KxEditor, KxRxObject)
KX_DEFINE_CLASS(KxRxEventReactor, KxRxObject)
KX_DEFINE_CLASS(KxEditorReactor, KxRxEventReactor)
KX_DEFINE_CLASS(KxDbDatabase, KxRxObject)
