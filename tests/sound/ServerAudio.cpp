#include "ServerAudio.h"

#include <QProcess>

namespace gridolo::test {

bool serverAudioRisponde() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0;
}

} // namespace gridolo::test
