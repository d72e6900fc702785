#pragma once
#include "host/KxDbHostApplicationServices.h"

namespace korvex {

// The host's application services: the working database is the working drawing, or none.
class HostApplicationServices : public KxDbHostApplicationServices {
public:
    KxDbDatabase* workingDatabase() const override;
};

}  // namespace korvex
