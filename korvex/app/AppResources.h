#pragma once

// The host application's own resources (korvex.rc).
#define IDI_KORVEX 1
