#include "thread_fixture.h"

#include <gtest/gtest.h>

#include "framework/swThread.h"
#include "game/rules/turn/QMRCPhaseWaits.h"
#include "game/rules/turn/QMRCPhaseWindows.h"

FakeThreadHost::FakeThreadHost() {
    gameCountry = NoCurrentCountry;
    for (QMRCHandshake* wait : {&phaseEnd, &turnEnd, &deploy}) wait->event = new swCEvent(false);
}

FakeThreadHost::~FakeThreadHost() {
    for (QMRCHandshake* wait : {&phaseEnd, &turnEnd, &deploy}) delete wait->event;
}

void FakeThreadHost::AddCountry(int c, int player, int funds) {
    countries[c].player = static_cast<uint8_t>(player);
    countries[c].inGame = 1;
    countries[c].funds = funds;
    countries[c].fundsLimit = 1000000;
    countries[c].priceFactor = 100;
}

int FakeThreadHost::AddTroop(int side, int column, int row) {
    TroopRecord t = {};
    t.SetState(TroopRecord::kOnMap);
    t.column = static_cast<uint8_t>(column);
    t.row = static_cast<uint8_t>(row);
    t.members[0] = 10;
    return troops->AddTroop(side, t);
}

std::vector<std::string> FakeThreadHost::Log() {
    std::lock_guard<std::mutex> lock(mutex_);
    return log_;
}

void FakeThreadHost::Note(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    log_.push_back(line);
}

int FakeThreadHost::DrawRandom(int, int) {
    return nextDraw_ < draws.size() ? draws[nextDraw_++] : 0;
}

bool FakeThreadHost::LoadNextCampaignMap(int index) {
    Note("load " + std::to_string(index));
    if (!nextMapLoads) return false;
    turn.turn = 0;
    turn.gameOver = 0;
    turn.campaignMap = index + 1;
    campaignLinkKind = 0;  // the next map ends the campaign
    return true;
}

void FakeThreadHost::BeginCampaignDeploy() {
    Note("deploy");
    PostMessageA(deployAnswerWindow, MainOpenDeployment, 0, 0);
}

void FakeThreadHost::GetCampaignLink(int outcome, int& kind, int& target) {
    Note("link " + std::to_string(outcome));
    kind = campaignLinkKind;
    target = campaignLinkTarget;
}

// ---- Responder ------------------------------------------------------------------------

namespace {
const char* kResponderClass = "HexfrontThreadResponder";
}

Responder::Responder(QMRCGameWindows& windows) : windows_(windows) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = &Responder::Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kResponderClass;
    RegisterClassA(&wc);  // fails harmlessly when already registered
    main = CreateWindowExA(0, kResponderClass, "main", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                           nullptr, wc.hInstance, this);
    map = CreateWindowExA(0, kResponderClass, "map", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                          nullptr, wc.hInstance, this);
    windows_.mainWindow = main;
    windows_.mapWindow = map;
}

Responder::~Responder() {
    windows_.mainWindow = windows_.mapWindow = nullptr;
    DestroyWindow(main);
    DestroyWindow(map);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {}
}

int Responder::CountMain(UINT message) const {
    int n = 0;
    for (UINT m : mainRequests) n += m == message;
    return n;
}

int Responder::CountMap(UINT message) const {
    int n = 0;
    for (UINT m : mapRequests) n += m == message;
    return n;
}

void Responder::PumpOnce() {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (userEndsPhases && host && host->WaitingFlag()) {
        if (beforeUserEndsPhase) beforeUserEndsPhase();
        if (host->Turn().phase == PhaseAction)
            SignalUser(host->PhaseEndWait(), host->WaitingFlag(), 1);
        else
            SignalUser(host->TurnEndWait(), host->WaitingFlag(), 1);
    }
}

LRESULT CALLBACK Responder::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    auto* self = reinterpret_cast<Responder*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self && message >= WM_USER) return self->Answer(hwnd, message, wParam, lParam);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT Responder::Answer(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == map) {
        mapRequests.push_back(message);
        if (silentMap.count(message)) return 0;
        if (message == MapReset) windows_.SetMapReset();
        if (message == MapCentreHex || message == MapShowHex) windows_.AckMapViewRequest();
        if (message == MapRefresh && wParam == kMapRefreshAcknowledged) windows_.AckMapViewRequest();
        return 0;
    }
    mainRequests.push_back(message);
    if (silentMain.count(message)) return 0;
    switch (message) {
    case MainIncomeWindow:
    case MainGameEnd:
        windows_.SetPendingUi();
        break;
    case MainPhaseAnnouncement:
        windows_.phaseAnnouncement.Answer();
        break;
    case MainProductionQuestion:
        if (auto question = windows_.productionQuestion.Take()) *question = productionAnswer;
        break;
    case MainFillWindow:
        if (auto request = windows_.fillRequest.Take()) {
            request->doRepair = fillRepairs;
            request->doReplenish = 0;
        }
        break;
    case MainSupplyWindow:
        if (auto request = windows_.supplyRequest.Take()) request->fuel.chosen = false;  // the user declines the fuel
        break;
    case MainOpenDeployment:
        if (onOpenDeployment) onOpenDeployment();
        if (host) host->DeployWait().Release(deployAnswer);
        break;
    default:
        break;
    }
    return 0;
}

// ---- ThreadRun ------------------------------------------------------------------------

ThreadRun::ThreadRun(FakeThreadHost& host, Responder& responder, QMRCGameWindows& windows)
    : thread(new QMRCGameThread(host)), responder_(responder) {
    host.attached = &windows;
    responder.host = &host;
    host.deployAnswerWindow = responder.main;
    thread->Start();
}

ThreadRun::~ThreadRun() {
    if (!StopAndJoin()) {
        ADD_FAILURE() << "the game thread did not end";
        thread->Abandon();  // never free what a running thread still uses
        return;
    }
    delete thread;
}

bool ThreadRun::RunToEnd(DWORD limitMs) {
    if (!responder_.PumpUntil([this] { return thread->finished.load(); }, limitMs)) return false;
    responder_.PumpOnce();  // what the thread posted last
    return true;
}

bool ThreadRun::StopAndJoin(DWORD limitMs) {
    thread->RequestStop();
    if (!responder_.PumpUntil([this] { return thread->finished.load(); }, limitMs)) return false;
    return WaitForSingleObject(thread->threadHandle, limitMs) == WAIT_OBJECT_0;
}
