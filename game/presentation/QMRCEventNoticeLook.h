// What a building notice shows, worked out from the game's tables apart from the drawing:
// which picture and cell, which gauge bar, and the gauge's start and end values with the
// value that fills the whole gauge.
#pragma once

class QMRCGameState;

// The notice families, by the history kind the rules report.
enum QMRCNoticeFamily { NoticeOccupation, NoticeDestruction, NoticeRepair, NoticeReinforcement };

struct QMRCNoticeLook {
    QMRCNoticeFamily family = NoticeDestruction;
    const char* file = "destruction.bmp";
    int cell = 3;         // cell of 224 x 168 down the picture
    int gaugeRow = 0;     // 0 no owner, 1 to 8 the countries
    int start = 0;        // gauge values: start, end, and the value of a full gauge
    int final = 0;
    int full = 100;
    bool pillboxLike = false;  // a pillbox or temporary bridge (no building record)

    bool Animates() const { return start != final; }
    // The gauge bar's width in pixels (0 to 128) for a value.
    int BarWidth(int value) const;
};

// The notice for a building event of the rules: the history kind (occupation, destruction,
// repair, reinforcement), the land type the rules name, the values after and before
// (capture durability for an occupation, durability otherwise), the building's owner byte
// before the event (side + 1, 0 none; a pillbox or bridge has none) and the country acting.
// False when the history kind has no notice.
bool DescribeBuildingNotice(const QMRCGameState& state, int historyKind, int landType, int after, int before,
                            int ownerBefore, int actingCountry, QMRCNoticeLook& look);

// The gauge's run from its start to its end value, one step at a time.
class QMRCGaugeRun {
public:
    QMRCGaugeRun(int start, int final) : start_(start), final_(final), shown_(start) {}
    // One step toward the end; true once the end is shown.
    bool Step();
    void Jump() { shown_ = final_; }
    bool Done() const { return shown_ == final_; }
    int Shown() const { return shown_; }

private:
    int start_, final_, shown_, steps_ = 0;
};
