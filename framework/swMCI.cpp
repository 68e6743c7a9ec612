#include "framework/swMCI.h"

#include "framework/swError.h"

swCMCIDevice::swCMCIDevice(const char* deviceType, const char* element) {
    MCI_OPEN_PARMSA open = {};
    open.lpstrDeviceType = deviceType;
    open.lpstrElementName = element;
    if (mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT,
                        reinterpret_cast<DWORD_PTR>(&open)) != 0) {
        id_ = 0;
        throw swCMCIError(0, element);
    }
    id_ = open.wDeviceID;
}

MCIERROR swCMCIDevice::Close() {
    MCI_GENERIC_PARMS close = {};
    return SendCommandRaw(MCI_CLOSE, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&close));
}

MCIERROR swCMCIDevice::Play(HWND notify) {
    MCI_PLAY_PARMS play = {};
    play.dwCallback = reinterpret_cast<DWORD_PTR>(notify);
    return SendCommandRaw(MCI_PLAY, NotifyOrWait(notify), reinterpret_cast<DWORD_PTR>(&play));
}

MCIERROR swCMCIDevice::Set(DWORD timeFormat, HWND notify) {
    MCI_SET_PARMS set = {};
    set.dwCallback = reinterpret_cast<DWORD_PTR>(notify);
    set.dwTimeFormat = timeFormat;
    return SendCommandRaw(MCI_SET, MCI_SET_TIME_FORMAT | NotifyOrWait(notify),
                          reinterpret_cast<DWORD_PTR>(&set));
}

DWORD swCMCIDevice::GetStatus(DWORD item) {
    MCI_STATUS_PARMS status = {};
    status.dwItem = item;
    if (SendCommandRaw(MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT,
                       reinterpret_cast<DWORD_PTR>(&status)) != 0)
        return 0;
    return static_cast<DWORD>(status.dwReturn);
}

MCIERROR swCMCIDevice::SendCommand(UINT message, HWND notify) {
    MCI_GENERIC_PARMS generic = {};
    generic.dwCallback = reinterpret_cast<DWORD_PTR>(notify);
    return SendCommandRaw(message, NotifyOrWait(notify), reinterpret_cast<DWORD_PTR>(&generic));
}

MCIERROR swCMCIDevice::SendCommandRaw(UINT message, DWORD_PTR flags, DWORD_PTR parameters) {
    if (id_ == 0) return MCIERR_INVALID_DEVICE_ID;  // never opened: no device to address
    return mciSendCommandA(id_, message, flags, parameters);
}
