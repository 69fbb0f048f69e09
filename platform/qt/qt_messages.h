// Qt's own notes on standard error: the program keeps only those that
// tell the user something.
#ifndef NYPLOT_PLATFORM_QT_QT_MESSAGES_H
#define NYPLOT_PLATFORM_QT_QT_MESSAGES_H

#include <QString>
#include <QtGlobal>

namespace nyplot {

// True for a note of Qt's that needs no one's attention: without a
// desktop session (a terminal, a test run, a remote shell) Qt says on
// every start that it picks a runtime folder of its own.
bool IsRoutineQtNote(QtMsgType type, const QString& message);

// Installs a message handler that drops the routine notes and hands
// every other message to the handler that was there. Call before the
// application object is made.
void SilenceRoutineQtNotes();

}  // namespace nyplot

#endif
