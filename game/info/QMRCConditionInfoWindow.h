// The status graph ("状況表"): one line per country over the turns for one of seven
// statistics chosen by tabs, with a toggle per country. Enemies' lines are shown only when
// the rule that discloses country information is on.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/swBitmap.h"
#include "framework/swWindow.h"
#include "game/rules/turn/TurnStatsRecord.h"

class QMRCInfoWindowHost;
class QMRCConditionInfoPageWindow;

class QMRCConditionInfoWindow : public swCWindow {
public:
    static const char* const kClassName;
    enum : UINT { Renew = WM_USER + 105, Redraw = WM_USER + 106, RepaintPage = WM_USER + 107,
                  PageCommand = WM_USER + 205 };
    enum { TabControl = 1000, FirstCountryButton = 1001 };

    explicit QMRCConditionInfoWindow(QMRCInfoWindowHost& host);
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnNotify(swCMessage& message, int id, NMHDR* header) override;

    uint8_t Selected() const { return selected_; }
    uint8_t Visible() const { return visible_; }
    // Which countries may be shown: all with the disclosure rule, else the viewer's allies.
    void RenewVisibility();
    void DrawGraph();
    // Tests read the drawn graph.
    const swCBitmap* Graph() const { return graph_.get(); }

private:
    void RepaintAll();
    QMRCInfoWindowHost& host_;
    std::unique_ptr<swCBitmap> graph_;
    QMRCConditionInfoPageWindow* page_ = nullptr;
    HWND tabs_ = nullptr;
    uint8_t selected_ = 0xFF, visible_ = 0;
};
