// One open MCI device (the MIDI background music). With a window a command runs
// asynchronously and the window is notified (MM_MCINOTIFY); without, it waits.
#pragma once
#include <windows.h>
#include <mmsystem.h>

class swCMCIDevice {
public:
    // Opens the element on a device of the type; swCMCIError code 0, captioned with the
    // element, when it cannot be opened. The owner closes the device before deleting.
    swCMCIDevice(const char* deviceType, const char* element);

    MCIERROR Close();
    MCIERROR Play(HWND notify);  // from the current position to the end
    MCIERROR Set(DWORD timeFormat, HWND notify);
    DWORD GetStatus(DWORD item);  // 0 when the command fails
    MCIERROR SendCommand(UINT message, HWND notify);
    MCIERROR SendCommandRaw(UINT message, DWORD_PTR flags, DWORD_PTR parameters);

    MCIDEVICEID Id() const { return id_; }

private:
    static DWORD_PTR NotifyOrWait(HWND notify) { return notify ? MCI_NOTIFY : MCI_WAIT; }

    MCIDEVICEID id_ = 0;
};
