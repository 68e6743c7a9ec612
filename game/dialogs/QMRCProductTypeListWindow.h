// The user production types: the list window of the hundred user slots (edit, delete,
// copy and weapon-list export; or import into a slot; or export of a slot) and the small
// dialog that picks the type to copy into an empty slot.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "framework/swBitmap.h"
#include "framework/swDialog.h"
#include "game/dialogs/QMRCProductTypeSummary.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "resources/resource.h"

class QMRCGameState;

enum class ProductTypeListMode { Edit = 0, Read = 1, Write = 2 };

// Prompts under which the file dialogs of the list window are answered in tests.
enum QMRCProductTypeFilePrompt {
    ImportTypeFilePrompt = 0x7120,
    ExportTypeFilePrompt = 0x7121,
    WeaponListFilePrompt = 0x7122,
};

// Stores `record` in user slot `slot` and writes productutype.dat; when the file cannot be
// written the slot gets its old record back and the failure is shown with the file's name.
bool CommitUserProductType(QMRCGameState& state, int slot, const ProductionTypeRecord& record, HWND owner);

class QMRCProductTypeListWindow : public swCDialog {
public:
    static constexpr int kTemplate = IDD_PRODUCT_TYPE_LIST;
    enum Control {
        CloseButton = 1000, ActButton = 1001, SlotList = 1002, DeleteButton = 1010, CopyButton = 1026,
        WeaponListButton = 1027,
    };
    static constexpr int kWidth = 500, kHeight = 480;
    static constexpr int kSlots = UserProductionTypeCount;

    QMRCProductTypeListWindow(swCWindow* parent, QMRCGameState& state, ProductTypeListMode mode);
    ~QMRCProductTypeListWindow() override;

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnInitDialog() override;

    int Selected() const { return selected_; }
    ProductTypeListMode Mode() const { return mode_; }
    const ProductTypeSummaryRecord& Summary(int slot) const { return summaries_[slot]; }
    // The text of a row's columns as drawn: name, count, six layers, price.
    static void FormatRow(const ProductTypeSummaryRecord& row, std::string columns[9]);

private:
    const ProductionTypeRecord& SlotType(int slot) const;
    bool SlotUsed(int slot) const;
    void UpdateSummary(int slot);
    void UpdateButtons();
    void RedrawSlot(int slot);
    void DrawRow(const DRAWITEMSTRUCT& item);

    void ActOnSlot();
    void EditType();
    void DeleteType();
    void CopyType();
    void ImportType();
    void ExportType();
    void ExportWeaponList();
    // The save dialog's overwrite question; true when the file may be written.
    bool MayOverwrite(const std::string& path);
    void RememberFolder(const std::string& path);  // the chosen file's folder, as "UserProductPath"

    QMRCGameState& state_;
    QMRCModalInputGuard modal_{state_};  // the map behind takes no input, not even the arrow keys
    ProductTypeListMode mode_;
    std::unique_ptr<swCBitmap> background_, strip_;
    ProductTypeSummaryRecord summaries_[kSlots] = {};
    int selected_ = 0;
};

// Picks a named production type (built-in ones first, then the user slots).
class ProductTypeCopyDialog : public swCDialog {
public:
    static constexpr int kTemplate = IDD_PRODUCT_TYPE_COPY;
    enum Control { Prompt = 1004, TypeList = 1028, OkButton = 1018, CancelButton = 1019 };
    static constexpr int kWidth = 268, kHeight = 246;

    ProductTypeCopyDialog(swCWindow* parent, QMRCGameState& state);

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnInitDialog() override;

    int Chosen() const { return chosen_; }  // the production-type index

private:
    void Close(int result);
    QMRCGameState& state_;
    QMRCModalInputGuard modal_{state_};  // the map behind takes no input, not even the arrow keys
    int chosen_ = 0;
};
