#pragma once
#include "host/KxExport.h"
#include "host/resbuf.h"

// Reads a system variable into result; RTNORM when result was filled.
KXCORE_API int kxedGetVar(const wchar_t* varName, resbuf* result);

// The command line, for the command that runs: only on the host's user-interface thread,
// while a command runs.
//
// Asks for a text: shows prompt on the command line and takes the next answer. A typed or
// scripted line's words after the command's name answer its prompts in order, as if typed one
// after another (a word in double quotes keeps its spaces, "" inside it standing for one
// quote; "" is the empty text). With none left, the user types an answer at the prompt (a
// script's next line gives it): with allowSpaces 0 its first word is the answer and the words
// after it answer the prompts that follow; otherwise the whole line is. RTNORM: result is the
// answer, a new text that the caller releases with korx_free; RTCAN: no answer came (the user
// pressed Escape or closed the window, a script had no more lines, the line given could not be
// read as words, or the command has failed already), and the command counts as failed;
// RTERROR: a fault (no command running, another thread, a null argument, no memory). result
// is null unless RTNORM. Words still queued when the command ends, asked by no prompt, fail it
// too.
KXCORE_API int kxedGetString(int allowSpaces, const wchar_t* prompt, wchar_t** result);

// Writes a line into the command history and, in a script run, to standard output. RTNORM, or
// RTERROR for a null text, no command running or another thread.
KXCORE_API int kxedPrint(const wchar_t* text);

// Ends the running command as failed, with a line saying what and why (written as kxedPrint
// writes, as an error): a script run stops there with status 1. RTNORM, or RTERROR for a null
// text, no command running or another thread.
KXCORE_API int kxedFail(const wchar_t* message);
