// The label lists: "ラベル一覧" lists the document's 1000 terrain-label slots, "部隊ラベル一覧"
// the troops with a victory-condition mark or a transport target. Both sort by a header
// click (again: reversed), remember the sort through the frame, and show the cell of a
// double-clicked entry on the map. They close only through the frame.
#pragma once
#include <memory>

#include "editor/lists/QMRMECLabelListModel.h"
#include "framework/swControl.h"
#include "framework/swStripButton.h"
#include "framework/swWindow.h"
#include "game/uikit/QMRCListSort.h"
#include "game/uikit/QMRCListWindow.h"

class QMRMECDocument;
class QMRMECLabelListWindow;

// What the label lists ask of the frame; every answer must be given.
class QMRMECLabelListHost {
public:
    virtual ~QMRMECLabelListHost() = default;
    virtual HWND FrameWindow() const = 0;
    virtual void ShowMapCell(int col, int row) = 0;
    virtual void CloseLabelList(QMRMECLabelListKind kind) = 0;
    // Each list's order, which outlives its window: a reopened list starts with it.
    virtual QMRCListSort& RememberedLabelSort(QMRMECLabelListKind kind) = 0;
};

class QMRMECLabelListBox : public swCControl {
public:
    QMRMECLabelListBox(QMRMECLabelListWindow& owner, QMRMECDocument& doc);
    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    QMRMECLabelListWindow& owner_;
    QMRMECDocument& doc_;
};

class QMRMECLabelListWindow : public QMRCListWindow {
public:
    enum : UINT { Refresh = 1129 };
    enum Control { ListBox = 1000, CountLine = 1009 };
    static const int kRowHeight = 18;

    QMRMECLabelListWindow(QMRMECLabelListHost& host, QMRMECDocument& doc);
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    QMRMECLabelListKind Kind() const { return kind_; }
    const QMRMECLabelListOrder& Order() const { return order_; }
    // A header click, as the user makes it.
    void SortBy(int column);
    void RefreshList();
    int ListWidth() const;
    // The cell of the entry in a row, false for an empty slot or a gone troop.
    bool EntryCell(int row, int& col, int& cellRow) const;
    // The header strip button of a column (null for a column the window does not show).
    const swCStripButton* HeaderButton(int column) const;

protected:
    QMRMECLabelListWindow(QMRMECLabelListHost& host, QMRMECDocument& doc, QMRMECLabelListKind kind);

private:
    QMRCListFrameSize FrameSize() const override;
    void CloseRequested() override;
    void FitRows();
    void Layout(int clientHeight);
    void PressHeaders();
    int ListChrome() const { return kind_ == QMRMECLabelListKind::Terrain ? 36 : 20; }

    QMRMECLabelListHost& host_;
    QMRMECDocument& doc_;
    QMRMECLabelListKind kind_;
    QMRMECLabelListOrder order_;
    QMRMECLabelListBox* list_ = nullptr;
    swCStripButton* headers_[6] = {};  // by column, owned by their windows
};

class QMRMECTroopLabelListWindow : public QMRMECLabelListWindow {
public:
    QMRMECTroopLabelListWindow(QMRMECLabelListHost& host, QMRMECDocument& doc)
        : QMRMECLabelListWindow(host, doc, QMRMECLabelListKind::Troop) {}
};
