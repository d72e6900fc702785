#pragma once
// Numbers of the sample dialogs and strings of the host dialog framework tests; shared by
// the test sources and SampleDialogs.rc.
#define IDD_KT_RESIZABLE 200
#define IDD_KT_TABBED 201
#define IDD_KT_PAGE_FORM 202
#define IDD_KT_PAGE_LIST 203
#define IDD_KT_PAGE_PLAIN 204
#define IDD_KT_LIST 205

#define IDC_KT_NAME 1100
#define IDC_KT_NOTES 1101
#define IDC_KT_LABEL 1102
#define IDC_KT_CORNER 1103
#define IDC_KT_TAB 1104
#define IDC_KT_PAGE_EDIT 1105
#define IDC_KT_PAGE_NOTES 1106
#define IDC_KT_LIST 1107
#define IDC_KT_PAGE_STATIC 1108
#define IDC_KT_PAGE_BUTTON 1109
#define IDC_KT_MISSING 1199

#define IDS_KT_TAB_FORM 300
#define IDS_KT_TAB_LIST 301
#define IDS_KT_TAB_PLAIN 302
#define IDS_KT_FILE_TYPE 303
#define IDS_KT_MISSING 399

#ifndef ID_HELP
#define ID_HELP 57670
#endif
