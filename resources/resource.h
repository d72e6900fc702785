/*
 * Gives strings, dialog templates and controls the numbers by which code finds them in the
 * resource library. The two sides are built separately and meet in these numbers, so a changed
 * number needs both rebuilt, and a translated library has to keep the same ones. Strings and
 * dialog templates are looked up by kind, and a control is looked up within its own dialog, so a
 * number needs to be unique only there.
 */
#pragma once
// Numbers shared by the module and its resource library vorlikRes.dll. Plain defines only:
// this header is read by the resource compiler as well as by C++.

// Strings
#define IDS_DWGPROPS_LOCAL_NAME     2
#define IDS_COMMIT_FAILED           4
#define IDS_COLUMN_NAME             5
#define IDS_COLUMN_VALUE            6
#define IDS_TAB_GENERAL             7
#define IDS_TAB_SUMMARY             8
#define IDS_TAB_STATISTICS          9
#define IDS_TAB_CUSTOM              10
#define IDS_DIALOG_CAPTION          11
#define IDS_SIZE_MEGABYTES          12
#define IDS_SIZE_KILOBYTES          13
#define IDS_FILE_TYPE               14
// Singular and plural have separate strings for hours and minutes, so 2 hours and 1 minute has its
// own entry, 20, and a translation need not assemble plurals.
#define IDS_TIME_ONE_HOUR           15
#define IDS_TIME_ONE_HOUR_ONE_MIN   16
#define IDS_TIME_ONE_HOUR_MINS      17
#define IDS_TIME_ONE_MIN            18
#define IDS_TIME_HOURS              19
#define IDS_TIME_HOURS_ONE_MIN      20
#define IDS_TIME_HOURS_MINS         21
#define IDS_TIME_MINS               22
#define IDS_OTHER_SOFTWARE_NOTICE   23
#define IDS_NAME_ERROR_TITLE        24
#define IDS_NAME_ERROR_TEXT         25

// Dialog templates
#define IDD_PROPERTIES              105
#define IDD_GENERAL_TAB             106
#define IDD_SUMMARY_TAB             107
#define IDD_STATISTICS_TAB          108
#define IDD_CUSTOM_TAB              109
#define IDD_ADD_CUSTOM_PROPERTY     111

// Standard command identifiers
#ifndef IDOK
#define IDOK                        1
#endif
#ifndef IDCANCEL
#define IDCANCEL                    2
#endif
#define ID_HELP                     57670

// Properties dialog (105)
#define IDC_PROPERTIES_TAB          1009

// General page (106)
#define IDC_GENERAL_FILE_TYPE       1013
#define IDC_GENERAL_LOCATION        1014
#define IDC_GENERAL_SIZE            1015
#define IDC_GENERAL_FILE_NAME       1016
#define IDC_GENERAL_MSDOS_NAME      1018
#define IDC_GENERAL_CREATED         1019
#define IDC_GENERAL_MODIFIED        1020
#define IDC_GENERAL_ACCESSED        1021
#define IDC_GENERAL_READ_ONLY       1022
// 1023 is also IDC_SUMMARY_TITLE and IDC_STATS_EDITING_TIME, so a control must be asked for on its
// own page's window; another page would answer with a different control.
#define IDC_GENERAL_ARCHIVE         1023
#define IDC_GENERAL_HIDDEN          1024
#define IDC_GENERAL_SYSTEM          1025

// Summary page (107)
#define IDC_SUMMARY_TITLE           1023
#define IDC_SUMMARY_SUBJECT         1024
#define IDC_SUMMARY_AUTHOR          1025
#define IDC_SUMMARY_KEYWORDS        1026
#define IDC_SUMMARY_COMMENTS        1027
#define IDC_SUMMARY_HYPERLINK_BASE  1028
#define IDC_SUMMARY_HYPERLINK_LABEL 1066

// Statistics page (108)
#define IDC_STATS_REVISION          1022
#define IDC_STATS_EDITING_TIME      1023
#define IDC_STATS_CREATED           1024
#define IDC_STATS_MODIFIED          1025
#define IDC_STATS_LAST_SAVED_BY     1027
#define IDC_STATS_NOTICE            1073

// Custom page (109)
#define IDC_CUSTOM_LIST             1076
#define IDC_CUSTOM_DELETE           1078
#define IDC_CUSTOM_ADD              1079

// Add Custom Property dialog (111)
#define IDC_ADD_NAME                1080
#define IDC_ADD_VALUE               1081

