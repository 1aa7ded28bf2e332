#include "platform/profilefile.h"

#include "platform/atomicwrite.h"
#include "platform/codepage.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"
#include "platform/folderfile.h"
#include "platform/programfolder.h"
#include "platform/services.h"
#include "platform/text.h"

#include <QList>
#include <QSet>

namespace zp {
namespace {

struct Line {
    QByteArray raw;    // the line as stored, without its ending
    QByteArray ending; // "\r\n", "\n" or "" for a last line without one
};

QList<Line> splitLines(const QByteArray &data)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype nl = data.indexOf('\n', start);
        if (nl < 0) {
            lines.append({data.mid(start), {}});
            break;
        }
        qsizetype end = nl;
        QByteArray ending = "\n";
        if (end > start && data.at(end - 1) == '\r') {
            --end;
            ending = "\r\n";
        }
        lines.append({data.mid(start, end - start), ending});
        start = nl + 1;
    }
    return lines;
}

// The section name of a "[name]" line (blanks around the line allowed), or
// a null string for any other line.
QString sectionOf(const QByteArray &raw)
{
    const QString s = trimBlanks(fromCp1252(raw)).remove(QLatin1Char('\t'));
    if (s.size() >= 2 && s.startsWith(QLatin1Char('['))) {
        const qsizetype close = s.indexOf(QLatin1Char(']'));
        if (close > 0)
            return trimBlanks(s.mid(1, close - 1));
    }
    return QString();
}

bool sameName(const QString &a, const QString &b)
{
    return upperAnsi(trimBlanks(a)) == upperAnsi(trimBlanks(b));
}

// Whether `raw` is a "key=value" line for `key`; puts the value in `value`.
bool keyLine(const QByteArray &raw, const QString &key, QString *value)
{
    const qsizetype eq = raw.indexOf('=');
    if (eq < 0)
        return false;
    if (!sameName(fromCp1252(raw.left(eq)), key))
        return false;
    if (value)
        *value = fromCp1252(raw.mid(eq + 1));
    return true;
}

QString oneLine(QString v)
{
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v;
}

bool &writesFail()
{
    static bool fail = false;
    return fail;
}

} // namespace

void ProfileFile::setWritesFailForTesting(bool fail)
{
    writesFail() = fail;
}

ProfileFile::ProfileFile(QString path, QString kind)
    : path_(std::move(path))
    , kind_(std::move(kind))
{ }

QString ProfileFile::read(const QString &section, const QString &key, std::optional<FileFailure> *unread) const
{
    if (unread)
        unread->reset();
    FileFailure failure;
    const auto data = readRegularFile(path_, kind_, &failure, FileUse::Read, kLargestProfileFile);
    if (!data) {
        if (unread)
            *unread = failure;
        return QString();
    }
    const QList<Line> lines = splitLines(*data);
    bool inSection = false;
    for (const Line &l : lines) {
        const QString sec = sectionOf(l.raw);
        if (!sec.isNull()) {
            inSection = sameName(sec, section);
            continue;
        }
        QString value;
        if (inSection && keyLine(l.raw, key, &value))
            return value;
    }
    return QString();
}

WriteOutcome ProfileFile::write(const QString &section, const QString &key, const QString &value)
{
    // Another instance writing meanwhile would lose this key or its own.
    const FileLock lock(path_, FileUse::Replace);
    lockNotice_ = lock.notSharedNotice();
    if (!lock.isLocked())
        return FileProblem{*lock.failure()};
    // What cannot be read (a pipe in its place, another user's file) is
    // never replaced: its other keys would be lost. Told as the change it
    // is for, which needs more than reading.
    FileFailure unread;
    const auto data = readRegularFile(path_, kind_, &unread, FileUse::Replace, kLargestProfileFile);
    if (!data)
        return FileProblem{unread};
    QList<Line> lines = splitLines(*data);
    const QByteArray newLine = toCp1252(trimBlanks(key)) + '=' + toCp1252(oneLine(value));

    qsizetype sectionAt = -1, lastOfSection = -1;
    bool done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        const QString sec = sectionOf(lines[i].raw);
        if (!sec.isNull()) {
            if (sectionAt >= 0)
                break; // the first matching section ended without the key
            if (sameName(sec, section))
                sectionAt = lastOfSection = i;
            continue;
        }
        if (sectionAt < 0)
            continue;
        if (keyLine(lines[i].raw, key, nullptr)) {
            // The key keeps its stored spelling; only the value changes.
            lines[i].raw = lines[i].raw.left(lines[i].raw.indexOf('=') + 1) + toCp1252(oneLine(value));
            done = true;
        } else if (!trimBlanks(fromCp1252(lines[i].raw)).isEmpty()) {
            lastOfSection = i;
        }
    }
    if (!done) {
        // A file that ends without a line ending gets one before new lines.
        if (!lines.isEmpty() && lines.last().ending.isEmpty())
            lines.last().ending = "\r\n";
        if (sectionAt >= 0) {
            lines.insert(lastOfSection + 1, {newLine, "\r\n"});
        } else {
            lines.append({"[" + toCp1252(trimBlanks(section)) + "]", "\r\n"});
            lines.append({newLine, "\r\n"});
        }
    }

    QByteArray out;
    for (const Line &l : lines)
        out += l.raw + l.ending;
    if (writesFail())
        return WriteOutcome::Failed;
    // Past the bound every later read would refuse the file as damaged:
    // every key would be lost, not only this one.
    if (out.size() > kLargestProfileFile)
        return FileProblem{GrowthRefused{kind_, path_, out.size(), kLargestProfileFile}};
    return writeFileAtomically(path_, out, kind_);
}

QString settingsPath()
{
    return ProgramFolder::file(QStringLiteral("ZelvanoPro.ini"));
}

namespace {

QSet<QString> &toldProblems()
{
    static QSet<QString> told;
    return told;
}

// One box per problem: the same link or oversized file met by every key a
// window reads and writes is said once, by whichever access met it first.
void tellSettingsProblem(SettingsNotice::Kind kind, const QString &problem)
{
    if (toldProblems().contains(problem))
        return;
    toldProblems().insert(problem);
    exclamation(QStringLiteral("Zelvano Pro - File delle impostazioni"),
                describe(SettingsNotice{kind, settingsPath()}, problem));
}

} // namespace

QString readSetting(const QString &section, const QString &key)
{
    std::optional<FileFailure> unread;
    const QString value = ProfileFile(settingsPath()).read(section, key, &unread);
    if (unread)
        tellSettingsProblem(SettingsNotice::Unread, describe(*unread));
    return value;
}

bool writeSetting(const QString &section, const QString &key, const QString &value)
{
    ProfileFile file(settingsPath());
    const WriteOutcome written = file.write(section, key, trimBlanks(value));
    if (written) {
        if (written.notShared())
            tellSettingsProblem(SettingsNotice::Saved,
                                describe(NotShared{file.kind(), file.path(), written.notShared()}));
        if (file.lockNotice())
            tellSettingsProblem(SettingsNotice::Saved, describe(*file.lockNotice()));
        if (!written.synced())
            tellSettingsProblem(SettingsNotice::Saved, notSyncedWarning());
        return true;
    }
    tellSettingsProblem(SettingsNotice::Unsaved, written.failure() ? describe(*written.failure()) : QString());
    return false;
}

void forgetToldSettingsProblems()
{
    toldProblems().clear();
}

} // namespace zp
