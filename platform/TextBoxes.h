#pragma once
#include <QString>

class QApplication;
class QInputMethodEvent;
class QObject;
class QWidget;

namespace platform {

// Every editable text box of the program (a one-line QLineEdit, a
// multi-line QPlainTextEdit) takes text by every route as it takes typed
// text. A paste (Ctrl+V, Shift+Insert, the box's right-click Paste, the
// middle button's selection) or a drop of text goes through pasteInto; text
// committed by an input method loses its control characters. Installed
// once for the whole program by initApplication; boxes made later are
// covered too.
void guardTextBoxes(QApplication& app);

// Pastes text into an editable box at its cursor, over its selection, as a
// person's paste does, with these rules:
// - no control character stays: a one-line box drops line breaks, tabs and
//   every other control character; a multi-line box keeps each line break
//   (CR LF, CR or LF) as one line break and drops the rest;
// - the box's key filter (onKeyPress) sees every character as if typed, and
//   changes or refuses it as it would a typed key; a refusal's message is
//   shown once for the paste;
// - what would pass a one-line box's limit (its maxLength) is left out
//   whole, and a message says so; the part that fits is pasted.
void pasteInto(QWidget* box, const QString& text);

// The text without control characters, as a box of that kind keeps it (see
// pasteInto).
QString withoutControls(const QString& text, bool multiLine);

// For an event filter that changes what an input method commits: sends
// receiver a copy of the event that commits kept instead, with the same
// preedit text, attributes and replacement. resending is true while the
// copy is delivered, so that the filter lets it pass.
void resendCommit(QObject* receiver, const QInputMethodEvent& event, const QString& kept,
                  bool& resending);

// The message shown when a paste passes a box's limit of maxLength
// characters.
QString pasteTooLongMessage(int maxLength);

}  // namespace platform
