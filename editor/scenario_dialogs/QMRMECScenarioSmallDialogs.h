// The small scenario dialogs: the map comment, the headline colours (with a preview), the
// map size with its anchor, and the exchange of two countries' colours.
#pragma once
#include <windows.h>

#include <string>

#include "framework/swDialog.h"

class QMRMECDocument;
class QMRCTextStripPanel;

// Edits the document's map comment itself; OK stores it, Cancel changes nothing.
class QMRMECMapCommentDialog : public swCDialog {
public:
    static constexpr int kTemplate = 179;
    enum Control { CommentEdit = 1337, OkButton = 1327, CancelButton = 1328 };
    QMRMECMapCommentDialog(swCWindow* owner, QMRMECDocument& doc);
    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;

private:
    QMRMECDocument& doc_;
};

// Chooses a headline's text and background colour (0-4); the caller stores them after OK.
class QMRMECHeadlineSettingsDialog : public swCDialog {
public:
    static constexpr int kTemplate = 182;
    enum Control {
        Preview = 1322, TextLabel = 1323, TextList = 1324, BackLabel = 1325, BackList = 1326, OkButton = 1327,
        CancelButton = 1328,
    };
    QMRMECHeadlineSettingsDialog(swCWindow* owner, const char* sample, int textColour, int backColour);
    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int TextColour() const { return text_; }
    int BackColour() const { return back_; }
    const QMRCTextStripPanel* PreviewStrip() const { return preview_; }

private:
    std::string sample_;
    int text_, back_;
    QMRCTextStripPanel* preview_ = nullptr;  // goes with its window
};

// New width and height from the four offered sizes and which part of the map stays put.
class QMRMECMapSizeDialog : public swCDialog {
public:
    static constexpr int kTemplate = 126;
    enum Control {
        OkButton = 1000, CancelButton = 1001, WidthLabel = 1002, WidthList = 1003, HeightLabel = 1004,
        HeightList = 1005, AnchorLabel = 1006, AnchorFirst = 1007,
    };
    QMRMECMapSizeDialog(swCWindow* owner, QMRMECDocument& doc);
    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;

private:
    void Accept();
    QMRMECDocument& doc_;
};

// Exchanges two countries as a whole; neither list offers the other's choice.
class QMRMECFactionColourSwapDialog : public swCDialog {
public:
    static constexpr int kTemplate = 171;
    enum Control { Prompt = 1016, Arrow = 1017, SideAList = 1014, SideBList = 1015 };
    QMRMECFactionColourSwapDialog(swCWindow* owner, QMRMECDocument& doc);
    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;

private:
    void FillLists();
    QMRMECDocument& doc_;
    int a_ = 0, b_ = 1;
};

// Moves a dialog 80 right and 40 down from where its template put it, with that client
// size, kept inside the work area.
void OffsetDialog(HWND dialog, int clientWidth, int clientHeight);
