// Build step: writes the qt.conf built into the program as the resource
// :/qt/etc/qt.conf, which Qt reads in place of a qt.conf beside the
// executable. A qt.conf makes every folder it leaves out relative to the
// program's own, so this one names each of Qt's folders as built into Qt:
// read here, without an application object, Qt takes no qt.conf at all.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zp_qtconf <qt.conf>\n");
        return 2;
    }
    const struct {
        const char *key;
        QLibraryInfo::LibraryPath path;
    } folders[] = {
        {"Prefix", QLibraryInfo::PrefixPath},
        {"Documentation", QLibraryInfo::DocumentationPath},
        {"Headers", QLibraryInfo::HeadersPath},
        {"Libraries", QLibraryInfo::LibrariesPath},
        {"LibraryExecutables", QLibraryInfo::LibraryExecutablesPath},
        {"Binaries", QLibraryInfo::BinariesPath},
        {"Plugins", QLibraryInfo::PluginsPath},
        {"QmlImports", QLibraryInfo::QmlImportsPath},
        {"ArchData", QLibraryInfo::ArchDataPath},
        {"Data", QLibraryInfo::DataPath},
        {"Translations", QLibraryInfo::TranslationsPath},
        {"Examples", QLibraryInfo::ExamplesPath},
        {"Tests", QLibraryInfo::TestsPath},
        {"Settings", QLibraryInfo::SettingsPath},
    };
    const QString path = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QSettings conf(path, QSettings::IniFormat);
    conf.beginGroup(QStringLiteral("Paths"));
    for (const auto &f : folders)
        conf.setValue(QLatin1String(f.key), QLibraryInfo::path(f.path));
    conf.endGroup();
    conf.sync();
    if (conf.status() != QSettings::NoError) {
        std::fprintf(stderr, "zp_qtconf: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
