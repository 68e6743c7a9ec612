// The scenario's ending as a newspaper page at the end of a game: the ending headline on the
// banner, the scenario's second picture and the ending text in two columns, page by page.
#pragma once
#include <memory>
#include <vector>

#include "game/presentation/QMRCPictureDialog.h"
#include "gamedata/ScenarioFileFormat.h"

enum QMRCNewsCommand { NewsBack = 1000, NewsNext = 1001, NewsFinish = 1002 };

class QMRCGameEndNewsDialog : public QMRCPictureDialog {
public:
    // `photo`: the scenario's second picture as a BMP file image (empty: none).
    QMRCGameEndNewsDialog(swCWindow* parent, const ScenarioHeader& header, const std::vector<uint8_t>& photo);
    ~QMRCGameEndNewsDialog() override;

    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;

    int Page() const { return page_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // The editor's preview: the back button is always there (on the first page it does nothing).
    void KeepBackButton() { keepBack_ = true; }
    // The height of the banner the headline is centred on: news2.bmp's, or news.bmp's own.
    int BannerHeight() const;

protected:
    void Decline() override;

private:
    void DrawPage();
    void DrawPageText();
    void UpdateButtons();

    ScenarioHeader header_;
    std::vector<int> pages_;
    int page_ = 0;
    bool keepBack_ = false;
    HFONT large_ = nullptr, small_ = nullptr;
    std::unique_ptr<swCBitmap> photo_;  // the scenario's second picture
    std::unique_ptr<swCBitmap> banner_;  // news2.bmp, drawn over news.bmp's banner
};
