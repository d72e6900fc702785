#include "korvex/core/HostApplicationServices.h"

#include "korvex/core/Documents.h"

namespace korvex {

KxDbDatabase* HostApplicationServices::workingDatabase() const {
    return Documents::instance().working();
}

}  // namespace korvex
