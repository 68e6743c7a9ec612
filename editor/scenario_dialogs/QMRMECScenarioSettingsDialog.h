// The scenario settings dialog: the briefing, operation order, condition and country
// texts and the ending, how each is shown, the two pictures, and previews of the briefing
// and the ending before anything is kept.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "framework/swDialog.h"
#include "gamedata/ScenarioFileFormat.h"

class QMRMECImageButton;
class QMRMECDocument;

class QMRMECScenarioSettingsDialog : public swCDialog {
public:
    static constexpr int kTemplate = 153;
    enum Control {
        OkButton = 1000, CancelButton = 1001, BriefingGroup = 1002, HeadlineEdit = 1004, SubheadEdit = 1006,
        BriefingEdit = 1008, OrderGroup = 1009, OrderNameEdit = 1011, OrderEdit = 1013, ConditionGroup = 1014,
        ConditionsEdit = 1016, ParticipantsEdit = 1018, BriefingPicture = 1019, EndingPicture = 1020,
        EndingGroup = 1021, EndingHeadlineEdit = 1023, EndingEdit = 1025, EndingShown = 1026, BriefingShown = 1027,
        BriefingPages = 1028, BriefingScroll = 1029, OrderShown = 1030, OrderPages = 1031, OrderScroll = 1032,
        BriefingPreview = 1033, EndingPreview = 1034,
    };
    // The edit of each text, in the order of the header's fields.
    static const int kTextEdits[9];
    // The prompt under which a test answers the picture file dialog.
    static constexpr int kPicturePrompt = 0x7301;

    QMRMECScenarioSettingsDialog(swCWindow* owner, QMRMECDocument& doc);
    ~QMRMECScenarioSettingsDialog() override;

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int ExchangeData(int direction) override;

    // Set by the picture buttons; tests set them as a chosen file would.
    std::string briefingPicturePath, endingPicturePath;

private:
    bool CheckAndStore(bool pictures);
    void Enable();
    void ChoosePicture(int button);
    void Preview(bool ending);
    void Cancel();

    QMRMECDocument& doc_;
    ScenarioHeader saved_ = {};
    QMRMECImageButton* pictureButtons_[2] = {};  // briefing, ending; owned by their windows
};

bool RunScenarioSettingsDialog(swCWindow* owner, QMRMECDocument& doc);
// The briefing or the ending of the document as a player will see them.
void PreviewScenarioPages(swCWindow* owner, QMRMECDocument& doc, bool ending, const char* pictureFile = nullptr);
