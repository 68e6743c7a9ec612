// The campaign deployment window ("部隊配置"): before the first turn of a follow-up campaign
// map it lists the troops carried over, counts them and lets the user place them
// by hand on the map or automatically, take one or all of them back, and start the game. The deployment itself
// (deploy hexes, allowance, placing and withdrawing) is the game state's; the window calls
// it and redraws. It cannot be closed: starting the game ends it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/swWindow.h"

class QMRCInfoWindowHost;
class QMRCTroopListBox;
class QMRCCampaignDeployment;
class QMRCGameState;
class QMRCGameStateDeploymentRules;

// What the count line and the buttons show for the pool.
struct QMRCDeployFigures {
    int held = 0;       // pool entries holding a troop
    int placed = 0;     // of those, placed on the map
    int allowance = 0;  // how many this step may place
    std::string CountLine() const;
};
QMRCDeployFigures DeployFiguresOf(const QMRCCampaignDeployment& deployment, int poolCount);

class QMRCCampaignTroopDeployWindow : public swCWindow {
public:
    static const char* const kClassName;
    enum : UINT { Redraw = WM_USER + 105 };
    enum {
        ListId = 1000, FirstHeader = 1001, CountLine = 1015, PlaceByHand = 1016, PlaceAutomatically = 1017,
        CancelOne = 1018, CancelAll = 1019, StartGame = 1020,
    };
    static const int kListWidth = 742, kBottomBar = 88, kRowHeight = 18;

    explicit QMRCCampaignTroopDeployWindow(QMRCInfoWindowHost& host);
    ~QMRCCampaignTroopDeployWindow() override;
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    const std::vector<int>& Order() const { return order_; }
    void SortBy(int column);
    void UpdateButtons();
    // What placing the pool entry by hand meets first; Allowed lets the map take it.
    enum class HandPlacement { Allowed, NotWaiting, Carried, NotDeployable, NoneFree };
    HandPlacement CheckHandPlacement(int entry) const;

private:
    void Layout(int width, int height);
    void AfterChange();
    void PlaceSelectedByHand();
    int SelectedEntry() const;
    QMRCInfoWindowHost& host_;
    std::unique_ptr<QMRCGameStateDeploymentRules> rules_;
    std::unique_ptr<QMRCCampaignDeployment> deployment_;
    QMRCTroopListBox* list_ = nullptr;
    swCWindow* headers_[10] = {};
    swCWindow* buttons_[5] = {};
    swCWindow* countLine_ = nullptr;
    std::vector<int> order_;
    int sortColumn_ = 0;
    bool descending_ = false;
    int frameWidth_ = 0, frameHeight_ = 0;
};
