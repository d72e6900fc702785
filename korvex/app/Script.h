#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "korvex/app/CommandLine.h"

namespace korvex::app {

// The lines of a UTF-8 script file (a byte-order mark is allowed), or none with the reason in
// error when it cannot be read.
std::optional<std::vector<std::wstring>> readScript(const std::wstring& path, std::wstring& error);

// Runs lines one by one until the input ends, QUIT, or a command fails; a line starting with
// ';' is a comment. Returns the process exit status: 0, or 1 after a failed command.
int runCommands(CommandLine& commands, const std::function<std::optional<std::wstring>()>& nextLine);

}  // namespace korvex::app
