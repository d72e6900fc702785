#pragma once
#include "host/KxUiTaskDialogPresenter.h"

// The presenter in force: a test's, or the host's own, which shows real task dialogs.
KxUiTaskDialogPresenter& CurrentTaskDialogPresenter();
