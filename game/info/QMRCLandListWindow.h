// The terrain information list ("地形情報"): one row per terrain type with its icon, name and
// the value columns the user picks in the companion option window ("表示項目"). Columns
// whose rule is off in the running game are neither shown nor offered.
#pragma once
#include <windows.h>

#include <memory>

#include "framework/swBitmap.h"
#include "framework/swControlTypes.h"
#include "framework/swWindow.h"
#include "game/uikit/QMRCDisplayItemsWindow.h"
#include "game/uikit/QMRCListWindow.h"

class QMRCInfoWindowHost;
class QMRCLandListOptionWindow;

class QMRCLandListBox : public swCListBox {
public:
    static const int kControlId = 1000;
    static const int kRowHeight = 18;
    QMRCLandListBox(swCWindow* parent, QMRCInfoWindowHost& host, swCBitmap* rowBackground);
    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    QMRCInfoWindowHost& host_;
    swCBitmap* rowBackground_;  // not owned; null: plain rows
};

class QMRCLandListWindow : public QMRCListWindow {
public:
    static const char* const kClassName;
    enum : UINT { Redraw = WM_USER + 105, Refresh = WM_USER + 106, ColumnsChanged = WM_USER + 107 };
    static const int kOptionButton = 1003;

    explicit QMRCLandListWindow(QMRCInfoWindowHost& host);
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    int ColumnMask() const;
    int ListWidth() const;
    // The terrain types in list order.
    int RowCount() const;
    int RowLandType(int row) const;
    void SetOptionButtonText(bool optionShown);
    // The option window kept beside this list (null: none); the main window's side sets it.
    void SetOptionWindow(QMRCLandListOptionWindow* option) { option_ = option; }

private:
    QMRCListFrameSize FrameSize() const override;
    void CloseRequested() override;
    void ComposeHeader();
    void OnColumnsChanged();

    QMRCInfoWindowHost& host_;
    std::unique_ptr<swCBitmap> header_;  // list_land.bmp as loaded; null when missing
    std::unique_ptr<swCBitmap> canvas_;  // the header for the shown columns, and the row strip
    QMRCLandListBox* list_ = nullptr;
    swCButton* optionButton_ = nullptr;
    QMRCLandListOptionWindow* option_ = nullptr;
};

// "表示項目": a check box per value column the running game offers.
class QMRCLandListOptionWindow : public QMRCDisplayItemsWindow {
public:
    static const char* const kClassName;
    static const int kFirstBox = 1004;

    QMRCLandListOptionWindow(QMRCInfoWindowHost& host, QMRCLandListWindow& owner);

private:
    std::vector<QMRCDisplayItem> OfferedItems() const override;
    HFONT Font() const override;
    unsigned Remembered() const override;
    void Remember(unsigned option) override;

    QMRCInfoWindowHost& host_;
};
