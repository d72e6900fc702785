/*
 * Loads one fixed set of drawing properties into a PageHost. The General and Statistics pages take
 * whole value structs through SetValues, while the Summary texts and the Custom rows are left in
 * the host's own members. Showcase calls it before DoModal.
 */
#include "tests/dialogs/SamplePages.h"

#include "framework/StringResource.h"
#include "resources/resource.h"

namespace kxtest {

void FillWithSamples(PageHost& host) {
    vorlik::GeneralValues general;
    general.fileName = L"site-plan.dwg";
    general.fileType = AfxLoadString(IDS_FILE_TYPE);
    general.location = L"C:\\Projects\\Harbour Works\\Pier 4\\Phase 2\\Drawings\\Issued for construction\\";
    // The two figures agree: 12,697 / 1024 is 12.399, shown as 12.4.
    general.size = L"12.4 KB (12,697 bytes)";
    // The 8.3 form of the name: "site-plan" has nine characters, so its first six and "~1" fill
    // the eight.
    general.msDosName = L"SITE-P~1.DWG";
    general.created = L"Monday, March 2, 2026, 9:15:04 AM";
    general.modified = L"Wednesday, September 30, 2026, 10:20:31 AM";
    general.accessed = L"Wednesday, December 23, 2026, 11:25:00 AM";
    general.archive = 1;
    host.m_general.SetValues(general);

    host.summaryTexts = {{IDC_SUMMARY_TITLE, L"Site plan"},
                         {IDC_SUMMARY_SUBJECT, L"Harbour works, pier 4"},
                         {IDC_SUMMARY_AUTHOR, L"M. Ortega"},
                         {IDC_SUMMARY_KEYWORDS, L"harbour; pier; phase 2"},
                         {IDC_SUMMARY_COMMENTS, L"Issued for construction.\r\nLevels checked against the survey."},
                         {IDC_SUMMARY_HYPERLINK_BASE, L"https://projects.example.com/harbour/"}};

    vorlik::StatisticsValues stats;
    stats.created = L"Monday, March 2, 2026, 9:15:04 AM";
    stats.modified = L"Wednesday, September 30, 2026, 10:20:31 AM";
    stats.lastSavedBy = L"mortega";
    stats.revisionNumber = L"7";
    stats.editingTime = L"12 hours 41 minutes";
    stats.notice = AfxLoadString(IDS_OTHER_SOFTWARE_NOTICE);
    host.m_stats.SetValues(stats);

    // Order matters: Showcase clicks index 2, "Checked by", and opens the menu there.
    host.rows = {{L"Client", L"Harbour Works"},
                 {L"Project", L"Pier 4"},
                 {L"Checked by", L"M. Ortega"},
                 {L"Phase", L"2"},
                 {L"Sheet", L"A1"}};
}

}  // namespace kxtest
