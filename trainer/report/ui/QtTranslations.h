#pragma once

class QCoreApplication;

namespace fingrel::report {

// Makes the toolkit's own texts Russian, as the rest of the window is: the
// file dialogs ("Look in", "File name"), the print dialog and the buttons of
// message boxes. Loads qtbase_ru.qm from Qt's translations folder (Debian:
// qt6-translations-l10n); false when it is not installed, and the toolkit's
// texts then stay English.
bool installRussianQtTranslations(QCoreApplication& app);

} // namespace fingrel::report
