#include "game/dialogs/QMRCProductTypeExchange.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "gamedata/ProductionTypeRecord.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

std::string FormatWeaponList(const QMRCGameState& state, int number) {
    std::string text;
    const ProductionTypeRecord* type = const_cast<QMRCGameState&>(state).GetProductionType(number);
    if (!type) return text;
    for (int id = 0; id < ProductionWeaponIdCount; ++id) {
        if (!type->Has(id)) continue;
        const WeaponRecord* weapon = state.FindWeapon(id);
        if (!weapon || weapon->available != 1) continue;
        if (weapon->transformTarget != 0 && weapon->transformTarget - 1 < id) continue;
        text += GetUnitClassName(weapon->unitClass);
        text += ',';
        text.append(weapon->name, strnlen(weapon->name, sizeof weapon->name));
        text += "\r\n";
    }
    return text;
}

bool WriteWeaponListFile(const QMRCGameState& state, int number, const char* path) {
    const std::string text = FormatWeaponList(state, number);
    try {
        WriteWholeFile(path, text.data(), text.size());
        return true;
    } catch (const swCError&) {  // the caller tells the user (the list window does)
        return false;
    }
}

ProductTypeImport ImportUserProductType(HWND owner, QMRCGameState& state, int slot, const char* path) {
    const ProductionTypeRecord* current = state.GetProductionType(FirstUserProductionType + slot);
    if (!current) return ProductTypeImport::NotExchangeFile;
    const ProductionTypeRecord before = *current;
    int result = 0;
    try {
        result = state.ImportProductionType(path, FirstUserProductionType + slot);
    } catch (const swCError&) {  // unreadable: treated as no exchange file
        result = 0;
    }
    if (result == 0) {
        swMessageBox(owner, "選択されたファイルはユーザ定義生産タイプデータではありません。", "警告", MB_OK);
        return ProductTypeImport::NotExchangeFile;
    }
    if (result < 0) return ProductTypeImport::UnknownWeapons;
    try {
        state.SaveUserProductionTypes();
    } catch (const swCError&) {
        state.SetUserProductionType(slot, before);
        std::string saved;
        QMRCGameState::MakeDataPath(saved, "productutype.dat", DataKindRoot);
        char text[MAX_PATH + 96];
        std::snprintf(text, sizeof text, "生産タイプファイル %s に書き込めませんでした。", saved.c_str());
        swMessageBox(owner, text, "エラー", MB_OK | MB_ICONERROR);
        return ProductTypeImport::NotSaved;
    }
    return ProductTypeImport::Stored;
}

bool ExportUserProductType(HWND, QMRCGameState& state, int slot, const char* path) {
    return state.ExportProductionType(path, FirstUserProductionType + slot);
}

std::string FolderOfPath(const std::string& path) {
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}
