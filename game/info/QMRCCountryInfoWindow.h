// The country information window ("陣営情報"): the country table of the running game over
// its picture. A click on a living country's anthem cell opens a list to choose the anthem.
#pragma once
#include <windows.h>

#include <memory>

#include "framework/swBitmap.h"
#include "framework/swWindow.h"

class QMRCInfoWindowHost;
class swCComboBox;

class QMRCCountryInfoWindow : public swCWindow {
public:
    static const char* const kClassName;
    enum : UINT { Redraw = WM_USER + 105, Refresh = WM_USER + 106 };
    static const int kAnthemList = 1009;
    static const int kWidth = 603, kHeight = 513, kSimpleHeight = 471;

    explicit QMRCCountryInfoWindow(QMRCInfoWindowHost& host);
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    // A click at the client point: opens the anthem list over a living country's cell.
    void OnLeftClick(int x, int y);
    // The list lost the focus: its choice becomes the edited country's anthem.
    void CommitAnthem();

private:
    const char* PictureName() const;
    void LoadPictures();
    void DrawCaptions();
    void DrawValues();

    QMRCInfoWindowHost& host_;
    std::unique_ptr<swCBitmap> drawing_;
    std::unique_ptr<swCBitmap> background_;
    swCComboBox* anthems_ = nullptr;
    bool listOpen_ = false;
    int edited_ = -1;
};
