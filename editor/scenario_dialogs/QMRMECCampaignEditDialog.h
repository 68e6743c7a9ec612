// The campaign editor: the campaign's name and headline, its maps and where each map's
// win, draw and loss lead, with the map-link window beside it showing the links as a tree.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/scenario_dialogs/QMRMECCampaign.h"
#include "framework/swDialog.h"
#include "editor/mapview/QMRMECMapThumbnail.h"

class QMRMECCampaignMapLinkWindow;

// How the campaign editor asks for a map file (the editor's map-open dialog); empty: none.
using QMRMECAskMapFile = std::function<std::string(swCWindow* owner)>;

class QMRMECCampaignEditDialog : public swCDialog {
public:
    static constexpr int kTemplate = 106;
    enum Control {
        NameLabel = 1000, NameEdit = 1001, Preview = 1002, MapName = 1004, Comment = 1010, SaveButton = 1011,
        CloseButton = 1012, SourcesLabel = 1019, SourcesList = 1020, WinLabel = 1021, WinList = 1022,
        DrawLabel = 1023, DrawList = 1024, LossLabel = 1025, LossList = 1026, LoadButton = 1027,
        HeadlineButton = 1031,
    };
    static const int kLinkLists[3];
    static constexpr UINT kSelectMap = WM_USER + 1129;  // from the link window: slot + 100, tree item
    // The prompts under which a test answers the campaign's file dialogs.
    static constexpr int kSavePrompt = 0x7302, kOpenPrompt = 0x7303;

    // Without a path: a new campaign. A path that cannot be read is reported and the
    // campaign starts empty.
    QMRMECCampaignEditDialog(swCWindow* owner, const char* path, QMRMECAskMapFile askMapFile);
    ~QMRMECCampaignEditDialog() override;

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int ExchangeData(int direction) override;

    QMRMECCampaign& Campaign() { return campaign_; }
    // The file it was given could not be taken (the user was told why).
    bool OpenRefused() const { return openRefused_; }
    int CurrentMap() const { return current_; }
    void SelectMap(int slot);
    void Save();
    HWND LinkWindow() const;

private:
    void FillLinkLists();
    void ChangeLink(int k);
    void LoadMap();
    void LoadMapFile(bool adding, int link);
    void ShowCurrent();
    void AfterChange();
    void UpdateSaveButton();
    bool AskClose();
    void Refuse(const std::string& text);

    QMRMECCampaign campaign_;
    bool openRefused_ = false;
    QMRMECAskMapFile askMapFile_;
    int current_ = -1;
    bool writingName_ = false;
    MapHeaderRecord header_ = {};
    std::vector<ScenarioCellRecord> cells_;
    QMRMECMapThumbnail preview_;
    QMRMECCampaignMapLinkWindow* links_ = nullptr;
};

// Chooses one of the maps stored in the campaign file that was opened.
class QMRMECCampaignMapSelectDialog : public swCDialog {
public:
    static constexpr int kTemplate = 106;
    enum Control { ChooseButton = 1028, CancelButton = 1029, MapList = 1030 };
    QMRMECCampaignMapSelectDialog(swCWindow* owner, const QMRMECCampaign& campaign);
    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int Chosen() const { return chosen_; }

private:
    const QMRMECCampaign& campaign_;
    int chosen_ = -1;
};

// The tree of the campaign's links: the name at the root, the first map below it, and
// below every map its win, draw and loss links, where a map added through a link hangs.
class QMRMECCampaignMapLinkWindow : public swCWindow {
public:
    static constexpr int kTree = 1018;
    QMRMECCampaignMapLinkWindow(HWND frame, QMRMECCampaignEditDialog& dialog, const QMRMECCampaign& campaign);
    int OnMessage(swCMessage& message) override;
    int OnNotify(swCMessage& message, int id, NMHDR* header) override;
    // Builds the tree anew from the campaign; the item of `current` is selected quietly.
    void Rebuild(int current);
    void SetTitle(const std::string& title);
    // The item of a map's own entry, null when the map is not shown.
    HTREEITEM MapItem(int slot) const { return slot >= 0 && slot < QMRMECCampaign::kMaps ? items_[slot] : nullptr; }

private:
    HTREEITEM Insert(HTREEITEM parent, const std::string& text, int value);
    void Build(HTREEITEM parent, int slot, bool built[]);

    QMRMECCampaignEditDialog& dialog_;
    const QMRMECCampaign& campaign_;
    HWND tree_ = nullptr;
    HTREEITEM root_ = nullptr;
    HTREEITEM items_[QMRMECCampaign::kMaps] = {};
    bool rebuilding_ = false;
};

// The campaign commands of the frame: a new campaign, or one chosen with the open dialog.
void RunCampaignEditor(swCWindow* frame, bool open, QMRMECAskMapFile askMapFile);
