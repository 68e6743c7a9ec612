// Handing the country whose turn it is to the computer through the change-player dialog: the
// computer's strategic map is made current for that country before its phase runs again as
// a computer turn.
#include <gtest/gtest.h>

#include <windows.h>

#include <mutex>
#include <vector>

#include "game/info/QMRCChangePlayerDialog.h"
#include "game/rules/services/QMRCComputerPlayer.h"
#include "resources/resource.h"
#include "shell_fixture.h"

namespace {

// Stands in for the computer player: it records the strategic-map updates and ends each
// phase at once.
class RecordingComputer : public QMRCComputerPlayer {
public:
    int PlayActionPhase(int, const std::atomic<bool>*) override { return ThinkComplete; }
    void PlanProduction(int) override {}
    void UpdateStrategicMap(int side) override {
        std::lock_guard<std::mutex> hold(lock_);
        updates_.push_back(side);
        threads_.push_back(GetCurrentThreadId());
    }
    int GetTargetCountry(int) const override { return -1; }
    std::vector<int> Updates() {
        std::lock_guard<std::mutex> hold(lock_);
        return updates_;
    }
    std::vector<DWORD> Threads() {
        std::lock_guard<std::mutex> hold(lock_);
        return threads_;
    }

private:
    std::mutex lock_;
    std::vector<int> updates_;
    std::vector<DWORD> threads_;
};

class ChangePlayerViewTest : public ShellTest {};

TEST_F(ChangePlayerViewTest, TheCurrentCountryHandedToTheComputerHasItsStrategicMapUpdated) {
    RecordingComputer computer;
    OpenMainWindow();
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser && main->Starter().Host().Turn().phase == PhaseAction; }));
    main->Starter().Host().SetComputerPlayer(&computer);
    const int current = state->currentSide;
    ASSERT_EQ(PlayerUser, state->GetCountry(current).player);
    prompts.Push([&](const swCPromptRequest& request) {
        const int changePlayer = QMRCChangePlayerDialog::kTemplate;
        EXPECT_EQ(changePlayer, request.templateId);
        SendDlgItemMessageA(request.dialog, QMRCChangePlayerDialog::kFirstList + current, CB_SETCURSEL, 1, 0);  // COMP
        SendMessageA(request.dialog, WM_COMMAND, MAKEWPARAM(QMRCChangePlayerDialog::kOk, BN_CLICKED), 0);
        return 1;
    });
    EXPECT_TRUE(computer.Updates().empty());
    SendMessageA(mainHwnd, WM_COMMAND, MAKEWPARAM(IDM_CHANGE_PLAYER, 0), 0);
    EXPECT_EQ(PlayerComputer, state->GetCountry(current).player);
    // Made current by the window (on this thread) before the game thread goes on with the
    // computer's turn, which may update it again on its own thread.
    const std::vector<int> updates = computer.Updates();
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(current, updates[0]);
    EXPECT_EQ(GetCurrentThreadId(), computer.Threads()[0]);
    prompts.Push(IDNO);  // closing: the game is not saved
    EXPECT_TRUE(CloseAndWait());  // the thread has ended before the stand-in goes
}

}  // namespace
