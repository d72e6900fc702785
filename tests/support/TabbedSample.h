#pragma once
// A sample tabbed dialog: three pages in a CKxUiTab, each page logging its show and hide
// notifications, as the host's tabbed dialogs are built.
#include <string>
#include <vector>

#include "framework/DataExchange.h"
#include "host/KxUiEditListCtrl.h"
#include "host/KxUiStringExp.h"
#include "host/KxUiTab.h"
#include "host/KxUiTabChildDialog.h"
#include "host/KxUiTabMainDialog.h"

namespace kxtest {

class LoggingPage : public CKxUiTabChildDialog {
    DECLARE_MESSAGE_MAP()
public:
    LoggingPage(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void OnShowWindow(BOOL bShow, UINT nStatus);

protected:
    std::string m_name;
    std::vector<std::string>& m_log;
};

class FormPage : public LoggingPage {
public:
    using LoggingPage::LoggingPage;
    std::wstring m_title = L"Loaded title";
    void DoDataExchange(CDataExchange* pDX) override;
};

// Keeps every edit of its list as typed, as a page that checks nothing would.
class ListPage : public LoggingPage {
    DECLARE_MESSAGE_MAP()
public:
    using LoggingPage::LoggingPage;
    CKxUiEditListCtrl m_rows;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult);
};

class PlainPage : public LoggingPage {
    DECLARE_MESSAGE_MAP()
public:
    using LoggingPage::LoggingPage;
    CKxUiStringExp m_type;
    bool failOnSave = false;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRefresh();
};

class TabbedSample : public CKxUiTabMainDialog {
    DECLARE_MESSAGE_MAP()
public:
    TabbedSample();
    std::vector<std::string> log;
    CKxUiTab m_tab;
    FormPage m_form;
    ListPage m_list;
    PlainPage m_plain;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSelChange(NMHDR*, LRESULT*);
};

}  // namespace kxtest
