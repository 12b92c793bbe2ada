// Compares the pictures committed to the sources with the ones the screenshot run just made, so
// that a picture in the README or the help that no longer shows the program fails the suite.
//   compare_pictures FRESH_DIR COMMITTED=FRESH_NAME...
// A pixel counts as changed when one of its channels differs by more than a small step, and a
// picture as changed when more than a few of its pixels did: the smoothing of an edge may vary a
// little, a new field on a toolbar (white on light grey) or a reworded label is well above that.
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int ChannelStep = 12;
constexpr double ChangedShare = 0.0005;

int Channel(QRgb a, QRgb b, int (*part)(QRgb))
{
    return std::abs(part(a) - part(b));
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() < 2) {
        err << "usage: compare_pictures FRESH_DIR COMMITTED=FRESH_NAME...\n";
        return 2;
    }
    const QString freshDir = args.takeFirst();
    int stale = 0;
    for (const QString &pair : args) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        const QString committedPath = pair.left(eq);
        const QString freshPath = freshDir + QLatin1Char('/') + pair.mid(eq + 1);
        QImage committed(committedPath);
        QImage fresh(freshPath);
        if (committed.isNull() || fresh.isNull()) {
            err << (committed.isNull() ? committedPath : freshPath) << ": cannot be read\n";
            ++stale;
            continue;
        }
        if (committed.size() != fresh.size()) {
            err << committedPath << ": " << committed.width() << "x" << committed.height() << ", the program now makes "
                << fresh.width() << "x" << fresh.height() << " (" << freshPath << ")\n";
            ++stale;
            continue;
        }
        committed = committed.convertToFormat(QImage::Format_RGB32);
        fresh = fresh.convertToFormat(QImage::Format_RGB32);
        qint64 changed = 0;
        for (int y = 0; y < fresh.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(committed.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(fresh.constScanLine(y));
            for (int x = 0; x < fresh.width(); ++x) {
                const int step =
                    std::max({Channel(a[x], b[x], qRed), Channel(a[x], b[x], qGreen), Channel(a[x], b[x], qBlue)});
                if (step > ChannelStep)
                    ++changed;
            }
        }
        const qint64 allowed = qint64(double(fresh.width()) * fresh.height() * ChangedShare);
        if (changed > allowed) {
            err << committedPath << ": " << changed << " pixels differ from " << freshPath << " (at most " << allowed
                << " may)\n";
            ++stale;
        }
    }
    if (stale > 0)
        err << "Refresh the pictures with: bash tools/screenshots.sh\n";
    return stale > 0 ? 1 : 0;
}
