#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTransform>
#include <algorithm>

#include "platform/Pictures.h"
#include "platform/Services.h"
#include "shell/Artwork.h"
#include "shell/Modes.h"
#include "tarot/SpreadSlotLayout.h"
#include "tarot/TarotArtwork.h"
#include "tarot/TarotCardTable.h"
#include "tarot/TarotSpreadTable.h"
#include "tarot_numerology/TarotNumerologyPictures.h"
#include "testsupport.h"
#include "tools/cardart/WindowArt.h"

namespace {

QImage cardPicture(const QString& deck, int number) {
  return QImage(platform::pictureFolder() + QStringLiteral("/cards/") + deck +
                QString::number(number) + QStringLiteral(".jpg"));
}

QImage spreadPicture(int index) {
  return QImage(platform::pictureFolder() + QStringLiteral("/pic/c") + QString::number(index) +
                QStringLiteral(".jpg"));
}

QImage rgb(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }
QImage rgb(const QPixmap& pm) { return rgb(pm.toImage()); }

int colourDistance(QRgb a, QRgb b) {
  return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// Mean difference per pixel and channel of two pictures of one size.
double meanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) sum += colourDistance(a.pixel(x, y), b.pixel(x, y));
  return sum / (3.0 * a.width() * a.height());
}

}  // namespace

class TestPictures : public QObject {
  Q_OBJECT
 private slots:
  // Every card of both decks and every spread has its picture beside the
  // program, readable and of the size the board and the spread page expect.
  void everyPictureIsThere() {
    for (const QString deck : {QStringLiteral("r"), QStringLiteral("m")})
      for (int n = 0; n < TarotCardTable::kCardCount; ++n) {
        const QImage img = cardPicture(deck, n);
        QVERIFY2(!img.isNull(), qPrintable(deck + QString::number(n)));
        QCOMPARE(img.size(), QSize(145, 250));
      }
    for (int i = 0; i < TarotSpreadTable::kSpreadCount; ++i) {
      const QImage img = spreadPicture(i);
      QVERIFY2(!img.isNull(), qPrintable(QString::number(i)));
      QCOMPARE(img.size(), QSize(145, 249));
    }
  }

  // The board prints each position's number at the top left of its slot.
  // A reversed card lies upside down, so the right end of its name band
  // comes under the number: that end of the band holds no lettering.
  void namesKeepClearOfThePositionNumber() {
    const struct {
      QString deck;
      QRgb bandFill;
    } decks[] = {{QStringLiteral("r"), qRgb(16, 12, 40)},
                 {QStringLiteral("m"), qRgb(252, 248, 236)}};
    for (const auto& d : decks)
      for (int n = 0; n < TarotCardTable::kCardCount; ++n) {
        const QImage img = cardPicture(d.deck, n);
        int marks = 0;
        for (int y = 220; y <= 238; ++y)
          for (int x = 119; x <= 128; ++x)
            if (colourDistance(img.pixel(x, y), d.bandFill) > 200) ++marks;
        QVERIFY2(marks == 0, qPrintable(d.deck + QString::number(n) + QLatin1Char(' ') +
                                        TarotCardTable::name(n)));
      }
  }

  // The two decks look different, every card differs from every other of
  // its deck, and a card turned upside down is plainly not the same picture.
  void cardsAreTellableApart() {
    QList<QImage> first, second;
    for (int n = 0; n < TarotCardTable::kCardCount; ++n) {
      first.append(cardPicture(QStringLiteral("r"), n));
      second.append(cardPicture(QStringLiteral("m"), n));
    }
    for (int n = 0; n < TarotCardTable::kCardCount; ++n) {
      QVERIFY2(meanDifference(first[n], second[n]) > 30, qPrintable(QString::number(n)));
      for (const QImage& card : {first[n], second[n]}) {
        const QImage turned = card.transformed(QTransform().rotate(180));
        QVERIFY2(meanDifference(card, turned) > 8, qPrintable(QString::number(n)));
      }
      for (int m = n + 1; m < TarotCardTable::kCardCount; ++m) {
        QVERIFY2(first[n] != first[m], qPrintable(QStringLiteral("%1 %2").arg(n).arg(m)));
        QVERIFY2(second[n] != second[m], qPrintable(QStringLiteral("%1 %2").arg(n).arg(m)));
      }
    }
  }

  // A spread picture shows the board's slots in the board's arrangement:
  // mapping the layout onto the drawn area, every slot's middle is drawn on
  // and every point well away from all slots is bare table.
  void spreadPictureFollowsLayout_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < TarotSpreadTable::kSpreadCount; ++i) QTest::addRow("spread %d", i) << i;
  }
  void spreadPictureFollowsLayout() {
    QFETCH(int, index);
    const QImage img = spreadPicture(index).convertToFormat(QImage::Format_RGB32);
    // The slots keep clear of the picture's edging, so the table shows just
    // inside it.
    const QRgb table = img.pixel(5, 5);
    QVERIFY(colourDistance(table, img.pixel(img.width() - 6, img.height() - 6)) < 30);
    auto bare = [&](int x, int y) { return colourDistance(img.pixel(x, y), table) < 60; };

    // Slots as they lie on the board: a card picture plus its border, the
    // Celtic Cross's crossing card turned across the first.
    const auto& positions = SpreadSlotLayout::positions(index);
    QList<QRectF> slotRects;
    QRectF layoutBounds;
    for (int k = 0; k < int(positions.size()); ++k) {
      const bool turned = k == SpreadSlotLayout::crossingSlot(index);
      const QSizeF size = turned ? QSizeF(3780, 2205) : QSizeF(2205, 3780);
      slotRects.append(QRectF(QPointF(positions[k].left, positions[k].top), size));
      layoutBounds |= slotRects.last();
    }

    // The drawn area: everything not bare inside the picture's edging.
    const int edge = 4;
    QRect drawn;
    for (int y = edge; y < img.height() - edge; ++y)
      for (int x = edge; x < img.width() - edge; ++x)
        if (!bare(x, y)) drawn |= QRect(x, y, 1, 1);
    QVERIFY(!drawn.isEmpty());
    const double sx = drawn.width() / layoutBounds.width();
    const double sy = drawn.height() / layoutBounds.height();
    QVERIFY2(qAbs(sx - sy) / sx < 0.06, "the spread is drawn to scale");
    auto toPicture = [&](QPointF pt) {
      return QPoint(int(drawn.left() + (pt.x() - layoutBounds.left()) * sx),
                    int(drawn.top() + (pt.y() - layoutBounds.top()) * sy));
    };

    for (int k = 0; k < slotRects.size(); ++k) {
      const QPoint c = toPicture(slotRects[k].center());
      QVERIFY2(!bare(c.x(), c.y()), qPrintable(QStringLiteral("slot %1").arg(k)));
    }
    // Points of a grid over the drawn area that lie well clear of every slot.
    const double clear = 4 / sx;  // four pixels, in twips
    for (int gy = 0; gy <= 20; ++gy)
      for (int gx = 0; gx <= 20; ++gx) {
        const QPointF pt(layoutBounds.left() + layoutBounds.width() * gx / 20.0,
                         layoutBounds.top() + layoutBounds.height() * gy / 20.0);
        bool nearSlot = false;
        for (const QRectF& s : slotRects)
          if (s.adjusted(-clear, -clear, clear, clear).contains(pt)) nearSlot = true;
        if (nearSlot) continue;
        const QPoint at = toPicture(pt);
        QVERIFY2(bare(at.x(), at.y()), qPrintable(QStringLiteral("%1,%2").arg(gx).arg(gy)));
      }
  }

  // Every picture, beside the program or carried in it, is drawn at twice
  // its size too, under its @2x name.
  void everyPictureHasItsDoubleSize() {
    QStringList ordinary;
    for (const QString& folder :
         {platform::programFolder() + QStringLiteral("/cards"),
          platform::programFolder() + QStringLiteral("/pic"), QStringLiteral(":/art")})
      for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (!path.contains(QLatin1String("@2x")) && !path.endsWith(QLatin1String(".qrc")))
          ordinary << path;
      }
    // Two decks, the spreads, the program's and the board's icons and the
    // backs, the mode icons, the tarot-numerology faces.
    QCOMPARE(ordinary.size(),
             2 * 78 + TarotSpreadTable::kSpreadCount + 8 + kModeIconCount + 78 + 30 + 2);
    for (const QString& path : ordinary) {
      const QImage small(path), large(platform::doubleSizePath(path));
      QVERIFY2(!large.isNull(), qPrintable(path));
      QCOMPARE(large.size(), small.size() * 2);
    }
  }

  // The picture read for a screen: the ordinary one at ratio 1, the double
  // size at 2, the double size brought to the screen's pixels between; the
  // same size in logical pixels at every ratio.
  void pictureForTheScreen_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("card") << TarotCardTable::picturePath(QStringLiteral("m"), 40)
                          << QSize(145, 250);
    QTest::newRow("spread") << platform::programFolder() + QStringLiteral("/pic/c3.jpg")
                            << QSize(145, 249);
    QTest::newRow("window picture") << QStringLiteral(":/art/back-small.png") << QSize(27, 48);
  }
  void pictureForTheScreen() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage one = platform::readPicture(path, 1.0);
    QCOMPARE(one.devicePixelRatio(), 1.0);
    QCOMPARE(rgb(one), rgb(QImage(path)));
    const QImage two = platform::readPicture(path, 2.0);
    QCOMPARE(two.devicePixelRatio(), 2.0);
    QCOMPARE(rgb(two), rgb(QImage(platform::doubleSizePath(path))));
    QCOMPARE(platform::logicalSize(two), size);
    // 125 % and 150 %: the double size brought down, covering the size.
    for (qreal dpr : {1.25, 1.5}) {
      const QImage img = platform::readPicture(path, dpr);
      QCOMPARE(img.devicePixelRatio(), dpr);
      QCOMPARE(platform::logicalSize(img), size);
      QVERIFY(img.width() >= size.width() * dpr && img.height() >= size.height() * dpr);
      const QImage fromDouble =
          rgb(QImage(platform::doubleSizePath(path))
                  .scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
      QVERIFY(meanDifference(rgb(img), fromDouble) < 1);
    }
    QCOMPARE(platform::loadPicture(path, 2.0).devicePixelRatio(), 2.0);
  }

  // A picture without its double size, or with one that cannot be read, is
  // the ordinary one at every ratio; a missing ordinary picture is missing.
  void doubleSizeMissing() {
    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("r12.jpg"));
    const QString source = TarotCardTable::picturePath(QStringLiteral("r"), 12);
    QVERIFY(QFile::copy(source, card));
    const QImage ordinary = rgb(QImage(source));
    for (bool broken : {false, true}) {
      if (broken) {
        QFile bad(platform::doubleSizePath(card));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
      }
      const QImage two = platform::readPicture(card, 2.0);
      QCOMPARE(two.devicePixelRatio(), 1.0);  // the screen doubles it pixel for pixel
      QCOMPARE(rgb(two), ordinary);
      const QImage between = platform::readPicture(card, 1.5);
      QCOMPARE(platform::logicalSize(between), QSize(145, 250));
      QCOMPARE(between.devicePixelRatio(), 1.5);
      QCOMPARE(platform::logicalSize(platform::readPicture(card, QSize(100, 200), 2.0)),
               QSize(100, 200));
    }
    for (qreal dpr : {1.0, 1.5, 2.0}) {
      QVERIFY(platform::readPicture(dir.filePath(QStringLiteral("none.jpg")), dpr).isNull());
      QVERIFY(platform::loadPicture(dir.filePath(QStringLiteral("none.jpg")), dpr).isNull());
    }
    QCOMPARE(platform::doubleSizePath(QStringLiteral("/a.b/c")), QStringLiteral("/a.b/c@2x"));
  }

  // The tarot-numerology pictures and the pictures the program draws for
  // its windows come at the screen's resolution, the same logical size.
  void windowPicturesForTheScreen() {
    using namespace tarotnumerology;
    QCOMPARE(rgb(spreadCard(5, 2.0)), rgb(QImage(QStringLiteral(":/art/tn/card-5@2x.jpg"))));
    QCOMPARE(spreadCard(5, 2.0).devicePixelRatio(), 2.0);
    QCOMPARE(rgb(spreadCard(5, 1.0)), rgb(QImage(QStringLiteral(":/art/tn/card-5.jpg"))));
    QCOMPARE(platform::logicalSize(numberCard(1, 0, 2.0)), QSize(142, 250));
    QCOMPARE(platform::logicalSize(numberPlaceholder(1.5)), QSize(142, 250));
    QCOMPARE(platform::logicalSize(spreadPlaceholder(2.0)), QSize(72, 120));
    for (qreal dpr : {1.0, 1.25, 2.0}) {
      QCOMPARE(platform::logicalSize(shell::modeIcon("mode-1.png", 34, dpr)), QSize(34, 34));
      QCOMPARE(shell::modeIcon("mode-1.png", 34, dpr).devicePixelRatio(), dpr);
      QCOMPARE(platform::logicalSize(tarot::splashPicture(dpr)), QSize(500, 334));
      QCOMPARE(tarot::pageBackground(dpr).devicePixelRatio(), dpr);
      QCOMPARE(platform::logicalSize(shell::cardBack(dpr)), QSize(145, 250));
    }
    QCOMPARE(rgb(shell::cardBack(2.0)), rgb(QImage(QStringLiteral(":/art/back@2x.png"))));
  }

  // The pictures the windows carry are compiled into the program.
  void carriedPictures() {
    // Every program icon size is drawn, not scaled from another one, and
    // so is its double size: a dense screen gets the drawing made for it.
    const QIcon icon = shell::programIcon();
    for (int s : {16, 32, 48, 64}) {
      QVERIFY(icon.availableSizes().contains(QSize(s, s)));
      QCOMPARE(icon.pixmap(s, s).size(), QSize(s, s));
      const QPixmap dense = icon.pixmap(QSize(s, s), 2.0);
      QCOMPARE(dense.devicePixelRatio(), 2.0);
      QCOMPARE(rgb(dense), rgb(QImage(QStringLiteral(":/art/program-%1@2x.png").arg(s))));
    }
    // Every mode's icon, each its own picture: one drawn for each mode.
    const std::vector<shell::Mode>& modes = shell::modes();
    QCOMPARE(int(modes.size()), kModeIconCount);
    for (const shell::Mode& mode : modes) {
      QCOMPARE(shell::modeIcon(mode.icon, 64).size(), QSize(64, 64));
      QCOMPARE(shell::modeIcon(mode.icon, 34).size(), QSize(34, 34));
    }
    for (std::size_t k = 1; k < modes.size(); ++k)
      QVERIFY(shell::modeIcon(modes[k - 1].icon, 34).toImage() !=
              shell::modeIcon(modes[k].icon, 34).toImage());
    QCOMPARE(shell::boardIcon().pixmap(32, 32).size(), QSize(32, 32));
    QCOMPARE(shell::cardBack().size(), QSize(145, 250));
    QCOMPARE(shell::cardBackSmall().size(), QSize(27, 48));
    QCOMPARE(tarot::splashPicture().size(), QSize(500, 334));
    QCOMPARE(tarot::pageBackground().size(), QSize(600, 400));
    // Drawn once: every window that shows one shares its pixels.
    QCOMPARE(tarot::splashPicture().cacheKey(), tarot::splashPicture().cacheKey());
    QCOMPARE(tarot::pageBackground().cacheKey(), tarot::pageBackground().cacheKey());
    // A face-down card shows nothing of which way up it lies.
    const QImage back = shell::cardBack().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(meanDifference(back, back.transformed(QTransform().rotate(180))) < 4);
  }
};

AURAVANE_TEST_MAIN(TestPictures)
#include "test_pictures.moc"
