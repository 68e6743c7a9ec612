#include "gamedata/QMRCGameState.h"

#include <cstring>

#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "framework/swSettings.h"
#include "framework/swThread.h"
#include "gamedata/QMRCCustomColorTable.h"
#include "gamedata/QMRCDataFiles.h"

namespace {

// How long the closing document waits for a game thread that is still running.
const DWORD kThreadStopWaitMs = 5000;

const char* const PhaseKeys[] = {"FaseStart",  "FaseMissile", "FaseIncome", "FaseSupply",
                                 "FaseFill",   "FaseAction",  "FaseProduct"};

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

    AllocateTables();

    LoadLandData();
    LoadArmamentData(false);
    LoadWeaponData(false);
    LoadProductionTypes();
    LoadUserProductionTypes();
    LoadRuleFiles();
    LoadAnthemList();

    customColors = new QMRCCustomColorTable();
    customColors->Load(GetDataFolder().c_str());
    clashreelUnits.reset(new QMRCClashreelUnitTable());  // filled after the screen checks

    options.Read(GetDataFolder(), simpleMode != 0);
    optionsLoaded_ = true;

    static const char* const saveFolders[] = {"save", "save\\autosave", "save\\autosave\\turn"};
    for (const char* folder : saveFolders) {
        std::string path;
        MakeDataPath(path, folder, DataKindRoot);
        EnsureFolder(path.c_str());
    }
    LoadBgmList();  // a country's music (anthem number 50 and up) is an entry of this list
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
