#pragma once
#include <QString>
#include <functional>

class QApplication;
class QWidget;

namespace platform {

// How text goes into the program's editable text boxes (a one-line
// QLineEdit, a multi-line QPlainTextEdit), by every route: typed keys,
// pastes, drops and input-method commits. A one-line box's limit (its
// maxLength) is kept the same way on every route: what would pass it is
// left out whole, never half of a character written as two UTF-16 units.

// Calls handler(keyAscii) for every typed character of a text box, as a
// key-press filter: setting keyAscii to 0 drops the key, another value types
// that character instead. Backspace is 8, Enter 13; a character is its
// Windows-1252 byte, and one the code page lacks is 63 ("?"), whether it is
// typed (with whatever keys type it) or committed by an input method. The
// keys that type no character - the editing keys (Ctrl+A, Ctrl+C, Ctrl+X,
// Ctrl+Z, Ctrl+Backspace, Delete ...), the arrows, Home, End, Escape, Tab -
// do their work in the box and never reach the handler; the paste keys
// paste through pasteInto. Pasted and dropped text goes through the handler
// too, one character at a time (see pasteInto).
void onKeyPress(QWidget* box, std::function<void(int& keyAscii)> handler);

// Every editable text box of the program takes text by every route as it
// takes typed text. A paste (Ctrl+V, Shift+Insert, the box's right-click
// Paste, the middle button's selection) or a drop of text goes through
// pasteInto's rules; text committed by an input method loses its control
// characters and then goes through the box's key filter, as typed keys.
// Installed once for the whole program by initApplication; boxes made later
// are covered too.
void guardTextBoxes(QApplication& app);

// Pastes text into an editable box at its cursor, over its selection, as a
// person's paste does, with these rules:
// - no control character stays: a one-line box drops line breaks, tabs and
//   every other control character; a multi-line box keeps each line break
//   (CR LF, CR or LF) as one line break and drops the rest;
// - the box's key filter (onKeyPress) sees every character as if typed, and
//   changes it as it would a typed key; a paste with a character the filter
//   refuses is refused whole, with the filter's message once: nothing of it
//   goes in (a paste is one act, taken as typing would take it or not at
//   all);
// - what would pass a one-line box's limit is left out whole, and a message
//   says so; the part that fits is pasted.
void pasteInto(QWidget* box, const QString& text);

// The text without control characters, as a box of that kind keeps it (see
// pasteInto).
QString withoutControls(const QString& text, bool multiLine);

// The message shown when a paste passes a box's limit of maxLength
// characters.
QString pasteTooLongMessage(int maxLength);

}  // namespace platform
