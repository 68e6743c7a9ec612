// The history window ("履歴"): the entries of the action history the viewing country may
// see, one ten-turn page at a time, newest first, filtered by the event groups of its
// option window, with a text export. The list is an owner-data list view: it holds only
// record numbers, so tens of thousands of entries scroll without delay.
#pragma once
#include <string>
#include <vector>

#include <windows.h>

#include "framework/swWindow.h"
#include "game/uikit/QMRCDisplayItemsWindow.h"
#include "game/uikit/QMRCListWindow.h"

class QMRCInfoWindowHost;
class swCControl;
class swCListView;

// "%03d-%03dターン" pages of ten turns up to the current turn: page 0 is turns 1-9.
std::vector<std::string> HistoryTurnRanges(int currentTurn);
// The history window's height for a proposed one: whole rows of 18 pixels under the bar.
int SnapHistoryHeight(int proposed, int frameHeight);
// The cells of a record's line: turn, hex, event, result.
void SplitHistoryLine(const std::string& line, std::string cells[4]);

class QMRCHistoryWindow : public QMRCListWindow {
public:
    static const char* const kClassName;
    enum : UINT { Refill = WM_USER + 105, UpdateExport = WM_USER + 106 };

    explicit QMRCHistoryWindow(QMRCInfoWindowHost& host);
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnNotify(swCMessage& message, int id, NMHDR* header) override;

    void FillList();
    void FillTurnRanges();
    void UpdateExportButton();
    void SetOptionWindow(swCWindow* option) { optionWindow_ = option; }
    void PlaceOptionWindow();
    void SetOptionButtonText(bool optionVisible);
    void ExportText();

    // What the list shows: record numbers, newest first.
    int RowCount() const { return static_cast<int>(listed_.size()); }
    int RecordAtRow(int row) const;
    int Page() const { return page_; }

private:
    // Sized by its own rule: the header of the list view is part of its fixed height.
    QMRCListFrameSize FrameSize() const override { return {}; }
    void CloseRequested() override;
    void DrawRow(const DRAWITEMSTRUCT& item);

    QMRCInfoWindowHost& host_;
    int viewerMask_ = 0;
    int nextRecord_ = 0;
    int optionMask_ = 0;
    int page_ = 0;
    int rangeTurn_ = 0;
    std::vector<int> listed_;  // oldest first
    swCListView* list_ = nullptr;
    swCControl* ranges_ = nullptr;
    swCControl* exportButton_ = nullptr;
    swCControl* optionButton_ = nullptr;
    swCWindow* optionWindow_ = nullptr;
};

// "表示項目": a check box per group of history events, in two columns.
class QMRCHistoryOptionWindow : public QMRCDisplayItemsWindow {
public:
    static const char* const kClassName;
    QMRCHistoryOptionWindow(QMRCInfoWindowHost& host, QMRCHistoryWindow& history);
    bool Create() override;

private:
    std::vector<QMRCDisplayItem> OfferedItems() const override;
    HFONT Font() const override;
    unsigned Remembered() const override;
    void Remember(unsigned option) override;

    QMRCInfoWindowHost& host_;
    QMRCHistoryWindow& history_;
};
