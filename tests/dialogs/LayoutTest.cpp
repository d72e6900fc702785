// The pages and the Add dialog on their real templates, in every language, filled as for a
// drawing: every label, button and check box has room for its text, and every value field
// for a line.
#include <gmock/gmock.h>

#include "dialogs/AddCustomProperty.h"
#include "tests/dialogs/PageHost.h"
#include "tests/dialogs/SamplePages.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/ResourceLibraryFiles.h"
#include "tests/support/TextFit.h"
#include "tests/values/CurrentResourceLibrary.h"

namespace kxtest {
namespace {

using testing::IsEmpty;

class Layout : public DialogTest, public testing::WithParamInterface<ResourceLibraryFile> {};

TEST_P(Layout, NoTextIsCutOnAnyPageOrInTheAddDialog) {
    const CurrentResourceLibrary resources(GetParam().path);
    ASSERT_TRUE(resources.loaded());
    PageHost host;
    FillWithSamples(host);
    RunModal(host, [&](CDialog&) {
        EXPECT_THAT(CutTexts(host.m_hWnd), IsEmpty()) << "the dialog";
        const std::vector<std::pair<const char*, const CWnd*>> pages = {{"General", &host.m_general},
                                                                        {"Summary", &host.m_summary},
                                                                        {"Statistics", &host.m_stats},
                                                                        {"Custom", &host.m_custom}};
        for (const auto& [name, page] : pages) {
            EXPECT_THAT(CutTexts(page->m_hWnd), IsEmpty()) << name;
        }
        host.EndDialog(IDOK);
    });

    vorlik::CAddCustomProperty add;
    RunModal(add, [&](CDialog&) {
        EXPECT_THAT(CutTexts(add.m_hWnd), IsEmpty());
        add.EndDialog(IDCANCEL);
    });
}

INSTANTIATE_TEST_SUITE_P(Libraries, Layout, testing::ValuesIn(kResourceLibraryFiles), languageOf);

}  // namespace
}  // namespace kxtest
