// The ownership account must catch every way a receiver can get a host text or object wrong.
#include <cstdlib>
#include <functional>
#include <gmock/gmock.h>
#include "host/KxDbDatabaseSummaryInfo.h"
#include "host/korx_free.h"
#include "host/kxed.h"
#include "korvex/core/Documents.h"
#include "korvex/core/HostSeams.h"
#include "korvex/core/OwnershipAccount.h"
#include "korvex/core/Utf8.h"
#include "tests/support/HostTest.h"

namespace {

using korvex::ownership::Release;
using ::testing::HasSubstr;

// The standard free as the program calls it, out of the compiler's sight, so that the
// deliberate faults below are made as written.
[[gnu::noinline]] void releaseWithFree(void* text) {
    asm volatile("" : : "r"(text) : "memory");
    std::free(text);
}

class OwnershipAccountTest : public kxtest::HostTest {
public:
    void SetUp() override {
        HostTest::SetUp();
        korvex::seams::setLoginName(L"alice");
        korvex::Drawing& drawing = korvex::Documents::instance().newDrawing();
        drawing.setHyperlinkBase(L"https://example.org/");
        m_drawing = &drawing;
    }

    // A text the host hands out for the standard free.
    wchar_t* freeText() const {
        wchar_t* text = nullptr;
        m_drawing->getHyperlinkBase(text);
        return text;
    }
    // A text the host hands out for korx_free.
    static wchar_t* korxText() {
        resbuf value{};
        kxedGetVar(L"LOGINNAME", &value);
        return value.resval.rstring;
    }

    std::string findings() { return korvex::toUtf8(takeAccountFindings()); }

    korvex::Drawing* m_drawing = nullptr;
};

TEST_F(OwnershipAccountTest, TextsReleasedWithTheirFunctionLeaveItClean) {
    wchar_t* forFree = freeText();
    wchar_t* forKorx = korxText();
    releaseWithFree(forFree);
    korx_free(forKorx);

    const auto freed = korvex::ownership::stateOf(forFree);
    const auto korxFreed = korvex::ownership::stateOf(forKorx);
    EXPECT_TRUE(freed.known);
    EXPECT_EQ(freed.releases, 1);
    EXPECT_EQ(freed.firstReleasedBy, Release::crtFree);
    EXPECT_EQ(korxFreed.releases, 1);
    EXPECT_EQ(korxFreed.firstReleasedBy, Release::korxFree);
    EXPECT_TRUE(korvex::ownership::report().clean());
    EXPECT_EQ(korvex::ownership::report().textsHandedOut, 2u);
}

TEST_F(OwnershipAccountTest, EveryFaultIsFound) {
    struct Case {
        const char* fault;
        std::function<void(OwnershipAccountTest&)> commit;
        const char* finding;
    };
    const Case cases[] = {
        {"leak of a free text", [](OwnershipAccountTest& t) { t.freeText(); },
         "never released: \"https://example.org/\""},
        {"leak of a korx_free text", [](OwnershipAccountTest&) { korxText(); }, "never released: \"alice\""},
        {"korx_free for a free text", [](OwnershipAccountTest& t) { korx_free(t.freeText()); },
         "\"https://example.org/\" released with korx_free; the host handed it out for free"},
        {"free for a korx_free text", [](OwnershipAccountTest&) { releaseWithFree(korxText()); },
         "\"alice\" released with free; the host handed it out for korx_free"},
        {"free twice",
         [](OwnershipAccountTest& t) {
             wchar_t* text = t.freeText();
             releaseWithFree(text);
             releaseWithFree(text);
         },
         "\"https://example.org/\" released again with free after its release with free"},
        {"korx_free twice",
         [](OwnershipAccountTest&) {
             wchar_t* text = korxText();
             korx_free(text);
             korx_free(text);
         },
         "\"alice\" released again with korx_free after its release with korx_free"},
        {"korx_free of a text the host never handed out",
         [](OwnershipAccountTest&) {
             void* mine = std::malloc(16);
             korx_free(mine);
             std::free(mine);
         },
         "korx_free of an address the host never handed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        c.commit(*this);
        EXPECT_THAT(findings(), HasSubstr(c.finding));
    }
}

TEST_F(OwnershipAccountTest, OldReleasedTextsAreForgottenWhileLeaksAndRecentFaultsStillShow) {
    // The account keeps the released texts it still needs to recognise a second release, and
    // no more: over a long session it must not grow with every text handed out.
    struct Case {
        const char* bound;
        std::wstring text;
        // Texts released after the first one; the first is given back to the heap by the last
        // release, so that no text handed out after it can take over its address.
        std::size_t followers;
    };
    const Case cases[] = {
        {"the count of texts", L"short", korvex::ownership::kQuarantinedTexts},
        {"the characters in all", std::wstring(korvex::ownership::kQuarantinedCharacters / 2 + 1, L'x'), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        m_drawing->setHyperlinkBase(c.text.c_str());
        korxText();  // never released
        wchar_t* first = freeText();
        releaseWithFree(first);
        wchar_t* last = nullptr;
        for (std::size_t i = 0; i < c.followers; ++i) {
            last = freeText();
            releaseWithFree(last);
        }
        EXPECT_FALSE(korvex::ownership::stateOf(first).known);
        EXPECT_TRUE(korvex::ownership::stateOf(last).known);
        releaseWithFree(last);
        const std::string found = findings();
        EXPECT_THAT(found, HasSubstr("never released: \"alice\""));
        EXPECT_THAT(found, HasSubstr("released again with free after its release with free"));
    }
}

TEST_F(OwnershipAccountTest, SummaryObjectsAreCountedUntilDeleted) {
    KxDbDatabaseSummaryInfo* first = nullptr;
    KxDbDatabaseSummaryInfo* second = nullptr;
    ASSERT_EQ(kxdbGetSummaryInfo(m_drawing, first), Kx::eOk);
    ASSERT_EQ(kxdbGetSummaryInfo(m_drawing, second), Kx::eOk);
    EXPECT_EQ(korvex::ownership::report().liveSummaryInfos, 2u);
    EXPECT_THAT(korvex::toUtf8(korvex::ownership::report().describe()),
                HasSubstr("summary-information objects never deleted: 2"));
    delete first;
    delete second;
    EXPECT_TRUE(korvex::ownership::report().clean());
}

TEST_F(OwnershipAccountTest, TheProgramsOwnAllocationsPassThrough) {
    // The routed free must still release everything that is not the host's.
    wchar_t* text = freeText();
    for (int i = 0; i < 1000; ++i) {
        std::free(std::malloc(64));
        delete new std::string(100, 'x');
    }
    std::free(text);
    EXPECT_TRUE(korvex::ownership::report().clean());
}

}  // namespace
