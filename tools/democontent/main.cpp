// dorv-democontent: builds the demo lesson content that the stand-in content
// server serves, laid out as the content server's paths:
//   mobile/sesler/<ham>/<level>.zip    <level>/<n>.mp3  (espeak-ng, then LAME)
//   mobile/resimler/<level>.zip        <level>/<n>.jpg  (drawn here)
//   mobile/textler/<ham>.zip           <ham>/<level>.txt (yabanci=...@...)
//   mobile/sts/<language id>.zip       the placement test's lessons, unpacked
//                                      into "videvirazo": sesler/, resimler/,
//                                      textler/ of every lesson of its series
//                                      and the folder <ham>/sesler/92/
//   videos/level1.mp4                  a short lesson video (ffmpeg)
//
//   dorv-democontent --words words.tsv --out DIR
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTextStream>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent>

#include <algorithm>

namespace {

// One entry drives the speech voice, the text column and the archive names. Every entry serves
// both as a language to learn and as a main language in the placement archives.
struct Language
{
    int id;        // langs.id
    QString ham;   // folder word in paths and zip names
    QString voice; // espeak-ng voice
    // Counted from zero: columns 0 and 1 hold the level and the item number.
    int column;    // column of words.tsv
};

// Another language needs its own text column, and readWords() accepts exactly four columns, so
// both must change together.
const QList<Language> kLanguages = {
    {1, QStringLiteral("turkce"), QStringLiteral("tr"), 2},
    {2, QStringLiteral("ingilizce"), QStringLiteral("en-gb"), 3},
};
// The placement test's lessons of a 180-level language, one per part.
const QList<int> kPlacementLessons = {11, 22, 33, 44, 56, 68, 80, 92, 103, 114, 125, 136, 147, 158, 169, 180};
const int kEnglishColumn = 3;
const int kTurkishColumn = 2;
// readWords() enforces this count for each level, which lets the loops in main() index items 1 to
// 40 without checking.
const int kItems = 40;

using Level = QList<QStringList>; // item n-1 -> the row's columns

// The temporary stream flushes at the end of its statement, before the exit. A half-built folder
// stays on disk until the next run clears it.
[[noreturn]] void die(const QString& why)
{
    QTextStream(stderr) << "dorv-democontent: " << why << "\n";
    std::exit(1);
}

// Reads the word table into levels sorted by number, and ends the program at the first malformed
// row, so callers get complete levels only.
QMap<int, Level> readWords(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        die(QStringLiteral("cannot read ") + path);
    QMap<int, Level> levels;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cols = line.split(QLatin1Char('\t'));
        if (cols.size() != 4)
            die(QStringLiteral("not four columns: ") + line);
        // toInt() gives 0 for text that is no number, and an item number of 0 fails the order
        // check below.
        const int level = cols[0].toInt(), n = cols[1].toInt();
        Level& l = levels[level];
        // With two rows stored for a level, the next must be item 3, so a gap or a duplicate stops
        // the run. Rows of different levels may be mixed, as each level keeps its own count.
        if (n != l.size() + 1)
            die(QStringLiteral("items out of order: ") + line);
        if (cols[2].contains(QLatin1Char('@')) || cols[3].contains(QLatin1Char('@')))
            die(QStringLiteral("\"@\" separates the entries: ") + line);
        l.append(cols);
    }
    // A short level shows only once the whole table is read, hence the second pass.
    for (auto it = levels.cbegin(); it != levels.cend(); ++it)
        if (it.value().size() != kItems)
            die(QStringLiteral("level %1 has %2 items, not %3").arg(it.key()).arg(it.value().size()).arg(kItems));
    return levels;
}

// Runs one program to its end and exits on any failure. The waitFor calls need no event loop, so
// this also works on the pool threads that make the sounds.
void run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    if (!p.waitForStarted(-1))
        die(program + QStringLiteral(" is not installed (scripts/setup installs it)"));
    // -1 waits without limit; the default would give up after 30 seconds. The result is judged by
    // the exit status below.
    p.waitForFinished(-1);
    // The exit code means something only after a normal exit, so a crash is tested first.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        die(program + QStringLiteral(" failed: ") + args.join(QLatin1Char(' ')));
}

// One zip file: folder entries first, then the files, in the given order.
void writeZip(const QString& path, const QStringList& folders, const QList<std::pair<QString, QByteArray>>& files)
{
    QDir().mkpath(QFileInfo(path).path());
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        die(QStringLiteral("cannot create ") + path);
    auto add = [&](const QString& name, const QByteArray& data, quint32 mode) {
        QuaZipNewInfo info(name);
        // The high 16 bits of the external attributes carry the Unix mode. For a file, 0100644
        // becomes 0x81A40000: a regular file, readable by all and writable by its owner.
        info.externalAttr = mode << 16;
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::WriteOnly, info) || f.write(data) != data.size())
            die(QStringLiteral("cannot write ") + name + QStringLiteral(" into ") + path);
        // An entry must be closed before the next one can be opened in the same archive.
        f.close();
    };
    // The trailing slash is what marks an entry without data as a folder.
    for (const QString& d : folders)
        add(d + QLatin1Char('/'), {}, 040755u);
    for (const auto& [name, data] : files)
        add(name, data, 0100644u);
    // Closing writes the archive's central directory, so the error can be judged only afterwards.
    zip.close();
    if (zip.getZipError() != 0)
        die(QStringLiteral("cannot finish ") + path);
}

// Exits when the file can't be opened, so a missing sound stops the build instead of becoming an
// empty entry.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        die(QStringLiteral("cannot read ") + path);
    return f.readAll();
}

// The word-list file of one language and level: url-encoded, entries joined by "@".
QByteArray wordList(const Level& level, int column)
{
    QByteArrayList entries;
    // Encoding turns a space into %20 and leaves no raw "@" in an entry, so the separators stay
    // distinct: "hello" and "good day" give yabanci=hello@good%20day.
    for (const QStringList& row : level)
        entries << QUrl::toPercentEncoding(row[column]);
    return "yabanci=" + entries.join('@');
}

// Levels count from 1 and the seven colours repeat: level 7 takes the last one, level 8 the first
// again.
QColor levelColor(int level)
{
    static const QList<QColor> colors = {QColor("#E53935"), QColor("#FB8C00"), QColor("#F9A825"), QColor("#7CB342"),
                                         QColor("#00897B"), QColor("#1E88E5"), QColor("#5E35B1")};
    return colors[(level - 1) % colors.size()];
}

// Tries sizes from maxPixel down in steps of 2 and draws with the first that fits. If none does,
// the font keeps the last size tried, 14 for the even maxima used here. The caller sets the pen,
// which gives the text its colour.
void fitText(QPainter& p, const QRectF& box, const QString& text, int maxPixel, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(bold);
    for (int px = maxPixel; px >= 14; px -= 2) {
        font.setPixelSize(px);
        // The text wraps at the box's width, so long phrases mostly grow in height; a single word
        // that is too long shows up in the width.
        const QRectF need = QFontMetricsF(font).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (need.width() <= box.width() && need.height() <= box.height())
            break;
    }
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// A picture-dictionary card: the item's initial in a disc, its English text
// large and its Turkish text below, on the level's colour.
QImage drawPicture(int level, int n, const QStringList& row)
{
    // JPEG has no transparency, so the format has none either. A new QImage is uninitialised, and
    // the gradient below must therefore cover every pixel.
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor base = levelColor(level);
    QLinearGradient bg(0, 0, 640, 480);
    bg.setColorAt(0, base.lighter(125));
    bg.setColorAt(1, base.darker(125));
    p.fillRect(img.rect(), bg);

    QPainterPath card;
    card.addRoundedRect(QRectF(40, 40, 560, 400), 28, 28);
    p.fillPath(card, QColor(255, 255, 255, 240));

    const QString english = row[kEnglishColumn];
    // Takes the first letter and skips digits and punctuation, so "(to) go" gives T. A text
    // without letters leaves the disc blank.
    QString initial;
    for (const QChar c : english) {
        if (c.isLetter()) {
            initial = c.toUpper();
            break;
        }
    }
    // The disc is drawn without an outline. The pen has to be set again before the text, which
    // would otherwise not be painted.
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawEllipse(QPointF(320, 140), 70, 70);
    p.setPen(Qt::white);
    // The box is the square around the disc: centre 320,140 with radius 70 gives 250 to 390 across
    // and 70 to 210 down.
    fitText(p, QRectF(250, 70, 140, 140), initial, 96, true);

    p.setPen(QColor("#212121"));
    fitText(p, QRectF(70, 225, 500, 120), english, 60, true);
    p.setPen(QColor("#616161"));
    fitText(p, QRectF(70, 345, 500, 70), row[kTurkishColumn], 36, false);

    p.setPen(base.darker(140));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(20);
    p.setFont(small);
    p.drawText(QRectF(60, 52, 100, 30), Qt::AlignLeft | Qt::AlignVCenter, QString::number(n));
    // Ends painting while p is still in scope, so the image is returned with no painter active on
    // it.
    p.end();
    return img;
}

} // namespace

// Works in stages that depend on each other: read the table, make the sounds on disk, load sounds
// and pictures into memory, pack the archives, make the video, then swap the result into place.
int main(int argc, char** argv)
{
    // Must come before QGuiApplication, which picks its platform plugin on construction. The
    // offscreen plugin lets fonts and images work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Builds the demo lesson content."));
    cli.addHelpOption();
    const QCommandLineOption wordsOpt(QStringLiteral("words"), QStringLiteral("The word table (TSV)."), QStringLiteral("file"));
    const QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("Output folder (replaced)."), QStringLiteral("dir"));
    const QCommandLineOption jobsOpt(QStringLiteral("jobs"), QStringLiteral("Parallel encoders."), QStringLiteral("n"),
                                     QStringLiteral("6"));
    cli.addOptions({wordsOpt, outOpt, jobsOpt});
    cli.process(app);
    if (!cli.isSet(wordsOpt) || !cli.isSet(outOpt))
        cli.showHelp(2);
    // A value that is no number reads as 0 and is raised to 1. blockingMap() below takes its
    // threads from this global pool.
    QThreadPool::globalInstance()->setMaxThreadCount(std::max(1, cli.value(jobsOpt).toInt()));

    // The table is read before any folder is touched, so a bad one leaves the disk unchanged.
    const QMap<int, Level> levels = readWords(cli.value(wordsOpt));
    const QString out = QDir(cli.value(outOpt)).absolutePath();
    // Built beside the output and moved in whole, so a broken run leaves the old content.
    const QString building = out + QStringLiteral(".building");
    // Leftovers of an aborted run would otherwise be moved into the output with the new content.
    QDir(building).removeRecursively();
    const QString work = building + QStringLiteral("/work");
    QDir().mkpath(work);

    // Sounds: one espeak-ng + LAME run per item and language, in parallel.
    struct Sound { QString voice, text, wav, mp3; };
    QList<Sound> sounds;
    for (const Language& lang : kLanguages)
        for (auto it = levels.cbegin(); it != levels.cend(); ++it)
            for (int n = 1; n <= kItems; ++n) {
                // Item 7 of level 3 in Turkish gets the stem work/sound/turkce/3/7, to which .wav
                // and .mp3 are added. Folders are made here, so the parallel jobs only write
                // files, each to its own paths.
                const QString stem = QStringLiteral("%1/sound/%2/%3/%4").arg(work, lang.ham).arg(it.key()).arg(n);
                QDir().mkpath(QFileInfo(stem).path());
                sounds.append({lang.voice, it.value()[n - 1][lang.column], stem + ".wav", stem + ".mp3"});
            }
    // Returns only when every job is done, so all the mp3 files exist when they are read below.
    // Within a job the order matters, as LAME reads the wav that espeak-ng has just written.
    QtConcurrent::blockingMap(sounds, [](const Sound& s) {
        run(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), s.voice, QStringLiteral("-s"), QStringLiteral("140"),
                                          QStringLiteral("-w"), s.wav, s.text});
        run(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"),
                                     QStringLiteral("-b"), QStringLiteral("64"), s.wav, s.mp3});
    });

    using Files = QList<std::pair<QString, QByteArray>>;
    QMap<QString, QMap<int, Files>> mp3s;  // ham -> level -> "<n>.mp3"
    QMap<QString, QMap<int, QByteArray>> lists; // ham -> level -> word list
    for (const Language& lang : kLanguages) {
        for (auto it = levels.cbegin(); it != levels.cend(); ++it) {
            const QString lv = QString::number(it.key());
            for (int n = 1; n <= kItems; ++n)
                mp3s[lang.ham][it.key()].append(
                    {QStringLiteral("%1.mp3").arg(n),
                     readAll(QStringLiteral("%1/sound/%2/%3/%4.mp3").arg(work, lang.ham, lv).arg(n))});
            lists[lang.ham][it.key()] = wordList(it.value(), lang.column);
        }
    }

    const QString frames = work + QStringLiteral("/video");
    QDir().mkpath(frames);
    QMap<int, Files> jpgs; // level -> "<n>.jpg"
    for (auto it = levels.cbegin(); it != levels.cend(); ++it) {
        for (int n = 1; n <= kItems; ++n) {
            const QImage img = drawPicture(it.key(), n, it.value()[n - 1]);
            QByteArray jpg;
            QBuffer buf(&jpg);
            buf.open(QIODevice::WriteOnly);
            img.save(&buf, "JPG", 82);
            jpgs[it.key()].append({QStringLiteral("%1.jpg").arg(n), jpg});
            // The first eight cards of level 1 are also saved as video frames. Padding gives
            // 01.jpg to 08.jpg, which the %02d pattern passed to ffmpeg expects.
            if (it.key() == 1 && n <= 8)
                img.save(QStringLiteral("%1/%2.jpg").arg(frames).arg(n, 2, 10, QLatin1Char('0')), "JPG", 92);
        }
    }

    // Puts a folder before each name, so "3.mp3" under "11" becomes "11/3.mp3". The same in-memory
    // files can thus go into archives with different layouts.
    auto under = [](const QString& folder, const Files& files) {
        Files out;
        for (const auto& [name, data] : files)
            out.append({folder + QLatin1Char('/') + name, data});
        return out;
    };

    // The archives of every level, as the lesson downloader fetches them.
    for (auto it = levels.cbegin(); it != levels.cend(); ++it) {
        const QString lv = QString::number(it.key());
        writeZip(QStringLiteral("%1/mobile/resimler/%2.zip").arg(building, lv), {lv}, under(lv, jpgs[it.key()]));
        for (const Language& lang : kLanguages)
            writeZip(QStringLiteral("%1/mobile/sesler/%2/%3.zip").arg(building, lang.ham, lv), {lv},
                     under(lv, mp3s[lang.ham][it.key()]));
    }
    // Unlike sounds and pictures, the word lists of all levels go into one archive per language.
    for (const Language& lang : kLanguages) {
        Files files;
        for (auto it = levels.cbegin(); it != levels.cend(); ++it)
            files.append({QStringLiteral("%1/%2.txt").arg(lang.ham).arg(it.key()), lists[lang.ham][it.key()]});
        writeZip(QStringLiteral("%1/mobile/textler/%2.zip").arg(building, lang.ham), {lang.ham}, files);
    }

    // The placement test of each learning language: its lessons' sounds and
    // pictures, the word lists of every main language, and the folder the
    // test takes as the sign that the archive is unpacked.
    if (std::all_of(kPlacementLessons.begin(), kPlacementLessons.end(), [&](int l) { return levels.contains(l); })) {
        for (const Language& learn : kLanguages) {
            // Here the language word comes first, while the sounds lie under sesler/<ham>. No
            // files are put in this folder, so it needs an entry of its own to exist after
            // unpacking.
            QStringList folders{learn.ham + QStringLiteral("/sesler/92")};
            Files files;
            for (int l : kPlacementLessons) {
                const QString lv = QString::number(l);
                folders << QStringLiteral("sesler/%1/%2").arg(learn.ham, lv) << QStringLiteral("resimler/") + lv;
                files.append(under(QStringLiteral("sesler/%1/%2").arg(learn.ham, lv), mp3s[learn.ham][l]));
                files.append(under(QStringLiteral("resimler/") + lv, jpgs[l]));
                // Includes the learning language itself, so two languages and 16 lessons give 32
                // word lists per archive.
                for (const Language& main : kLanguages)
                    files.append({QStringLiteral("textler/%1/%2.txt").arg(main.ham, lv), lists[main.ham][l]});
            }
            writeZip(QStringLiteral("%1/mobile/sts/%2.zip").arg(building).arg(learn.id), folders, files);
        }
    }

    // The lesson video of level 1: its first eight cards, two seconds each, narrated.
    if (levels.contains(1)) {
        QStringList said{QStringLiteral("Lesson one. Greetings.")};
        for (int n = 1; n <= 8; ++n)
            said << levels[1][n - 1][kEnglishColumn] + QLatin1Char('.');
        const QString narration = frames + QStringLiteral("/narration.wav");
        // Speaks more slowly than the item sounds, 120 words a minute against 140, and -g widens
        // the pauses between words.
        run(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("en-gb"), QStringLiteral("-s"),
                                          QStringLiteral("120"), QStringLiteral("-g"), QStringLiteral("12"),
                                          QStringLiteral("-w"), narration, said.join(QLatin1Char(' '))});
        QDir().mkpath(building + QStringLiteral("/videos"));
        // A frame rate of 1/2 shows each card for two seconds, so eight cards fill the 16 seconds
        // set by -t, which also cuts off longer narration. The number of cards, the frames saved
        // above and this length must change together. The faststart flag moves the index to the
        // front, so playback can begin before the download ends.
        run(QStringLiteral("ffmpeg"),
            {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-framerate"),
             QStringLiteral("1/2"), QStringLiteral("-i"), frames + QStringLiteral("/%02d.jpg"), QStringLiteral("-i"),
             narration, QStringLiteral("-vf"), QStringLiteral("fps=25,format=yuv420p"), QStringLiteral("-c:v"),
             QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast"), QStringLiteral("-c:a"),
             QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("64k"), QStringLiteral("-t"),
             QStringLiteral("16"), QStringLiteral("-movflags"), QStringLiteral("+faststart"),
             building + QStringLiteral("/videos/level1.mp4")});
    }

    // The scratch folder lies inside the folder about to be moved, so it has to go first.
    QDir(work).removeRecursively();
    // QDir::rename() doesn't replace an existing folder, so the old output is removed just before
    // the move, once everything new is complete.
    QDir(out).removeRecursively();
    if (!QDir().rename(building, out))
        die(QStringLiteral("cannot move the content to ") + out);
    QTextStream(stdout) << "demo content in " << out << "\n";
    return 0;
}
