#pragma once
// Ending the program. Asking for the end sets a flag and stops the event loop once it has
// finished the message it is handling; no window is asked whether it may close. The flag is
// also seen before the event loop has started, so that start-up can end the program early.
namespace frame {

// Requests the end of the program.
void terminateApplication();
// True once the end has been requested.
bool terminated();
// Forgets an earlier request (for tests that construct several main windows in one run).
void resetTerminated();

// Puts Qt's own dialogs (printing, files, the standard buttons that no caption of the program
// names) into Turkish, with Qt's translation from the system (package qt6-translations-l10n).
// The captions the program spells out itself stay as they are. False where the translation is
// not installed: those dialogs then stay in English.
bool installQtTranslation();

} // namespace frame
