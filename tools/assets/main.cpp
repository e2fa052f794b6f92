// Draws the application's icon assets into the application folder:
//   assets/levelicons/<1..180>.png   numbered level badges
//   assets/gameicons/<code>.png      one per step code, from svg/<code>.svg
//   assets/gameicons/<file>.png      the exercise menu's step pictures, drawn from the same sources
//   assets/langicons/<id>.png        badges, one per language; the app writes the language's mark on the disc
//   assets/status/medal.png, nomedal.png
//
// usage: dorv-assetgen <svg folder> <application folder>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPair>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

constexpr int kLevels = 180;
constexpr int kLanguages = 20;
const QStringList kGameCodes = {"video", "learn", "speak", "image", "popquiz", "writing", "degerlendirme"};
// The exercise menu names its step pictures by file; each shows its step's icon.
const QList<QPair<QString, QString>> kStepPictures = {
    {"play-button", "video"}, {"favorites", "learn"}, {"chat", "speak"},          {"headphones", "image"},
    {"book", "popquiz"},      {"edit", "writing"},    {"trophy", "degerlendirme"}};

// The skins' palette, so icons and controls read as one set.
const QStringList kBand = {"#1E88E5", "#2EB872", "#FF5533", "#E0A800", "#E5484D",
                           "#3F5EA8", "#8D5A3B", "#00A3A3", "#8E6CEF"};

QTextStream err(stderr);

QImage render(const QByteArray& svg, int size)
{
    QSvgRenderer renderer(svg);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, size, size));
    return image;
}

void label(QImage& image, const QString& text, const QRectF& box, qreal pixelSize, const QColor& colour)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Roboto"));
    font.setBold(true);
    font.setPixelSize(int(pixelSize));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

bool save(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        err << "cannot write " << path << Qt::endl;
        return false;
    }
    return true;
}

QByteArray levelBadge(int level)
{
    const QString colour = kBand[((level - 1) / 10) % kBand.size()];
    // Dots along the bottom count the level's place in its band of ten.
    QString dots;
    const int place = (level - 1) % 10;
    for (int i = 0; i < 10; ++i)
        dots += QStringLiteral("<circle cx='%1' cy='104' r='3' fill='#FFFFFF' fill-opacity='%2'/>")
                    .arg(28 + i * 8)
                    .arg(i <= place ? "0.95" : "0.35");
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 128 128'>"
                          "<rect x='6' y='10' width='116' height='114' rx='28' fill='#000000' fill-opacity='0.12'/>"
                          "<rect x='6' y='4' width='116' height='114' rx='28' fill='%1'/>"
                          "<path d='M34 4 H94 Q122 4 122 32 V40 Q64 22 6 40 V32 Q6 4 34 4 Z' fill='#FFFFFF' fill-opacity='0.16'/>"
                          "%2</svg>")
        .arg(colour, dots)
        .toUtf8();
}

QByteArray langBadge(int id)
{
    const QString top = kBand[(id - 1) % kBand.size()];
    const QString bottom = kBand[(id + 3) % kBand.size()];
    // Two bands like a simple flag, a white disc for the letters.
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 128 128'>"
                          "<circle cx='64' cy='68' r='60' fill='#000000' fill-opacity='0.12'/>"
                          "<path d='M4 64 A60 60 0 0 1 124 64 Z' fill='%1'/>"
                          "<path d='M4 64 A60 60 0 0 0 124 64 Z' fill='%2'/>"
                          "<circle cx='64' cy='64' r='57' fill='none' stroke='#FFFFFF' stroke-width='6'/>"
                          "<circle cx='64' cy='64' r='34' fill='#FFFFFF'/></svg>")
        .arg(top, bottom)
        .toUtf8();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        err << "cannot read " << path << Qt::endl;
        return {};
    }
    return f.readAll();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        err << "usage: dorv-assetgen <svg folder> <application folder>" << Qt::endl;
        return 2;
    }
    const QDir svg(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    bool ok = true;

    for (int level = 1; level <= kLevels; ++level) {
        QImage image = render(levelBadge(level), 128);
        label(image, QString::number(level), QRectF(0, 10, 128, 80), level < 100 ? 54 : 44, Qt::white);
        ok &= save(image, out.filePath(QStringLiteral("assets/levelicons/%1.png").arg(level)));
    }

    for (const QString& code : kGameCodes) {
        const QByteArray data = readFile(svg.filePath(QStringLiteral("gameicons/%1.svg").arg(code)));
        ok &= !data.isEmpty() && save(render(data, 128), out.filePath(QStringLiteral("assets/gameicons/%1.png").arg(code)));
    }
    for (const auto& [file, code] : kStepPictures) {
        const QByteArray data = readFile(svg.filePath(QStringLiteral("gameicons/%1.svg").arg(code)));
        ok &= !data.isEmpty() && save(render(data, 128), out.filePath(QStringLiteral("assets/gameicons/%1.png").arg(file)));
    }

    // No letters here: the mark needs its script's font, which the app has.
    for (int id = 1; id <= kLanguages; ++id)
        ok &= save(render(langBadge(id), 128), out.filePath(QStringLiteral("assets/langicons/%1.png").arg(id)));

    for (const char* name : {"medal", "nomedal"}) {
        const QByteArray data = readFile(svg.filePath(QStringLiteral("status/%1.svg").arg(QLatin1String(name))));
        ok &= !data.isEmpty()
            && save(render(data, 128), out.filePath(QStringLiteral("assets/status/%1.png").arg(QLatin1String(name))));
    }
    return ok ? 0 : 1;
}
