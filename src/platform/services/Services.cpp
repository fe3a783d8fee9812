// SPDX-License-Identifier: MIT
#include "Services.h"
#include "Analytics.h"
#include "BusyIndicator.h"
#include "LaunchData.h"
#include "Notifications.h"
#include "Outbox.h"
#include "Push.h"
#include "ServiceThread.h"
#include "ShareSheet.h"
#include "Toast.h"
#include "Url.h"
#include "UtcClock.h"
#include "ads/AdNetwork.h"
#include "ads/MediationSdk.h"
#include "platform/core/Program.h"

namespace eng {

// Switches the services between two sets of views: the desktop one draws and opens things, the
// recording one installs null views. install hooks newInstall into the world reset, which goes
// back to the recording set and clears what the services hold. Code that wants the desktop set
// must therefore choose it again after a reset.
void Services::useDesktop() {
    Url::use(makeXdgOpener());
    Toast::use(makeToastOverlay());
    ShareSheet::use(makeShareSheetOverlay());
    Notifications::use(makeNotificationBanner());
    BusyIndicator::use(makeBusyOverlay());
}

void Services::useRecording() {
    Url::use(nullptr);
    Toast::use(nullptr);
    ShareSheet::use(nullptr);
    Notifications::use(nullptr);
    BusyIndicator::use(nullptr);
}

namespace {
void newInstall() {
    Services::useRecording();
    ShareSheet::clipboardSink = nullptr;
    ServiceThread::clear();
    AdNetwork::resetAll();
    MediationSdk::reset();
    UtcClock::reset();
    Notifications::clear();
    Push::clear();
    Analytics::clear();
    Analytics::fileOutput = false;
}
}  // namespace

void Services::install() {
    // The hook is added only when the program accepts the name, which keeps the list from gaining
    // it on a refused call.
    if (Program::get().install("services")) Program::get().hooks.worldReset.push_back(newInstall);
}

}  // namespace eng
