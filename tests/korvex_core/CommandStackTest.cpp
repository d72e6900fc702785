// The command stack: its own copies of the names, and commands run by either name.
#include <gmock/gmock.h>
#include <string>
#include <vector>
#include "korvex/core/CommandStack.h"
#include "korvex/core/Editor.h"
#include "tests/support/HostTest.h"

namespace {

// What the test commands did, in the order they ran. A command is a plain function without
// arguments, so it can report only through a global; the fixture empties it before each test.
std::vector<std::wstring> g_ran;

void firstCommand() {
    g_ran.push_back(L"first");
}
void secondCommand() {
    g_ran.push_back(L"second");
}
// Takes its own entry off the stack while the stack is still running it, so run must not need that
// entry once the command returns.
void selfRemovingCommand() {
    g_ran.push_back(L"self");
    korvex::CommandStack::instance().removeGroup(L"TEST_SELF");
}

class CommandStackTest : public kxtest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        g_ran.clear();
    }
    void TearDown() override {
        // The stack is one instance for the whole process, so a name left behind would be refused
        // as taken in the next test. Removing a group that was never added only returns a status,
        // which is ignored here.
        stack().removeGroup(L"TEST_A");
        stack().removeGroup(L"TEST_B");
        stack().removeGroup(L"TEST_SELF");
        HostTest::TearDown();
    }
    static korvex::CommandStack& stack() { return korvex::CommandStack::instance(); }
};

TEST_F(CommandStackTest, KeepsItsOwnCopiesOfTheNames) {
    wchar_t group[] = L"TEST_A";
    wchar_t global[] = L"FIRSTCMD";
    wchar_t local[] = L"ERSTERBEFEHL";
    // Writable arrays are passed so that they can be overwritten below. A stack that kept the
    // pointers would then look for other names.
    ASSERT_EQ(stack().addCommand(group, global, local, 0, &firstCommand, nullptr, -1, nullptr, nullptr), Kx::eOk);
    // The caller's texts are gone or changed after the call.
    std::wmemset(global, L'x', std::size(global) - 1);
    std::wmemset(local, L'x', std::size(local) - 1);

    EXPECT_TRUE(stack().run(L"FIRSTCMD"));
    EXPECT_TRUE(stack().run(L"ERSTERBEFEHL"));
    // FIRSTCMD has eight letters, so this is what a kept pointer would now read.
    EXPECT_FALSE(stack().run(L"xxxxxxxx"));
    std::wmemset(group, L'x', std::size(group) - 1);
    EXPECT_EQ(stack().removeGroup(L"TEST_A"), Kx::eOk);
    EXPECT_FALSE(stack().run(L"FIRSTCMD"));
}

TEST_F(CommandStackTest, RunsByGlobalOrLocalNameInAnyLetterCase) {
    stack().addCommand(L"TEST_A", L"FIRSTCMD", L"ErsterBefehl", 0, &firstCommand);
    stack().addCommand(L"TEST_B", L"SECONDCMD", L"", 0, &secondCommand);
    const struct {
        const wchar_t* typed;
        const wchar_t* runs;
    } cases[] = {
        {L"FIRSTCMD", L"first"},     {L"firstcmd", L"first"},   {L"ERSTERBEFEHL", L"first"},
        {L"erstERbefehl", L"first"}, {L"SecondCmd", L"second"},
    };
    for (const auto& c : cases) {
        // Emptied for each row, so ElementsAre proves that exactly one command ran for this
        // spelling.
        g_ran.clear();
        EXPECT_TRUE(stack().run(c.typed)) << testing::PrintToString(std::wstring(c.typed));
        EXPECT_THAT(g_ran, testing::ElementsAre(c.runs));
    }
    g_ran.clear();
    EXPECT_FALSE(stack().run(L""));
    // The beginning of a name is not enough: only the whole name runs a command.
    EXPECT_FALSE(stack().run(L"FIRST"));
    EXPECT_TRUE(g_ran.empty());
}

TEST_F(CommandStackTest, RefusesTakenNamesAndIncompleteCommands) {
    ASSERT_EQ(stack().addCommand(L"TEST_A", L"FIRSTCMD", L"ERSTER", 0, &firstCommand), Kx::eOk);
    EXPECT_EQ(stack().addCommand(L"TEST_B", L"firstcmd", L"", 0, &secondCommand), Kx::eDuplicateKey);
    // The local name is checked like the global one and in any letter case: Erster meets ERSTER
    // although OTHER is free.
    EXPECT_EQ(stack().addCommand(L"TEST_B", L"OTHER", L"Erster", 0, &secondCommand), Kx::eDuplicateKey);
    EXPECT_EQ(stack().addCommand(L"TEST_B", L"", L"", 0, &secondCommand), Kx::eInvalidInput);
    EXPECT_EQ(stack().addCommand(L"TEST_B", L"OTHER", L"", 0, nullptr), Kx::eInvalidInput);
    EXPECT_EQ(stack().addCommand(nullptr, L"OTHER", L"", 0, &secondCommand), Kx::eInvalidInput);
    // The refused calls left nothing behind, not even an empty group.
    EXPECT_EQ(stack().removeGroup(L"TEST_B"), Kx::eKeyNotFound);
}

TEST_F(CommandStackTest, RemovingAGroupRemovesOnlyItsCommands) {
    stack().addCommand(L"TEST_A", L"FIRSTCMD", L"", 0, &firstCommand);
    stack().addCommand(L"TEST_B", L"SECONDCMD", L"", 0, &secondCommand);
    EXPECT_EQ(stack().removeGroup(L"TEST_A"), Kx::eOk);
    EXPECT_EQ(stack().find(L"FIRSTCMD"), nullptr);
    EXPECT_NE(stack().find(L"SECONDCMD"), nullptr);
}

struct CommandWatcher : KxEditorReactor {
    std::vector<std::wstring> events;
    // The name is copied during the call, so the record does not depend on how long the pointer
    // stays valid.
    void commandWillStart(const wchar_t* name) override { events.push_back(L"start " + std::wstring(name)); }
    void commandEnded(const wchar_t* name) override { events.push_back(L"end " + std::wstring(name)); }
};

TEST_F(CommandStackTest, ReactorsHearTheGlobalNameAroundTheRunEvenWhenTheCommandRemovesItself) {
    stack().addCommand(L"TEST_SELF", L"SELFCMD", L"SICH", 0, &selfRemovingCommand);
    CommandWatcher watcher;
    korvex::Editor::instance().addReactor(&watcher);
    EXPECT_TRUE(stack().run(L"sich"));
    // The watcher is a local object and must be taken off the editor before it goes out of scope.
    korvex::Editor::instance().removeReactor(&watcher);
    EXPECT_THAT(g_ran, testing::ElementsAre(L"self"));
    // The local name was typed but the global one is reported. The end is reported after the entry
    // is gone, so its name has to outlive the entry.
    EXPECT_THAT(watcher.events, testing::ElementsAre(L"start SELFCMD", L"end SELFCMD"));
    EXPECT_EQ(stack().find(L"SELFCMD"), nullptr);
}

}  // namespace
