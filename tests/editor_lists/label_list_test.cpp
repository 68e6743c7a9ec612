// The label lists: the order of terrain labels and labelled troops by each column, the
// reversal of a second click, and the windows' rows, count and remembered sort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/lists/QMRMECLabelListModel.h"
#include "editor/lists/QMRMECLabelListWindow.h"
#include "editor_lists_fixture.h"

namespace {

class NoLabelHost : public QMRMECLabelListHost {
public:
    HWND FrameWindow() const override { return nullptr; }
    void ShowMapCell(int col, int row) override { shown.push_back(std::to_string(col) + "," + std::to_string(row)); }
    void CloseLabelList(QMRMECLabelListKind) override { ++closes; }
    QMRCListSort& RememberedLabelSort(QMRMECLabelListKind kind) override {
        return kind == QMRMECLabelListKind::Terrain ? remembered.terrainLabels : remembered.troopLabels;
    }
    std::vector<std::string> shown;
    int closes = 0;
    QMRMECRememberedOptions remembered;
};

class LabelLists : public EditorListsTest {
protected:
    void SetUp() override {
        EditorListsTest::SetUp();
        ClearTroops();
    }
    std::string TextAt(const QMRMECLabelListOrder& order, size_t i) const {
        const int slot = order.Entries()[i];
        return IsLabelUsed(*doc, slot) ? doc->labels[slot].text : "";
    }
};

TEST_F(LabelLists, TextOrderPutsEmptySlotsLastAndASecondClickTurnsOnlyTheLabels) {
    doc->SetLabel(5, 5, "港", false);
    doc->SetLabel(1, 1, "B橋", true);
    doc->SetLabel(3, 2, "A丘", false);
    QMRMECLabelListOrder order(*doc, QMRMECLabelListKind::Terrain);
    ASSERT_EQ(1000u, order.Entries().size());
    struct Click {
        const char* what;
        bool reversed;
        std::vector<std::string> first;
    };
    const Click clicks[] = {
        {"first click: text order", false, {"A丘", "B橋", "港", ""}},
        {"same column again: reversed", true, {"港", "B橋", "A丘", ""}},
        {"and again: back in order", false, {"A丘", "B橋", "港", ""}},
    };
    for (const Click& c : clicks) {
        order.Sort(kLabelColumnText, true);
        EXPECT_EQ(c.reversed, order.Reversed()) << c.what;
        for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(c.first[i], TextAt(order, i)) << c.what << " row " << i;
        for (size_t i = 3; i < order.Entries().size(); ++i) ASSERT_FALSE(IsLabelUsed(*doc, order.Entries()[i])) << c.what;
    }
    // Another column starts unreversed; the victory flag puts flagged labels first.
    order.Sort(kLabelColumnVictory, true);
    EXPECT_FALSE(order.Reversed());
    EXPECT_EQ("B橋", TextAt(order, 0));
    order.Sort(kLabelColumnPlace, true);
    EXPECT_EQ((std::vector<std::string>{"B橋", "A丘", "港"}),
              (std::vector<std::string>{TextAt(order, 0), TextAt(order, 1), TextAt(order, 2)}));
    order.Sort(kLabelColumnSlot, true);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(i, order.Entries()[i]);
}

TEST_F(LabelLists, OnlyTroopsWithAVictoryMarkOrTransportTargetAreListed) {
    struct Troop {
        int side, col, row;
        uint8_t condition;
        bool listed;
    };
    const Troop troops[] = {
        {0, 4, 4, 0x01, true}, {0, 2, 6, 0x00, false}, {1, 2, 2, 0x02, true}, {2, 9, 1, 0x04, true},
    };
    doc->SetLabel(2, 6, "陣地", false);  // a labelled cell lists no troop of its own
    std::vector<int> expected;
    for (const Troop& t : troops) {
        const int slot = Place(t.side, t.col, t.row);
        doc->Troop(t.side, slot)->condition = t.condition;
        if (t.listed) expected.push_back(PackLabelTroop(t.side, slot));
    }
    QMRMECLabelListOrder order(*doc, QMRMECLabelListKind::Troop);
    EXPECT_EQ(expected, order.Entries()) << "by side first";
    order.Sort(kLabelColumnPlace, true);
    EXPECT_EQ((std::vector<int>{expected[1], expected[0], expected[2]}), order.Entries());
    order.Sort(kLabelColumnVictory, true);
    EXPECT_EQ(expected[1], order.Entries().back()) << "the transport troop after the victory troops";
    order.Sort(kLabelColumnVictory, true);
    EXPECT_EQ(expected[1], order.Entries().front()) << "a second click turns the whole order";
}

// The sort lives in the frame that opened the list: another frame's list starts with the
// first sort, and each of the two lists keeps its own.
TEST_F(LabelLists, EachFrameRemembersItsOwnSorts) {
    NoLabelHost first, second;
    auto* sorted = new QMRMECLabelListWindow(first, *doc);
    ASSERT_TRUE(sorted->Create());
    sorted->SortBy(kLabelColumnText);
    sorted->SortBy(kLabelColumnText);
    ASSERT_TRUE(sorted->Order().Reversed());
    DestroyWindow(sorted->hwnd);

    auto* other = new QMRMECLabelListWindow(second, *doc);
    ASSERT_TRUE(other->Create());
    EXPECT_EQ(kLabelColumnSlot, other->Order().Column());
    EXPECT_FALSE(other->Order().Reversed());
    DestroyWindow(other->hwnd);

    auto* troops = new QMRMECTroopLabelListWindow(first, *doc);
    ASSERT_TRUE(troops->Create());
    EXPECT_EQ(kLabelColumnIcon, troops->Order().Column());
    EXPECT_FALSE(troops->Order().Reversed());
    DestroyWindow(troops->hwnd);
}

TEST_F(LabelLists, TheWindowsShowTheirRowsAndReopenWithTheLastSort) {
    NoLabelHost host;
    auto* terrain = new QMRMECLabelListWindow(host, *doc);
    ASSERT_TRUE(terrain->Create());
    const HWND list = GetDlgItem(terrain->hwnd, QMRMECLabelListWindow::ListBox);
    EXPECT_EQ(1000, SendMessageA(list, LB_GETCOUNT, 0, 0));
    char text[64] = {};
    GetDlgItemTextA(terrain->hwnd, QMRMECLabelListWindow::CountLine, text, sizeof text);
    EXPECT_STREQ("ラベル数    0/1000", text);

    doc->SetLabel(7, 3, "岬", false);
    SendMessageA(terrain->hwnd, QMRMECLabelListWindow::Refresh, 0, 0);
    GetDlgItemTextA(terrain->hwnd, QMRMECLabelListWindow::CountLine, text, sizeof text);
    EXPECT_STREQ("ラベル数    1/1000", text);
    terrain->SortBy(kLabelColumnText);
    terrain->SortBy(kLabelColumnText);
    ASSERT_TRUE(terrain->Order().Reversed());
    // A double click on the label's row asks the frame to show its cell.
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    SendMessageA(terrain->hwnd, WM_COMMAND, MAKEWPARAM(QMRMECLabelListWindow::ListBox, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(std::vector<std::string>{"7,3"}, host.shown);
    SendMessageA(terrain->hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(1, host.closes) << "the close box only asks the frame";
    DestroyWindow(terrain->hwnd);

    auto* again = new QMRMECLabelListWindow(host, *doc);
    ASSERT_TRUE(again->Create());
    EXPECT_EQ(kLabelColumnText, again->Order().Column());
    EXPECT_TRUE(again->Order().Reversed());
    again->SortBy(kLabelColumnSlot);  // leave the program's sort as it starts
    DestroyWindow(again->hwnd);

    auto* troops = new QMRMECTroopLabelListWindow(host, *doc);
    ASSERT_TRUE(troops->Create());
    EXPECT_TRUE(troops->Order().Entries().empty());
    const int slot = Place(0, 3, 3);
    doc->Troop(0, slot)->condition = 0x01;
    SendMessageA(troops->hwnd, QMRMECLabelListWindow::Refresh, 0, 0);
    EXPECT_EQ(std::vector<int>{PackLabelTroop(0, slot)}, troops->Order().Entries());
    DestroyWindow(troops->hwnd);
}

// A refresh collects the labelled troops again and shows them in the order of the pressed
// header, in its direction: new troops take their places in that order, not side by side.
TEST_F(LabelLists, ARefreshKeepsTheTroopListInTheOrderOfItsPressedHeader) {
    NoLabelHost host;
    auto* troops = new QMRMECTroopLabelListWindow(host, *doc);
    ASSERT_TRUE(troops->Create());
    auto placeLabelled = [&](int side, int col, int row) {
        const int slot = Place(side, col, row);
        doc->Troop(side, slot)->condition = 0x01;
        return PackLabelTroop(side, slot);
    };
    const int east = placeLabelled(0, 9, 1);
    troops->SortBy(kLabelColumnPlace);
    const int west = placeLabelled(1, 2, 2);
    SendMessageA(troops->hwnd, QMRMECLabelListWindow::Refresh, 0, 0);
    EXPECT_EQ((std::vector<int>{west, east}), troops->Order().Entries()) << "by place, not by side";
    troops->SortBy(kLabelColumnPlace);
    ASSERT_TRUE(troops->Order().Reversed());
    const int middle = placeLabelled(2, 5, 5);
    SendMessageA(troops->hwnd, QMRMECLabelListWindow::Refresh, 0, 0);
    EXPECT_EQ((std::vector<int>{east, middle, west}), troops->Order().Entries()) << "by place, reversed";
    EXPECT_TRUE(troops->Order().Reversed());
    EXPECT_EQ(kLabelColumnPlace, troops->Order().Column());
    DestroyWindow(troops->hwnd);
}

// Draws one row of a label list into a white picture of the row's size, as the list box asks.
std::vector<uint32_t> DrawRow(HWND window, int row, bool selected) {
    const int width = 540, height = QMRMECLabelListWindow::kRowHeight;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, picture);
    HWND list = GetDlgItem(window, QMRMECLabelListWindow::ListBox);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_LISTBOX;
    item.CtlID = QMRMECLabelListWindow::ListBox;
    item.itemID = static_cast<UINT>(row);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = selected ? ODS_SELECTED : 0;
    item.hwndItem = list;
    item.hDC = dc;
    item.rcItem = {0, 0, width, height};
    SendMessageA(window, WM_DRAWITEM, QMRMECLabelListWindow::ListBox, reinterpret_cast<LPARAM>(&item));
    GdiFlush();
    const uint32_t* p = static_cast<const uint32_t*>(bits);
    std::vector<uint32_t> pixels(p, p + width * height);
    SelectObject(dc, old);
    DeleteObject(picture);
    DeleteDC(dc);
    return pixels;
}

// How many dark pixels the row has between two x positions (its drawn dashes or text).
int DarkPixels(const std::vector<uint32_t>& row, int from, int to) {
    int dark = 0;
    for (int y = 0; y < QMRMECLabelListWindow::kRowHeight; ++y)
        for (int x = from; x < to; ++x) dark += (row[y * 540 + x] & 0xFFFFFF) < 0x404040;
    return dark;
}

// An empty row shows dashes in every column that has them, the troop list's 勝敗条件 column
// too; a selected empty row shows inverted like any other.
TEST_F(LabelLists, EmptyRowsShowTheirDashesAndTheSelection) {
    NoLabelHost host;
    auto* troops = new QMRMECTroopLabelListWindow(host, *doc);
    ASSERT_TRUE(troops->Create());
    const std::vector<uint32_t> plain = DrawRow(troops->hwnd, 0, false);
    EXPECT_GT(DarkPixels(plain, 364, 430), 0) << "the 勝敗条件 column's dashes";
    const std::vector<uint32_t> selected = DrawRow(troops->hwnd, 0, true);
    EXPECT_GT(DarkPixels(selected, 440, 530), 60 * QMRMECLabelListWindow::kRowHeight)
        << "the empty row's background is inverted";
    DestroyWindow(troops->hwnd);
}

// Every header is a strip button of its column's width with its pictures cut, and only the
// sort column's header shows pressed, in both lists and after every click.
TEST_F(LabelLists, HeadersAreStripButtonsWithOnlyTheSortColumnPressed) {
    NoLabelHost host;
    struct Header {
        int column, width;
    };
    const struct {
        const char* list;
        bool troops;
        std::vector<Header> headers;
    } lists[] = {
        {"terrain", false,
         {{kLabelColumnSlot, 32}, {kLabelColumnTerrain, 90}, {kLabelColumnText, 230}, {kLabelColumnOwner, 55},
          {kLabelColumnPlace, 55}, {kLabelColumnVictory, 70}}},
        {"troops", true,
         {{kLabelColumnIcon, 24}, {kLabelColumnName, 228}, {kLabelColumnOwner, 55}, {kLabelColumnPlace, 55},
          {kLabelColumnVictory, 70}}},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        QMRMECLabelListWindow* window = l.troops ? new QMRMECTroopLabelListWindow(host, *doc)
                                                 : new QMRMECLabelListWindow(host, *doc);
        ASSERT_TRUE(window->Create());
        const int first = window->Order().Column();
        for (const Header& h : l.headers) {
            const swCStripButton* button = window->HeaderButton(h.column);
            ASSERT_TRUE(button) << "column " << h.column;
            RECT r;
            GetWindowRect(button->hwnd, &r);
            EXPECT_EQ(h.width, r.right - r.left) << "column " << h.column;
            ASSERT_TRUE(button->NormalImage() && button->PushedImage()) << "column " << h.column;
            EXPECT_EQ(h.width, button->NormalImage()->GetSize().cx) << "column " << h.column;
            EXPECT_EQ(20, button->PushedImage()->GetSize().cy) << "column " << h.column;
        }
        for (const Header& clicked : l.headers) {
            // A click through the button, as the user makes it.
            SendMessageA(window->hwnd, WM_COMMAND, MAKEWPARAM(clicked.column, BN_CLICKED),
                         reinterpret_cast<LPARAM>(window->HeaderButton(clicked.column)->hwnd));
            ASSERT_EQ(clicked.column, window->Order().Column());
            for (const Header& h : l.headers)
                EXPECT_EQ(h.column == clicked.column, window->HeaderButton(h.column)->alwaysPushed)
                    << "clicked " << clicked.column << ", header " << h.column;
        }
        window->SortBy(first);  // leave the program's sort as it starts
        DestroyWindow(window->hwnd);
    }
}

}  // namespace
