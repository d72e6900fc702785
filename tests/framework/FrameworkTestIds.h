#pragma once
// Numbers of the framework tests' own resources (the test program and its two resource-only
// libraries). Plain defines: read by the resource compiler too.

#define IDD_FW_FORM 200
#define IDC_FW_NAME 201
#define IDC_FW_FLAG 202
#define IDC_FW_BUTTON 203

#define IDD_FW_PAGE 210
#define IDC_FW_PAGE_EDIT 211

#define IDD_FW_HOST 220

#define IDD_FW_LIST 230
#define IDC_FW_LIST 231

#define IDD_FW_LIB_DIALOG 240
#define IDC_FW_LIB_LABEL 241

#define IDD_FW_MISSING 299

#define IDS_FW_EXE_ONLY 300
#define IDS_FW_SHARED 301
#define IDS_FW_A_ONLY 302
#define IDS_FW_A_AND_B 303
#define IDS_FW_B_ONLY 304
#define IDS_FW_MISSING 399
#define IDS_FW_GREETING 310
