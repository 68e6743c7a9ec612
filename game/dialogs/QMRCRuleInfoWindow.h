// The rule information window: the game's active rule shown read-only on the rule pages
// (the simple mode's one page in the reduced form). Modeless; it asks its owner to close it
// (`kCloseRequest`, posted) and shows the active rule again on `kShowAgain`.
#pragma once
#include <windows.h>

#include "framework/swDialog.h"
#include "gamedata/RuleRecord.h"
#include "resources/resource.h"

class QMRCGameState;

class QMRCRuleInfoWindow : public swCModelessDialog {
public:
    static constexpr int kTemplate = IDD_RULE_INFO;
    static constexpr const char* kPlacement = "QMRC_RULEWINDOW_CNAME";
    enum Control { NameLabel = 1001, OkButton = 1155, NameEdit = 1157, Tabs = 1158 };
    enum : UINT {
        kShowAgain = WM_USER + 105,     // the active rule changed
        kCloseRequest = WM_USER + 115,  // to the owner: please close me
        kForwardedCommand = WM_USER + 205,
    };
    static constexpr int kWidth = 400, kFullHeight = 436, kReducedHeight = 170;

    // `owner` receives the close request (the main window).
    QMRCRuleInfoWindow(swCWindow* parent, QMRCGameState& state, HWND owner, bool reduced = false);
    ~QMRCRuleInfoWindow() override;

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnNotify(swCMessage& message, int id, NMHDR* header) override;
    int OnInitDialog() override;

    const RuleRecord& Shown() const { return shown_; }
    int ShownTab() const { return tab_; }

private:
    void ShowActiveRule();
    void AskToClose();

    QMRCGameState& state_;
    HWND owner_;
    bool reduced_;
    RuleRecord shown_ = {};
    int tab_ = 0;
};

// The simple mode's form.
class QMRCReducedRuleInfoWindow : public QMRCRuleInfoWindow {
public:
    QMRCReducedRuleInfoWindow(swCWindow* parent, QMRCGameState& state, HWND owner)
        : QMRCRuleInfoWindow(parent, state, owner, true) {}
};
