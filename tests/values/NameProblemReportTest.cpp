#include "values/NameProblemReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/values/RecordedNameDialogs.h"
#include "tests/values/TestValueStrings.h"

namespace {

const std::wstring kTitle = L"Custom Property Name";
const std::wstring kText =
    L"Enter a property name. A name cannot be empty and cannot contain any of these characters: "
    L"< > / \\ \" : ; ? * | = ` or control characters.";

class NameProblemReport : public testing::Test {
protected:
    void SetUp() override {
        ShownNameDialogs().clear();
        SetMainWindow(m_mainWindow);
    }
    void TearDown() override {
        SetMainWindow(nullptr);
        RestoreStrings();
    }

    const HWND m_mainWindow = reinterpret_cast<HWND>(0x5A5A0);
};

TEST_F(NameProblemReport, EachFailureOpensItsTaskDialogOwnedByTheMainWindow) {
    ReportNameProblem(CustomNameCheck::kNameEmpty, L"ignored");
    ReportNameProblem(CustomNameCheck::kNameUnsupportedCharacters, L"ignored");
    ReportNameProblem(CustomNameCheck::kNameDuplicate, L"Client");
    EXPECT_EQ((std::vector<ShownNameDialog>{
                  {NameDialog::kEmptyName, kTitle, kText, m_mainWindow},
                  {NameDialog::kUnsupportedCharacters, kTitle, kText, m_mainWindow},
                  {NameDialog::kDuplicateName, kTitle, L"Client", m_mainWindow},
              }),
              ShownNameDialogs());
}

TEST_F(NameProblemReport, AnAcceptedNameShowsNothing) {
    ReportNameProblem(CustomNameCheck::kNameOk, L"Client");
    EXPECT_TRUE(ShownNameDialogs().empty());
}

TEST_F(NameProblemReport, WithoutAThreadObjectTheDialogHasNoOwner) {
    SetMainWindow(nullptr);
    ReportNameProblem(CustomNameCheck::kNameDuplicate, L"Client");
    ASSERT_EQ(1u, ShownNameDialogs().size());
    EXPECT_EQ(nullptr, ShownNameDialogs()[0].owner);
}

TEST_F(NameProblemReport, MissingStringsAreShownAsEmptyTexts) {
    WithholdString(IDS_NAME_ERROR_TITLE);
    WithholdString(IDS_NAME_ERROR_TEXT);
    ReportNameProblem(CustomNameCheck::kNameEmpty, L"");
    ReportNameProblem(CustomNameCheck::kNameDuplicate, L"Client");
    EXPECT_EQ((std::vector<ShownNameDialog>{
                  {NameDialog::kEmptyName, L"", L"", m_mainWindow},
                  {NameDialog::kDuplicateName, L"", L"Client", m_mainWindow},
              }),
              ShownNameDialogs());
}

}  // namespace
