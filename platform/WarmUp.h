#pragma once

class QFont;
class QString;

namespace platform {

// Draws the characters in the font, each at every quarter pixel across, on
// a picture that is then dropped, and measures them: the font keeps the
// glyphs it renders, so text of these characters is later laid out and
// painted without rendering any. Text lands on quarter pixels, and the
// font keeps a glyph for each. For idle time on the GUI thread, before a
// window shows much new text at once; a second call finds the glyphs
// there and costs little.
void renderGlyphsAhead(const QFont& font, const QString& characters);

}  // namespace platform
