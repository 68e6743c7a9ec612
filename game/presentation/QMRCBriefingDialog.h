// The scenario's briefing as newspaper pages: the briefing with its headline and first
// picture, the operation order, and the conditions with the sides and the difficulty.
// Opened before a new game starts (result 1: start it, 0: back to the choice of game) and
// as the order sheet during play, where the briefing itself is left out.
#pragma once
#include <vector>

#include "game/presentation/QMRCBriefingPages.h"
#include "game/presentation/QMRCPictureDialog.h"

enum QMRCBriefingCommand { BriefingBack = 1000, BriefingNext = 1001, BriefingFinish = 1002 };

class QMRCBriefingDialog : public QMRCPictureDialog {
public:
    // review: the order sheet during play. lockFirst: no way back from the first page (the
    // later maps of a campaign). photo: the scenario's first picture as a BMP file image.
    QMRCBriefingDialog(swCWindow* parent, const ScenarioHeader& header, const std::vector<uint8_t>& photo,
                       int difficulty, bool review, bool lockFirst);
    ~QMRCBriefingDialog() override;

    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;

    const QMRCBriefingPages& Pages() const { return pages_; }
    // The editor's preview: the back button is always there (on the first page it closes).
    void KeepBackButton() { keepBack_ = true; }

protected:
    void Decline() override;

private:
    void ShowPage();
    void UpdateButtons();
    void DrawBackground(const char* file);
    // The whole map in the 192 x 192 box at (x, y): terrain chips, buildings in their owners'
    // colours (row: 1 the briefing's muted colours, 0 the order's bright ones).
    void DrawMiniMap(int x, int y, int row);

    QMRCBriefingPages pages_;
    int difficulty_;
    bool review_;
    bool keepBack_ = false;
    HFONT headlineFont_ = nullptr, titleFont_ = nullptr;
    HBITMAP photo_ = nullptr;
};

// A BMP file image in memory as a bitmap; null when it is no readable picture.
HBITMAP MakePictureFromImage(const std::vector<uint8_t>& image);
