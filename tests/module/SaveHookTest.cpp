// SaveHook on the real host: what each save stamps, on every path of failure, with every host
// text and object released as it must be (the fixture's ownership check).
#include <gmock/gmock.h>
#include <functional>
#include <nlohmann/json.hpp>
#include "korvex/core/Documents.h"
#include "korvex/core/Editor.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "module/SaveHook.h"
#include "tests/support/DrawingLastSavedBy.h"
#include "tests/support/HostTest.h"
#include "tests/support/TempFolder.h"

namespace vorlik {
namespace {

using ::testing::ElementsAreArray;
namespace seams = korvex::seams;
using kxtest::drawingLastSavedBy;

// Holds the hook as a member without attaching it: tests of real saves add it to the editor, the
// others call it directly.
class SaveHookTest : public kxtest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Set after the base SetUp, because that resets the seams.
        seams::setLoginName(L"alice");
    }
    void TearDown() override {
        // m_hook dies with the fixture, so the editor has to let go of it first. Tests that never
        // attached the hook pass through here too.
        korvex::Editor::instance().removeReactor(&m_hook);
        HostTest::TearDown();
    }
    static std::string lastSavedByInFile(const std::wstring& file) {
        // The host here saves a drawing as JSON. If the key is missing or holds no string, get
        // throws and the test fails.
        return nlohmann::json::parse(kxtest::readBytes(file))["lastSavedBy"].get<std::string>();
    }

    SaveHook m_hook;
    kxtest::TempFolder m_folder;
};

TEST_F(SaveHookTest, AnswersAsAnEditorReactor) {
    EXPECT_EQ(m_hook.isA(), KxEditorReactor::desc());
}

TEST_F(SaveHookTest, AttachedToTheEditorItLeavesTheLoginNameInTheSavedFile) {
    korvex::Editor::instance().addReactor(&m_hook);
    korvex::Drawing& drawing = drawingLastSavedBy(L"somebody");
    const std::wstring file = m_folder.file(L"plan.dwg");
    ASSERT_TRUE(korvex::Documents::instance().saveAs(drawing, file));
    EXPECT_EQ(lastSavedByInFile(file), "alice");
    // The title shows that the hook wrote back the summary it had read, with only the name
    // changed.
    EXPECT_EQ(drawing.data().summary.title, L"Plan");
}

TEST_F(SaveHookTest, EverySaveStampsWhicheverDrawingIsSaved) {
    korvex::Editor::instance().addReactor(&m_hook);
    korvex::Drawing& saved = drawingLastSavedBy(L"somebody");
    // Made second, so this one becomes the working drawing and the one being saved is not. A hook
    // that stamped the working drawing would overwrite "nobody".
    korvex::Drawing& working = drawingLastSavedBy(L"nobody");
    ASSERT_EQ(korvex::Documents::instance().working(), &working);
    const std::wstring file = m_folder.file(L"saved.dwg");

    ASSERT_TRUE(korvex::Documents::instance().saveAs(saved, file));
    // The name changes between the two saves: saveAs leaves alice in the file, so bob can only
    // come from a stamp made by save.
    seams::setLoginName(L"bob");
    ASSERT_TRUE(korvex::Documents::instance().save(saved)) << "a save without any change stamps too";
    EXPECT_EQ(lastSavedByInFile(file), "bob");
    EXPECT_EQ(saved.data().summary.lastSavedBy, L"bob");
    EXPECT_EQ(working.data().summary.lastSavedBy, L"nobody");
}

TEST_F(SaveHookTest, AFailedCommitIsIgnoredAndTheSaveGoesOn) {
    korvex::Editor::instance().addReactor(&m_hook);
    korvex::Drawing& drawing = drawingLastSavedBy(L"somebody");
    seams::failCommit();
    const std::wstring file = m_folder.file(L"plan.dwg");
    ASSERT_TRUE(korvex::Documents::instance().saveAs(drawing, file));
    // The old name stays because the new one was set on the summary object but never committed to
    // the drawing.
    EXPECT_EQ(lastSavedByInFile(file), "somebody");
}

// Calls beginSave directly, without the editor, so that the journal shows the hook's own host
// calls in order. Without summary information the hook stops after the first call. An unusable
// login name skips only setLastSavedBy and korx_free, and the commit is still made.
TEST_F(SaveHookTest, EachPathCallsTheHostAsItMustAndStampsOnlyWhenItCan) {
    const struct {
        const char* path;
        // Runs after the loop has set its defaults and so overrides them: the empty-name case
        // replaces alice with an empty text.
        std::function<void()> arrange;
        const wchar_t* lastSavedBy;
        std::vector<std::wstring> calls;  // "db" stands for the drawing's journal name
    } cases[] = {
        {"login name read",
         [] {},
         L"alice",
         {L"kxdbGetSummaryInfo(db)", L"kxedGetVar(LOGINNAME)", L"setLastSavedBy(alice)", L"korx_free(alice)",
          L"database()", L"kxdbPutSummaryInfo(db)"}},
        {"empty login name",
         [] { seams::setLoginName(L""); },
         L"",
         {L"kxdbGetSummaryInfo(db)", L"kxedGetVar(LOGINNAME)", L"setLastSavedBy()", L"korx_free()", L"database()",
          L"kxdbPutSummaryInfo(db)"}},
        {"login name unreadable",
         [] { seams::makeUnreadable(L"LOGINNAME"); },
         L"before",
         {L"kxdbGetSummaryInfo(db)", L"kxedGetVar(LOGINNAME)", L"database()", L"kxdbPutSummaryInfo(db)"}},
        {"login name not a text",
         [] { seams::forceVariable(L"LOGINNAME", korvex::variables::Value::ofShort(7)); },
         L"before",
         {L"kxdbGetSummaryInfo(db)", L"kxedGetVar(LOGINNAME)", L"database()", L"kxdbPutSummaryInfo(db)"}},
        {"no summary information",
         [] { seams::failSummaryInfo(seams::SummaryInfoFailure::refuse); },
         L"before",
         {L"kxdbGetSummaryInfo(db)"}},
        {"failure with an object handed out",
         [] { seams::failSummaryInfo(seams::SummaryInfoFailure::refuseHandingOut); },
         L"before",
         {L"kxdbGetSummaryInfo(db)"}},
        {"commit fails",
         [] { seams::failCommit(); },
         L"before",
         {L"kxdbGetSummaryInfo(db)", L"kxedGetVar(LOGINNAME)", L"setLastSavedBy(alice)", L"korx_free(alice)",
          L"database()", L"kxdbPutSummaryInfo(db)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // SetUp runs once for the whole test, so the seams of one case are cleared here before the
        // next.
        seams::reset();
        seams::setLoginName(L"alice");
        korvex::Drawing& drawing = drawingLastSavedBy(L"before");
        c.arrange();
        // Recording starts only now, which keeps creating the drawing and arranging the case out
        // of the compared list.
        korvex::journal::clear();
        korvex::journal::start();
        m_hook.beginSave(&drawing, L"C:\\ignored.dwg");
        korvex::journal::stop();

        std::vector<std::wstring> expected;
        for (std::wstring call : c.calls) {
            // The journal name is known only once the drawing exists. In kxdbGetSummaryInfo(db)
            // the match is at 18, so the two characters from 19 on are replaced and the
            // parentheses stay; database() has no match and is kept as it is.
            if (const auto at = call.find(L"(db)"); at != std::wstring::npos) {
                call.replace(at + 1, 2, drawing.journalName());
            }
            expected.push_back(call);
        }
        EXPECT_THAT(korvex::journal::entries(), ElementsAreArray(expected));
        EXPECT_EQ(drawing.data().summary.lastSavedBy, c.lastSavedBy);
        EXPECT_EQ(drawing.data().summary.title, L"Plan");
        // Taking the findings also empties the account, so a fault is reported under the case that
        // made it and not again in the next case.
        const std::wstring findings = takeAccountFindings();
        EXPECT_EQ(findings, L"clean") << testing::PrintToString(findings);
        korvex::Documents::instance().close(drawing);
    }
}

}  // namespace
}  // namespace vorlik
