// The history list's drawn rows: every event kind draws its word, the outcome appears only
// for kinds that have one, troops the viewer never saw are a black mark, a change of turn
// is a black line, and the width estimates follow the names.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/info/QMRCHistoryRowPainter.h"
#include "game/rules/history/QMRCHistoryFormat.h"
#include "gamedata/QMRCGameState.h"
#include "support/game_state_fixture.h"

namespace {

const int kWidth = 760, kHeight = 18;
// Columns as the window opens them: turn 54, hex 54, event 300 (wider than its default so
// the longest event fits), result 352.
QMRCHistoryRowCells Cells() {
    return {{{0, 0, 54, 18}, {54, 0, 108, 18}, {108, 0, 408, 18}, {408, 0, 760, 18}}};
}

// A white 32-bit picture of one row that the test can read pixel by pixel.
class RowPicture {
public:
    RowPicture() {
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~RowPicture() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    COLORREF At(int x, int y) const {
        GdiFlush();
        const uint32_t p = bits_[y * kWidth + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // How many pixels of the box are not white / are black.
    int Inked(int left, int right, int top = 1, int bottom = 17) const {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += At(x, y) != RGB(255, 255, 255);
        return n;
    }
    int Black(int left, int right, int top, int bottom) const {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += At(x, y) == RGB(0, 0, 0);
        return n;
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    uint32_t* bits_ = nullptr;
};

class HistoryRowTest : public LoadedGameTest {
protected:
    // A record of country 2 with one of its troops (seen by country 2 only) and a troop of
    // country 3 that country 2 saw unless `unseen`.
    HistoryRecord Record(int kind, bool unseen = false) {
        HistoryRecord r = {};
        r.kind = static_cast<uint8_t>(kind);
        r.turn = 7;
        r.column = 12;
        r.row = 34;
        r.side0 = 2;
        r.side1 = 3;
        r.weapon0 = r.weapon1 = static_cast<uint16_t>(FirstWeapon());
        r.seenBy0 = 1 << 2;
        r.seenBy1 = unseen ? 0 : 1 << 2;
        r.value = (10 << 8) | 7;
        std::strcpy(r.name0, "Alpha");
        std::strcpy(r.name1, "Bravo");
        return r;
    }
    int FirstWeapon() {
        for (int id = 0; id < 4096; ++id)
            if (state->FindWeapon(id)) return id;
        return 0;
    }
    void Draw(RowPicture& picture, const HistoryRecord& r, bool turnChanges = false) {
        QMRCHistoryRowPainter(picture.dc(), *state, r, 2).DrawRow(Cells(), kWidth, turnChanges);
    }
};

TEST_F(HistoryRowTest, EveryKindDrawsItsWordAndOnlyKindsWithAnOutcomeDrawOne) {
    const std::set<int> withoutOutcome = {0, 2, 9, 10, 13, 17, 23, 24};
    for (int kind = 0; kind <= 32; ++kind) {
        HistoryRecord r = Record(kind);
        if (kind == 4) r.value = 0;  // "軍資金不足"
        if (kind == 6) r.value = (1 << 16) | 0;
        RowPicture picture;
        Draw(picture, r);
        const RECT event = Cells().cell[2], result = Cells().cell[3];
        // The turn and hex columns always; the event and result cells by kind.
        EXPECT_GT(picture.Inked(1, 53, 3, 15), 0) << kind;
        EXPECT_EQ(kind < 32, picture.Inked(event.left + 1, event.right - 1) > 0) << kind;
        EXPECT_EQ(kind < 32 && !withoutOutcome.count(kind), picture.Inked(result.left + 1, result.right - 1) > 0)
            << kind;
    }
}

TEST_F(HistoryRowTest, ATroopTheViewerNeverSawIsABlackMarkAndItsNumbersAreHidden) {
    const RECT event = Cells().cell[2];
    const int p0 = event.left + 1 + 49;             // the first troop's icon
    const int p1 = p0 + 6 * 5 + 17 + 24;            // after "Alpha" and " vs "
    for (bool unseen : {false, true}) {
        RowPicture picture;
        Draw(picture, Record(14, unseen));
        EXPECT_GT(picture.Inked(p0, p0 + 16), 20) << unseen;       // its class icon
        EXPECT_LT(picture.Black(p0 + 1, p0 + 15, 2, 16), 100) << unseen;
        // The mark is a black box with a white "？": most of the box, not all of it.
        const int black = picture.Black(p1 + 1, p1 + 15, 2, 16);
        if (unseen) {
            EXPECT_GT(black, 120);
            EXPECT_LT(black, 14 * 14);
        } else {
            EXPECT_LT(black, 100);
        }
    }
}

TEST_F(HistoryRowTest, TheBottomLineIsBlackOnlyWhereTheTurnChanges) {
    for (bool changes : {false, true}) {
        RowPicture picture;
        Draw(picture, Record(0), changes);
        EXPECT_EQ(changes ? RGB(0, 0, 0) : RGB(180, 180, 180), picture.At(30, 17)) << changes;
        EXPECT_EQ(RGB(180, 180, 180), picture.At(53, 5)) << changes;  // the column rule
    }
}

TEST_F(HistoryRowTest, WidthEstimatesFollowNamesAndWhatTheViewerSaw) {
    struct Case {
        const char* what;
        std::function<void(HistoryRecord&)> change;
        int kind, event, result;
    } cases[] = {
        {"production", [](HistoryRecord&) {}, 0, 6 * 5 + 17 + 49, 0},
        {"battle, both seen", [](HistoryRecord&) {}, 14, 2 * (6 * 5 + 17) + 73, 65 + 65},
        {"battle, second unseen", [](HistoryRecord& r) { r.seenBy1 = 0; }, 14, 6 * 5 + 17 + 59 + 73, 130},
        {"battle with strengths", [](HistoryRecord& r) { r.value2 = 0x00020A07; }, 14, 2 * 47 + 73, 131 + 131},
        {"one-sided battle", [](HistoryRecord& r) { r.flags = 1; }, 14, 2 * 47 + 73, 65},
        {"missile from a building", [](HistoryRecord& r) { r.side0 = 8; }, 19, 149, 6 * 17},  // "残ミサイル数 2567"
        {"crash", [](HistoryRecord&) {}, 21, 47 + 49, 24},
        {"no such kind", [](HistoryRecord&) {}, 40, 0, 0},
    };
    for (const Case& c : cases) {
        HistoryRecord r = Record(c.kind);
        c.change(r);
        EXPECT_EQ(c.event, MeasureHistoryEventText(r, 2)) << c.what;
        EXPECT_EQ(c.result, MeasureHistoryResultText(r, 2)) << c.what;
    }
}

// The list's texts size its columns when a divider is double-clicked: fixed placeholders for
// the turn and the hex, and blanks as wide as the drawn icons and words for the event and the
// result, not the formatted words the export writes.
TEST_F(HistoryRowTest, ThePlaceholdersAreAsWideAsTheDrawnCells) {
    struct Case {
        const char* what;
        int kind;
        bool unseen;
        int eventBlanks, resultBlanks;
    } cases[] = {
        {"production", 0, false, (6 * 5 + 17 + 49 + 5) / 6, 0},
        {"battle, both seen", 14, false, (2 * (6 * 5 + 17) + 73 + 5) / 6, (130 + 5) / 6},
        {"crash", 21, false, (47 + 49 + 5) / 6, (24 + 5) / 6},
        {"no such kind", 40, false, 0, 0},
    };
    for (const Case& c : cases) {
        const HistoryRecord r = Record(c.kind, c.unseen);
        EXPECT_EQ("000", HistoryPlaceholderText(r, 0, 2)) << c.what;
        EXPECT_EQ("000,000", HistoryPlaceholderText(r, 1, 2)) << c.what;
        EXPECT_EQ(std::string(c.eventBlanks, ' '), HistoryPlaceholderText(r, 2, 2)) << c.what;
        EXPECT_EQ(std::string(c.resultBlanks, ' '), HistoryPlaceholderText(r, 3, 2)) << c.what;
    }
}

}  // namespace

// The row draws the same event word as the text export: a building repaired to a durability
// above 255 (the record keeps the maximum's low byte) is done in both.
TEST_F(HistoryRowTest, TheRowAndTheTextTellTheSameOutcome) {
    struct Case {
        int after, maximum;
        const char* word;
    } cases[] = {{10, 10, "修復完了"}, {300, 300, "修復完了"}, {5, 10, "修復実行"}, {200, 300, "修復実行"}};
    const RECT event = Cells().cell[2];
    auto wordPixels = [&](const HistoryRecord& r) {
        RowPicture picture;
        Draw(picture, r);
        std::vector<COLORREF> pixels;
        for (int y = 1; y < 17; ++y)
            for (int x = event.left + 1; x < event.left + 49; ++x) pixels.push_back(picture.At(x, y));
        return pixels;
    };
    HistoryRecord done = Record(1), underWay = Record(1);
    done.value = (10 << 16) | 10;
    done.side1 = 10;
    underWay.value = (5 << 16) | 3;
    underWay.side1 = 10;
    const std::vector<COLORREF> donePixels = wordPixels(done), underWayPixels = wordPixels(underWay);
    ASSERT_NE(donePixels, underWayPixels);
    for (const Case& c : cases) {
        HistoryRecord r = Record(1);
        r.value = (1 << 16) | c.after;
        r.side1 = static_cast<uint8_t>(c.maximum);
        std::string line;
        FormatHistoryLine(r, 2, *state, line);
        EXPECT_NE(line.find(c.word), std::string::npos) << c.after << "/" << c.maximum << ": " << line;
        const bool isDone = std::string(c.word) == "修復完了";
        EXPECT_TRUE(wordPixels(r) == (isDone ? donePixels : underWayPixels)) << c.after << "/" << c.maximum << " " << c.word;
    }
}
