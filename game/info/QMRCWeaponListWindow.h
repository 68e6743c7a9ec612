// The weapon list ("兵器一覧"): the weapons a production type allows, or all producible
// weapons, with class, name, machines per troop and troop price, sorted by the header the
// user clicks (a second click turns the list around). A double click asks the main window
// for the weapon's detail window.
#pragma once
#include <memory>

#include "framework/swBitmap.h"
#include "framework/swControl.h"
#include "framework/swWindow.h"
#include "game/uikit/QMRCListWindow.h"

class QMRCInfoWindowHost;
class QMRCGameState;

class QMRCWeaponListBox : public swCControl {
public:
    QMRCWeaponListBox(swCWindow* parent, QMRCGameState& state, swCBitmap* picture);
    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    QMRCGameState& state_;
    swCBitmap* picture_;
};

class QMRCWeaponListWindow : public QMRCListWindow {
public:
    static const char* const kClassName;
    enum : UINT { RefillTypes = WM_USER + 105, RebuildFirst = WM_USER + 106, RebuildLast = WM_USER + 108 };

    explicit QMRCWeaponListWindow(QMRCInfoWindowHost& host);
    ~QMRCWeaponListWindow() override;
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    void FillProductionTypes(bool initial);
    void SetSortKey(int key, bool initial);
    void FillListBox();

private:
    QMRCListFrameSize FrameSize() const override;
    void CloseRequested() override;
    void RebuildFromSelection();
    void Sort(int key, bool reverse);

    QMRCInfoWindowHost& host_;
    std::unique_ptr<swCBitmap> picture_;
    HBRUSH brush_ = nullptr;
    QMRCWeaponListBox* list_ = nullptr;
    swCControl* types_ = nullptr;
    QMRCSortHeaders headers_{4};
};
