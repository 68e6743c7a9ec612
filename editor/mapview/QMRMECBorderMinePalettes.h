// The border-line palette (the owner and kind the border-line tool paints) and the mine
// palette (the kind, activation count and knowing sides the mine tool lays). Both write the
// document's tool state directly.
#pragma once
#include "editor/mapview/QMRMECPaletteWindow.h"

class QMRMECDocument;

class QMRMECBorderLinePaletteWindow : public QMRMECPaletteWindow {
public:
    static const char* const kClassName;
    enum Control { OwnerLabel = 1000, KindLabel = 1001, OwnerList = 1002, KindList = 1003 };
    QMRMECBorderLinePaletteWindow(HWND owner, QMRMECDocument& doc);
    int OnCommand(swCMessage& message, int id, int code) override;

private:
    QMRMECDocument& doc_;
};

class QMRMECMinePaletteWindow : public QMRMECPaletteWindow {
public:
    static const char* const kClassName;
    enum Control {
        LandMine = 1000, SeaMine = 1001, Remove = 1002, CountList = 1003, FirstSide = 1004, CountLabel = 1012,
        SidesLabel = 1013,
    };
    QMRMECMinePaletteWindow(HWND owner, QMRMECDocument& doc);
    int OnCommand(swCMessage& message, int id, int code) override;

private:
    QMRMECDocument& doc_;
};
