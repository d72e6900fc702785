#pragma once
#include "host/KxDbDatabase.h"

// The host application as the drawing services see it.
class KXCORE_API KxDbHostApplicationServices {
public:
    virtual ~KxDbHostApplicationServices() = default;
    // The active drawing, or null when none is open.
    virtual KxDbDatabase* workingDatabase() const = 0;
};

KXCORE_API KxDbHostApplicationServices* kxdbHostApplicationServices();
