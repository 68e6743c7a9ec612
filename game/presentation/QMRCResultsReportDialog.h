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
#include "game/presentation/QMRCCrossFade.h"
#include "game/presentation/QMRCResultsFigures.h"
#include "game/rules/turn/QMRCTurnState.h"

class QMRCGameState;

const int kResultsReportTemplate = 117;

// Where the results table (the country table drawn onto ejinei.bmp) stands on its page.
const POINT kTableAt = {16, 36};
// The graph panel of the report's backgrounds, where the graph pages draw.
const RECT kGraphPanel = {71, 36, 571, 436};

enum QMRCResultsCommand {
    ResultsNext = 1001,
    ResultsBack = 1002,
    ResultsEnd = 1003,
    ResultsFirstToggle = 1004,  // + country
};

// The music the report asks for (track 9 victory, 10 defeat, 12 ending); null: silence.
// `fadeOut` lowers the music playing before the ending music starts.
struct QMRCResultsMusic {
    std::function<void(int track, bool loop)> play;
    std::function<void()> stop;
    std::function<void()> fadeOut;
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
    // The colour of the drawn page (640 x 520) at a point, as the window is shown it.
    COLORREF PagePixel(int x, int y) const { return screenDC_ ? GetPixel(screenDC_, x, y) : CLR_INVALID; }
    // Timer ids of the animated pages.
    enum Timer { RevealTimer = 1, CreditsTimer = 2, CampaignListTimer = 3, EvaluationTimer = 4 };
    int CreditsState() const { return creditsState_; }
    bool EvaluationAnimating() const { return evaluationStep_ != 0; }

    // The figures the evaluation rates, as the game left them.
    static QMRCEvaluationInput EvaluationInputOf(const QMRCGameState& state, const QMRCTurnState& turn, int country);

private:
    void EnterPage();
    void DrawTable();
    void DrawGraph(bool fromStart);
    void RevealStep();
    void DrawEvaluation();
    void DrawEvaluationBackground();
    void DrawEvaluationItem(int category, int item);  // items 0-2 the figures, 3 the rank icon
    void DrawEvaluationRank();
    void EvaluationStep();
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
    int creditsState_ = 0;  // 0 fading in, 1 the roll, 2 the end mark fading in, 3 done
    std::unique_ptr<swCBitmap> creditsBackground_;
    QMRCCrossFade fade_;
    // The evaluation builds up when entered going forward: a step and its tick counter.
    bool animateEvaluation_ = true;
    int evaluationStep_ = 0, evaluationCounter_ = 0;
    // The campaign's surviving troops (page 9), drawn a page at a time into a surface of two.
    std::vector<QMRCCampaignRow> campaignRows_;
    std::unique_ptr<swCBitmap> listSurface_;
    // end_camptitle.bmp and end_campt.bmp: the list's title and its layers' headers.
    std::unique_ptr<swCBitmap> listTitle_, listHeaders_;
    int listFirst_ = -1, listCounter_ = 0;
    bool endingMusic_ = false;
};
