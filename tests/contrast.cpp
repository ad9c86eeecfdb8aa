/*
 * Measures the contrast of every text a window shows against what is drawn behind it. Reader grabs
 * the window once as an image and walks its visible, enabled widgets depth first. For each kind of
 * widget it picks the text, the colour the text is drawn in, and a ground, either sampled from the
 * image by commonest or taken from a rich-text format. add blends translucent text over its ground
 * and records contrastRatio; poorTexts formats the entries below a threshold. desktop builds the
 * two test palettes from a few base colours.
 */
#include "contrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <cmath>

namespace testsupport {
namespace {

// Turns an 8-bit sRGB channel into linear light: small values fall on the straight segment and the
// rest on the 2.4 power curve, so 0 gives 0 and 255 gives 1.
double channel(int c) {
  const double s = c / 255.0;
  return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

// Relative luminance as WCAG 2 weighs the linear channels, green the most. The colour is converted
// to RGB first so that colours held in other specs read correctly. Black gives 0 and white gives
// 1.
double luminance(const QColor& c) {
  const QColor rgb = c.toRgb();
  return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

// A colour with some transparency, as it shows over its ground.
QColor over(const QColor& c, const QColor& ground) {
  // Opaque colours come back unchanged. Otherwise each channel is mixed by alpha, so black at
  // alpha 0.5 over white gives 0.5 in every channel, and the result is opaque.
  const double a = c.alphaF();
  if (a >= 1.0) return c;
  return QColor::fromRgbF(float(c.redF() * a + ground.redF() * (1 - a)),
                          float(c.greenF() * a + ground.greenF() * (1 - a)),
                          float(c.blueF() * a + ground.blueF() * (1 - a)));
}

// Walks from w up to top, leaving top out. It keeps only names that are set and don't start with
// qt_, outermost first, so a named button in a named dialog gives "dialog/button". With no usable
// names, the widget's class name stands alone.
QString pathOf(const QWidget* w, const QWidget* top) {
  QStringList names;
  for (const QWidget* p = w; p && p != top; p = p->parentWidget())
    if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
      names.prepend(p->objectName());
  if (names.isEmpty()) names << QString::fromLatin1(w->metaObject()->className());
  return names.join(QLatin1Char('/'));
}

// The commonest colour of the image in the rectangle (in the image's
// pixels). Colours are first counted by shade (each channel in eight
// steps), so that a picture's gradient, whose every pixel differs a little
// from the next, still outnumbers the one flat colour of the text on it;
// the commonest colour of the commonest shade is the ground.
QColor commonest(const QImage& image, QRect r) {
  // Clipping keeps the scan-line reads inside the image. A rectangle wholly outside gives an
  // invalid colour, which add then skips.
  r = r.intersected(image.rect());
  if (r.isEmpty()) return QColor();
  // Keeps the top three bits of each channel and drops alpha. Channel values 0x3a and 0x2f both
  // mask to 0x20, so they fall in the same step.
  const auto shade = [](QRgb c) { return c & 0xe0e0e0u; };
  QHash<QRgb, int> counts, shades;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) {
      // Forcing alpha to opaque counts pixels that differ only in alpha as one colour.
      const QRgb c = line[x] | 0xff000000u;
      ++counts[c];
      ++shades[shade(c)];
    }
  }
  QRgb bestShade = 0;
  int most = -1;
  // The strict greater-than keeps the first of equal counts in the hash's iteration order, which
  // is unspecified.
  for (auto it = shades.cbegin(); it != shades.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      bestShade = it.key();
    }
  QRgb best = 0;
  most = -1;
  // Only colours inside the winning shade compete, so the result is a real pixel colour, not the
  // masked shade value.
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (shade(it.key()) == bestShade && it.value() > most) {
      most = it.value();
      best = it.key();
    }
  return QColor::fromRgb(best);
}

class Reader {
 public:
  explicit Reader(QWidget* window) : window_(window) {
    // Grabbed once, in ARGB32, so each scan line can be read as QRgb values. The image carries the
    // screen's device pixel ratio.
    image_ = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    scale_ = image_.devicePixelRatio();
  }

  QList<TextOnGround> read() {
    visit(window_);
    return out_;
  }

 private:
  QWidget* window_;
  QImage image_;
  double scale_ = 1;
  QList<TextOnGround> out_;

  QColor groundAt(const QWidget* w, const QRect& local) const {
    const QPoint at = w->mapTo(window_, local.topLeft());
    // Maps the widget-local rectangle to window coordinates, then scales it into image pixels. At
    // ratio 2, a rectangle at (10,5) of 20x8 becomes (20,10) of 40x16.
    const QRect r(QPointF(at * scale_).toPoint(), QSizeF(local.size() * scale_).toSize());
    return commonest(image_, r);
  }

  void add(const QWidget* w, const QString& text, const QColor& colour, const QColor& ground) {
    // Whitespace-only text and an unreadable ground give no entry.
    if (text.trimmed().isEmpty() || !ground.isValid()) return;
    TextOnGround t;
    t.where =
        pathOf(w, window_) + QStringLiteral(" \"") + text.simplified().left(24) + QLatin1Char('"');
    t.ground = ground;
    // The stored text colour is the one blended over its ground, so translucent text is judged by
    // the colour it actually shows.
    t.text = over(colour, ground);
    t.ratio = contrastRatio(t.text, t.ground);
    out_ << t;
  }

  static QPalette::ColorGroup groupOf(const QWidget* w) {
    // Disabled widgets are never visited, so only the Active and Inactive groups are ever read.
    return w->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
  }

  // Each run of a document, in its own colour or the default one, on its own
  // ground or the given one.
  void addDocument(const QWidget* w, const QTextDocument& doc, const QColor& defaultText,
                   const QColor& ground) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      // A block's own background replaces the given ground. In turn, a fragment's own foreground
      // or background, when set with a real brush, replaces the default text colour or the block
      // ground.
      const QColor blockGround = b.blockFormat().hasProperty(QTextFormat::BackgroundBrush)
                                     ? b.blockFormat().background().color()
                                     : ground;
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid()) continue;
        const QTextCharFormat cf = f.charFormat();
        const QColor fg =
            cf.hasProperty(QTextFormat::ForegroundBrush) && cf.foreground().style() != Qt::NoBrush
                ? cf.foreground().color()
                : defaultText;
        const QColor bg =
            cf.hasProperty(QTextFormat::BackgroundBrush) && cf.background().style() != Qt::NoBrush
                ? cf.background().color()
                : blockGround;
        add(w, f.text(), fg, bg);
      }
    }
  }

  void visit(QWidget* w) {
    // Returning here also skips the widget's children, so nothing inside a hidden or disabled
    // widget is read.
    if (!w->isVisible() || !w->isEnabled()) return;
    const QPalette pal = w->palette();
    const QPalette::ColorGroup g = groupOf(w);
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (!label->text().isEmpty()) {
        const QColor fg = pal.color(g, label->foregroundRole());
        const QColor ground = groupAt(label);
        // Rich text is parsed into a document so that each run is checked with its own colours
        // rather than the label's.
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
          QTextDocument doc;
          doc.setHtml(label->text());
          addDocument(label, doc, fg, ground);
        } else {
          add(label, label->text(), fg, ground);
        }
      }
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        const QColor own = tabs->tabTextColor(i);
        // A tab's own text colour wins, else the palette's window text colour. Each tab is sampled
        // within its own rectangle.
        const QColor fg = own.isValid() ? own : pal.color(g, QPalette::WindowText);
        add(tabs, tabs->tabText(i), fg, groundAt(tabs, tabs->tabRect(i)));
      }
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
      // The title's place and colour come from the style, which draws the group box title. The
      // style hint returns the colour as an integer RGBA value.
      QStyleOptionGroupBox opt;
      opt.initFrom(box);
      opt.text = box->title();
      opt.subControls = QStyle::SC_GroupBoxLabel;
      const QRect title =
          box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
      const QColor fg = QColor::fromRgba(
          QRgb(box->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &opt, box)));
      add(box, box->title(), fg, groundAt(box, title));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      // Push buttons use the palette's button text colour, while other buttons use their
      // foreground role. The sample is inset 3 pixels on each side so that it lies inside the
      // button's frame.
      const bool push = qobject_cast<QPushButton*>(w) != nullptr;
      add(button, button->text(),
          pal.color(g, push ? QPalette::ButtonText : button->foregroundRole()),
          groundAt(button, button->rect().adjusted(3, 3, -3, -3)));
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
      add(line, line->text(), pal.color(g, QPalette::Text), groundAt(line, line->rect()));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      // An editable combo box uses Text for its text, and any other combo box uses ButtonText.
      add(combo, combo->currentText(),
          pal.color(g, combo->isEditable() ? QPalette::Text : QPalette::ButtonText),
          groundAt(combo, combo->rect().adjusted(3, 3, -3, -3)));
    } else if (auto* edit = qobject_cast<QTextEdit*>(w)) {
      // Colours and ground come from the viewport, where the document is drawn.
      const QWidget* view = edit->viewport();
      addDocument(edit, *edit->document(), view->palette().color(g, QPalette::Text),
                  groundAt(view, view->rect()));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
      const QWidget* view = plain->viewport();
      // A plain text edit is checked as one text in a single colour.
      add(plain, plain->toPlainText(), view->palette().color(g, QPalette::Text),
          groundAt(view, view->rect()));
    } else if (auto* items = qobject_cast<QAbstractItemView*>(w)) {
      const QAbstractItemModel* model = items->model();
      const QWidget* view = items->viewport();
      // Only column 0 of the rows under the root index is read. Rows whose cell is empty or
      // outside the viewport are skipped. visualRect is in viewport coordinates, hence the
      // sampling on the viewport.
      for (int r = 0; model && r < model->rowCount(items->rootIndex()); ++r) {
        const QModelIndex i = model->index(r, 0, items->rootIndex());
        const QRect cell = items->visualRect(i);
        if (cell.isEmpty() || !view->rect().intersects(cell)) continue;
        const QVariant own = model->data(i, Qt::ForegroundRole);
        const bool selected = items->selectionModel() && items->selectionModel()->isSelected(i);
        // A colour given by the model wins; otherwise selected rows use HighlightedText and the
        // rest use Text.
        const QColor fg =
            own.isValid()
                ? own.value<QBrush>().color()
                : view->palette().color(g, selected ? QPalette::HighlightedText : QPalette::Text);
        add(items, model->data(i).toString(), fg, groundAt(view, cell));
      }
    }
    for (QObject* child : w->children())
      if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow()) visit(cw);
  }

  // The ground behind a label: its own where it paints one, else the
  // commonest colour of its box as drawn.
  QColor groupAt(const QLabel* label) const { return groundAt(label, label->contentsRect()); }
};

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  // The lighter luminance goes over the darker, each plus 0.05. White on black gives 1.05 / 0.05 =
  // 21, and two equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Each call grabs the window afresh.
QList<TextOnGround> textsOn(QWidget* window) { return Reader(window).read(); }

QStringList poorTexts(QWidget* window, double least) {
  QStringList out;
  // A text exactly at least passes. Each line takes the form: path "text": #rrggbb on #rrggbb,
  // 3.00:1, with the ratio to two decimals.
  for (const TextOnGround& t : textsOn(window))
    if (t.ratio < least)
      out << QStringLiteral("%1: %2 on %3, %4:1")
                 .arg(t.where, t.text.name(), t.ground.name())
                 .arg(t.ratio, 0, 'f', 2);
  return out;
}

namespace {
QPalette desktop(QRgb window, QRgb text, QRgb base, QRgb button, QRgb highlight, QRgb link,
                 QRgb disabledText) {
  QPalette p;
  const QColor w = QColor::fromRgb(window), t = QColor::fromRgb(text);
  // Every colour group gets the same colours except the text colours, which take disabledText in
  // the Disabled group.
  for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor fg = g == QPalette::Disabled ? QColor::fromRgb(disabledText) : t;
    p.setColor(g, QPalette::Window, w);
    p.setColor(g, QPalette::WindowText, fg);
    p.setColor(g, QPalette::Base, QColor::fromRgb(base));
    // The other shades derive from base and button: lighter(150) multiplies the brightness by 1.5,
    // and darker(125) divides it by 1.25.
    p.setColor(g, QPalette::AlternateBase, QColor::fromRgb(base).lighter(110));
    p.setColor(g, QPalette::Text, fg);
    p.setColor(g, QPalette::Button, QColor::fromRgb(button));
    p.setColor(g, QPalette::ButtonText, fg);
    p.setColor(g, QPalette::BrightText, QColor::fromRgb(0xffffff));
    p.setColor(g, QPalette::Light, QColor::fromRgb(button).lighter(150));
    p.setColor(g, QPalette::Midlight, QColor::fromRgb(button).lighter(125));
    p.setColor(g, QPalette::Mid, QColor::fromRgb(button).darker(125));
    p.setColor(g, QPalette::Dark, QColor::fromRgb(button).darker(150));
    p.setColor(g, QPalette::Shadow, QColor::fromRgb(0x000000));
    p.setColor(g, QPalette::Highlight, QColor::fromRgb(highlight));
    p.setColor(g, QPalette::HighlightedText, QColor::fromRgb(0xffffff));
    p.setColor(g, QPalette::Link, QColor::fromRgb(link));
    p.setColor(g, QPalette::LinkVisited, QColor::fromRgb(link).lighter(120));
    p.setColor(g, QPalette::ToolTipBase, w);
    p.setColor(g, QPalette::ToolTipText, t);
    // Placeholder text is the group's text colour at alpha 128, about half opaque.
    QColor placeholder = fg;
    placeholder.setAlpha(128);
    p.setColor(g, QPalette::PlaceholderText, placeholder);
  }
  return p;
}
}  // namespace

// As a dark desktop gives them (the colours of Adwaita's dark style as Qt's
// gtk3 platform theme hands them on).
QPalette darkDesktopPalette() {
  return desktop(0x323232, 0xf0f0f0, 0x242424, 0x323232, 0x308cc6, 0x308cc6, 0x8c8c8c);
}

// A black high-contrast scheme: white text on black, yellow links.
QPalette blackDesktopPalette() {
  return desktop(0x000000, 0xffffff, 0x000000, 0x000000, 0x1aebff, 0xffff00, 0xc0c0c0);
}

}  // namespace testsupport
