#pragma once
// Registers the common control classes that dialog templates name (list view, tab control,
// ...). Safe to call any number of times.
#include "framework/AfxApi.h"

AFX_API void AfxEnsureCommonControls();
