// The screen saver kept off while a program's main window lives. Only the session's setting
// changes, never the user's profile, so a program that ends abnormally leaves the user's
// own choice as it was. Holders that overlap share one switch: the first turns the saver
// off and remembers the user's setting, the last one to go gives it back.
#pragma once

class QMRCScreenSaverSwitch {
public:
    QMRCScreenSaverSwitch();
    ~QMRCScreenSaverSwitch();
    QMRCScreenSaverSwitch(const QMRCScreenSaverSwitch&) = delete;
    QMRCScreenSaverSwitch& operator=(const QMRCScreenSaverSwitch&) = delete;
};
