#pragma once

namespace kodrix {

// Ends the program in order when the system asks it to stop (SIGTERM, SIGINT, SIGHUP): every
// running event loop ends (the main one and that of any message box or dialog on screen), no
// new one starts, windows close and the database is closed. The signals are kept away from
// every thread and taken by one waiting thread: delivered to a thread of the embedded
// database engine, a signal leaves the engine unable to detach, and the program hangs.

// Call first in main(), before any thread exists, so that every thread inherits the mask.
void blockTerminationSignals();
// Call once the application object exists.
void quitOnTerminationSignals();
// A termination signal has arrived. Start-up steps that run outside an event loop (opening
// and creating the database) check it before going on.
bool terminationRequested();

} // namespace kodrix
