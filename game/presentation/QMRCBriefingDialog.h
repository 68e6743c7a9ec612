// The scenario's briefing as newspaper pages: the briefing with its headline and first
// picture, the operation order with the objectives blinking on the map, and the conditions
// with the sides and the difficulty. Opened before a new game starts (result 1: start it,
// 0: back to the choice of game) and as the order sheet during play, where the briefing
// itself is left out. A part may be set to show as one scrolling page.
#pragma once
#include <memory>
#include <vector>

#include "framework/swBitmap.h"
#include "game/presentation/QMRCBriefingPages.h"
#include "game/presentation/QMRCPictureDialog.h"
#include "gamedata/HexGeometry.h"

class QMRCBriefingBitmapWindow;

enum QMRCBriefingCommand { BriefingBack = 1000, BriefingNext = 1001, BriefingFinish = 1002, BriefingMapSettings = 1003 };

// What the briefing asks of the program that opened it.
class QMRCBriefingHost {
public:
    virtual ~QMRCBriefingHost() = default;
    // A page-turn sound (slot 10: back and next, 11: finish), as the sound settings allow.
    virtual void PlayPageSound(int slot) = 0;
    // Whether the map settings can be changed from the briefing before play.
    virtual bool OffersMapSettings() const = 0;
    // Shows the map's settings over the briefing and lets the player change them.
    virtual void RunMapSettings(swCWindow* briefing) = 0;
};

// The briefing's overview: a chip of e pixels stands for m x m hexes.
struct QMRCOverviewScale {
    int e, m;
};
QMRCOverviewScale OverviewScaleFor(int mapWidth, int mapHeight);
// The top-left corner of an objective's 5 x 5 marker in an overview of the given size.
POINT OverviewMarkerAt(HexPos hex, QMRCOverviewScale scale, int overviewWidth, int overviewHeight);
// The grey of the objectives' markers at a tick of the blink: from white down and back in 25.
int BriefingBlinkGrey(int counter);

class QMRCBriefingDialog : public QMRCPictureDialog {
public:
    enum { BlinkTimer = 1, BlinkMilliseconds = 100 };
    // review: the order sheet during play. lockFirst: no way back from the first page (the
    // later maps of a campaign). photo: the scenario's first picture as a BMP file image.
    QMRCBriefingDialog(swCWindow* parent, QMRCBriefingHost& host, const ScenarioHeader& header,
                       const std::vector<uint8_t>& photo, int difficulty, bool review, bool lockFirst);
    ~QMRCBriefingDialog() override;

    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnMessage(swCMessage& message) override;

    const QMRCBriefingPages& Pages() const { return pages_; }
    // The editor's preview: the back button is always there (on the first page it closes).
    void KeepBackButton() { keepBack_ = true; }
    bool Blinking() const { return blinking_; }
    int BlinkCounter() const { return blinkCounter_; }
    QMRCBriefingBitmapWindow* Viewport() const { return viewport_; }
    // The overview's place in the page and the objectives' markers in it.
    POINT OverviewPosition() const { return overviewAt_; }
    const std::vector<POINT>& Markers() const { return markers_; }
    HBITMAP Overview() const { return overview_ ? overview_->Handle() : nullptr; }

protected:
    void Decline() override;

private:
    void ShowPage();
    void UpdateButtons();
    void DrawBackground(const swCBitmap* background);
    // The whole map in the 192 x 192 box at (x, y): terrain chips (row: 1 the briefing's
    // muted colours, 0 the order's bright ones) and buildings in their owners' colours; on
    // the order's page the objectives' markers and the goals' frames.
    void DrawMiniMap(int x, int y, int row, bool markers);
    // The scrolling part's text, drawn onto a white layer that the viewport shows.
    void BuildTextLayer();
    void ShowScrolling();
    void StartBlink();
    void StopBlink();
    void OnBlinkTimer();
    void Navigate(int id);

    QMRCBriefingHost& host_;
    QMRCBriefingPages pages_;
    int difficulty_;
    bool review_;
    bool keepBack_ = false;
    HFONT headlineFont_ = nullptr, titleFont_ = nullptr;
    std::unique_ptr<swCBitmap> photo_;  // the scenario's first picture
    std::unique_ptr<swCBitmap> news_, mission1_, mission2_;  // clean backgrounds
    std::unique_ptr<swCBitmap> overview_, textLayer_;
    POINT overviewAt_ = {0, 0};
    std::vector<HexPos> objectives_, goals_;
    std::vector<POINT> markers_;
    QMRCBriefingBitmapWindow* viewport_ = nullptr;  // a child: the framework deletes it
    bool blinking_ = false;
    int blinkCounter_ = 0;
};

