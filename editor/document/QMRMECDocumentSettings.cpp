// The editor's settings: what the document reads when it is made and writes when the
// editor ends, and the view settings file of the program's folder.
#include <cstring>

#include "editor/document/QMRMECDocument.h"
#include "framework/swApplication.h"
#include "framework/swFont.h"
#include "framework/swSettings.h"
#include "gamedata/QMRCGameState.h"

namespace {
// Only an exact 1 asks for the unit pictures; any other value gives the weapon-type symbols.
uint8_t UnitIconSetting() { return swCSettings("ShowUnitIcon").ReadInt(1) == 1 ? 1 : 0; }
}  // namespace

void QMRMECDocument::ReadSettings() {
    troopListOption = swCSettings("TroopListOption").ReadInt(-1);
    showUnitIcon = UnitIconSetting();
    master_.options.landListOption = swCSettings("LandListOption").ReadInt(-1);
}

void QMRMECDocument::WriteSettings() const {
    swCSettings("TroopListOption").WriteInt(troopListOption);
    swCSettings("ShowUnitIcon").WriteBool(showUnitIcon == 1);
    swCSettings("LandListOption").WriteInt(master_.options.landListOption);
    // A mode switch ends the editor to start it again in the other mode.
    const bool simple = master_.IsSimpleMode() != QMRCGameState::IsRestartRequested();
    swCSettings("SimpleMode").WriteInt(simple ? 1 : 0);
}

bool QMRMECDocument::ReadViewSettingsFrom(const char* path) {
    char value[32] = {};
    GetPrivateProfileStringA("Environment", "HEL", "1", value, sizeof value, path);
    return value[0] == '1';
}

bool QMRMECDocument::ReadViewSettings() {
    char folder[MAX_PATH + 32] = {};
    theApp.GetModuleFolder(folder);
    std::string path = folder;
    path += "quillmoor2.ini";
    return ReadViewSettingsFrom(path.c_str());
}

void QMRMECDocument::CreateFonts() {
    static const struct {
        int height, weight;
    } kFonts[kFontCount] = {{22, 400}, {18, 400}, {16, 400}, {16, 700}, {14, 400}, {14, 700}, {12, 400}, {10, 400}};
    for (int i = 0; i < kFontCount; ++i) {
        swCFont font;
        fonts_[i] = font.Create(kFonts[i].height, kFonts[i].weight, "ＭＳ ゴシック");
    }
}

void QMRMECDocument::DeleteFonts() {
    for (HFONT& font : fonts_) {
        if (font) DeleteObject(font);
        font = nullptr;
    }
}

HFONT QMRMECDocument::GetZoomFont() const { return fonts_[zoom == 2 ? 0 : 4]; }

int QMRMECDocument::GetUnitIconHeight() const { return zoom == 2 ? 22 : 14; }
