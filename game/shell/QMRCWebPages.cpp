#include "game/shell/QMRCWebPages.h"

#include <wininet.h>
#include <shellapi.h>

#include <cstring>

#include "framework/swSettings.h"
#include "game/uikit/QMRCMessageBox.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

void OpenLocalHelpPage(HWND owner, const char* relativePath) {
    std::string path;
    QMRCGameState::MakeDataPath(path, relativePath, DataKindRoot);
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ShowMessageBox(owner, (path + "\nファイルが見つかりません。").c_str(), "注意", MB_OK | MB_ICONWARNING);
        return;
    }
    ShellExecuteA(owner, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::string GetWebPageAddress() {
    std::string address;
    swCSettings("WebPage").ReadString(address);
    return address;
}

bool IsWebAddress(const std::string& address) {
    auto startsWith = [&](const char* prefix) { return address.compare(0, std::strlen(prefix), prefix) == 0; };
    if (!startsWith("https://") && !startsWith("http://")) return false;
    for (unsigned char c : address)
        if (c <= ' ' || c == '"' || c >= 0x7F) return false;
    return address.size() > 8;
}

bool IsWebPageReachable(const char* address) {
    HINTERNET internet = InternetOpenA("QMR_TEST", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    if (!internet) return false;
    DWORD timeout = 1000;
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT,
                         INTERNET_OPTION_DATA_SEND_TIMEOUT, INTERNET_OPTION_DATA_RECEIVE_TIMEOUT})
        InternetSetOptionA(internet, option, &timeout, sizeof timeout);
    HINTERNET request = InternetOpenUrlA(internet, address, nullptr, 0, INTERNET_FLAG_RELOAD, 0);
    bool reachable = request != nullptr;
    if (request) InternetCloseHandle(request);
    InternetCloseHandle(internet);
    return reachable;
}

void OpenProjectWebPage(HWND owner) {
    const std::string address = GetWebPageAddress();
    if (!IsWebAddress(address)) {
        ShowMessageBox(owner,
                       "ホームページのアドレスが設定されていません。\n"
                       "設定ファイルの [Environment] に WebPage=https://... の形で書いてください。",
                       "注意", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!IsWebPageReachable(address.c_str())) {
        ShowMessageBox(owner, "インターネットに接続されていません。", "注意", MB_OK | MB_SYSTEMMODAL);
        return;
    }
    ShellExecuteA(owner, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
