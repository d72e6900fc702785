// The editor tells each attached reactor once per event, and only while it is attached.
#include <gmock/gmock.h>
#include "korvex/core/Documents.h"
#include "korvex/core/Editor.h"
#include "tests/korvex_core/RecordingReactor.h"
#include "tests/support/HostTest.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::ElementsAre;
using EditorTest = kxtest::HostTest;
using kxtest::RecordingReactor;

struct DetachingReactor : RecordingReactor {
    KxEditorReactor* alsoDetach = nullptr;
    void beginSave(KxDbDatabase* db, const wchar_t* file) override {
        RecordingReactor::beginSave(db, file);
        korvex::Editor::instance().removeReactor(this);
        korvex::Editor::instance().removeReactor(alsoDetach);
    }
};

TEST_F(EditorTest, AReactorAddedTwiceHearsOnceAndNothingAfterRemoval) {
    korvex::Editor& editor = korvex::Editor::instance();
    RecordingReactor reactor;
    editor.addReactor(&reactor);
    editor.addReactor(&reactor);
    editor.addReactor(nullptr);
    korvex::Drawing& drawing = korvex::Documents::instance().newDrawing();
    editor.removeReactor(&reactor);
    korvex::Documents::instance().close(drawing);
    EXPECT_THAT(reactor.events, ElementsAre(L"constructed " + drawing.journalName()));
}

TEST_F(EditorTest, AReactorDetachedDuringAnEventIsNotToldItAfterwards) {
    korvex::Editor& editor = korvex::Editor::instance();
    kxtest::TempFolder folder;
    DetachingReactor first;
    RecordingReactor second;
    first.alsoDetach = &second;
    editor.addReactor(&first);
    editor.addReactor(&second);
    korvex::Drawing& drawing = korvex::Documents::instance().newDrawing();
    ASSERT_TRUE(korvex::Documents::instance().saveAs(drawing, folder.file(L"a.dwg")));
    const std::wstring db = drawing.journalName();
    EXPECT_THAT(first.events, ElementsAre(L"constructed " + db, L"beginSave " + db + L" " + folder.file(L"a.dwg")));
    EXPECT_THAT(second.events, ElementsAre(L"constructed " + db));
    EXPECT_FALSE(editor.hasReactor(&first));
    EXPECT_FALSE(editor.hasReactor(&second));
}

}  // namespace
