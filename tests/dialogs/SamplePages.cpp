/*
 * Fills the host's General, Summary, Statistics and Custom pages with fixed sample values. Two of
 * the texts are read from string resources, so the resource library must be current before the
 * call, as it is in the showcase.
 */
#include "tests/dialogs/SamplePages.h"

#include "framework/StringResource.h"
#include "resources/resource.h"

namespace dialogs_test {

void FillWithSamples(PageHost& host) {
    vorlik::GeneralTab& general = host.m_general;
    general.m_fileName = L"site-plan.dwg";
    general.m_fileType.LoadString(IDS_FILE_TYPE);
    general.m_location = L"C:\\Projects\\Harbour Works\\Pier 4\\Phase 2\\Drawings\\Issued for construction\\";
    // The two figures agree: 12,697 / 1024 is 12.399, shown as 12.4 KB.
    general.m_size = L"12.4 KB (12,697 bytes)";
    general.m_msDosName = L"SITE-P~1.DWG";
    general.m_created = L"Monday, March 2, 2026, 9:15:04 AM";
    // Wednesday and September are the longest English day and month names, so this is the widest
    // of the three dates.
    general.m_modified = L"Wednesday, September 30, 2026, 10:20:31 AM";
    general.m_accessed = L"Wednesday, December 23, 2026, 11:25:00 AM";
    general.m_archive = 1;

    // Keyed by control identifier. The comments hold a \r\n because a Windows multi-line edit
    // control breaks lines only there.
    host.summaryTexts = {{IDC_SUMMARY_TITLE, L"Site plan"},
                         {IDC_SUMMARY_SUBJECT, L"Harbour works, pier 4"},
                         {IDC_SUMMARY_AUTHOR, L"M. Ortega"},
                         {IDC_SUMMARY_KEYWORDS, L"harbour; pier; phase 2"},
                         {IDC_SUMMARY_COMMENTS, L"Issued for construction.\r\nLevels checked against the survey."},
                         {IDC_SUMMARY_HYPERLINK_BASE, L"https://projects.example.com/harbour/"}};

    vorlik::StatsTab& stats = host.m_stats;
    stats.m_created = L"Monday, March 2, 2026, 9:15:04 AM";
    stats.m_modified = L"Wednesday, September 30, 2026, 10:20:31 AM";
    stats.m_lastSavedBy = L"mortega";
    stats.m_revisionNumber = L"7";
    stats.m_editingTime = L"12 hours 41 minutes";
    stats.m_notice = AfxLoadString(IDS_OTHER_SOFTWARE_NOTICE);

    // Keep enough rows for the showcase, which calls ClickRow(2) on the Custom page.
    host.rows = {{L"Client", L"Harbour Works"},
                 {L"Project", L"Pier 4"},
                 {L"Checked by", L"M. Ortega"},
                 {L"Phase", L"2"},
                 {L"Sheet", L"A1"}};
}

}  // namespace dialogs_test
