// kxedGetString, kxedPrint and kxedFail with a stand-in command line: what reaches it, the
// answer handed out for korx_free, the journal, and every way the calls refuse (no command
// running, another thread, no command line, null arguments, their seams, no memory).
#include <gmock/gmock.h>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include "host/kxed.h"
#include "korvex/core/CommandPrompt.h"
#include "korvex/core/CommandStack.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/HostSeams.h"
#include "korvex/core/OwnershipAccount.h"
#include "tests/support/HostTest.h"
#include "tests/support/HostTexts.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace seams = korvex::seams;

// The command line as the calls reach it: what it heard, in order.
class FakeCommandLine final : public korvex::CommandLineHandler {
public:
    std::optional<std::wstring> answer(bool allowSpaces, const std::wstring& prompt) override {
        heard.push_back(L"answer(" + std::to_wstring(allowSpaces) + L", " + prompt + L")");
        if (outOfMemory) {
            throw std::bad_alloc();
        }
        return nextAnswer;
    }
    void print(const std::wstring& text) override {
        heard.push_back(L"print(" + text + L")");
        if (outOfMemory) {
            throw std::bad_alloc();
        }
    }
    void fail(const std::wstring& message) override {
        heard.push_back(L"fail(" + message + L")");
        if (outOfMemory) {
            throw std::bad_alloc();
        }
    }

    std::optional<std::wstring> nextAnswer;
    bool outOfMemory = false;
    std::vector<std::wstring> heard;
};

std::function<void()> g_body;

void runBody() {
    g_body();
}

// What a call gave: its status and whether it handed out a text (released here).
struct Given {
    int status;
    bool handedOut;
};

// Each call with an argument it takes, and its seam.
struct Call {
    const char* name;
    std::function<Given()> make;
    seams::Call seam;
};
const Call kCalls[] = {
    {"kxedGetString",
     [] {
         wchar_t* text = nullptr;
         const int status = kxedGetString(0, L"Name: ", &text);
         const bool handedOut = text != nullptr;
         kxtest::takeKorxText(text);
         return Given{status, handedOut};
     },
     seams::Call::getString},
    {"kxedPrint",
     [] {
         return Given{kxedPrint(L"a line"), false};
     },
     seams::Call::print},
    {"kxedFail",
     [] {
         return Given{kxedFail(L"a reason"), false};
     },
     seams::Call::failCommand},
};

class PromptCallsTest : public kxtest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        korvex::prompts::install(&m_commandLine);
        ASSERT_EQ(korvex::CommandStack::instance().addCommand(L"TEST_PROMPTS", L"PROMPTCMD", L"", 0, &runBody),
                  Kx::eOk);
    }
    void TearDown() override {
        korvex::CommandStack::instance().removeGroup(L"TEST_PROMPTS");
        korvex::prompts::install(nullptr);
        g_body = nullptr;
        HostTest::TearDown();
    }
    // Runs body as the command that runs, on this thread.
    static void insideACommand(std::function<void()> body) {
        g_body = std::move(body);
        ASSERT_TRUE(korvex::CommandStack::instance().run(L"PROMPTCMD"));
    }

    FakeCommandLine m_commandLine;
};

TEST_F(PromptCallsTest, EachCallReachesTheCommandLineAndIsJournalled) {
    m_commandLine.nextAnswer = L"Site plan";
    korvex::journal::start();
    std::vector<int> statuses;
    std::wstring answer;
    insideACommand([&] {
        wchar_t* text = nullptr;
        statuses.push_back(kxedGetString(1, L"Title: ", &text));
        answer = kxtest::takeKorxText(text);
        statuses.push_back(kxedPrint(L"a line"));
        statuses.push_back(kxedFail(L"a reason"));
    });
    EXPECT_THAT(statuses, ElementsAre(RTNORM, RTNORM, RTNORM));
    EXPECT_EQ(answer, L"Site plan");
    EXPECT_THAT(m_commandLine.heard, ElementsAre(L"answer(1, Title: )", L"print(a line)", L"fail(a reason)"));
    EXPECT_THAT(korvex::journal::entries(), ElementsAre(L"kxedGetString(1, Title: )", L"korx_free(Site plan)",
                                                        L"kxedPrint(a line)", L"kxedFail(a reason)"));
}

TEST_F(PromptCallsTest, AnAnswerIsANewTextForKorxFreeAndACancelledPromptGivesRtcanAndNone) {
    const struct {
        const char* what;
        std::optional<std::wstring> answer;
        int status;
    } cases[] = {
        {"an answer", L"two words", RTNORM},
        {"the empty text", L"", RTNORM},
        {"cancelled", std::nullopt, RTCAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_commandLine.nextAnswer = c.answer;
        wchar_t placeholder[] = L"left by the caller";
        wchar_t* text = placeholder;
        int status = 0;
        insideACommand([&] { status = kxedGetString(0, L"Name: ", &text); });
        EXPECT_EQ(status, c.status);
        if (!c.answer) {
            EXPECT_EQ(text, nullptr);
            continue;
        }
        ASSERT_NE(text, nullptr);
        const korvex::ownership::TextState state = korvex::ownership::stateOf(text);
        EXPECT_TRUE(state.known);
        EXPECT_EQ(state.expected, korvex::ownership::Release::korxFree);
        EXPECT_EQ(kxtest::takeKorxText(text), *c.answer);
    }
}

TEST_F(PromptCallsTest, EveryCallFailsOutsideTheRunningCommandsThreadOrWithoutACommandLine) {
    const struct {
        const char* what;
        std::function<Given(const Call&)> context;
    } contexts[] = {
        {"no command running", [](const Call& call) { return call.make(); }},
        {"another thread while a command runs",
         [](const Call& call) {
             Given given{};
             insideACommand([&] { std::thread([&] { given = call.make(); }).join(); });
             return given;
         }},
        {"no command line installed",
         [this](const Call& call) {
             Given given{};
             korvex::prompts::install(nullptr);
             insideACommand([&] { given = call.make(); });
             korvex::prompts::install(&m_commandLine);
             return given;
         }},
    };
    m_commandLine.nextAnswer = L"never";
    for (const auto& context : contexts) {
        for (const Call& call : kCalls) {
            SCOPED_TRACE(std::string(context.what) + ", " + call.name);
            const Given given = context.context(call);
            EXPECT_EQ(given.status, RTERROR);
            EXPECT_FALSE(given.handedOut);
        }
    }
    EXPECT_THAT(m_commandLine.heard, IsEmpty());
}

TEST_F(PromptCallsTest, NullArgumentsFailAndAreJournalledAsNull) {
    korvex::journal::start();
    std::vector<int> statuses;
    wchar_t placeholder[] = L"left by the caller";
    wchar_t* text = placeholder;
    insideACommand([&] {
        statuses.push_back(kxedGetString(0, nullptr, &text));
        statuses.push_back(kxedGetString(0, L"Name: ", nullptr));
        statuses.push_back(kxedPrint(nullptr));
        statuses.push_back(kxedFail(nullptr));
    });
    EXPECT_THAT(statuses, ElementsAre(RTERROR, RTERROR, RTERROR, RTERROR));
    EXPECT_EQ(text, nullptr);
    EXPECT_THAT(m_commandLine.heard, IsEmpty());
    EXPECT_THAT(korvex::journal::entries(), ElementsAre(L"kxedGetString(0, (null))", L"kxedGetString(0, Name: )",
                                                        L"kxedPrint((null))", L"kxedFail((null))"));
}

// Out of memory, in the host or in the command line, is a status too: no exception reaches
// the module.
TEST_F(PromptCallsTest, EachCallFailsByItsSeamOrWhenMemoryRunsOut) {
    m_commandLine.nextAnswer = L"never";
    for (const Call& call : kCalls) {
        for (const seams::CallFailure failure : {seams::CallFailure::refuse, seams::CallFailure::outOfMemory}) {
            SCOPED_TRACE(std::string(call.name) + (failure == seams::CallFailure::refuse ? " refused" : " no memory"));
            seams::failCall(call.seam, failure);
            Given given{};
            insideACommand([&] { EXPECT_NO_THROW(given = call.make()); });
            seams::reset();
            EXPECT_EQ(given.status, RTERROR);
            EXPECT_FALSE(given.handedOut);
        }
    }
    EXPECT_THAT(m_commandLine.heard, IsEmpty()) << "a refused call reaches nothing";

    m_commandLine.outOfMemory = true;
    for (const Call& call : kCalls) {
        SCOPED_TRACE(std::string(call.name) + ", the command line out of memory");
        Given given{};
        insideACommand([&] { EXPECT_NO_THROW(given = call.make()); });
        EXPECT_EQ(given.status, RTERROR);
        EXPECT_FALSE(given.handedOut);
    }
}

}  // namespace
