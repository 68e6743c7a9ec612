#include "editor/scenario_dialogs/QMRMECScenarioSettingsDialog.h"

#include <cstring>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECCellPreview.h"
#include "editor/scenario_dialogs/QMRMECScenarioTexts.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "framework/swSettings.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/presentation/QMRCBriefingDialog.h"
#include "game/presentation/QMRCGameEndNewsDialog.h"
#include "game/uikit/QMRCFileDialog.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
using D = QMRMECScenarioSettingsDialog;
const int kWidth = 590, kHeight = 654;
const int kPictureWidth = 216, kPictureHeight = 160;
const DWORD kChild = WS_CHILD | WS_VISIBLE;

struct Item {
    int id;
    const char* kind;
    const char* text;
    DWORD style;
    int x, y, w, h;
};
const char* const kImageButton = "image button";  // a picture button, made in place in the tab order
const DWORD kLabel = SS_LEFT, kRight = SS_RIGHT;
const DWORD kLine = WS_TABSTOP | ES_AUTOHSCROLL;
const DWORD kBody = WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
const DWORD kCheck = WS_TABSTOP | BS_AUTOCHECKBOX;
const Item kItems[] = {
    {1002, "BUTTON", "ブリーフィング", BS_GROUPBOX, 8, 6, 354, 178},
    {D::BriefingShown, "BUTTON", "ブリーフィングを表示する", kCheck, 12, 23, 168, 16},
    {D::BriefingPages, "BUTTON", "ページ", WS_TABSTOP | BS_AUTORADIOBUTTON | WS_GROUP, 180, 23, 72, 16},
    {D::BriefingScroll, "BUTTON", "スクロール", BS_AUTORADIOBUTTON, 252, 23, 84, 16},
    {1003, "STATIC", "見出し：", kLabel, 12, 45, 60, 14},
    {D::HeadlineEdit, "EDIT", "", kLine, 76, 40, 168, 24},
    {1005, "STATIC", "小見出し：", kRight, 12, 73, 60, 14},
    {D::SubheadEdit, "EDIT", "", kLine, 76, 68, 280, 24},
    {1007, "STATIC", "本文：", kLabel, 12, 101, 60, 14},
    {D::BriefingEdit, "EDIT", "", kBody, 76, 96, 280, 80},
    {D::BriefingPicture, kImageButton, "", 0, 364, 18, kPictureWidth, kPictureHeight},
    {1009, "BUTTON", "作戦指令書", BS_GROUPBOX, 8, 187, 574, 134},
    {D::OrderShown, "BUTTON", "作戦指令書を表示する", kCheck, 12, 204, 168, 16},
    {D::OrderPages, "BUTTON", "ページ", WS_TABSTOP | BS_AUTORADIOBUTTON | WS_GROUP, 180, 204, 72, 16},
    {D::OrderScroll, "BUTTON", "スクロール", BS_AUTORADIOBUTTON, 252, 204, 84, 16},
    {1010, "STATIC", "作戦名：", kRight, 12, 226, 60, 14},
    {D::OrderNameEdit, "EDIT", "", kLine, 76, 221, 500, 24},
    {1012, "STATIC", "本文：", kLabel, 12, 253, 60, 14},
    {D::OrderEdit, "EDIT", "", kBody, 76, 248, 500, 66},
    {1014, "BUTTON", "勝利条件", BS_GROUPBOX, 8, 324, 574, 128},
    {1015, "STATIC", "勝敗条件：", kLabel, 12, 343, 60, 14},
    {D::ConditionsEdit, "EDIT", "", kBody, 76, 338, 500, 52},
    {1017, "STATIC", "参戦陣営：", kLabel, 12, 398, 60, 14},
    {D::ParticipantsEdit, "EDIT", "", kBody, 76, 393, 500, 52},
    {1021, "BUTTON", "エンディング", BS_GROUPBOX, 8, 455, 352, 148},
    {D::EndingShown, "BUTTON", "エンディングを表示する", kCheck, 12, 472, 156, 16},
    {1022, "STATIC", "見出し：", kLabel, 12, 492, 48, 14},
    {D::EndingHeadlineEdit, "EDIT", "", kLine, 64, 487, 290, 24},
    {1024, "STATIC", "本文：", kLabel, 12, 521, 48, 14},
    {D::EndingEdit, "EDIT", "", kBody, 64, 516, 290, 80},
    {D::EndingPicture, kImageButton, "", 0, 364, 454, kPictureWidth, kPictureHeight},
    {D::BriefingPreview, "BUTTON", "ブリーフィング", WS_TABSTOP, 142, 622, 104, 24},
    {D::EndingPreview, "BUTTON", "エンディング", WS_TABSTOP, 254, 622, 104, 24},
    {D::OkButton, "BUTTON", "OK", WS_TABSTOP, 366, 622, 104, 24},
    {D::CancelButton, "BUTTON", "ｷｬﾝｾﾙ", WS_TABSTOP, 478, 622, 104, 24},
};

std::string EditText(HWND dialog, int id) {
    HWND edit = GetDlgItem(dialog, id);
    const int length = GetWindowTextLengthA(edit);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(edit, &text[0], length + 1);
    text.resize(strnlen(text.c_str(), text.size()));
    return text;
}

std::vector<uint8_t> ReadPictureFile(const std::string& path) {
    std::vector<uint8_t> image;
    if (path.empty() || !TryReadWholeFile(path.c_str(), image)) image.clear();
    return image;
}

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    const size_t cut = folder.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : folder.substr(0, cut + 1);
}
}  // namespace

const int QMRMECScenarioSettingsDialog::kTextEdits[9] = {
    HeadlineEdit, SubheadEdit, BriefingEdit, OrderNameEdit, OrderEdit, ConditionsEdit, ParticipantsEdit,
    EndingHeadlineEdit, EndingEdit,
};

QMRMECScenarioSettingsDialog::QMRMECScenarioSettingsDialog(swCWindow* owner, QMRMECDocument& doc)
    : swCDialog(kTemplate, owner), doc_(doc) {}

QMRMECScenarioSettingsDialog::~QMRMECScenarioSettingsDialog() = default;

int QMRMECScenarioSettingsDialog::OnInitDialog() {
    PlaceDialog(hwnd, kWidth, kHeight, CentreOver(parent ? parent->hwnd : nullptr, hwnd, kWidth, kHeight));
    for (const Item& item : kItems) {
        if (item.kind == kImageButton) {
            const std::vector<uint8_t>& image = doc_.pictures[item.id == BriefingPicture ? 0 : 1];
            auto* button = new QMRMECImageButton(this, item.id);  // goes with its window
            button->Create(item.x, item.y, image.empty() ? nullptr : image.data(), image.size(), 0);
            pictureButtons_[item.id == BriefingPicture ? 0 : 1] = button;
            continue;
        }
        const bool edit = std::strcmp(item.kind, "EDIT") == 0;
        const bool bottom = item.y >= 600 && item.id != EndingEdit;
        AddControl(hwnd, item.kind, item.text, kChild | item.style, edit ? WS_EX_CLIENTEDGE : 0, item.id, item.x, item.y,
                   item.w, item.h, edit || bottom ? 14 : 12);
    }
    for (int i = 0; i < kScenarioTextCount; ++i)
        SendDlgItemMessageA(hwnd, kTextEdits[i], EM_LIMITTEXT, kScenarioTextFields[i].editLimit, 0);
    return 1;
}

int QMRMECScenarioSettingsDialog::ExchangeData(int direction) {
    if (direction != 0) return 1;
    saved_ = doc_.scenarioHeader;
    const ScenarioHeader& h = saved_;
    SetChecked(hwnd, BriefingShown, h.briefingDisplay != 0);
    SetChecked(hwnd, h.briefingDisplay == 2 ? BriefingScroll : BriefingPages, true);
    SetChecked(hwnd, OrderShown, h.orderDisplay != 0);
    SetChecked(hwnd, h.orderDisplay == 2 ? OrderScroll : OrderPages, true);
    SetChecked(hwnd, EndingShown, h.endingShown == 1);
    for (int i = 0; i < kScenarioTextCount; ++i) SetDlgItemTextA(hwnd, kTextEdits[i], ShownScenarioText(h, i).c_str());
    Enable();
    return 1;
}

void QMRMECScenarioSettingsDialog::Enable() {
    const bool briefing = IsChecked(hwnd, BriefingShown);
    for (int id : {int(HeadlineEdit), int(SubheadEdit), int(BriefingEdit), int(BriefingPicture), int(BriefingPages), int(BriefingScroll)})
        EnableItem(hwnd, id, briefing);
    const bool order = IsChecked(hwnd, OrderShown);
    for (int id : {int(OrderNameEdit), int(OrderEdit), int(OrderPages), int(OrderScroll)}) EnableItem(hwnd, id, order);
    const bool ending = IsChecked(hwnd, EndingShown);
    for (int id : {int(EndingPicture), int(EndingHeadlineEdit), int(EndingEdit), int(EndingPreview)}) EnableItem(hwnd, id, ending);
}

bool QMRMECScenarioSettingsDialog::CheckAndStore(bool pictures) {
    std::string texts[kScenarioTextCount];
    for (int i = 0; i < kScenarioTextCount; ++i) texts[i] = EditText(hwnd, kTextEdits[i]);
    const std::vector<std::string> refusals = CheckScenarioTexts(texts);
    for (const std::string& text : refusals) swMessageBox(hwnd, text.c_str(), "警告", MB_OK | MB_ICONWARNING);
    if (!refusals.empty()) return false;
    ScenarioHeader& h = doc_.scenarioHeader;
    std::memset(&h, 0, sizeof h);
    StoreScenarioTexts(h, texts);
    h.briefingDisplay = !IsChecked(hwnd, BriefingShown) ? 0 : IsChecked(hwnd, BriefingPages) ? 1 : 2;
    h.orderDisplay = !IsChecked(hwnd, OrderShown) ? 0 : IsChecked(hwnd, OrderPages) ? 1 : 2;
    h.endingShown = IsChecked(hwnd, EndingShown) ? 1 : 0;
    if (pictures) {
        if (!briefingPicturePath.empty()) doc_.LoadBlobA(briefingPicturePath.c_str());
        if (!endingPicturePath.empty()) doc_.LoadBlobB(endingPicturePath.c_str());
    }
    return true;
}

void QMRMECScenarioSettingsDialog::ChoosePicture(int button) {
    const bool briefing = button == BriefingPicture;
    QMRCFileDialogRequest request;
    request.owner = hwnd;
    request.promptId = kPicturePrompt;
    request.title = briefing ? "ﾌﾞﾘｰﾌｨﾝｸﾞ画面ﾋﾞｯﾄﾏｯﾌﾟの設定" : "ｴﾝﾃﾞｨﾝｸﾞ画面ﾋﾞｯﾄﾏｯﾌﾟの設定";
    request.folder = ProgramFolder();
    swCSettings("BriefingBmpPath").ReadString(request.folder);
    request.filter = MakeFileFilter("ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ(*.bmp)", "*.bmp");
    request.defaultExtension = "bmp";
    request.flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    std::string path, folder;
    if (!RunFileDialog(request, path, &folder)) return;
    swCSettings("BriefingBmpPath").WriteString(folder.c_str());
    // A file that is no picture would be stored as one on OK: refused, the last choice kept.
    if (!pictureButtons_[briefing ? 0 : 1]->SetPicture(path.c_str())) {
        swMessageBox(hwnd, (path + "\nはビットマップとして読み込めません。").c_str(), "警告", MB_OK | MB_ICONWARNING);
        return;
    }
    (briefing ? briefingPicturePath : endingPicturePath) = path;
}

void QMRMECScenarioSettingsDialog::Preview(bool ending) {
    if (!CheckAndStore(false)) return;
    PreviewScenarioPages(this, doc_, ending, (ending ? endingPicturePath : briefingPicturePath).c_str());
}

namespace {
// The author's preview: silent, and the map's settings are the editor's own business.
class PreviewBriefingHost : public QMRCBriefingHost {
public:
    void PlayPageSound(int) override {}
    bool OffersMapSettings() const override { return false; }
    void RunMapSettings(swCWindow*) override {}
};
}  // namespace

void PreviewScenarioPages(swCWindow* owner, QMRMECDocument& doc, bool ending, const char* pictureFile) {
    // A picture chosen but not yet kept stands in for the scenario's own.
    std::vector<uint8_t> photo = doc.pictures[ending ? 1 : 0];
    if (pictureFile && *pictureFile) photo = ReadPictureFile(pictureFile);
    if (ending) {
        QMRCGameEndNewsDialog dialog(owner, doc.scenarioHeader, photo);
        dialog.KeepBackButton();
        dialog.ShowModal();
    } else {
        PreviewBriefingHost host;
        QMRCBriefingDialog dialog(owner, host, doc.scenarioHeader, photo, doc.mapHeader.difficulty, false, false);
        dialog.KeepBackButton();
        dialog.ShowModal();
    }
}

void QMRMECScenarioSettingsDialog::Cancel() {
    doc_.scenarioHeader = saved_;  // what a preview stored goes
    result = 0;
    EndModal();
}

int QMRMECScenarioSettingsDialog::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_MOVING: ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam)); return 0;
    case WM_CLOSE: Cancel(); return 1;
    default: return swCDialog::OnMessage(m);
    }
}

int QMRMECScenarioSettingsDialog::OnCommand(swCMessage& m, int id, int code) {
    switch (id) {
    case OkButton:
        if (CheckAndStore(true)) {
            doc_.MarkChanged();  // texts only: the last stroke stays undoable
            result = 1;
            EndModal();
        }
        return 1;
    case CancelButton: Cancel(); return 1;
    // Return does not store half-typed texts and Escape does not drop them: only the
    // buttons and the close box end the dialog.
    case IDOK: case IDCANCEL: return 1;
    case BriefingPicture: case EndingPicture: ChoosePicture(id); return 1;
    case BriefingShown: case OrderShown: case EndingShown: Enable(); return 1;
    case BriefingPreview: Preview(false); return 1;
    case EndingPreview: Preview(true); return 1;
    default: return swCDialog::OnCommand(m, id, code);
    }
}

bool RunScenarioSettingsDialog(swCWindow* owner, QMRMECDocument& doc) {
    QMRMECScenarioSettingsDialog dialog(owner, doc);
    dialog.ShowModal();
    return dialog.result == 1;
}
