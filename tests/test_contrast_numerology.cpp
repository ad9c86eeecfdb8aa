// The numerology and tarot-numerology windows on a dark and on a black
// desktop: every text reads against what lies behind it, and the pages,
// which keep their own look, are drawn as on the light desktop.
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QTabBar>
#include <QTimer>
#include <functional>

#include "contrast.h"
#include "numerology/NumberCatalogue.h"
#include "numfixtures.h"
#include "tarot_numerology/frmTarotNumerologyDisplay.h"
#include "tarot_numerology/frmTarotNumerologyMain.h"
#include "tarot_numerology/frmTarotNumerologySave.h"

using namespace numfixtures;
using numerology::NumberId;
using platform::Forms;
using testsupport::TextOnGround;

namespace {

// One view of a window as a person sees it: the window whose texts are
// read, and the part of it that is the program's own surface (the page
// without the theme's menus and frame).
using Look = std::function<void(const QString& view, QWidget* window, QWidget* own)>;

QWidget* client(QMainWindow* form) { return form->centralWidget(); }

// Runs look on a modal window that action opens, then closes it.
template <class T>
void whileUp(const std::function<void()>& action, const std::function<void(T*)>& look) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    T* w = Forms::find<T>();
    if (!w || QApplication::activeModalWidget() != w) return;
    seen = true;
    look(w);
    Forms::unload(w);
  });
  action();
  QVERIFY2(seen, "the window did not come up");
}

frmTarotNumerologyMain* openTarotNumerologyForm() {
  frmMDI* mdi = Forms::get<frmMDI>();
  mdi->show();
  mdi->cmdSelectOption[2]->click();
  return Forms::find<frmTarotNumerologyMain>();
}

frmTarotNumerologyDisplay* tarotNumerologyReading() {
  frmTarotNumerologyMain* f = openTarotNumerologyForm();
  if (!f) return nullptr;
  for (int c : {8, 11, 0, 22, 77, 39, 70, 2, 46})
    testsupport::fakes().rnd.push_back((c + 0.5) / 78);
  f->txtName->setText(QStringLiteral("ANN LEE"));
  f->cmdProceed->click();
  return Forms::find<frmTarotNumerologyDisplay>();
}

// Opens the window named by the table's row as a person does, and shows
// look each of its pages.
void showWindow(const QString& which, const Look& look) {
  if (which == QLatin1String("numerology input page")) {
    frmKestruneSoftwareMain* page = openInputPage();
    QVERIFY(page);
    fill(page, QStringLiteral("ANN"), QStringLiteral("MARIE"), QStringLiteral("LEE"));
    look(QString(), page, client(page));
  } else if (which == QLatin1String("numerology chooser")) {
    frmKestrune* c = openChooser(QStringLiteral("ANN"), QString(), QStringLiteral("LEE"));
    QVERIFY(c);
    look(QString(), c, client(c));
  } else if (which == QLatin1String("number window")) {
    frmKestrune* c = openChooser(QStringLiteral("ANN"), QString(), QStringLiteral("LEE"));
    QVERIFY(c);
    // The common layout, in the mode's teal, and a layout of its own, in red.
    for (NumberId id : {NumberId::LifePath, NumberId::PinnaclePhases}) {
      whileUp<frmKestruneSoftwareDisplay>(
          [c, id] { c->button(id)->click(); },
          [&](frmKestruneSoftwareDisplay* w) { look(numerology::entry(id).caption, w, w); });
    }
  } else if (which == QLatin1String("comprehensive reading")) {
    frmKestrune* c = openChooser(QStringLiteral("ANN"), QString(), QStringLiteral("LEE"));
    QVERIFY(c);
    whileUp<frmKestruneSoftwareSave>([c] { c->cmdComprehensiveReading->click(); },
                                     [&](frmKestruneSoftwareSave* w) { look(QString(), w, w); });
  } else if (which == QLatin1String("tarot-numerology form")) {
    frmTarotNumerologyMain* f = openTarotNumerologyForm();
    QVERIFY(f);
    f->txtName->setText(QStringLiteral("ANN LEE"));
    look(QString(), f, client(f));
  } else if (which == QLatin1String("tarot-numerology reading")) {
    frmTarotNumerologyDisplay* d = tarotNumerologyReading();
    QVERIFY(d);
    for (int i = 0; i < d->TS->count(); ++i) {
      d->TS->setCurrentIndex(i);
      look(d->TS->tabText(i), d, client(d));
    }
  } else if (which == QLatin1String("tarot-numerology report")) {
    frmTarotNumerologyDisplay* d = tarotNumerologyReading();
    QVERIFY(d);
    whileUp<frmTarotNumerologySave>([d] { d->cmdSave->click(); },
                                    [&](frmTarotNumerologySave* w) { look(QString(), w, w); });
  } else {
    QFAIL(qPrintable(QStringLiteral("no such window: ") + which));
  }
}

// How two pictures of the same surface differ: empty when alike, pixel for
// pixel; else the number of unlike pixels and the first of them.
QString difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size())
    return QStringLiteral("%1x%2 against %3x%4")
        .arg(a.width())
        .arg(a.height())
        .arg(b.width())
        .arg(b.height());
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  int unlike = 0;
  QPoint first;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col)
      if (x.pixel(col, row) != y.pixel(col, row) && unlike++ == 0) first = QPoint(col, row);
  if (unlike == 0) return QString();
  return QStringLiteral("%1 pixels unlike, the first at (%2, %3): %4 against %5")
      .arg(unlike)
      .arg(first.x())
      .arg(first.y())
      .arg(x.pixelColor(first).name(), y.pixelColor(first).name());
}

const char* const kWindows[] = {
    "numerology input page",   "numerology chooser",    "number window",
    "comprehensive reading",   "tarot-numerology form", "tarot-numerology reading",
    "tarot-numerology report",
};

}  // namespace

class TestContrastNumerology : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    light_ = QApplication::palette();
    // The caret stays drawn, so that two pictures of a box with the focus
    // are alike.
    QApplication::setCursorFlashTime(0);
  }
  void init() { reset(); }
  void cleanup() {
    reset();
    QApplication::setPalette(light_);
  }

  void readsOnEveryDesktop_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPalette>("desktop");
    for (const char* w : kWindows) {
      QTest::addRow("%s, dark", w) << QString::fromLatin1(w) << testsupport::darkDesktopPalette();
      QTest::addRow("%s, black", w) << QString::fromLatin1(w) << testsupport::blackDesktopPalette();
    }
  }

  // Under a dark and a black desktop every text reads at 4.5:1 or more
  // against its ground, but for the design's own colours on the design's
  // own grounds, which read as on the light desktop. The pages keep their
  // own look: drawn as on the light desktop, pixel for pixel.
  void readsOnEveryDesktop() {
    QFETCH(QString, window);
    QFETCH(QPalette, desktop);
    QHash<QString, QImage> onLight;
    showWindow(window, [&](const QString& view, QWidget*, QWidget* own) {
      onLight[view] = own->grab().toImage();
    });
    reset();
    QApplication::setPalette(desktop);
    showWindow(window, [&](const QString& view, QWidget* w, QWidget* own) {
      QStringList poor;
      double least = 21;
      for (const TextOnGround& t : testsupport::textsOn(w)) {
        if (allowed(w, t)) continue;
        least = qMin(least, t.ratio);
        if (t.ratio >= 4.5) continue;
        poor << QStringLiteral("%1: %2 on %3, %4:1")
                    .arg(t.where, t.text.name(), t.ground.name())
                    .arg(t.ratio, 0, 'f', 2);
      }
      qInfo("%s %s: lowest %.2f:1 (the design's allowed colours aside)",
            qPrintable(w->objectName()), qPrintable(view), least);
      QVERIFY2(poor.isEmpty(), qPrintable(view + QStringLiteral(":\n") + poor.join('\n')));
      QVERIFY2(onLight.contains(view), qPrintable(view));
      const QString unlike = difference(onLight.value(view), own->grab().toImage());
      QVERIFY2(unlike.isEmpty(), qPrintable(own->objectName() + QStringLiteral(" ") + view +
                                            QStringLiteral(": ") + unlike));
    });
  }

 private:
  // The design's colours that read below 4.5:1 on the design's own ground,
  // as they do on the light desktop: the red caption of the personal
  // details and the orange captions of the number pages, on white. And the
  // spread's position numbers: their blue digits fill most of their box,
  // which the reader takes for the ground; each is ringed in white, drawn
  // with it, over the card.
  static bool allowed(const QWidget* window, const TextOnGround& t) {
    struct Allowance {
      const char* window;
      const char* where;  // the start of the text's place
      QRgb text, ground;
    };
    static const Allowance kAllowed[] = {
        {"frmTarotNumerologyMain", "frmTarotNumerologyMain_client/fraDetails ", 0xff0000, 0xffffff},
        {"frmTarotNumerologyDisplay", "frmTarotNumerologyDisplay_client/picLifePath/lblCaptions(",
         0xff8000, 0xffffff},
        {"frmTarotNumerologyDisplay", "frmTarotNumerologyDisplay_client/picDestiny/lblCaptions(",
         0xff8000, 0xffffff},
        {"frmTarotNumerologyDisplay",
         "frmTarotNumerologyDisplay_client/picNumerologySpread/picNumerologyGrid(", 0x0000ff,
         0x0000ff},
    };
    for (const Allowance& a : kAllowed)
      if (window->objectName() == QLatin1String(a.window) &&
          t.where.startsWith(QLatin1String(a.where)) && t.text.rgb() == (a.text | 0xff000000u) &&
          t.ground.rgb() == (a.ground | 0xff000000u))
        return true;
    return false;
  }

  QPalette light_;
};

AURAVANE_TEST_MAIN(TestContrastNumerology)
#include "test_contrast_numerology.moc"
