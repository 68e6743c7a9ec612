// The custom colour dialog: the hue turn of each side colour and of the four range overlays,
// chosen while watching recoloured samples. It edits a copy of the colour table; OK puts
// the copy in force and writes cstmcl.dat, cancel forgets it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/swBitmap.h"
#include "framework/swControl.h"
#include "framework/swDialog.h"
#include "gamedata/QMRCCustomColorTable.h"
#include "resources/resource.h"

// A 64 x 64 owner-drawn button: the push-button frame, a land cell and a picture over it.
class QMRCColorPreviewButton : public swCControl {
public:
    static constexpr int kSize = 64;
    QMRCColorPreviewButton(swCWindow* parent, int id, int x, int y);

    void SetPictures(const swCBitmap* base, const swCBitmap* overlay);
    void SetSelected(bool selected);
    bool Selected() const { return selected_; }
    void Redraw();
    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    const swCBitmap* base_ = nullptr;
    const swCBitmap* overlay_ = nullptr;
    bool selected_ = false;
};

// The tab's page: holds its labels and previews and hands their commands to the dialog.
class QMRCCustomColorPage : public swCWindow {
public:
    static constexpr UINT kCommandMessage = WM_USER + 205;
    explicit QMRCCustomColorPage(swCWindow* dialog);
    int OnCommand(swCMessage& message, int id, int code) override;
};

class QMRCCustomColorDialog : public swCDialog {
public:
    static constexpr int kTemplate = IDD_CUSTOM_COLOR;
    enum Control {
        OkButton = 1000, CancelButton = 1001, Tabs = 1002, FirstLabel = 1003, FirstPreview = 1011,
        BigPreview = 1019, BuildingPreview = 1020, BorderPreview = 1021, HueTrack = 1022, HueField = 1023,
        ResetButton = 1024, ApplyButton = 1025,
    };
    static constexpr int kWidth = 530, kHeight = 246;
    static constexpr int kShownEntries = 12;

    // Reads the sample pictures from the bitmap folder; one that cannot be read throws the
    // framework's file or bitmap error.
    QMRCCustomColorDialog(swCWindow* parent, QMRCCustomColorTable& table);

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnNotify(swCMessage& message, int id, NMHDR* header) override;

    // What the tests look at.
    int SelectedEntry() const { return selected_; }
    const int16_t* WorkingEntry(int n) const { return working_[n]; }
    int CurrentHue() const { return current_[0]; }
    HWND PageWindow() const { return page_.hwnd; }
    // The colour at (x, y) of the preview picture of entry n, or of the big preview (-1).
    COLORREF PreviewPixel(int n, int x, int y) const;

private:
    void MakePreview(int entry, swCBitmap& out);
    void LayoutPage();
    void SelectEntry(int n);
    void BuildBuildingPreview();
    void BuildBorderPreview();
    void UpdatePreview();
    void ShowHue();  // the trackbar and the field show the current hue
    void SetHueFromField();
    void ApplyEntry();
    void ResetEntry();
    void Confirm();
    QMRCColorPreviewButton* PagePreview(int i) const;
    int PageIndexOf(int entry) const { return tab_ == 0 ? entry - 4 : entry; }

    QMRCCustomColorTable& table_;
    int16_t working_[QMRCCustomColorTable::EntryCount][3];
    int16_t current_[3] = {0, 0, 0};
    int tab_ = 0;
    int selected_ = 4;
    bool guard_ = true;  // control changes may update the previews

    std::vector<uint8_t> buildImage_, borderImage_, sampleImage_;
    int sampleOf_ = -1;  // 0: the overlay sample, 1: the troop sample
    swCBitmap landBase_, buildClean_;
    swCBitmap previews_[kShownEntries];
    swCBitmap big_, building_, border_;
    QMRCCustomColorPage page_;
    QMRCColorPreviewButton* bigButton_ = nullptr;
    QMRCColorPreviewButton* buildingButton_ = nullptr;
    QMRCColorPreviewButton* borderButton_ = nullptr;
    QMRCColorPreviewButton* pageButtons_[8] = {};
};
