// The destroyed-troop list ("全滅部隊表"): the 100 most recent losses of one country, the
// used slots first, each shown only as far as the viewing country knows of it: turn, serial
// number (own losses only), hex and name. Four header buttons choose the order; a second
// click on the active one reverses it.
#pragma once
#include <string>

#include "framework/swControl.h"
#include "framework/swWindow.h"
#include "game/uikit/QMRCListWindow.h"

class QMRCInfoWindowHost;
class QMRCGameState;
struct DestroyedTroopRecord;

// The texts of one row: turn, serial, column, row, name ("---" and dashes where unknown).
struct QMRCDestroyedRowTexts {
    std::string turn, serial, column, row, name;
};
QMRCDestroyedRowTexts DestroyedRowTexts(const DestroyedTroopRecord* record, int shownCountry, int viewingCountry);

class QMRCDestroyedTroopListBox : public swCControl {
public:
    QMRCDestroyedTroopListBox(swCWindow* owner, QMRCInfoWindowHost& host);
    void DrawItem(DRAWITEMSTRUCT* item) override;
    int country = -1;

private:
    QMRCInfoWindowHost& host_;
};

class QMRCDestroyedTroopListWindow : public QMRCListWindow {
public:
    static const char* const kClassName;
    enum : UINT { Redraw = WM_USER + 105, ShowCurrent = WM_USER + 106, ShowGiven = WM_USER + 107 };
    enum { ListId = 1000, FirstHeader = 1001 };
    static const int kListWidth = 342, kRowHeight = 18;

    explicit QMRCDestroyedTroopListWindow(QMRCInfoWindowHost& host);
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    void ShowCountry(int country);
    void Resort();
    int Country() const { return country_; }
    QMRCDestroyedTroopListBox* List() const { return list_; }

private:
    QMRCListFrameSize FrameSize() const override;
    void CloseRequested() override;
    int CurrentUserCountry() const;
    QMRCInfoWindowHost& host_;
    QMRCDestroyedTroopListBox* list_ = nullptr;
    QMRCSortHeaders headers_{4};
    int country_ = -1;
};
