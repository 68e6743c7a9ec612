// The results report at the end of a game: the results table, seven statistics graphs
// revealed from left to right, the evaluation of a won game and, after a win that ends the
// game, the staff roll. The user pages with the buttons; a right click closes it.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/swBitmap.h"
#include "framework/swDialog.h"
#include "game/presentation/QMRCCampaignResultList.h"
#include "game/presentation/QMRCResultsFigures.h"
#include "game/rules/turn/QMRCTurnState.h"

class QMRCGameState;

const int kResultsReportTemplate = 117;

enum QMRCResultsCommand {
    ResultsNext = 1001,
    ResultsBack = 1002,
    ResultsEnd = 1003,
    ResultsFirstToggle = 1004,  // + country
};

// The music the report asks for (track 9 victory, 10 defeat, 12 ending); null: silence.
struct QMRCResultsMusic {
    std::function<void(int track, bool loop)> play;
    std::function<void()> stop;
};

class QMRCResultsReportDialog : public swCDialog {
public:
    QMRCResultsReportDialog(swCWindow* parent, QMRCGameState& state, const QMRCTurnState& turn,
                            const QMRCResultsMusic& music);
    ~QMRCResultsReportDialog() override;

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    int ResultKind() const { return resultKind_; }
    int ResultCountry() const { return resultCountry_; }
    int Page() const { return pages_.Current(); }
    unsigned SelectedCountries() const { return selection_; }
    const QMRCEvaluation& Evaluation() const { return evaluation_; }
    const std::vector<QMRCCampaignRow>& CampaignRows() const { return campaignRows_; }

    // The figures the evaluation rates, as the game left them.
    static QMRCEvaluationInput EvaluationInputOf(const QMRCGameState& state, const QMRCTurnState& turn, int country);

private:
    void EnterPage();
    void DrawTable();
    void DrawGraph(bool fromStart);
    void RevealStep();
    void DrawEvaluation();
    void StartCampaignList();
    void DrawCampaignListPage(bool first);
    void CampaignListStep();
    void StartCredits();
    void CreditsStep();
    void UpdateButtons();
    void StartTimer(int id, UINT ms);
    void StopTimers();
    void Present();

    HDC ScreenDC();
    void DrawPicture(const char* file, int x, int y, const RECT* part, bool keyed);
    void WriteText(const std::string& text, RECT rect, UINT align, int fontIndex, COLORREF colour = 0x2FFFFFF);

    QMRCGameState& state_;
    const QMRCTurnState& turn_;
    QMRCResultsMusic music_;
    int resultKind_ = 1;
    int resultCountry_ = -1;
    QMRCResultsPages pages_;
    QMRCEvaluation evaluation_{};
    unsigned selection_ = 0;
    int reveal_ = 0;
    std::unique_ptr<swCBitmap> screen_, graph_, staff_;
    HDC screenDC_ = nullptr;
    HGDIOBJ screenOld_ = nullptr;
    bool timers_[5] = {};
    int creditsStep_ = 0;
    // The campaign's surviving troops (page 9), drawn a page at a time into a surface of two.
    std::vector<QMRCCampaignRow> campaignRows_;
    std::unique_ptr<swCBitmap> listSurface_;
    int listFirst_ = -1, listCounter_ = 0;
    bool endingMusic_ = false;
};
