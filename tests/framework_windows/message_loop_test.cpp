// The application's message loop with a real modeless dialog: accelerators come first,
// then the modeless chain, where dialogs without a window are skipped.
#include <gtest/gtest.h>

#include "dialog_ids.h"
#include "framework/swApplication.h"
#include "framework/swDialog.h"
#include "framework/swFrameWindow.h"
#include "test_windows.h"

namespace {
const WORD acceleratorCommand = 4242;

class MainWindow : public swCFrameWindow {
public:
    MainWindow() : swCFrameWindow("HexfrontTestLoopMain") { style |= WS_VISIBLE; }
    int OnCommand(swCMessage&, int id, int) override {
        commands->push_back(id);
        return 1;
    }
    std::vector<int>* commands = nullptr;
};

class ChainDialog : public swCModelessDialog {
public:
    ChainDialog() : swCModelessDialog(IDD_CHAIN, nullptr, nullptr) {}
};

void CALLBACK GiveUp(HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(99); }

TEST(MessageLoop, AcceleratorsComeBeforeTheModelessChain) {
    std::vector<int> commands;
    auto* main = new MainWindow();  // self-owned: closing it ends the loop
    main->commands = &commands;
    ASSERT_TRUE(main->Create());

    ChainDialog destroyed;  // its window is already gone
    ASSERT_TRUE(destroyed.Create());
    DestroyWindow(destroyed.hwnd);
    ChainDialog shown;
    ASSERT_TRUE(shown.Create());
    ChainDialog neverShown;  // head of the chain, no window yet
    ASSERT_EQ(theApp.modelessChain, &neverShown);

    ShowWindow(shown.hwnd, SW_SHOW);
    SetForegroundWindow(shown.hwnd);
    HWND first = GetDlgItem(shown.hwnd, IDC_CHAIN_FIRST);
    HWND second = GetDlgItem(shown.hwnd, IDC_CHAIN_SECOND);
    SetFocus(first);
    ASSERT_EQ(GetFocus(), first);

    ACCEL accel{FVIRTKEY, VK_F5, acceleratorCommand};
    theApp.accelerators = CreateAcceleratorTableA(&accel, 1);
    theApp.mainWindow = main;

    // F5 is an accelerator: the main window gets it although the dialog has the focus.
    PostMessageA(first, WM_KEYDOWN, VK_F5, 0x003F0001);
    // Tab is no accelerator: the focused dialog's navigation takes it.
    PostMessageA(first, WM_KEYDOWN, VK_TAB, 0x000F0001);
    PostMessageA(main->hwnd, WM_CLOSE, 0, 0);  // frame destroyed: WM_QUIT
    UINT_PTR timer = SetTimer(nullptr, 0, 15000, &GiveUp);
    theApp.Run();
    KillTimer(nullptr, timer);

    EXPECT_EQ(theApp.exitCode, 0) << "the loop ended by the frame window, not by the time-out";
    EXPECT_EQ(commands, std::vector<int>{acceleratorCommand});
    EXPECT_EQ(GetFocus(), second) << "the dialog's navigation moved the focus";

    DestroyAcceleratorTable(theApp.accelerators);
    theApp.accelerators = nullptr;
    theApp.mainWindow = nullptr;
    DestroyWindow(shown.hwnd);
}
}  // namespace
