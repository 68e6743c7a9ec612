// The three terrain tables: movement costs ("地形移動表"), evasion ("地形回避表") and where
// loading and launching are possible ("輸送可能地形..."), one narrow column per terrain type
// with its icon and its name written downwards, one row per movement type or transport row.
#pragma once
#include "game/info/QMRCDialogBuild.h"
#include <windows.h>

#include <memory>
#include <string>

#include "framework/swBitmap.h"
#include "framework/swControlTypes.h"
#include "framework/swWindow.h"
#include "game/uikit/QMRCListWindow.h"

class QMRCGameState;
class QMRCInfoWindowHost;

enum QMRCLandTableKind { LandTableMove = 0, LandTableEvasion = 1, LandTableTransport = 2 };

struct QMRCLandTableInfo {
    const char* className;
    const char* title;
    const char* picture;
    int height;  // of the table
    int rows;
    UINT closeRequest;
};
const QMRCLandTableInfo& GetLandTableInfo(int kind);
// A cell of the table: row 0-25 (movement types) or 0-10 (transport rows 1-11).
std::string GetLandTableCell(const QMRCGameState& state, int kind, int landType, int row,
                             QMRCDialogBuild build = QMRCDialogBuild::Game);

class QMRCLandTableList : public swCListBox {
public:
    static const int kControlId = 1000;
    static const int kColumnWidth = 20;
    QMRCLandTableList(swCWindow* parent, QMRCInfoWindowHost& host, int kind);
    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    QMRCInfoWindowHost& host_;
    int kind_;
    std::unique_ptr<swCBitmap> columns_;  // the table's picture; null: plain columns
};

class QMRCLandTableWindow : public QMRCListWindow {
public:
    static const int kDefaultClientWidth = 764;
    static const int kCaptionWidth = 64;

    QMRCLandTableWindow(QMRCInfoWindowHost& host, int kind);
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int Kind() const { return kind_; }
    int ColumnCount() const;

private:
    // Sized by its own rule: its height is fixed, its width whole columns.
    QMRCListFrameSize FrameSize() const override { return {}; }
    void CloseRequested() override;

    QMRCInfoWindowHost& host_;
    int kind_;
    std::unique_ptr<swCBitmap> captions_;  // the row captions; null: drawn as texts
    QMRCLandTableList* list_ = nullptr;
};

// Writes a text downwards, one character per 12 pixels; the long-vowel mark becomes an
// upright stroke.
void DrawVerticalText(HDC dc, int x, int y, const char* text);
