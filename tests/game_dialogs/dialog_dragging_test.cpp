// Dragged far off the desktop, each setup dialog is held within the work area.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "dialog_driver.h"
#include "game/dialogs/QMRCDeployDialog.h"
#include "game/dialogs/QMRCEnvironmentDialog.h"
#include "game/dialogs/QMRCMapSettingListDialog.h"
#include "game/dialogs/QMRCNewGameDialog.h"
#include "game/dialogs/QMRCRuleListWindow.h"
#include "game/uikit/QMRCWorkArea.h"

namespace {

struct Silent : QMRCVolumePreview {
    void SetMusicVolume(int) override {}
    void SetEffectVolume(int) override {}
    void PlayChime() override {}
};

class DialogDraggingTest : public DialogTest {};

TEST_F(DialogDraggingTest, ADialogDraggedOffTheDesktopStaysWithinTheWorkArea) {
    MakePlainMap(8, 8);
    Silent silent;
    // Each dialog runs on the stack, as the game runs it (one made with `new` owns itself).
    const struct {
        const char* name;
        std::function<bool()> run;
    } cases[] = {
        {"deployment", [&] { QMRCDeployDialog d(nullptr, *state, 1, 1, 0); return d.ShowModal(); }},
        {"environment", [&] { QMRCEnvironmentDialog d(nullptr, *state, silent, nullptr); return d.ShowModal(); }},
        {"rule list", [&] { QMRCRuleListWindow d(nullptr, *state); return d.ShowModal(); }},
        {"new game", [&] { QMRCNewGameDialog d(nullptr, *state, false, 0); return d.ShowModal(); }},
        {"map setting list", [&] { QMRCMapSettingListDialog d(nullptr, *state, true, true); return d.ShowModal(); }},
    };
    const RECT area = GetWorkArea();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RECT dragged = {-5000, -5000, -4700, -4800};
        prompts.Push([&](const swCPromptRequest& request) {
            SendMessageA(request.dialog, WM_MOVING, WMSZ_TOPLEFT, reinterpret_cast<LPARAM>(&dragged));
            return 0;
        });
        EXPECT_TRUE(c.run());
        EXPECT_EQ(300, dragged.right - dragged.left);  // moved, never resized
        EXPECT_EQ(200, dragged.bottom - dragged.top);
        EXPECT_GT(dragged.right, area.left);
        EXPECT_GT(dragged.bottom, area.top);
        EXPECT_LT(dragged.left, area.right);
        EXPECT_LT(dragged.top, area.bottom);
    }
}

}  // namespace
