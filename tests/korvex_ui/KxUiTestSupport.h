#pragma once
// Shared helpers of the host dialog framework tests: a private settings root per test,
// test steps run one after another inside a dialog's modal loop, a stand-in main window,
// and keyboard input posted as the keyboard would deliver it.
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/Dialog.h"

// Points the dialog settings at a private registry key for its lifetime, then deletes the
// key and puts the previous root back, so no test sees another's settings (or a person's).
class PrivateSettingsRoot {
public:
    explicit PrivateSettingsRoot(const std::wstring& name);
    ~PrivateSettingsRoot();
    PrivateSettingsRoot(const PrivateSettingsRoot&) = delete;
    PrivateSettingsRoot& operator=(const PrivateSettingsRoot&) = delete;
    const std::wstring& path() const { return m_path; }

private:
    std::wstring m_path;
    std::wstring m_previous;
};

// Runs the dialog modally; once it has initialised, runs the steps one after another, each
// after every message posted before it has been handled (the input that the step before
// posted included). A watchdog ends a dialog that the steps leave open, and fails the test.
INT_PTR RunSteps(CDialog& dialog, std::vector<std::function<void()>> steps);

// A top-level window that is the application's main window while it lives.
class TestMainWindow {
public:
    TestMainWindow();
    ~TestMainWindow();
    HWND hWnd() const { return m_hWnd; }

private:
    HWND m_hWnd;
    CWnd* m_previousMain;
};

// Sets which keys count as held down (VK_CONTROL, VK_SHIFT, ...); every other key is up.
void HoldKeys(std::initializer_list<int> keys);
// Posts a key press to the window, as the keyboard would: through the modal loop.
void PostKey(HWND window, WPARAM key);
// Posts the characters of the text to the window.
void PostText(HWND window, const std::wstring& text);
// The window's text.
std::wstring TextOf(HWND window);
