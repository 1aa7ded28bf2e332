#pragma once
// Reading a printed PDF back with the pdftotext tool.
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace zp {

// The pdftotext tool, or "" when it is not installed.
inline QString pdftotext()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

// The output of pdftotext with these arguments before the file; "" when
// the file cannot be read.
inline QString runPdftotext(const QStringList &arguments, const QString &pdf)
{
    const QString tool = pdftotext();
    if (tool.isEmpty() || pdf.isEmpty())
        return QString();
    QProcess p;
    p.start(tool, arguments + QStringList{pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF file laid out as on its pages, pages parted by a form
// feed; "" when it cannot be read.
inline QString pdfText(const QString &pdf)
{
    return runPdftotext({QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout")}, pdf);
}

// The first row of pdfText's `text` that starts with `start` (leading
// blanks aside), its blanks simplified; "" when there is none.
inline QString pdfRow(const QString &text, const QString &start)
{
    for (const QString &r : text.split(QLatin1Char('\n')))
        if (r.trimmed().startsWith(start))
            return r.simplified();
    return QString();
}

// A word as pdftotext -bbox writes it, its XML escapes undone and the
// fonts' ligatures (such as "ﬃ") written out as their letters.
inline QString unescapedWord(QString text)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        if (text.at(i).unicode() >= 0xFB00 && text.at(i).unicode() <= 0xFB06)
            text.replace(i, 1, QString(text.at(i)).normalized(QString::NormalizationForm_KC));
    return text.replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The words of a PDF file with their boxes, in points, and their pages
// (from 1); none when it cannot be read.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax;
    int page = 0;
    double yMax = 0;
};
inline QList<PdfWord> pdfWords(const QString &pdf)
{
    static const QRegularExpression re(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    int page = 0;
    for (const auto &m : re.globalMatch(runPdftotext({QStringLiteral("-bbox")}, pdf))) {
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        words.append({unescapedWord(m.captured(5)), m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble(), page, m.captured(4).toDouble()});
    }
    return words;
}

} // namespace zp
