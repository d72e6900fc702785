/*
 * Adds only its own runtime class and an empty message map to CZoUiTab.
 */
#include "host/KxUiTab.h"

IMPLEMENT_DYNAMIC(CKxUiTab, CZoUiTab)

BEGIN_MESSAGE_MAP(CKxUiTab, CZoUiTab)
END_MESSAGE_MAP()

CKxUiTab::CKxUiTab() = default;

CKxUiTab::~CKxUiTab() = default;
