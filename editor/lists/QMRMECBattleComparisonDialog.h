// The battle comparison ("戦闘比較"): two weapon types, each on a terrain of its own and
// firing with a chosen armament slot, with the figures of an attack each way and the
// machines each side would lose. Nothing in the document changes.
#pragma once
#include <windows.h>

#include "editor/lists/QMRMECAttackPreview.h"
#include "framework/swDialog.h"

class QMRMECDocument;

class QMRMECBattleComparisonDialog : public swCDialog {
public:
    static constexpr int kTemplate = 181;
    enum Control {
        CloseButton = 1000, SlotFirstA = 1002, SlotFirstB = 1007, WeaponDropA = 1012, WeaponDropB = 1013,
        WeaponList = 1014, TerrainDropA = 1015, TerrainDropB = 1016, TerrainList = 1017,
    };
    static const int kPanelWidth = 600, kPanelHeight = 368, kClientHeight = 400;

    QMRMECBattleComparisonDialog(HWND owner, QMRMECDocument& doc);
    ~QMRMECBattleComparisonDialog() override;
    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    // What the dialog shows (side 0 is A on the left, 1 is B).
    int WeaponId(int side) const { return weaponId_[side]; }
    int Slot(int side) const { return slot_[side]; }
    int Terrain(int side) const { return terrain_[side]; }
    void ChooseWeapon(int side, int weaponId);
    void ChooseSlot(int side, int slot);
    void ChooseTerrain(int side, int land);
    AttackPreviewRecord Preview(int side) const;
    // The strength left to each machine of the side after the other side's attack.
    std::vector<int> Losses(int side) const;

private:
    void LoadSide(int side);
    void ApplySlotButtons(int side);
    void Compose();
    void DrawValues(HDC dc, int side);
    void DrawLosses(HDC dc, int side);
    void OpenList(int id, int side);
    void CloseList();

    QMRMECDocument& doc_;
    HWND owner_;
    int weaponId_[2] = {};
    int slot_[2] = {-1, -1};
    int terrain_[2] = {1, 1};
    TroopWeapon weapon_[2];
    AttackPreviewSide side_[2];
    HBITMAP panel_ = nullptr;
    HBITMAP clean_ = nullptr;
    HWND list_ = nullptr;
    int listSide_ = -1;
    int listDrop_ = 0;
};

// The lowest weapon id below 5000 that names a weapon when `id` does not.
int ValidComparisonWeapon(const QMRMECDocument& doc, int id);
void RunBattleComparisonDialog(HWND owner, QMRMECDocument& doc);
