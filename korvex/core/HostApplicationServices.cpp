/*
 * Gives callers one shared services object, through which they reach the working drawing. It is a
 * function-local static, so callers must not delete it.
 */
#include "host/KxDbHostApplicationServices.h"

#include "korvex/core/Documents.h"
#include "korvex/core/HostJournal.h"

namespace {

class HostApplicationServices final : public KxDbHostApplicationServices {
public:
    // Documents is asked afresh on each call, and the answer may be null.
    KxDbDatabase* workingDatabase() const override {
        korvex::Drawing* working = korvex::Documents::instance().working();
        korvex::journal::record(L"workingDatabase", {working != nullptr ? working->journalName() : L"(null)"});
        return working;
    }
};

}  // namespace

KxDbHostApplicationServices* kxdbHostApplicationServices() {
    korvex::journal::record(L"kxdbHostApplicationServices");
    static HostApplicationServices services;
    return &services;
}
