// The game's help pages (files of the game folder) and the project's web page, opened in
// the user's browser. Nothing is contacted unless the user asks for the web page.
#pragma once
#include <windows.h>

#include <string>

// Opens a page of the game folder ("help\\index.html"); a message when it is missing.
void OpenLocalHelpPage(HWND owner, const char* relativePath);

// The address of the project's page: the setting "WebPage" (section "Environment").
std::string GetWebPageAddress();
// Only plain web addresses are opened: a setting can never make the shell run a program.
bool IsWebAddress(const std::string& address);
// Whether the page can be fetched at all (a second's time-outs; no cached copy).
bool IsWebPageReachable(const char* address);
// The web-page command: checks the address, probes it, then opens it or says why not.
void OpenProjectWebPage(HWND owner);
