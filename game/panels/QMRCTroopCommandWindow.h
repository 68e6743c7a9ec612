// The troop command window: a frameless floating palette with one picture button per troop
// command, opened by the map window where the acting troop's move ends. A button that the
// rules do not allow here is disabled; a press hands the command on and the map window
// closes the palette when the command is over. Any point of its face drags it.
#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "framework/swWindow.h"
#include "game/panels/QMRCTroopCommandLayout.h"

class swCBitmap;
class swCStripButton;
class swCToolTip;

// Where the palette's presses go (the map window, by posted message).
class QMRCTroopCommandSink {
public:
    virtual ~QMRCTroopCommandSink() = default;
    virtual void SendTroopCommand(CommandKind kind) = 0;  // kCommandNoCommand: cancel
    virtual void EndTroopAction() = 0;                    // end the action where it stands
};

// What the palette offers: decided by the caller from the rules before it opens.
struct QMRCTroopCommandOffer {
    QMRCCommandPaletteRules rules;
    CommandMask mask = 0;
    int fireCount = 0;     // the number on the fire button; 0 none
    HFONT countFont = nullptr;
};

class QMRCTroopCommandWindow : public swCWindow {
public:
    static const char* const kClassName;  // also the placement name

    // Self-owned: made with new, deleted by the framework when its window goes. (x, y) is a
    // client point of the owner; with `fixedPlace` the last saved position wins.
    static QMRCTroopCommandWindow* Open(swCWindow* owner, QMRCTroopCommandSink& sink, POINT at,
                                        const QMRCTroopCommandOffer& offer, bool fixedPlace,
                                        const char* backgroundPath);

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    const std::vector<QMRCCommandButtonSpec>& Buttons() const { return buttons_; }

    // The palette's own picture: its face with every button's face on it, as the buttons
    // will paint themselves (also the answer to WM_PRINTCLIENT).
    void Paint(HDC dc, const RECT& area);

    // The palette's window region: the body and a checkerboard shadow of 8 pixels at the
    // right and bottom, for a client area of width x height.
    static HRGN CreateShadowRegion(int width, int height);

    ~QMRCTroopCommandWindow() override;

private:
    QMRCTroopCommandWindow(swCWindow* owner, QMRCTroopCommandSink& sink, const QMRCTroopCommandOffer& offer);
    void Build(POINT screenAt, const char* backgroundPath);
    void PaintWaitingButtons();

    QMRCTroopCommandSink& sink_;
    QMRCTroopCommandOffer offer_;
    std::unique_ptr<swCBitmap> background_;
    swCToolTip* tooltip_ = nullptr;
    std::vector<QMRCCommandButtonSpec> buttons_;
    std::vector<swCStripButton*> buttonWindows_;  // in the order of buttons_
};
