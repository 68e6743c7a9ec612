// The editor's auto-move window ("オート移動"): begin choosing troops, start laying the
// route of the first, apply it or cancel, with the first troop's name and the number of
// troops chosen. It only asks the frame; the frame calls the document and refreshes it.
#pragma once
#include <memory>

#include "framework/swWindow.h"
#include "game/uikit/QMRCAutoMovePicture.h"

class QMRMECDocument;
class swCStripButton;

enum class QMRMECAutoMoveStep { BeginSelection, StartRoute, ApplyRoute, Cancel, Close };

// What the auto-move window asks of its frame; every answer must be given.
class QMRMECAutoMoveHost {
public:
    virtual ~QMRMECAutoMoveHost() = default;
    virtual HWND FrameWindow() const = 0;
    virtual void AutoMoveStep(QMRMECAutoMoveStep step) = 0;
};

class QMRMECAutoMoveWindow : public swCWindow {
public:
    static const char* const kClassName;
    enum : UINT { Refresh = 1129, TroopAdded = 1130 };
    enum Control { RouteButton = 1000, ApplyButton = 1001, SelectButton = 1002, CancelButton = 1003 };
    static const int kClientWidth = QMRCAutoMovePicture::kClientWidth, kClientHeight = QMRCAutoMovePicture::kClientHeight;

    QMRMECAutoMoveWindow(QMRMECAutoMoveHost& host, QMRMECDocument& doc);
    bool Create() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    void RefreshButtons();
    void DrawSelection();

private:
    swCStripButton* Button(int id) const;

    QMRMECAutoMoveHost& host_;
    QMRMECDocument& doc_;
    std::unique_ptr<QMRCAutoMovePicture> picture_;  // made with the window: a failure is shown over it
};
