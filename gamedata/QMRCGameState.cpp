#include "gamedata/QMRCGameState.h"

#include <cstring>

#include "framework/swError.h"
#include "framework/swFont.h"
#include "framework/swPrompt.h"
#include "framework/swColorSwatchButton.h"
#include "framework/swSettings.h"
#include "framework/swStripButton.h"
#include "framework/swThread.h"
#include "gamedata/QMRCCustomColorTable.h"
#include "gamedata/QMRCDataFiles.h"

namespace {

// How long the closing document waits for a game thread that is still running.
const DWORD kThreadStopWaitMs = 5000;

const char* const PhaseKeys[] = {"FaseStart",  "FaseMissile", "FaseIncome", "FaseSupply",
                                 "FaseFill",   "FaseAction",  "FaseProduct"};

// Strip buttons find their pictures in the bitmap folder of the data folder.
void StripButtonPath(std::string& path, const char* fileName) {
    QMRCGameState::MakeDataPath(path, fileName, DataKindBitmap);
}

// Colour samples show a hex of the current game's map.
void PaintHexOfCurrentGame(HDC dc, int x, int y, int column, int row) {
    if (QMRCGameState* game = QMRCGameState::Current()) game->DrawHex32(dc, x, y, column, row);
}

unsigned char* NewZeroed(size_t bytes) {
    unsigned char* block = new unsigned char[bytes];
    std::memset(block, 0, bytes);
    return block;
}
}  // namespace

bool QMRCGameState::restartRequested_ = false;

void QMRCHandshake::Release(int value) {
    answer = value;
    if (event) SetEvent(event->handle);
}

void QMRCPauseHandshake::Clear() {
    answer = kNoAnswer;
    if (event) ResetEvent(event->handle);
}

QMRCGameState::QMRCGameState() = default;

QMRCGameState* QMRCGameState::Current() {
    return dynamic_cast<QMRCGameState*>(theApp.document);
}

void QMRCGameState::AskStartModeWhenUnset() {
    if (swCSettings("SimpleMode").ReadInt(2) != 2) return;
    int mode = AskStartMode();
    // The dialog stores the choice itself; a question ended without a choice stores none.
    if (mode >= 0) swCSettings("SimpleMode").WriteBool(mode == 1);
}

void QMRCGameState::Initialize() {
    AskStartModeWhenUnset();
    simpleMode = swCSettings("SimpleMode").ReadBool(false) ? 1 : 0;
    restartRequested_ = false;
    for (auto& bitmap : sharedBitmaps) bitmap.reset();

    AllocateTables();
    CreateFonts();
    swSetStripPathMaker(&StripButtonPath);
    swSetHexPicturePainter(&PaintHexOfCurrentGame);

    LoadLandData();
    LoadArmamentData(false);
    LoadWeaponData(false);
    LoadProductionTypes();
    LoadUserProductionTypes();
    LoadRuleFiles();
    LoadAnthemList();

    customColors = new QMRCCustomColorTable();
    customColors->Load(GetDataFolder().c_str());
    LoadSharedBitmaps();
    clashreelUnits.reset(new QMRCClashreelUnitTable());  // filled after the screen checks

    options.Read(GetDataFolder(), simpleMode != 0);
    optionsLoaded_ = true;

    static const char* const saveFolders[] = {"save", "save\\autosave", "save\\autosave\\turn"};
    for (const char* folder : saveFolders) {
        std::string path;
        MakeDataPath(path, folder, DataKindRoot);
        EnsureFolder(path.c_str());
    }
}

void QMRCGameState::AllocateTables() {
    if (campaignPool) return;  // allocated once
    activeRules = RuleRecord{};
    turn = 0;
    phase = 0;
    currentSide = 0;
    campaignPool = NewZeroed(size_t(TroopSlotCount) * sizeof(TroopRecord));
    campaignPoolCount = 0;
    weaponMap = reinterpret_cast<uint16_t*>(NewZeroed(size_t(WeaponIdCount) * 2));
    armamentMap = reinterpret_cast<uint16_t*>(NewZeroed(size_t(ArmamentIdCount) * 2));
    QMRCHandshake* waits[] = {&phaseEnd, &turnEnd, &pause, &campaignDeploy};
    for (QMRCHandshake* wait : waits)
        if (!wait->event) wait->event = new swCEvent(false);
    gameRunning = waitingForUser = pauseRequested = false;
    mapClickBusy = mapDragBusy = attackRunning = false;
}

void QMRCGameState::CreateFonts() {
    static const struct { int height, weight; } specs[FontCount] = {
        {22, 400}, {18, 400}, {16, 400}, {16, 700}, {14, 400},
        {14, 700}, {12, 400}, {12, 700}, {10, 400},
    };
    for (int i = 0; i < FontCount; ++i) {
        swCFont font;
        fonts[i] = font.Create(specs[i].height, specs[i].weight, "ＭＳ ゴシック");
    }
}

void QMRCGameState::FreeTables() {
    delete[] campaignPool;
    delete[] reinterpret_cast<unsigned char*>(weaponMap);
    delete[] reinterpret_cast<unsigned char*>(armamentMap);
    campaignPool = nullptr;
    weaponMap = armamentMap = nullptr;
}

QMRCGameState::~QMRCGameState() {
    delete customColors;
    customColors = nullptr;
    // A thread still running may be waiting on the events: it is stopped (or, when it does
    // not stop in time, handed its own object) before they go.
    if (gameThread) {
        gameThread->Stop(kThreadStopWaitMs);
        gameThread->Abandon();
        gameThread = nullptr;
    }
    QMRCHandshake* waits[] = {&phaseEnd, &turnEnd, &pause, &campaignDeploy};
    for (QMRCHandshake* wait : waits) {
        delete wait->event;
        wait->event = nullptr;
    }
    FreeTables();
    // A start-up that ended before the options were read must not overwrite them.
    if (optionsLoaded_) {
        options.Write();
        if (restartRequested_) swCSettings("SimpleMode").WriteBool(simpleMode == 0);
    }
    for (HFONT& font : fonts) {
        if (font) DeleteObject(font);
        font = nullptr;
    }
    if (theApp.document == this) theApp.document = nullptr;
}

// Paths and options ----------------------------------------------------------------------

void QMRCGameState::MakeDataPath(std::string& output, const char* fileName, int kind) {
    static const char* const folders[] = {"",     "",    "bmp\\",   "unit\\", "wave\\",
                                          "map\\", "cr\\", "munit\\", "bgm\\",  "rule\\"};
    output = GetDataFolder();
    if (kind >= 0 && kind < static_cast<int>(sizeof folders / sizeof folders[0]))
        output += folders[kind];
    output += fileName;
}

bool QMRCGameState::ReadEnvironmentSetting(int phase) const {
    if (phase < 0 || phase > 6) return false;
    return swCSettings(PhaseKeys[phase]).ReadBool(true);
}

void QMRCGameState::RequestModeSwitchRestart() { restartRequested_ = true; }

bool QMRCGameState::IsRestartRequested() { return restartRequested_; }

const char* QMRCGameState::GetAttitudeName(int attitude) {
    static const char* const names[] = {"侵攻重視", "防御重視", "攻防均衡"};
    return attitude >= 0 && attitude < 3 ? names[attitude] : "";
}

// Turn state and handshake ---------------------------------------------------------------

bool QMRCGameState::IsNight() const {
    if (GetRuleOption(RuleSwitchId::DayNight) == 0) return false;
    int period = dayNightPeriod ? dayNightPeriod : 1;
    int t = turn > 0 ? turn.load() : 1;
    int d = startsAtNight ? (t - 1 + period) / period : (t - 1) / period;
    return d % 2 == 1;
}

bool QMRCGameState::ResetHandshake() {
    if (gameThread) gameThread->stopRequested = true;
    phaseEnd.Release(0);
    turnEnd.Release(0);
    pause.Release(1);
    campaignDeploy.Release(0);
    gameRunning = waitingForUser = pauseRequested = false;
    return IsGameThreadDone();
}

bool QMRCGameState::IsGameThreadDone() const { return !gameThread || gameThread->finished; }

bool QMRCGameState::CanUserAct() const {
    if (!gameRunning) return true;
    if (waitingForUser) return !mapClickBusy && !mapDragBusy;
    return pauseRequested;
}

bool QMRCGameState::CanUserActNow() const {
    if (!gameRunning) return false;
    return CanUserAct() && !attackRunning;
}

void QMRCGameState::RequestPause() {
    // A new request voids an answer the thread never took; a request already raised keeps
    // whatever it was answered with.
    if (!pauseRequested) pause.Clear();
    pauseRequested = true;
}

bool QMRCGameState::IsPauseRequested() const { return gameRunning && pauseRequested; }

void QMRCGameState::ReleasePause(int answer) {
    // The answer stands before the request goes: the thread, which looks at the request
    // first and then at the answer, sees at least one of them.
    pause.Release(answer);
    pauseRequested = false;
}

bool QMRCGameState::IsPauseOutstanding() const { return pauseRequested || pause.Answered(); }

void QMRCGameState::ForgetPause() {
    pauseRequested = false;
    pause.Clear();
}

void QMRCGameState::LoadSharedBitmaps() {
    static const struct {
        SharedBitmap slot;
        const char* file;
    } files[] = {
        {Land32Base, "land32_base.bmp"}, {Land16Base, "land16_base.bmp"},
        {CategoryIcons, "category.bmp"},  {Overview1, "hq1.bmp"},
        {Overview2, "hq2.bmp"},           {OverviewColours1, "hqc1.bmp"},
        {OverviewColours2, "hqc2.bmp"},   {Civilians32, "minkan32.bmp"},
        {ExperienceNumbers, "exnum.bmp"}, {PanelButtons, "panel_btn.bmp"},
        {InfoButtons, "info_btn.bmp"},
    };
    for (const auto& f : files) {
        std::string path;
        MakeDataPath(path, f.file, DataKindBitmap);
        std::unique_ptr<swCBitmap> bitmap(new swCBitmap());
        bitmap->LoadFile(path.c_str(), 0);  // a missing or damaged picture ends start-up
        sharedBitmaps[f.slot] = std::move(bitmap);
        if (f.slot == Land16Base) Build16pxTiles();
        if (f.slot == OverviewColours2) LoadUnitStrip();
    }
}
