// The target chooser: a borderless, menu-like modal popup at the mouse with one row per
// candidate (a troop, a missile building, a pillbox, a hex, or a prompt row that says what
// to pick). A carrier's row has a button that opens a second chooser with its cargo. A left
// click on an enabled row chooses it; a right click anywhere, or closing, chooses nothing.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/swControl.h"
#include "framework/swDialog.h"
#include "framework/swPopupRightClick.h"
#include "game/rules/commands/CommandTarget.h"

// Candidate entries: the kind in the low 16 bits, the value in the high 16 bits.
enum QMRCChooserEntryKind {
    kChooserCivilianSide = 8,         // kinds 0-8: a troop of that side, value its index
    kChooserMissileBuilding = 200,    // value: building number
    kChooserPillbox = 201,            // value: pillbox record number
    kChooserHex = 250,                // value: column low byte, row high byte
    kChooserPrompt = 0x8000,          // value: prompt number 0-3
};

inline uint32_t ChooserEntry(int kind, int value) {
    return static_cast<uint32_t>(kind & 0xFFFF) | static_cast<uint32_t>(value & 0xFFFF) << 16;
}
inline int ChooserKind(uint32_t entry) { return static_cast<int>(entry & 0xFFFF); }
inline int ChooserValue(uint32_t entry) { return static_cast<int>(entry >> 16); }
inline uint32_t ChooserEntry(TroopRef troop) { return ChooserEntry(troop.code, troop.index); }
// A troop's entry read back (a kind above 0x7FFF reads as a negative code).
inline TroopRef ChosenTroop(uint32_t entry) {
    return TroopRef{static_cast<int16_t>(entry & 0xFFFF), ChooserValue(entry)};
}

// The prompt row's text; "" for a number without one.
const char* GetChooserPromptText(int prompt);

// How a row looks.
struct QMRCChooserRowLook {
    std::string name;
    int number = -1;        // shown with "%2d" at the right; -1 none
    int iconColumn = -1;    // category picture cell (x / 16), -1 none
    int iconRow = 0;        // its row (y / 16)
    COLORREF colour = 0x02000000;
};

// What the chooser needs to know of the game.
class QMRCTargetChooserContext {
public:
    virtual ~QMRCTargetChooserContext() = default;
    virtual int CurrentSide() const = 0;
    virtual bool IsInMultiSelection(int side, int index) const = 0;
    // The user is setting an auto-move order (its troops or its route).
    virtual bool IsSettingAutoMove() const = 0;
    // The acting troop may board this troop directly; false for the acting troop itself.
    virtual bool CanActingTroopBoard(int side, int index) const = 0;
    // During the action phase, the current country's intact missile building with stock.
    virtual bool IsMissileBuildingReady(int building) const = 0;
    virtual bool CarriesTroops(int side, int index) const = 0;
    // The troops aboard as entries (side 8 for a civilian cargo).
    virtual std::vector<uint32_t> ListCargo(int side, int index) const = 0;
    virtual bool WideStatusColumn() const = 0;
    virtual QMRCChooserRowLook DescribeRow(uint32_t entry) const = 0;
    virtual HBITMAP CategoryPicture() const = 0;  // null when none
    virtual HFONT RowFont() const = 0;            // null: the system's
};

// One row of the chooser: an owner-drawn button naming a candidate or showing the prompt.
class QMRCPromptBar : public swCControl {
public:
    static const int kWidth = 260;
    static const int kHeight = 18;
    QMRCPromptBar(swCWindow* popup, int id, int x, int y, uint32_t entry, const QMRCTargetChooserContext& context);
    void DrawItem(DRAWITEMSTRUCT* item) override;

    uint32_t Entry() const { return entry_; }

private:
    uint32_t entry_;
    const QMRCTargetChooserContext& context_;
};

class QMRCTargetChooserPopup : public swCDialog {
public:
    enum { kTemplate = 150 };
    enum ControlId {
        kFirstRow = 1100,
        kSecondRow = 1201,
        kSeparator = 1302,
        kFirstStatus = 1303,
        kSecondStatus = 1404,
        kFocusSink = 1505,
    };
    enum { kCloseMessage = WM_USER + 105, kCascadeMessage = WM_USER + 102 };

    QMRCTargetChooserPopup(swCWindow* parent, const QMRCTargetChooserContext& context, int mode, int x, int y,
                           const std::vector<uint32_t>* first, const std::vector<uint32_t>* second);
    ~QMRCTargetChooserPopup() override;

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    // Valid when the run ended with result 1.
    uint32_t ChosenEntry() const { return chosen_; }

    static bool IsCandidateEnabled(const QMRCTargetChooserContext& context, int mode, int kind, int value);
    static bool HasCargoCascade(const QMRCTargetChooserContext& context, int mode, int kind, int value);
    int StatusWidth() const { return context_.WideStatusColumn() ? 67 : 25; }

private:
    void Choose(uint32_t entry);
    void OpenCargo(int statusId);
    void Hook();
    void Unhook();

    const QMRCTargetChooserContext& context_;
    const std::vector<uint32_t>* first_;
    const std::vector<uint32_t>* second_;
    int x_, y_;
    int mode_;
    uint32_t chosen_ = 0;
    swCPopupRightClick rightClick_{kCloseMessage};
};

// Runs the chooser at a screen point over one list; the chosen entry, or -1.
int64_t RunTargetChooser(swCWindow* parent, const QMRCTargetChooserContext& context, int mode, POINT at,
                         const std::vector<uint32_t>& candidates);
